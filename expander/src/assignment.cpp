// Assignments: "#1=expression", several in one statement, or an expression alone.
#include "expander/macro.h"
#include "expander/macro_log.h"
#include "macro_text.h"
#include "platform/fixed_field.h"

namespace {

// Caps the "=" signs in one statement; one more logs "too many =" and fails.
constexpr int kMaxAssignments = 20;

// Offset and length of one token in the statement text, so a run of tokens can be cut back out as
// one substring.
struct TokenSpan {
  size_t Start;
  size_t Length;
};

}  // namespace

// Two passes. The first records every token and where each "=" falls. The second evaluates each
// right side in order, so a later assignment sees the values set by earlier ones. With no "=", the
// statement is evaluated in place as one expression.
bool MACRO::ExecLet(std::span<char> statement) {
  const std::string_view text = View(statement);
  TokenSpan tokens[kMaxExpressionTokens];
  int tokenCount = 0;
  int equals[kMaxAssignments];
  int equalCount = 0;
  size_t position = 0;
  while (position < text.size()) {
    const int length = TokenLength(text.substr(position));
    if (length == 0) {
      break;
    }
    if (tokenCount == kMaxExpressionTokens) {
      LogWithText("too many expression tokens ", text);
      return false;
    }
    if (length >= kTokenSize) {
      LogWithText("token too long ", text.substr(position, length));
      return false;
    }
    if (text.substr(position, length) == "=") {
      if (equalCount == kMaxAssignments) {
        LogWithText("too many = ", text);
        return false;
      }
      equals[equalCount++] = tokenCount;
    }
    tokens[tokenCount++] = TokenSpan{position, static_cast<size_t>(length)};
    position += length;
  }
  if (equalCount == 0) {
    return EvalPostfix(statement);
  }

  // Each "=" sets the token before it to the expression up to the next assignment's variable.
  for (int k = 0; k < equalCount; ++k) {
    const int first = equals[k] + 1;
    // The expression runs up to two tokens before the next "=", leaving out that assignment's
    // variable. For "#1=5#2=#1*2", the tokens are #1,=,5,#2,=,#1,*,2 and equals is {1,4}: k=0
    // takes token 2 ("5"), and k=1 takes tokens 5..7 ("#1*2").
    const int last = k + 1 < equalCount ? equals[k + 1] - 2 : tokenCount - 1;
    char expression[kExpressionSize] = {};
    // An "=" with nothing after it leaves the expression empty, and EvalPostfix decides what an
    // empty text means.
    if (first <= last) {
      const size_t start = tokens[first].Start;
      const size_t end = tokens[last].Start + tokens[last].Length;
      if (!WriteText(expression, text.substr(start, end - start))) {
        LogWithText("expression too long ", text);
        return false;
      }
    }
    // EvalPostfix overwrites the buffer with the printed result, which ReadReal then parses back
    // into the value to store.
    if (!EvalPostfix(expression)) {
      return false;
    }
    char variable[kTokenSize] = {};
    // An "=" as the first token has no variable before it, so an empty name goes to SetVariable.
    if (equals[k] > 0) {
      const TokenSpan& name = tokens[equals[k] - 1];
      CopyField(variable, text.substr(name.Start, name.Length));
    }
    if (!SetVariable(variable, ReadReal(View(expression)))) {
      return false;
    }
  }
  return true;
}
