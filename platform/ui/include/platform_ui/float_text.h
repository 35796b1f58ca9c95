// Numbers as number fields show and read them, with "." as the decimal point.
#pragma once

#include <QString>

// General form with 15 significant digits: fixed ("12.5125", "-0.001") unless the value
// needs more than 15 digits before the point or is below 0.00001, then scientific ("1E20",
// "1.5E-6"). Zero is "0"; infinities and NaN are "INF", "-INF" and "NAN".
QString FloatToStr(double value);

// "%lf": six decimals ("12.500000"), "." as the decimal point in any locale.
QString FixedFloatText(double value);

// A whole text that is one finite number (blanks around it allowed): sign, digits with an
// optional point, optional exponent. False otherwise, value untouched.
bool TryStrToFloat(const QString& text, double& value);

// The conversion error message for a text that is not a number.
QString InvalidFloatMessage(const QString& text);
