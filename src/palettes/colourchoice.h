#pragma once

#include "storage/settings.h"

#include <QColor>
#include <QString>
#include <array>

/// The colour palette's data: its fixed swatches, the recent row and the
/// HTML colour text it inserts. Colours are in the platform encoding (red in
/// the low byte).
namespace colourchoice {

constexpr int FixedCount = 35;
constexpr int FixedColumns = 5;
constexpr int RecentCount = 6;

/// The fixed swatches, row by row from the top, left to right.
const std::array<ColourValue, FixedCount> &fixedSwatches();

/// "#RRGGBB" in upper-case hexadecimal.
QString htmlColourText(ColourValue colour);

/// The six recent colours, slot 0 the newest; all black at start.
struct RecentColours {
    std::array<ColourValue, RecentCount> colours{};

    /// Enters \a colour at slot 0 unless it is already one of the six; the
    /// colour in slot 5 drops out. Returns true when the row changed.
    bool remember(ColourValue colour);
};

}  // namespace colourchoice
