// Number fields of dialogs. A field whose text is not a number shows the conversion error box;
// a dialog converts all its fields before it stores anything and stays open after an error,
// so that its caller never receives half-stored values.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <variant>

// The number a field's text holds; false, with the conversion error shown and the value
// untouched, when it holds none.
bool NumberOfField(const QString& text, double& value);
// The same for a whole-number field (a 32-bit integer, optionally signed).
bool IntegerOfField(const QString& text, int32_t& value);

// One field's text and where its number goes.
class TNumberField {
 public:
  TNumberField(const QString& text, double& target) : Text(text), Target(&target) {}
  TNumberField(const QString& text, int32_t& target) : Text(text), Target(&target) {}

  QString Text;
  std::variant<double*, int32_t*> Target;
};

// Converts the fields in order. When every one converts, stores them all and returns true;
// otherwise shows the error of the first that does not (unless report is false), stores none and
// returns false.
bool ReadNumberFields(std::initializer_list<TNumberField> fields, bool report = true);
