// Number fields of the curve dialogs.
#pragma once

#include <QString>

// The number a field's text holds; false, with the conversion error shown, when it holds none.
bool NumberOfField(const QString& text, double& value);
