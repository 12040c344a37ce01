#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

/// One stored URL.
struct UrlEntry {
    QString url;
    QString description;
    bool operator==(const UrlEntry &) const = default;
};

/// The user's stored URLs: entries 0 to highest; an entry with an empty Url is free.
struct UrlList {
    /// The highest index is a 16-bit number in the file.
    static constexpr int MaxEntries = 32767;

    int highest = 0;
    QVector<UrlEntry> entries{UrlEntry{}};  // always highest + 1 entries
};

/// The "urls.dat" format and the list lines of the URL dialogs. No widgets here.
namespace urllist {

constexpr const char *FileName = "urls.dat";

/// Reads the file text, one whole line per value (commas survive). Entries read
/// before a fault are kept. \a complete tells whether every line was there and
/// the count was a number in range (otherwise the file should be written anew).
UrlList read(const QString &text, bool *complete = nullptr);

/// The whole file: the highest index in the print style, then Url and
/// Description of every entry, each line ending in CR LF.
QString write(const UrlList &list);

/// The URL Manager's line: Url + " ( " + Description + " )".
QString managerLine(const UrlEntry &entry);
/// The chooser's line: Description + " - ( " + Url + " )".
QString chooserLine(const UrlEntry &entry);
/// A URL Manager line back into Url and Description: the Url runs up to " (",
/// the Description from after "( " up to " )".
UrlEntry parseManagerLine(const QString &line);

/// "&Save Changes": the old list emptied, its highest index raised to the
/// number of lines - 1 when that is greater, line i parsed into entry i.
UrlList fromManagerLines(const UrlList &old, const QStringList &lines);

/// The links of a page: every HREF="..." (any letter case) with the text
/// before the next </A>, in page order.
QList<UrlEntry> importLinks(const QString &html);

}  // namespace urllist
