// The TOSNAC dialect: "V" variables, bracketed statements and comma-separated conditions.
#include <string>

#include "expander/dialects.h"
#include "expander/macro_log.h"
#include "keyword_tables.h"
#include "macro_text.h"
#include "platform/fixed_field.h"

namespace {

// G65 O9010 L2 and M98 O100 L2 run 'O9010' and 'O100' twice; a call keeps the next level's
// locals as the previous call at that level left them.
constexpr MACRO::CallWords kTosnacCallWords = {'O', 'L', false, 'O', 'L', '\0', false};

int NotFindSeparator(std::string_view condition) {
  LogWithText("notfind , ", condition);
  return -1;
}

}  // namespace

TOSNAC::TOSNAC() {
  FillKeywords(kTosnacKeywords);
  Style = DialectStyle{'V', false, "*+-/=V",
                       "asin into value larger 1 :", "da not same whilecount %d!=%d:%d"};
}

int TOSNAC::ScanOperand(std::string_view line, size_t& position, std::span<char> destination) {
  return ScanPiece(line, position, destination, true);
}

// NC words take no variables.
bool TOSNAC::RefusesWord(std::string_view token) {
  const char next = CharAt(token, 1);
  if (next == '=' || next == 'V' || (next == '-' && CharAt(token, 2) == 'V')) {
    LogWithText("type miss error ", token);
    return true;
  }
  return false;
}

bool TOSNAC::ExecStatement(std::span<char> statement) {
  static const StatementTexts texts = {"while in format error ",
                                       "do error ",
                                       "while error ",
                                       "goend error ",
                                       "do error ",
                                       "end error ",
                                       "let error "};
  const std::string_view text = View(statement);
  if (CharAt(text, 0) != '[') {
    return FailStatement("type miss error ", statement);
  }
  if (const size_t at = text.find("IF"); at != std::string_view::npos) {
    // A true condition makes its jump itself.
    return EvalCondition(statement.subspan(at)) >= 0 || FailStatement("if error ", statement);
  }
  if (const size_t at = text.find("GO"); at != std::string_view::npos) {
    return ExecGoto(statement.subspan(at)) || FailStatement("goto error ", statement);
  }
  return ExecLoopOrLet(statement, texts);
}

// [IF,a.OP.b,GO n] and [WHILE,a.OP.b,DO m]: operand a ends at a "." that no digit follows
// (one "." with a digit after it is its decimal point), the relation at the next ".", and
// operand b at the next ",".
int TOSNAC::EvalCondition(std::span<char> text) {
  char copy[kTokenSize];
  CopyField(copy, View(text));
  const std::string_view condition(copy);
  const size_t first = condition.find(',');
  if (first == std::string_view::npos) {
    return NotFindSeparator(condition);
  }
  size_t dot = condition.find('.', first + 1);
  if (dot != std::string_view::npos && IsDigit(CharAt(condition, dot + 1))) {
    dot = condition.find('.', dot + 1);
  }
  const size_t relationEnd = dot == std::string_view::npos ? dot : condition.find('.', dot + 1);
  const size_t second =
      relationEnd == std::string_view::npos ? relationEnd : condition.find(',', relationEnd + 1);
  if (second == std::string_view::npos) {
    return NotFindSeparator(condition);
  }
  const std::string operands =
      std::string(condition.substr(first + 1, dot - first - 1)) +
      std::string(condition.substr(dot + 1, relationEnd - dot - 1)) +
      std::string(condition.substr(relationEnd + 1, second - relationEnd - 1));
  const int result = CompareOperands(operands, condition);
  if (result != 1 || !condition.starts_with(FieldText(Keywords[kKeyIf]))) {
    return result;
  }
  const size_t close = condition.find(']', second + 1);
  if (close == std::string_view::npos) {
    return NotFindSeparator(condition);
  }
  char jump[kTokenSize];
  CopyField(jump, condition.substr(second + 1, close - second - 1));
  return ExecGoto(jump) ? 1 : -1;
}

// "GO" and the sequence number, with a blank or an "N" between them ('GO 100', 'GON100',
// 'GO100'), or a variable ('GO V5').
bool TOSNAC::ExecGoto(std::span<char> text) {
  const std::string_view jump = View(text);
  const size_t word = jump.find(FieldText(Keywords[kKeyGoto]));
  size_t at = word == std::string_view::npos ? 0 : word + 2;
  while (CharAt(jump, at) == ' ') {
    ++at;
  }
  if (CharAt(jump, at) == 'N') {
    ++at;
  }
  if (CharAt(jump, at) == Style.ReferenceMark && !EvalPostfix(text.subspan(at))) {
    return false;
  }
  int target = 0;
  if (!ReadSignedInt(View(text.subspan(at)), target)) {
    LogWithText("number too large ", View(text));
    return false;
  }
  Target = target;
  Action = kActionJump;
  return true;
}

int TOSNAC::CallProgram(TokenSlots& slots) {
  return RunCall(slots, kTosnacCallWords);
}
