// Conditions of IF and WHILE: two operands compared by a relation keyword.
#include "expander/macro.h"
#include "expander/macro_log.h"
#include "keyword_tables.h"
#include "macro_text.h"
#include "platform/fixed_field.h"

namespace {

// Only the first two operands are compared. An eleventh fails with -1 and is not logged.
constexpr int kMaxOperands = 10;

// A leading minus is not part of a number here; CompareOperands handles it as a separate "-"
// token.
bool IsNumber(std::string_view token) {
  return IsDigit(CharAt(token, 0)) || (CharAt(token, 0) == '.' && IsDigit(CharAt(token, 1)));
}

}  // namespace

// Returns 1 for true, 0 for false and -1 on any error. Only the text between the first '[' and the
// next ']' is compared.
int MACRO::EvalCondition(std::span<char> text) {
  char copy[kTokenSize];
  CopyField(copy, View(text));
  const std::string_view condition(copy);
  const size_t open = condition.find('[');
  if (open == std::string_view::npos) {
    LogWithText("notfind [ ", condition);
    return -1;
  }
  const size_t close = condition.find(']', open);
  if (close == std::string_view::npos) {
    LogWithText("notfind ] ", condition);
    return -1;
  }
  return CompareOperands(condition.substr(open + 1, close - open - 1), condition);
}

// Each token is a number, a variable, a lone "-" or a relation keyword, and a later keyword
// replaces an earlier one. For "#1GT-5" the tokens are "#1", "GT", "-" and "5", giving values {#1,
// -5} and the relation kKeyGt.
int MACRO::CompareOperands(std::string_view operands, std::string_view condition) {
  double values[kMaxOperands] = {};
  int count = 0;
  int relation = -1;
  bool minus = false;
  size_t position = 0;
  while (position < operands.size()) {
    char token[kTokenSize + 1];
    const int length = ScanToken(operands.substr(position), token);
    if (length == 0) {
      break;
    }
    position += length;
    const std::string_view text(token);
    const bool reference = CharAt(text, 0) == Style.ReferenceMark;
    if (!IsNumber(text) && !reference) {
      // A minus stands only right before a number or a variable.
      if (minus) {
        LogWithText("operator missing ", "-");
        return -1;
      }
      if (text == "-") {
        minus = true;
        continue;
      }
      relation = FindKeyword(text);
      if (relation < 0) {
        LogWithText("operator missing ", text);
        return -1;
      }
      continue;
    }
    double value = 0;
    if (reference) {
      char name[kTokenSize + 1];
      CopyField(name, text);
      if (!GetVariable(name, value)) {
        return -1;
      }
    } else {
      value = ReadReal(text);
    }
    if (count == kMaxOperands) {
      return -1;
    }
    // The minus applies only to this operand and is then cleared.
    values[count++] = minus ? -value : value;
    minus = false;
  }
  if (minus) {
    LogWithText("operator missing ", "-");
    return -1;
  }
  if (relation < 0 || count < 2) {
    LogWithText("not find operand ", condition);
    return -1;
  }
  const double a = values[0];
  const double b = values[1];
  switch (relation) {
    case kKeyGt:
      return a > b ? 1 : 0;
    case kKeyGe:
      return a >= b ? 1 : 0;
    case kKeyLt:
      return a < b ? 1 : 0;
    case kKeyLe:
      return a <= b ? 1 : 0;
    case kKeyEq:
      return a == b ? 1 : 0;
    case kKeyNe:
      return a != b ? 1 : 0;
    // Reached by a keyword that is found but is not a relation, such as ABS.
    default:
      LogWithText("operater format err ", condition);
      return -1;
  }
}
