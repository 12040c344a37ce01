#pragma once

#include <QString>

struct ExtendedEntry;

/// What the floating toolbox's lists show and insert. No widgets here.
namespace toolboxentries {

/// The opening and closing text a drag (or a double-click) carries.
struct TagPair {
    QString open;
    QString close;  // empty for a single tag
};

/// An entry in the case the UppercaseTags setting asks for.
QString converted(const QString &entry, bool uppercase);

/// A "Tags" entry: the converted entry split at its first ",".
TagPair tagPair(const QString &entry, bool uppercase);

/// The command a double-click on a "Tags" entry sends: "HTML}open}close", or
/// "HTML}" + the entry when it has no closing part.
QString tagCommand(const QString &entry, bool uppercase);

/// The "Extended" list's line: the character (a space for code 0), " - ", the
/// name, " - ", the description.
QString extendedLine(const ExtendedEntry &entry);

/// The entity an "Extended" line inserts: "&" + the text between the line's
/// first and second "-", blanks removed, + ";".
QString entityOfLine(const QString &line);

}  // namespace toolboxentries
