// Number fields of the hole machining windows: a text that is not a number shows the
// conversion error and stores nothing.
#pragma once

#include <QString>

// False, with the conversion error shown, when the text is not one decimal number.
bool FloatOfField(const QString& text, double& value);
// False, with the conversion error shown, when the text is not one decimal integer.
bool IntegerOfField(const QString& text, int& value);
