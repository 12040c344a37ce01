/*
 * Turns toolbox entries into the text and commands they insert. It converts case, splits an entry
 * at a comma into opening and closing tags, and builds the Extended list's lines and the entity
 * each line stands for.
 */
#include "palettes/toolboxentries.h"

#include "command/keywords.h"
#include "htmltools/dictionaryentry.h"

namespace toolboxentries {

QString converted(const QString &entry, bool uppercase)
{
    return uppercase ? entry.toUpper() : entry.toLower();
}

TagPair tagPair(const QString &entry, bool uppercase)
{
    const QString text = converted(entry, uppercase);
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return {text, QString()};
    // Splits at the first comma only: "<b>,</b>" gives "<b>" and "</b>", and any later commas stay
    // in the closing part.
    return {text.left(comma), text.mid(comma + 1)};
}

QString tagCommand(const QString &entry, bool uppercase)
{
    const TagPair pair = tagPair(entry, uppercase);
    // An entry with no comma, or one ending in a comma, has an empty closing part and sends the
    // whole converted entry, comma included.
    if (pair.close.isEmpty())
        return kw::command(kw::Html, converted(entry, uppercase));
    return kw::command(kw::Html, pair.open, pair.close);
}

QString extendedLine(const ExtendedEntry &entry)
{
    // Codes of zero, negative codes and codes past the last Unicode code point show as a space.
    const char32_t code = entry.code > 0 && entry.code <= 0x10FFFF ? char32_t(entry.code) : U' ';
    return QString::fromUcs4(&code, 1) + QStringLiteral(" - ") + entry.name + QStringLiteral(" - ")
           + entry.description;
}

QString entityOfLine(const QString &line)
{
    const qsizetype first = line.indexOf(u'-');
    const qsizetype second = first < 0 ? -1 : line.indexOf(u'-', first + 1);
    // With no second dash the name runs to the end of the line; with no dash at all it is empty,
    // giving "&;".
    const QString name = first < 0 ? QString() : line.mid(first + 1, second < 0 ? -1 : second - first - 1);
    return u'&' + name.trimmed() + u';';
}

}  // namespace toolboxentries
