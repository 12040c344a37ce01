/*
 * Holds the palette's fixed colours, turns a colour into HTML text, and keeps the recent-colour
 * row free of duplicates.
 */
#include "palettes/colourchoice.h"

#include "platform/colourvalue.h"

#include <algorithm>

namespace colourchoice {

const std::array<ColourValue, FixedCount> &fixedSwatches()
{
    // Built once, on the first call, and shared by every later caller.
    static const std::array<ColourValue, FixedCount> swatches{
        0x800080, 0x400000, 0xFF8080, 0xFFC0FF, 0xFF00FF,  //
        0xFF0000, 0x800000, 0xC00000, 0xFF2200, 0xFFFF00,  //
        0x00FF00, 0x008000, 0x00C000, 0x808000, 0x80FF80,  //
        0x00FFFF, 0x008080, 0x00A0A0, 0x80C0FF, 0x80FFFF,  //
        0x60A0FF, 0x000040, 0x0080FF, 0x00B0FF, 0xC0E0FF,  //
        0x0000FF, 0x000080, 0x0000C0, 0x0040C0, 0x8080FF,  //
        0x000000, 0x404040, 0x808080, 0xC0C0C0, 0xFFFFFF};
    return swatches;
}

QString htmlColourText(ColourValue colour)
{
    const QColor c = colourvalue::toQColor(colour);
    // Each channel becomes two upper-case hex digits, zero-padded: 10 gives "0A".
    auto hex = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    return QLatin1Char('#') + hex(c.red()) + hex(c.green()) + hex(c.blue());
}

bool RecentColours::remember(ColourValue colour)
{
    if (std::find(colours.begin(), colours.end(), colour) != colours.end())
        return false;
    // Shifts slots 0 to 4 one place right over slot 5, which frees slot 0 for the new colour. A
    // colour already in the row keeps its slot.
    std::move_backward(colours.begin(), colours.end() - 1, colours.end());
    colours[0] = colour;
    return true;
}

}  // namespace colourchoice
