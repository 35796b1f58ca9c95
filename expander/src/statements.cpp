// Statements: IF, GOTO, WHILE, DO, END and assignments, and the action codes they leave.
#include "expander/macro.h"
#include "expander/macro_log.h"
#include "keyword_tables.h"
#include "macro_text.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

// The 28 entries of the loop stack hold 27 loops; entry 0 stays empty.
constexpr int kMaxOpenLoops = kLoopStackSize - 1;

}  // namespace

bool MACRO::FailStatement(const char* message, std::span<const char> statement) {
  LogWithText(message, View(statement));
  return false;
}

// A position past the text reads as 0. Text starting with Style.ReferenceMark goes through
// EvalPostfix before its integer is read.
bool MACRO::ReadComputedNumber(std::span<char> text, size_t at, int& number) {
  if (at >= text.size()) {
    number = 0;
    return true;
  }
  if (text[at] == Style.ReferenceMark && !EvalPostfix(text.subspan(at))) {
    return false;
  }
  if (!ReadInt(View(text.subspan(at)), number)) {
    LogWithText("number too large ", View(text));
    return false;
  }
  return true;
}

bool MACRO::ExecStatement(std::span<char> statement) {
  static const StatementTexts texts = {"(while) in format error can't find (DO)",
                                       "(do) error ",
                                       "while error ",
                                       "goend error ",
                                       "do error ",
                                       "end error ",
                                       "let error "};
  const std::string_view text = View(statement);
  // IF is tested before GOTO, so "IF [...] GOTO 10" jumps only on condition 1. Condition 0 does
  // nothing, and a negative condition is an error.
  if (const size_t at = text.find("IF"); at != std::string_view::npos) {
    const int condition = EvalCondition(statement.subspan(at));
    if (condition < 0) {
      return FailStatement("(if) error ", statement);
    }
    const size_t jump = View(statement).find("GOTO");
    if (condition == 1 && jump != std::string_view::npos && !ExecGoto(statement.subspan(jump))) {
      return FailStatement("(if) error ", statement);
    }
    return true;
  }
  if (const size_t at = text.find("GOTO"); at != std::string_view::npos) {
    return ExecGoto(statement.subspan(at)) || FailStatement("goto error ", statement);
  }
  return ExecLoopOrLet(statement, texts);
}

bool MACRO::ExecLoopOrLet(std::span<char> statement, const StatementTexts& texts) {
  const std::string_view text = View(statement);
  // WHILE must be tested before DO, since a WHILE line contains DO too. A true condition opens the
  // loop as a DO would, and a false one skips to its END.
  if (const size_t at = text.find("WHILE"); at != std::string_view::npos) {
    const int condition = EvalCondition(statement.subspan(at));
    const size_t loop = View(statement).find("DO");
    if (loop == std::string_view::npos) {
      return FailStatement(texts.WhileFormat, statement);
    }
    if (condition < 0) {
      return FailStatement(texts.WhileError, statement);
    }
    if (condition == 1) {
      return ExecDo(statement.subspan(loop)) || FailStatement(texts.WhileDo, statement);
    }
    return ExecWhile(statement.subspan(loop)) || FailStatement(texts.WhileSkip, statement);
  }
  if (const size_t at = text.find("DO"); at != std::string_view::npos) {
    return ExecDo(statement.subspan(at)) || FailStatement(texts.Do, statement);
  }
  // Any line with none of the keywords is taken as an assignment.
  if (const size_t at = text.find("END"); at != std::string_view::npos) {
    return ExecEnd(statement.subspan(at)) || FailStatement(texts.End, statement);
  }
  return ExecLet(statement) || FailStatement(texts.Let, statement);
}

bool MACRO::ExecGoto(std::span<char> text) {
  int target = 0;
  // The number starts right after the dialect's GOTO keyword, so "GOTO10" reads 10.
  if (!ReadComputedNumber(text, FieldText(Keywords[kKeyGoto]).size(), target)) {
    return false;
  }
  Target = target;
  Action = kActionJump;
  return true;
}

bool MACRO::ExecDo(std::span<char> text) {
  // The stack is full when all 27 loops are open.
  if (LoopTop >= kMaxOpenLoops) {
    return FailStatement("while nest over ", text);
  }
  int loop = 0;
  // 2 is the length of "DO", so "DO1" reads loop 1.
  if (!ReadComputedNumber(text, 2, loop)) {
    return false;
  }
  LoopStack[++LoopTop] = loop;
  Action = kActionLoopStart;
  return true;
}

bool MACRO::ExecEnd(std::span<char> text) {
  int loop = 0;
  // 3 is the length of "END". Only the innermost open loop can close, and only when its number
  // matches.
  if (!ReadComputedNumber(text, 3, loop)) {
    return false;
  }
  if (LoopTop > 0 && LoopStack[LoopTop] == loop) {
    --LoopTop;
    Action = kActionLoopBack;
    return true;
  }
  Log(FormatText(Style.EndMismatchFormat, loop, LoopStack[LoopTop], LoopTop));
  return false;
}

bool MACRO::ExecWhile(std::span<char> text) {
  if (LoopTop >= kMaxOpenLoops) {
    return FailStatement("while nest over ", text);
  }
  int loop = 0;
  if (!ReadComputedNumber(text, 2, loop)) {
    return false;
  }
  // A false WHILE pushes no loop. ProgramName holds "END" and the loop number for NC::SkipLoop to
  // search for.
  CopyField(ProgramName, FormatText("END%d", loop));
  Action = kActionSkipLoop;
  return true;
}
