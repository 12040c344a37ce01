/*
 * Converts between QColor and one integer holding red, green and blue in successive bytes,
 * starting from the lowest.
 */
#include "platform/colourvalue.h"

namespace colourvalue {

QColor toQColor(std::int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t fromQColor(const QColor &colour)
{
    return std::int32_t(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

}  // namespace colourvalue
