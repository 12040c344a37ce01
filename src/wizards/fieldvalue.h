#pragma once

#include <QString>

/// Small readings of wizard field texts shared by the generators.
namespace fieldvalue {

/// The number a field's text begins with (leading blanks skipped, an optional
/// sign, digits and a decimal fraction), or 0 when it begins with none.
double leadingNumber(const QString &text);

/// leadingNumber rounded to a whole number.
int wholeNumber(const QString &text);

/// "#" and red, green, blue as two upper-case hexadecimal digits each.
QString htmlColour(int red, int green, int blue);

}  // namespace fieldvalue
