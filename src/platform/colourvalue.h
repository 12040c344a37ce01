#pragma once

#include <QColor>
#include <cstdint>

/// Colour values as the settings and the data files store them: one integer
/// with red in the low byte, then green, then blue (blue * 65536 + green * 256
/// + red), the platform's colour order.
namespace colourvalue {

/// The colour of a stored value; bits above the 24 colour bits are ignored.
QColor toQColor(std::int32_t value);

/// The stored value of \a colour (its alpha is dropped).
std::int32_t fromQColor(const QColor &colour);

}  // namespace colourvalue
