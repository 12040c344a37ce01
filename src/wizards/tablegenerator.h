#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// Everything the table wizard's dialog collects.
struct TableOptions {
    QString caption;
    QString border;
    QString columns;
    QString rows;
    QString width;
    QString height;
    QString cellPadding;
    QString cellSpacing;
    QString headingColumns;
    QString headingRows;
    bool percent = false;
    QString backColour;   // HTML colour text or empty
    QString lightColour;  // HTML colour text or empty
    QString darkColour;   // HTML colour text or empty
    QList<QStringList> cells;  // [row][column]; missing cells are empty
    bool uppercaseTags = false;
};

/// The most rows and columns a table is built with.
inline constexpr int TableMaxCells = 200;

/// The number of rows or columns a field asks for, capped at TableMaxCells
/// (never below 0).
int tableDimension(const QString &field);

/// The TABLE element for \a options, in the preferred tag case.
QString generateTable(const TableOptions &options);

/// The fixed skeleton table of the Quick button (left in its own case).
QString quickTable();
