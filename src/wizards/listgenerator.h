#pragma once

#include <QString>
#include <QStringList>

/// The four kinds of list the list wizard builds.
enum class ListKind { Numbered, Bulleted, Definition, Plain };

/// Everything the list wizard's dialog collects.
struct ListOptions {
    ListKind kind = ListKind::Numbered;
    QString heading;
    QString numberType;  // an item of listNumberTypes(), or empty
    QString bulletType;  // an item of listBulletTypes(), or empty
    QString startNumber;
    QStringList items;  // in the order they are listed
    bool uppercaseTags = false;
};

/// The items of the numbered list's "Type :" list.
QStringList listNumberTypes();
/// The items of the bulleted list's "Type :" list.
QStringList listBulletTypes();

/// The list for \a options, in the preferred tag case.
QString generateList(const ListOptions &options);

/// The lines of a selection as list items: split at each carriage return (a
/// line feed after it skipped), empty lines kept, a last piece without a line
/// break kept only when not empty.
QStringList selectionLines(const QString &selection);
