/*
 * Reads numbers out of wizard field texts and formats colours: leadingNumber scans a numeric
 * prefix by hand, wholeNumber rounds and clamps it, and htmlColour writes hex pairs.
 */
#include "wizards/fieldvalue.h"

#include <cmath>
#include <limits>

namespace fieldvalue {

double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    // Only ASCII 0 to 9 count, since isDigit also accepts other scripts' digits.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
            ++i;
    }
    // No digits, or a lone point, means no number: "abc", "-" and "." give 0, while ".5" and "
    // -12.5px" give 0.5 and -12.5.
    if (i == digitsStart || (i == digitsStart + 1 && text.at(digitsStart) == u'.'))
        return 0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

// std::round takes halves away from zero, so "2.5" gives 3 and "-2.5" gives -3.
int wholeNumber(const QString &text)
{
    // Clamped so that an absurdly long digit run cannot overflow the int.
    const double value = std::round(leadingNumber(text));
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

QString htmlColour(int red, int green, int blue)
{
    // The value & 0xFF keeps the low byte of each component; (255, 128, 0) gives "#FF8000".
    auto pair = [](int value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    return QLatin1Char('#') + pair(red) + pair(green) + pair(blue);
}

}  // namespace fieldvalue
