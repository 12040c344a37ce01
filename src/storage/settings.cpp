/*
 * Turns Settings into a settings file and back as a fixed sequence of lines: a header, one line
 * per table entry, then an end marker. Each Field pairs how one line is written with how it is
 * read, and fields() builds that table once, so write() and read() walk the same order and a
 * line's position alone says which setting it holds. read() stops at the first missing or
 * unreadable line, leaving the settings filled up to that point, and succeeds only when the end
 * marker directly follows the last value. Settings::defaults supplies the values used before any
 * file exists.
 */
#include "storage/settings.h"

#include "storage/documentfile.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace {
constexpr const char *DefaultUserName = "Your Name";
constexpr const char *DefaultCompanyName = "Your Company";
constexpr const char *DefaultUserEmail = "please.enter.your@email.address";

// One line of the file: how to write it and how to read it back.
struct Field {
    std::function<QString(const Settings &)> write;
    std::function<bool(const QString &, Settings &)> read;
};

// Reads the leading integer of a value line, e.g. " -1 " gives -1 and "12,3" gives 12; an empty or
// non-numeric line fails.
bool parseNumber(const QString &line, qint64 &out)
{
    // Leading blanks are skipped; the number ends at a blank, comma or line end.
    QStringView v = QStringView(line).trimmed();
    qsizetype end = 0;
    while (end < v.size() && v[end] != u' ' && v[end] != u',')
        ++end;
    bool ok = false;
    const qint64 n = v.left(end).toLongLong(&ok);
    if (!ok)
        return false;
    out = n;
    return true;
}

Field textField(QString Settings::*member)
{
    return {[member](const Settings &s) { return s.*member; },
            [member](const QString &line, Settings &s) {
                s.*member = line;
                return true;
            }};
}

Field boolField(bool Settings::*member)
{
    // True is written as -1 and false as 0; on reading, any nonzero number counts as true.
    return {[member](const Settings &s) { return settingsfile::printNumber(s.*member ? -1 : 0); },
            [member](const QString &line, Settings &s) {
                qint64 n = 0;
                if (!parseNumber(line, n))
                    return false;
                s.*member = n != 0;
                return true;
            }};
}

template <typename T>
Field numberField(T Settings::*member)
{
    return {[member](const Settings &s) { return settingsfile::printNumber(s.*member); },
            [member](const QString &line, Settings &s) {
                qint64 n = 0;
                if (!parseNumber(line, n))
                    return false;
                // The number is parsed as qint64 and then converted to the member's type.
                s.*member = T(n);
                return true;
            }};
}

// A placeholder line: written empty and accepted whatever it holds, so its position in the file
// keeps its place.
Field reservedText()
{
    return {[](const Settings &) { return QString(); }, [](const QString &, Settings &) { return true; }};
}

// Written as " 0 "; on reading, the line must still hold a number, which is then dropped.
Field reservedNumber()
{
    return {[](const Settings &) { return settingsfile::printNumber(0); },
            [](const QString &line, Settings &) {
                qint64 n = 0;
                return parseNumber(line, n);
            }};
}

// Lines 2 to 76 in file order.
const std::vector<Field> &fields()
{
    // Built once, on the first call, and shared by write() and read(); reordering or inserting an
    // entry moves every later line and changes how existing files are read.
    static const std::vector<Field> table = [] {
        std::vector<Field> f;
        f.push_back(textField(&Settings::userName));
        f.push_back(textField(&Settings::companyName));
        f.push_back(reservedText());
        f.push_back(boolField(&Settings::keepSelectedText));
        f.push_back(boolField(&Settings::uppercaseTags));
        f.push_back(numberField(&Settings::tagColour));
        f.push_back(numberField(&Settings::containerColour));
        f.push_back(numberField(&Settings::errorColour));
        f.push_back(numberField(&Settings::normalColour));
        f.push_back(numberField(&Settings::commentColour));
        f.push_back(boolField(&Settings::showTipsAtStartup));
        f.push_back(reservedNumber());
        f.push_back(boolField(&Settings::showStartupRequest));
        f.push_back(boolField(&Settings::fixedNamePreview));
        f.push_back(boolField(&Settings::useDdePreview));
        f.push_back(textField(&Settings::spareFolder1));
        f.push_back(textField(&Settings::spareFolder2));
        f.push_back(numberField(&Settings::pulldownBackColour));
        f.push_back(numberField(&Settings::pulldownHighlightColour));
        f.push_back(numberField(&Settings::pulldownPressedColour));
        f.push_back(textField(&Settings::defaultExtension));
        f.push_back(boolField(&Settings::maximizeEditorOnStartup));
        f.push_back(textField(&Settings::userEmail));
        for (int b = 0; b < 10; ++b) {
            f.push_back({[b](const Settings &s) { return s.customButtons[b].description; },
                         [b](const QString &line, Settings &s) {
                             s.customButtons[b].description = line;
                             return true;
                         }});
            f.push_back({[b](const Settings &s) { return settingsfile::printNumber(s.customButtons[b].iconIndex); },
                         [b](const QString &line, Settings &s) {
                             qint64 n = 0;
                             if (!parseNumber(line, n))
                                 return false;
                             s.customButtons[b].iconIndex = int(n);
                             return true;
                         }});
            f.push_back({[b](const Settings &s) { return settingsfile::printNumber(s.customButtons[b].action); },
                         [b](const QString &line, Settings &s) {
                             qint64 n = 0;
                             if (!parseNumber(line, n))
                                 return false;
                             s.customButtons[b].action = int(n);
                             return true;
                         }});
            f.push_back({[b](const Settings &s) { return s.customButtons[b].command; },
                         [b](const QString &line, Settings &s) {
                             s.customButtons[b].command = line;
                             return true;
                         }});
        }
        f.push_back(boolField(&Settings::maximizePadOnStartup));
        f.push_back(boolField(&Settings::backupOnSave));
        f.push_back(textField(&Settings::artHome));
        f.push_back(textField(&Settings::htmlHome));
        f.push_back(boolField(&Settings::wordWrap));
        f.push_back(numberField(&Settings::filenameCase));
        f.push_back(numberField(&Settings::localFileReference));
        f.push_back(boolField(&Settings::addFileScheme));
        f.push_back(boolField(&Settings::convertBackslashes));
        f.push_back(boolField(&Settings::maximizePadOnNewPage));
        f.push_back(boolField(&Settings::smartColour));
        f.push_back(boolField(&Settings::centerWithParagraph));
        return f;
    }();
    return table;
}
}  // namespace

Settings Settings::defaults(const QString &programFolder)
{
    Settings s;
    s.userName = QString::fromLatin1(DefaultUserName);
    s.companyName = QString::fromLatin1(DefaultCompanyName);
    s.userEmail = QString::fromLatin1(DefaultUserEmail);
    s.spareFolder1 = s.spareFolder2 = s.artHome = s.htmlHome = programFolder;
    // The ten buttons cycle through icons 0 to 4 twice and are described as "Custom Macro Button
    // 1" to "Custom Macro Button 10".
    static constexpr int icons[10] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    for (int b = 0; b < 10; ++b) {
        s.customButtons[b].description = QStringLiteral("Custom Macro Button %1").arg(b + 1);
        s.customButtons[b].iconIndex = icons[b];
    }
    return s;
}

namespace settingsfile {

QString printNumber(qint64 value)
{
    // Non-negative numbers get a leading blank where a minus sign would stand, and every number
    // gets a trailing blank: 5 gives " 5 " and -1 gives "-1 ".
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + u' ';
}

QString write(const Settings &settings)
{
    // Every line, the end marker included, ends in CR LF.
    QString out = QString::fromLatin1(Header) + "\r\n";
    for (const Field &f : fields())
        out += f.write(settings) + "\r\n";
    out += QString::fromLatin1(EndMarker) + "\r\n";
    return out;
}

bool read(const QString &text, Settings &settings)
{
    // dataLines also takes lone CR or LF line ends and drops the empty text after a final line
    // end, so a file ending in CR LF yields no extra empty line.
    const QStringList lines = documentfile::dataLines(text);
    const auto &table = fields();
    // Line 1 is the header; lines 2..76 are the values.
    for (size_t i = 0; i < table.size(); ++i) {
        // Index 0 is the header, so table entry i is on line i + 1.
        const qsizetype lineIndex = qsizetype(i) + 1;
        if (lineIndex >= lines.size())
            return false;
        if (!table[i].read(lines.at(lineIndex), settings))
            return false;
    }
    // The end marker must sit at index 76, right after the 75 values; any lines after it are not
    // looked at.
    const qsizetype endIndex = qsizetype(table.size()) + 1;
    return endIndex < lines.size() && lines.at(endIndex) == QLatin1String(EndMarker);
}

QString normaliseExtension(const QString &extension)
{
    // "htm", ".htm" and "*.htm" all become "*.htm"; an empty extension becomes "*.".
    QString e = extension;
    if (e.startsWith('.'))
        e.prepend('*');
    if (!e.startsWith(QLatin1String("*.")))
        e.prepend(QLatin1String("*."));
    return e;
}

}  // namespace settingsfile
