// Numbers as the entity information dialogs show them.
#pragma once

#include <string>

// "%lf" text (six decimals). A value whose fixed text would run past 32 characters (the
// slope of a vertical line is the largest double, 309 digits long) is shown with 15
// significant digits in exponent form instead.
std::string InfoValueText(double value);
