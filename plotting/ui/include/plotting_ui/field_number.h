// Number fields of the tab that are read at every mouse move or click: a text that is no number
// marks the field instead of showing an error box each time.
#pragma once

class QLineEdit;

// True with value := the field's number; otherwise the field is marked and value keeps its last
// good number. A field that holds a number again is unmarked.
bool ReadFieldNumber(QLineEdit& field, double& value);

// Whether the field is marked as holding no number.
bool IsFieldMarked(const QLineEdit& field);
