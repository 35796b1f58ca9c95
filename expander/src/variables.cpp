// Variable references: their numbers, reading and writing, and values put into NC words.
#include <string>

#include "expander/macro.h"
#include "expander/macro_log.h"
#include "macro_text.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

constexpr int kLastLocal = kLocalCount - 1;
constexpr int kFirstCommon = 101;
constexpr int kLastCommon = 200;
// Characters of an argument word read as its number.
constexpr size_t kArgumentDigits = 34;

}  // namespace

int MACRO::VariableNumber(std::span<char> reference) {
  const std::string_view text = View(reference);
  if (CharAt(text, 0) != Style.ReferenceMark) {
    return -1;
  }
  // An indirect reference: the inner reference is replaced by its value first.
  if (CharAt(text, 1) == Style.ReferenceMark && !ExecStatement(reference.subspan(1))) {
    return -1;
  }
  const std::string_view digits = View(reference.subspan(1));
  int number = 0;
  if (!IsDigit(CharAt(digits, 0)) || !ReadInt(digits, number)) {
    return -1;
  }
  return number;
}

// Only the locals of the current level and the commons are kept; any other reference fails.
double* MACRO::VariableSlot(std::span<char> reference) {
  const std::string original(View(reference));
  const int number = VariableNumber(reference);
  if (number >= 0 && number <= kLastLocal) {
    return &Locals[LocalLevel][number];
  }
  if (number >= kFirstCommon && number <= kLastCommon) {
    return &Commons[number - 100];
  }
  LogWithText("variable not available ", original);
  return nullptr;
}

bool MACRO::GetVariable(std::span<char> reference, double& value) {
  const double* slot = VariableSlot(reference);
  if (slot == nullptr) {
    return false;
  }
  value = *slot;
  return true;
}

bool MACRO::SetVariable(std::span<char> reference, double value) {
  double* slot = VariableSlot(reference);
  if (slot == nullptr) {
    return false;
  }
  *slot = value;
  return true;
}

bool MACRO::SubstituteVariable(std::span<char> text) {
  char reference[kTokenSize];
  CopyField(reference, View(text));
  double value = 0;
  if (!GetVariable(reference, value)) {
    return false;
  }
  std::string printed = PrintFixed(value, 3);
  if (printed.find('.') == std::string::npos) {
    printed += ".0";
  }
  return WriteValue(text, printed);
}

bool MACRO::WordValue(std::span<char> word, double& value) {
  // A reference or bracket expression after the address letter is evaluated in place first.
  const char marks[] = {Style.ReferenceMark, '[', '\0'};
  const size_t at = View(word).find_first_of(marks, 1);
  if (at != std::string_view::npos) {
    if (!ExecStatement(word.subspan(at))) {
      return false;
    }
    CollapseDoubleMinus(word);
  }
  const std::string_view text = View(word);
  value = text.size() > 1 ? ReadReal(text.substr(1, kArgumentDigits)) : 0.0;
  return true;
}
