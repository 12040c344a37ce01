#pragma once

#include <QString>

/// The tips window's texts. No widgets here.
namespace tips {

constexpr int Count = 27;

/// Tip \a number (1 to 27).
QString text(int number);

/// "Tip #  5/  27": each number with its leading blank.
QString label(int number);

/// The tip that a random number in [0, 1) picks: whole part of 27 x r, plus 1.
int pick(double random);

}  // namespace tips
