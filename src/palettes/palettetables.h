#pragma once

#include <QColor>
#include <QString>
#include <QVector>

/// One entry of a pull-down tag palette.
struct PaletteEntry {
    QString caption;
    QString command;  // sent to RunCommand on a click
    QColor textColour = Qt::black;
};

/// The contents and shape of one pull-down tag palette.
struct PaletteTable {
    int number = 0;        // 1 to 11
    QString message;       // hover message of its toolbar button, after "MESSAGE}"
    int widthTwips = 0;
    int heightTwips = 0;
    QVector<PaletteEntry> entries;      // by index
    QVector<QVector<int>> columns;      // entry indices per column, top to bottom
    int separatorAfter = -1;            // a line is drawn below this entry (-1: none)
};

namespace palettes {

constexpr int Count = 11;
/// Entry height and pitch in twips.
constexpr int EntryHeightTwips = 255;
constexpr int EntryPitchTwips = 240;

/// Text colour of the entries that open a wizard or dialog.
QColor wizardColour();

/// The table of palette \a number (1 to 11); palette 1 for numbers outside.
const PaletteTable &table(int number);

}  // namespace palettes
