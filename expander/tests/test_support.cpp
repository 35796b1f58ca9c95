/*
 * Implements the test helpers. LogCapture points the process-wide log target at itself for as long
 * as it lives, so captures don't nest: constructing one replaces any target, and destroying one
 * sets none. MakeMacro builds the dialect's interpreter. RunLine splits a line, executes it and
 * joins the tokens back; ExpectLineRun compares that run with a LineCase. The variable helpers
 * copy a name into a fixed-size field before calling the interpreter.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include "expander/macro_log.h"
#include "platform/fixed_field.h"

LogCapture::LogCapture() {
  SetLogTarget([this](const std::string& line) {
    RawLines.push_back(line);
    // Lines keeps only what follows the first blank, so a raw line "T let error X 10" becomes "let
    // error X 10"; a line with no blank is kept whole.
    const size_t blank = line.find(' ');
    Lines.push_back(blank == std::string::npos ? line : line.substr(blank + 1));
  });
}

LogCapture::~LogCapture() {
  SetLogTarget(nullptr);
}

std::unique_ptr<MACRO> MakeMacro(Dialect dialect) {
  switch (dialect) {
    case Dialect::Fanac:
      return std::make_unique<FANAC>();
    case Dialect::Meldas:
      return std::make_unique<MELDAS>();
    case Dialect::Tosnac:
      return std::make_unique<TOSNAC>();
  }
  // Reached only for a value outside the enum; the caller then gets nullptr.
  return nullptr;
}

const char* DialectName(Dialect dialect) {
  switch (dialect) {
    case Dialect::Fanac:
      return "FANAC";
    case Dialect::Meldas:
      return "MELDAS";
    case Dialect::Tosnac:
      return "TOSNAC";
  }
  return "";
}

LineRun RunLine(MACRO& macro, std::string_view line) {
  TokenSlots slots;
  // A failed split is returned with an empty output, and ExecLine is never called.
  if (macro.SplitTokens(line, slots) == kSplitFailed) {
    return {kSplitFailed, ""};
  }
  const int result = macro.ExecLine(slots);
  // The tokens are joined after execution, so substituted values show in the output.
  return {result, JoinedTokens(slots)};
}

void ExpectLineRun(MACRO& macro, const LineCase& c) {
  LogCapture log;
  const LineRun run = RunLine(macro, c.Line);
  EXPECT_EQ(run.Result, c.Result);
  // A case without Output expects the line to come back unchanged.
  EXPECT_EQ(run.Output, c.Output != nullptr ? c.Output : c.Line);
  EXPECT_EQ(macro.Action, c.Action);
  EXPECT_EQ(macro.Target, c.Target);
  EXPECT_EQ(log.Lines, c.Messages);
}

double Variable(MACRO& macro, std::string_view reference) {
  char text[kTokenSize];
  CopyField(text, reference);
  double value = 0;
  // A failed read is reported but still returns 0.
  EXPECT_TRUE(macro.GetVariable(text, value)) << reference;
  return value;
}

void SetVariable(MACRO& macro, std::string_view reference, double value) {
  char text[kTokenSize];
  CopyField(text, reference);
  EXPECT_TRUE(macro.SetVariable(text, value)) << reference;
}

std::vector<std::string> SplitLine(MACRO& macro, std::string_view line, int* result) {
  TokenSlots slots;
  const int count = macro.SplitTokens(line, slots);
  if (result != nullptr) {
    *result = count;
  }
  std::vector<std::string> tokens;
  // count is the index of the last token, so the loop runs up to and including it; -1 yields no
  // tokens.
  for (int i = 0; i <= count; ++i) {
    tokens.emplace_back(slots[i].data(), FieldLength(slots[i].data(), kTokenSize));
  }
  // For any count below -1 the split failed, so there is no slot to check.
  if (count >= -1) {
    EXPECT_EQ(slots[count + 1][0], '\0') << "the slot after the last token is empty";
  }
  return tokens;
}
