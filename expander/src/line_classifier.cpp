// Classifying a tokenised line: NC words to write out, statements to run, call lines.
#include <utility>

#include "expander/macro.h"
#include "macro_text.h"

// Handles a token that starts with a letter. "X-5" stays an NC word. "X#1" or "X[...]" gets its
// value put in place after the letter and stays a word, and a "--" made by a negative value after
// a minus is collapsed. Anything else runs as a statement.
MACRO::WordOutcome MACRO::ExecWord(std::span<char> token) {
  const std::string_view text = View(token);
  const char next = CharAt(text, 1);
  const bool negative = next == '-';
  const size_t valueAt = negative ? 2 : 1;
  const char value = CharAt(text, valueAt);
  if (negative && IsDigit(value)) {
    return WordOutcome::Word;
  }
  if (value == Style.ReferenceMark || value == '[') {
    const bool done = value == '[' ? ExecStatement(token.subspan(valueAt))
                                   : SubstituteVariable(token.subspan(valueAt));
    if (!done) {
      return WordOutcome::Error;
    }
    CollapseDoubleMinus(token);
    return WordOutcome::Word;
  }
  return ExecStatement(token) ? WordOutcome::Statement : WordOutcome::Error;
}

// Resets the per-line Target, Action and ProgramName, then walks the slots up to the first empty
// one. Comments and '%' are skipped and do not count as the first word. The result is kLinePlain,
// kLineMacro once a statement has run, kLineError, or the call's result.
int MACRO::ExecLine(TokenSlots& slots) {
  Target = 0;
  Action = kActionNone;
  ProgramName[0] = '\0';
  int result = kLinePlain;
  bool firstWord = true;
  for (TokenSlot& slot : slots) {
    const std::span<char> token(slot);
    const std::string_view text = View(token);
    const char first = CharAt(text, 0);
    if (first == '\0' || first == '\n') {
      return result;
    }
    if (first == '%' || first == '(') {
      continue;
    }
    const bool isFirstWord = std::exchange(firstWord, false);
    // A token may not start with a digit.
    if (IsDigit(first)) {
      return kLineError;
    }
    // A token such as "#1=5" runs as a statement.
    if (!IsLetter(first)) {
      if (!ExecStatement(token)) {
        return kLineError;
      }
      result = kLineMacro;
      continue;
    }
    if (IsDigit(CharAt(text, 1))) {
      // A call word hands the whole line to CallProgram, and any remaining tokens are not looked
      // at here.
      if (FindCallCode(text) > 0) {
        return CallProgram(slots);
      }
      // A program number heads a program and is not written out.
      if (isFirstWord && (first == 'L' || first == 'O')) {
        result = kLineMacro;
      }
      continue;
    }
    if (RefusesWord(text)) {
      return kLineError;
    }
    switch (ExecWord(token)) {
      case WordOutcome::Error:
        return kLineError;
      case WordOutcome::Statement:
        result = kLineMacro;
        break;
      case WordOutcome::Word:
        break;
    }
  }
  return result;
}
