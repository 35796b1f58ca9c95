/*
 * Converts the texts of input fields to numbers and stores them only when every field converts.
 * ReadNumberFields first converts each field into a ConvertedField and stops at the first failure;
 * only after all succeed does it write each value through its target pointer. A failed read
 * therefore leaves every target unchanged. With report set, a failure goes through NumberOfField
 * or IntegerOfField, which show an error message through ShowException; without it, the quiet Try
 * functions are used and nothing is shown.
 */
#include "platform_ui/number_field.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"

namespace {

// Sign and decimal digits only, blanks around allowed; false past the 32-bit range.
bool TryStrToInt(const QString& text, int32_t& value) {
  std::string bytes = text.trimmed().toStdString();
  // std::from_chars accepts a leading minus but not a plus, so one plus is stripped here; "+-5" is
  // then refused rather than read as -5.
  if (!bytes.empty() && bytes.front() == '+') {
    bytes.erase(0, 1);
    if (!bytes.empty() && bytes.front() == '-') {
      return false;
    }
  }
  int32_t parsed = 0;
  const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), parsed);
  // Every character must be used and the value must fit: "12a" leaves ptr short of the end,
  // "99999999999" sets result_out_of_range, and blank text is empty after trimming.
  if (bytes.empty() || result.ec != std::errc() || result.ptr != bytes.data() + bytes.size()) {
    return false;
  }
  value = parsed;
  return true;
}

QString InvalidIntegerMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

// The number of one field, converted but not yet stored.
struct ConvertedField {
  std::variant<double*, int32_t*> Target;
  double Real = 0;
  int32_t Whole = 0;
};

bool Convert(const TNumberField& field, ConvertedField& converted, bool report) {
  converted.Target = field.Target;
  // The target's type picks the parser: double targets take real numbers, int32_t targets take
  // whole numbers only.
  if (std::holds_alternative<double*>(field.Target)) {
    return report ? NumberOfField(field.Text, converted.Real)
                  : TryStrToFloat(field.Text, converted.Real);
  }
  return report ? IntegerOfField(field.Text, converted.Whole)
                : TryStrToInt(field.Text, converted.Whole);
}

void Store(const ConvertedField& converted) {
  if (double* const* real = std::get_if<double*>(&converted.Target)) {
    **real = converted.Real;
  } else {
    *std::get<int32_t*>(converted.Target) = converted.Whole;
  }
}

}  // namespace

bool NumberOfField(const QString& text, double& value) {
  if (TryStrToFloat(text, value)) {
    return true;
  }
  ShowException(InvalidFloatMessage(text));
  return false;
}

bool IntegerOfField(const QString& text, int32_t& value) {
  if (TryStrToInt(text, value)) {
    return true;
  }
  ShowException(InvalidIntegerMessage(text));
  return false;
}

bool ReadNumberFields(std::initializer_list<TNumberField> fields, bool report) {
  // Sized up front so that converted[i] lines up with the i-th field.
  std::vector<ConvertedField> converted(fields.size());
  size_t i = 0;
  for (const TNumberField& field : fields) {
    if (!Convert(field, converted[i++], report)) {
      return false;
    }
  }
  for (const ConvertedField& field : converted) {
    Store(field);
  }
  return true;
}
