// Evaluating postfix items: operators, functions and variables on a value stack.
#include <cmath>
#include <numbers>

#include "expander/macro.h"
#include "expander/macro_log.h"
#include "keyword_tables.h"
#include "macro_text.h"
#include "platform/number_text.h"

namespace {

// Trigonometric functions take and return degrees, so each converts through this factor.
const double DegToRad = std::numbers::pi * (1.0 / 180.0);
// Below this the cosine is taken as zero: the tangent has no value.
constexpr double kTangentPole = 1e-12;
// Integers that XOR can work on exactly.
constexpr double kLargestXorOperand = 9007199254740992.0;

}  // namespace

// Values are pushed from slot 1 up; slot 0 stays 0 below them.
struct MACRO::ValueStack {
  // Slot 0 is reserved, so at most 19 values can be pushed.
  static constexpr int kSize = 20;
  double Values[kSize] = {};
  int Top = 0;

  bool Push(double value, std::string_view item) {
    if (Top == kSize - 1) {
      LogWithText("value stack over ", item);
      return false;
    }
    Values[++Top] = value;
    return true;
  }
  // Checks for one value only. A two-operand item with a single value reads Y from slot 0, which
  // stays 0.
  bool HasValue(std::string_view item) const {
    if (Top == 0) {
      LogWithText("not find value for ", item);
      return false;
    }
    return true;
  }
  // Replaces the top value by result.
  void Replace(double result) { Values[Top] = result; }
  // Replaces the two top values (0 below a single one) by result.
  void Combine(double result) {
    // With one value, the result overwrites it. For example, 5 followed by "-" computes 0-5 and
    // leaves -5 in slot 1.
    if (Top > 1) {
      --Top;
    }
    Values[Top] = result;
  }
  double X() const { return Values[Top]; }
  double Y() const { return Values[Top - 1]; }
};

namespace {

// Rejects infinite or NaN results, such as the overflow of a product.
bool Finite(double value, std::string_view item) {
  if (std::isfinite(value)) {
    return true;
  }
  LogWithText("not a finite number ", item);
  return false;
}

// The four operators on y (left) and x (right).
bool Arithmetic(char op, double y, double x, double& result) {
  switch (op) {
    case '+':
      result = y + x;
      return true;
    case '-':
      result = y - x;
      return true;
    case '*':
      result = y * x;
      return true;
    default:
      // Reached for '/', the only other character ApplyItem passes in.
      if (x == 0) {
        Log(FormatText("divijon by 0 error %lf / %lf", y, x));
        return false;
      }
      result = y / x;
      return true;
  }
}

bool IsTwoOperandKeyword(int keyword) {
  return keyword == kKeyAnd || keyword == kKeyOr || keyword == kKeyXor || keyword == kKeyMod;
}

// AND and OR treat any nonzero value as true. XOR truncates both values toward zero and XORs their
// bits, so 5 XOR 3 gives 6. MOD uses fmod, so the sign follows y: -7 MOD 3 gives -1.
bool TwoOperandFunction(int keyword, std::string_view item, double y, double x, double& result) {
  switch (keyword) {
    case kKeyAnd:
      result = (y != 0 && x != 0) ? 1 : 0;
      return true;
    case kKeyOr:
      result = (y == 0 && x == 0) ? 0 : 1;
      return true;
    case kKeyXor:
      // The negated test also rejects NaN, which fails every comparison.
      if (!(std::fabs(y) < kLargestXorOperand && std::fabs(x) < kLargestXorOperand)) {
        LogWithText("value too large for ", item);
        return false;
      }
      result = static_cast<double>(static_cast<long long>(y) ^ static_cast<long long>(x));
      return true;
    default:
      if (x == 0) {
        Log(FormatText("mod by 0 error %lf MOD %lf", y, x));
        return false;
      }
      result = std::fmod(y, x);
      return true;
  }
}

// One-operand functions on x; keywords without an effect leave x as it is.
bool Function(int keyword, const char* asinMessage, double x, double& result) {
  // Presetting result to x makes keywords not handled here, such as relations or GOTO, pass the
  // value through unchanged.
  result = x;
  switch (keyword) {
    case kKeyAbs:
      result = std::fabs(x);
      return true;
    case kKeyAtan:
      result = std::atan(x) / DegToRad;
      return true;
    case kKeyCos:
      result = std::cos(x * DegToRad);
      return true;
    case kKeySin:
      result = std::sin(x * DegToRad);
      return true;
    case kKeyTan:
      // The cosine of 90 degrees in double is a tiny nonzero value, so it is caught by the
      // threshold rather than by comparing with zero.
      if (std::fabs(std::cos(x * DegToRad)) < kTangentPole) {
        LogWithReal("tan into 90 degrees :", x);
        return false;
      }
      result = std::tan(x * DegToRad);
      return true;
    // FIX rounds toward minus infinity, so -2.5 gives -3. FUP gives -2, and ROUND takes halves
    // away from zero, so 2.5 gives 3.
    case kKeyFix:
      result = std::floor(x);
      return true;
    case kKeyFup:
      result = std::ceil(x);
      return true;
    case kKeySqrt:
      if (x < 0) {
        LogWithReal("sqrt into negative value :", x);
        return false;
      }
      result = std::sqrt(x);
      return true;
    case kKeyExp:
      result = std::exp(x);
      return true;
    case kKeyAsin:
    case kKeyAcos:
      if (x < -1 || x > 1) {
        LogWithReal(keyword == kKeyAsin ? asinMessage : "acos into value larger than 1 :", x);
        return false;
      }
      result = (keyword == kKeyAsin ? std::asin(x) : std::acos(x)) / DegToRad;
      return true;
    case kKeyRound:
      result = std::round(x);
      return true;
    default:
      return true;
  }
}

}  // namespace

// Applies one postfix item to the stack. The item is either a negation flag, a single character
// (blank, separator, arithmetic operator or digit), a longer number, a variable, or a keyword with
// one or two operands.
bool MACRO::ApplyItem(PostfixItem& item, ValueStack& values) {
  const std::string_view text(item.Text);
  if (item.Negate) {
    if (!values.HasValue("-")) {
      return false;
    }
    values.Replace(-values.X());
    return true;
  }
  const char first = CharAt(text, 0);
  double result = 0;
  if (text.size() == 1) {
    // A blank is a no-op, and so is ',' when the comma is not a decimal mark.
    if (first == ' ' || (first == ',' && !Style.CommaIsNumber)) {
      return true;
    }
    if (first == '+' || first == '-' || first == '*' || first == '/') {
      if (!values.HasValue(text) || !Arithmetic(first, values.Y(), values.X(), result) ||
          !Finite(result, text)) {
        return false;
      }
      values.Combine(result);
      return true;
    }
    if (IsDigit(first)) {
      return values.Push(first - '0', text);
    }
    LogWithChar("not finnd operand ", first);
    return false;
  }
  if (IsDigit(first)) {
    return values.Push(ReadReal(text), text);
  }
  if (first == Style.ReferenceMark) {
    double value = 0;
    return GetVariable(item.Text, value) && values.Push(value, text);
  }
  const int keyword = FindKeyword(text);
  if (keyword < 0) {
    LogWithText("not find operator ", text);
    return false;
  }
  // Every keyword needs at least one value on the stack.
  if (!values.HasValue(text)) {
    return false;
  }
  if (IsTwoOperandKeyword(keyword)) {
    if (!TwoOperandFunction(keyword, text, values.Y(), values.X(), result) ||
        !Finite(result, text)) {
      return false;
    }
    values.Combine(result);
    return true;
  }
  if (!Function(keyword, Style.AsinMessage, values.X(), result) || !Finite(result, text)) {
    return false;
  }
  values.Replace(result);
  return true;
}

// Items are used from index 1 through count, and a count of 0 or less means the conversion failed.
// The top value is printed with six decimals over the expression buffer, so a result of 3 becomes
// "3.000000".
bool MACRO::EvalPostfix(std::span<char> expression) {
  PostfixItems items;
  const int count = ToPostfix(View(expression), items);
  if (count <= 0) {
    return false;
  }
  ValueStack values;
  for (int i = 1; i <= count; ++i) {
    if (!ApplyItem(items[i], values)) {
      return false;
    }
  }
  return WriteValue(expression, PrintFixed(values.X(), 6));
}
