/*
 * Splits the catalogue text into alternating name and syntax lines, and takes a syntax line apart
 * into its keyword and two sub-command groups.
 */
#include "command/commandcatalogue.h"

namespace commandcatalogue {

QList<Entry> parse(const QString &text)
{
    QStringList names;
    QStringList syntaxes;
    qsizetype start = 0;
    bool nameLine = true;
    auto lineAt = [&](qsizetype from, qsizetype to) {
        QString line = text.mid(from, to - from);
        if (line.endsWith(u'\r'))
            line.chop(1);
        return line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n')
            continue;
        (nameLine ? names : syntaxes) << lineAt(start, i);
        nameLine = !nameLine;
        start = i + 1;
    }
    // The tail after the last LF always counts as a syntax line. With "xxxxxCut\nCUT", one entry
    // named Cut results. A trailing LF adds an empty syntax without a name, which the loop below
    // never reaches.
    syntaxes << lineAt(start, text.size());

    QList<Entry> entries;
    for (qsizetype i = 0; i < names.size(); ++i)
        entries.append({names[i].mid(NamePrefixLength), i < syntaxes.size() ? syntaxes[i] : QString()});
    return entries;
}

Syntax parseSyntax(const QString &line)
{
    Syntax syntax;
    // Example: "HTML}(A/B)}X" gives keyword HTML, group 1 A and B, and group 2 X. Text after a
    // third "}" is ignored.
    const QStringList parts = line.split(u'}');
    syntax.keyword = parts.value(0);
    if (parts.size() > 1) {
        QString group = parts[1];
        group.remove(u'(');
        group.remove(u' ');
        if (group.endsWith(u')'))
            group.chop(1);
        for (const QString &alternative : group.split(u'/'))
            if (!alternative.isEmpty())
                syntax.subCommands1 << alternative;
    }
    if (parts.size() > 2 && !parts[2].isEmpty())
        syntax.subCommands2 << parts[2];
    return syntax;
}

}  // namespace commandcatalogue
