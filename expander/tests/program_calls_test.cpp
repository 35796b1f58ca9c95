/*
 * Runs single lines through a MACRO interpreter built for one dialect and checks the call state
 * each line leaves behind. That state covers Action, ProgramName, Target, SeekSequence, the local
 * level, the call depth and the argument values placed on a new level. State carries over between
 * RunLine calls on the same macro: a G65 raises LocalLevel and CallDepth, and a later M99 lowers
 * them again. Variable reads through the current level, while LocalAt reads a chosen level
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Reads a local from the given level whatever level is current, so a test can inspect the callee's
// level from outside the call.
double LocalAt(const MACRO& macro, int level, int number) {
  return macro.Locals[level][number];
}

TEST(ProgramCalls, FanucMacroCallPassesArgumentsOnANewLevel) {
  auto macro = MakeMacro(Dialect::Fanac);
  SetVariable(*macro, "#1", 7);
  const LineRun run = RunLine(*macro, "N1G65P9010A1.5B2");
  // G65 is a macro call. It opens local level 1 and records call kind 1 at depth 1, and with no
  // count or sequence given it leaves Target and SeekSequence at 0.
  EXPECT_EQ(run.Result, kLineMacro);
  EXPECT_EQ(macro->Action, kActionCall);
  EXPECT_STREQ(macro->ProgramName, "O9010");
  EXPECT_EQ(macro->Target, 0);
  EXPECT_EQ(macro->SeekSequence, 0);
  EXPECT_EQ(macro->LocalLevel, 1);
  EXPECT_EQ(macro->CallDepth, 1);
  EXPECT_EQ(macro->CallKinds[1], 1);
  // #1 now reads the callee's A argument, 1.5, not the caller's 7.
  EXPECT_DOUBLE_EQ(Variable(*macro, "#1"), 1.5);
  EXPECT_DOUBLE_EQ(Variable(*macro, "#2"), 2);
  // Locals that receive no argument start at zero on the new level.
  for (int number : {10, 12, 14, 15, 16}) {
    EXPECT_EQ(LocalAt(*macro, 1, number), 0) << number;
  }

  // The return goes back to the caller's level and its values.
  EXPECT_EQ(RunLine(*macro, "M99").Result, kLineMacro);
  EXPECT_EQ(macro->Action, kActionReturn);
  EXPECT_EQ(macro->LocalLevel, 0);
  EXPECT_EQ(macro->CallDepth, 0);
  EXPECT_DOUBLE_EQ(Variable(*macro, "#1"), 7);
}

TEST(ProgramCalls, ArgumentLettersAndTheirVariables) {
  auto macro = MakeMacro(Dialect::Meldas);
  SetVariable(*macro, "#3", 2);
  SetVariable(*macro, "#5", -5);
  // Each argument letter fills a fixed local: A #1, B #2, C #3, D #7, E #8, F #9, H #11, M #13, Q
  // #17, R #18 up to Z #26. Values are worked out in the caller's level, so with #3=2, B[#3*2] and
  // C#3*2 both give 4, and with #5=-5, D-#5 gives 5.
  ASSERT_EQ(RunLine(*macro, "G65L1A#3B[#3*2]C#3*2D-#5E-1.5F1H2M3Q4R5S6T7U8V9W10X11Y12Z13").Result,
            kLineMacro);
  const std::vector<std::pair<int, double>> expected = {
      {1, 2},  {2, 4},  {3, 4},  {7, 5},  {8, -1.5}, {9, 1},   {11, 2},  {13, 3},  {17, 4},
      {18, 5}, {19, 6}, {20, 7}, {21, 8}, {22, 9},   {23, 10}, {24, 11}, {25, 12}, {26, 13}};
  for (auto [number, value] : expected) {
    EXPECT_DOUBLE_EQ(LocalAt(*macro, 1, number), value) << "#" << number;
  }
}

TEST(ProgramCalls, RepeatedIJKArgumentsFillTheirSeries) {
  auto macro = MakeMacro(Dialect::Fanac);
  ASSERT_EQ(RunLine(*macro, "G65P1I1J2K3I4J5K6").Result, kLineMacro);
  // I, J and K fill their series as triples: I1J2K3I4J5K6 puts 1 to 6 into #4 to #9 in order.
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(LocalAt(*macro, 1, 4 + k), 1 + k) << "#" << 4 + k;
  }

  std::string line = "G65P1";
  for (int i = 0; i < 11; ++i) {
    line += "I" + std::to_string(i + 1);
  }
  auto second = MakeMacro(Dialect::Fanac);
  LogCapture log;
  EXPECT_EQ(RunLine(*second, line).Result, kLineMacro);
  EXPECT_EQ(log.Lines, std::vector<std::string>{"too many I adress"});
  EXPECT_DOUBLE_EQ(LocalAt(*second, 1, 31), 10);
  EXPECT_EQ(LocalAt(*second, 1, 34), 0);
}

TEST(ProgramCalls, WordsThatAreNoArgumentsAreLoggedAndPassedOver) {
  auto macro = MakeMacro(Dialect::Fanac);
  LogCapture log;
  // The comment is logged with that message and passed over, and A1 after it still reaches #1.
  EXPECT_EQ(RunLine(*macro, "G65P1(CALL)A1").Result, kLineMacro);
  EXPECT_EQ(log.Lines, std::vector<std::string>{"can notadless nestset :("});
  EXPECT_DOUBLE_EQ(LocalAt(*macro, 1, 1), 1);
}

TEST(ProgramCalls, FailingArgumentsFailTheCall) {
  for (const char* line : {"G65P1A#500", "G65P1B[1/0]"}) {
    SCOPED_TRACE(line);
    auto macro = MakeMacro(Dialect::Fanac);
    LogCapture log;
    // Either failing argument returns kLineError and leaves both level and depth at 0, so a failed
    // call opens no level.
    EXPECT_EQ(RunLine(*macro, line).Result, kLineError);
    EXPECT_EQ(macro->LocalLevel, 0);
    EXPECT_EQ(macro->CallDepth, 0);
    EXPECT_FALSE(log.Lines.empty());
  }
}

TEST(ProgramCalls, MacroCallsClearTheNextLevelExceptInTosnac) {
  auto fanuc = MakeMacro(Dialect::Fanac);
  RunLine(*fanuc, "G65P1A1B2");
  RunLine(*fanuc, "M99");
  RunLine(*fanuc, "G65P1A5");
  // After a return, a new Fanuc call clears level 1, so B's earlier 2 is gone.
  EXPECT_EQ(LocalAt(*fanuc, 1, 2), 0);

  auto tosnac = MakeMacro(Dialect::Tosnac);
  RunLine(*tosnac, "G65O1A1B2");
  RunLine(*tosnac, "M99");
  RunLine(*tosnac, "G65O1A5");
  // Tosnac keeps the old level, so #1 takes the new 5 while #2 still holds 2 from the first call.
  EXPECT_DOUBLE_EQ(LocalAt(*tosnac, 1, 1), 5);
  EXPECT_DOUBLE_EQ(LocalAt(*tosnac, 1, 2), 2);
}

// One line's expected result and the macro state it should leave, with any messages it should log.
struct CallCase {
  Dialect Kind;
  const char* Line;
  int Result;
  int Action;
  const char* ProgramName;
  int Target;
  int SeekSequence;
  std::vector<std::string> Messages;
};

TEST(ProgramCalls, NamesCountsAndSequencesPerDialect) {
  const std::vector<CallCase> cases = {
      {Dialect::Fanac, "M98P100L2", 1, kActionCall, "O100", 2, 0, {}},
      {Dialect::Fanac, "G22P100", 1, kActionCall, "O100", 0, 0, {}},
      {Dialect::Fanac, "M98L2", -1, kActionNone, "", 0, -1, {"not find proguram name"}},
      {Dialect::Fanac, "G65A1", -1, kActionNone, "", 0, -1, {"not find proguram name"}},
      {Dialect::Fanac, "G65P9010L3", 1, kActionCall, "O9010", 0, 0, {}},
      {Dialect::Fanac, "M98P1P2", 1, kActionCall, "O2", 0, 0, {}},
      {Dialect::Meldas, "G65L9010A1", 1, kActionCall, "L9010", 0, 0, {}},
      {Dialect::Meldas, "M98L200P3", 1, kActionCall, "L200", 3, 0, {}},
      {Dialect::Meldas, "M98H100", 1, kActionCall, "", 0, 100, {}},
      {Dialect::Meldas, "M98L200P3H20", 1, kActionCall, "L200", 3, 20, {}},
      {Dialect::Meldas, "M98P3", -1, kActionNone, "", 0, -1, {"not find proguram name"}},
      {Dialect::Meldas, "G65P9010", -1, kActionNone, "", 0, -1, {"not find proguram name"}},
      {Dialect::Tosnac, "G65O9010L2A1", 1, kActionCall, "O9010", 2, 0, {}},
      {Dialect::Tosnac, "G72O100L4", 1, kActionCall, "O100", 4, 0, {}},
      {Dialect::Tosnac, "M98O100", 1, kActionCall, "O100", 0, 0, {}},
      {Dialect::Tosnac, "G22O100", 0, kActionNone, "", 0, -1, {}},
      {Dialect::Fanac,
       "M98P1L99999999999",
       -1,
       kActionNone,
       "",
       0,
       -1,
       {"number too large L99999999999"}},
      {Dialect::Fanac, "M30", 1, kActionEnd, "", 0, -1, {}},
      {Dialect::Meldas, "N100M02", 1, kActionEnd, "", 0, -1, {}},
      {Dialect::Fanac, "G66P9010", 1, kActionModalCall, "", 0, -1, {}},
      {Dialect::Fanac, "G67", 1, kActionNone, "", 0, -1, {}},
      {Dialect::Fanac, "G23", 1, kActionReturn, "", 0, -1, {}},
      {Dialect::Fanac, "G68", 1, kActionReturn, "", 0, -1, {}},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(std::string(DialectName(c.Kind)) + ": " + c.Line);
    auto macro = MakeMacro(c.Kind);
    LogCapture log;
    EXPECT_EQ(RunLine(*macro, c.Line).Result, c.Result);
    EXPECT_EQ(macro->Action, c.Action);
    EXPECT_STREQ(macro->ProgramName, c.ProgramName);
    EXPECT_EQ(macro->Target, c.Target);
    EXPECT_EQ(macro->SeekSequence, c.SeekSequence);
    EXPECT_EQ(log.Lines, c.Messages);
  }
}

TEST(ProgramCalls, SubProgramCallsKeepTheLocalLevel) {
  auto macro = MakeMacro(Dialect::Meldas);
  SetVariable(*macro, "#1", 4);
  // M98 is a sub-program call: the depth rises to 1 with call kind 0, but the local level stays 0,
  // so #1 still reads 4.
  ASSERT_EQ(RunLine(*macro, "M98L200P3H100").Result, kLineMacro);
  EXPECT_EQ(macro->LocalLevel, 0);
  EXPECT_EQ(macro->CallDepth, 1);
  EXPECT_EQ(macro->CallKinds[1], 0);
  EXPECT_DOUBLE_EQ(Variable(*macro, "#1"), 4);
  // A later call without a sequence starts at the program's start.
  ASSERT_EQ(RunLine(*macro, "M98L300").Result, kLineMacro);
  EXPECT_EQ(macro->SeekSequence, 0);
  EXPECT_EQ(macro->Target, 0);
  // Two M99 lines unwind both M98 calls.
  RunLine(*macro, "M99");
  RunLine(*macro, "M99");
  EXPECT_EQ(macro->CallDepth, 0);
  EXPECT_EQ(macro->LocalLevel, 0);
}

TEST(ProgramCalls, ModalCallsAreRememberedAndCancelled) {
  auto macro = MakeMacro(Dialect::Fanac);
  // G66.1 records ModalCall 2 and also calls at once on a new level. G66 then records 1, and G67
  // clears it.
  ASSERT_EQ(RunLine(*macro, "G66.1P9010A3").Result, kLineMacro);
  EXPECT_EQ(macro->ModalCall, 2);
  EXPECT_EQ(macro->Action, kActionCall);
  EXPECT_EQ(macro->LocalLevel, 1);
  EXPECT_STREQ(macro->ProgramName, "O9010");
  RunLine(*macro, "G66P9010");
  EXPECT_EQ(macro->ModalCall, 1);
  RunLine(*macro, "G67");
  EXPECT_EQ(macro->ModalCall, 0);
}

TEST(ProgramCalls, AFifthMacroCallHasNoLevelLeft) {
  auto macro = MakeMacro(Dialect::Fanac);
  for (int i = 1; i <= 4; ++i) {
    ASSERT_EQ(RunLine(*macro, "G65P1A" + std::to_string(i)).Result, kLineMacro) << i;
  }
  EXPECT_EQ(macro->LocalLevel, 4);
  // Four G65 calls fill levels 1 to 4. The fifth returns kLineNestOver and changes nothing, so #1
  // still reads the fourth call's 4.
  EXPECT_EQ(RunLine(*macro, "G65P1A9").Result, kLineNestOver);
  EXPECT_EQ(macro->LocalLevel, 4);
  EXPECT_EQ(macro->CallDepth, 4);
  EXPECT_DOUBLE_EQ(Variable(*macro, "#1"), 4);
}

TEST(ProgramCalls, CallDepthStaysWithinItsTable) {
  auto macro = MakeMacro(Dialect::Fanac);
  // M98 adds depth without a level, so kCallKindCount-1 calls fill the depth table and both M98
  // and G65 are refused after that.
  for (int i = 1; i <= kCallKindCount - 1; ++i) {
    ASSERT_EQ(RunLine(*macro, "M98P1").Result, kLineMacro) << i;
  }
  EXPECT_EQ(RunLine(*macro, "M98P1").Result, kLineNestOver);
  EXPECT_EQ(RunLine(*macro, "G65P1").Result, kLineNestOver);
  EXPECT_EQ(macro->CallDepth, kCallKindCount - 1);
  // More M99 lines than calls stop at depth 0 and level 0, and each one still reports a return.
  for (int i = 0; i < kCallKindCount + 2; ++i) {
    RunLine(*macro, "M99");
  }
  EXPECT_EQ(macro->CallDepth, 0);
  EXPECT_EQ(macro->LocalLevel, 0);
  EXPECT_EQ(macro->Action, kActionReturn);
}

TEST(ProgramCalls, EveryMemberStartsDefined) {
  for (Dialect dialect : {Dialect::Fanac, Dialect::Meldas, Dialect::Tosnac}) {
    // In each dialect a new macro starts with zero counters, tables and action, SeekSequence -1
    // and an empty name.
    auto macro = MakeMacro(dialect);
    EXPECT_EQ(macro->LocalLevel, 0);
    EXPECT_EQ(macro->LoopTop, 0);
    EXPECT_EQ(macro->CallDepth, 0);
    EXPECT_EQ(macro->ArgCountI + macro->ArgCountJ + macro->ArgCountK, 0);
    for (unsigned char kind : macro->CallKinds) {
      EXPECT_EQ(kind, 0);
    }
    for (int loop : macro->LoopStack) {
      EXPECT_EQ(loop, 0);
    }
    EXPECT_EQ(macro->Action, 0);
    EXPECT_EQ(macro->Target, 0);
    EXPECT_EQ(macro->ModalCall, 0);
    EXPECT_EQ(macro->SeekSequence, -1);
    EXPECT_STREQ(macro->ProgramName, "");
  }
}

TEST(ProgramCalls, MakingAFanucInterpreterIsLogged) {
  LogCapture log;
  FANAC fanuc;
  // Building FANAC logs a single line, and the driver's log for a Fanuc run begins with the same
  // line.
  EXPECT_EQ(log.Lines, std::vector<std::string>{"Construct (FANUC)"});
}

}  // namespace
