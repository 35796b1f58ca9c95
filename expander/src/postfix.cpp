// Infix expressions to postfix items.
#include <algorithm>

#include "expander/macro.h"
#include "expander/macro_log.h"
#include "macro_text.h"
#include "platform/fixed_field.h"

namespace {

constexpr int kOperatorStackSize = 50;
static_assert(kMaxExpressionTokens < kOperatorStackSize, "every token fits the operator stack");
// Output items hold at most this many characters.
constexpr size_t kItemLength = sizeof(PostfixItem::Text) - 1;
// A unary minus binds like "*" and "/": those and anything lower take it off the stack.
constexpr int kNegateClass = 2;

struct StackEntry {
  char Text[100];
  bool Negate;
};

bool IsOpenBracket(const StackEntry& entry) {
  return !entry.Negate && entry.Text[0] == '[' && entry.Text[1] == '\0';
}

// Tokens the evaluator passes over: they leave the expectation of an operand as it was.
bool IsNeutral(std::string_view token, bool commaIsNumber) {
  return token == " " || (token == "," && !commaIsNumber);
}

}  // namespace

int MACRO::ToPostfix(std::string_view expression, PostfixItems& items) {
  StackEntry stack[kOperatorStackSize];
  stack[0] = StackEntry{"", false};
  int top = 0;
  int count = 0;
  const auto classOf = [this](const StackEntry& entry) {
    return entry.Negate ? kNegateClass : Precedence(entry.Text);
  };
  const auto moveToOutput = [&](const StackEntry& entry) {
    const std::string_view text(entry.Text);
    if (text.size() > kItemLength) {
      LogWithText("item too long ", text);
      return false;
    }
    PostfixItem& item = items[++count];
    CopyField(item.Text, text);
    item.Negate = entry.Negate;
    return true;
  };

  // A "+" or "-" where an operand is expected is a sign, not an operator.
  bool expectOperand = true;
  int tokens = 0;
  size_t position = 0;
  const size_t end = std::min<size_t>(expression.size(), kLineLength);
  while (position < end) {
    const int length = TokenLength(expression.substr(position, end - position));
    if (length == 0) {
      break;
    }
    const std::string_view token = expression.substr(position, length);
    position += length;
    if (length >= kTokenSize) {
      LogWithText("token too long ", token);
      return -1;
    }
    if (++tokens > kMaxExpressionTokens) {
      LogWithText("too many expression tokens ", expression);
      return -1;
    }
    if (expectOperand && (token == "-" || token == "+")) {
      if (token == "-") {
        stack[++top] = StackEntry{"", true};
      }
      continue;
    }
    const int tokenClass = Precedence(token);
    while (top > 0 && !IsOpenBracket(stack[top]) && tokenClass <= classOf(stack[top])) {
      if (!moveToOutput(stack[top--])) {
        return -1;
      }
    }
    if (token == "]") {
      if (IsOpenBracket(stack[top])) {
        --top;
      }
    } else {
      StackEntry& entry = stack[++top];
      CopyField(entry.Text, token);
      entry.Negate = false;
    }
    if (!IsNeutral(token, Style.CommaIsNumber)) {
      expectOperand =
          token == "[" || token == "=" || tokenClass == 1 || tokenClass == 2 || tokenClass == 3;
    }
  }
  while (top > 0) {
    if (!moveToOutput(stack[top--])) {
      return -1;
    }
  }
  return count;
}
