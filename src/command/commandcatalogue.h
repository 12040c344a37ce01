#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// The command catalogue "commands.dat" that the command browser shows: pairs
/// of a name line (a five-character prefix, then the display name) and a
/// syntax line (keyword, "}" sub-command group 1, "}" sub-command group 2).
namespace commandcatalogue {

constexpr const char *FileName = "commands.dat";
constexpr int NamePrefixLength = 5;

/// One catalogue entry as read from the file.
struct Entry {
    QString name;    // the display name (prefix skipped)
    QString syntax;  // the syntax line as written
};

/// A syntax line taken apart for the browser.
struct Syntax {
    QString keyword;
    QStringList subCommands1;  // the alternatives of group 1, in order
    QStringList subCommands2;  // group 2 as its single entry (none when empty)
};

/// Splits the file text into entries: lines end at LF (a CR before it is
/// dropped), name and syntax lines alternate, and the text after the last LF
/// is one more syntax line. A name without a syntax line gets an empty one.
QList<Entry> parse(const QString &text);

/// Takes a syntax line apart. Group 1: alternatives separated by "/", every
/// "(" and blank ignored, a ")" ending the last alternative dropped, empty
/// alternatives left out. Group 2: the text up to a third "}", as one entry.
Syntax parseSyntax(const QString &line);

}  // namespace commandcatalogue
