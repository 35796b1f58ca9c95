// The driver's loops, jumps and returns: where reading goes on after a statement.
#include "expander/macro_log.h"
#include "expander/nc_driver.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

std::string_view NC::LineText() const {
  std::string_view text = FieldText(Line);
  // The line's feed is dropped so log messages stay on one line.
  if (!text.empty() && text.back() == '\n') {
    text.remove_suffix(1);
  }
  return text;
}

void NC::FollowLoopStack() {
  const int top = Interpreter->LoopTop;
  while (LoopPositionTop < top) {
    // Every DO the interpreter opened records the program and the start offset of its line, so END
    // can seek back to that line.
    LoopPositions[++LoopPositionTop] = {ProgramIndex, Current().LineStart};
  }
  if (Interpreter->Action != kActionLoopBack) {
    // After an END the closed loop's entry stays above the top, so that LoopBack can still read
    // it.
    LoopPositionTop = top;
  }
}

int NC::LoopBack() {
  // END has closed the loop in the interpreter; its start is the entry above the new top.
  const LoopPosition loop = LoopPositions[LoopPositionTop];
  LoopPositionTop = Interpreter->LoopTop;
  // Seeking works only in the current file, so a loop whose DO is in another program cannot be
  // resumed.
  if (loop.Program != ProgramIndex) {
    LogWithText("end error loop of another program ", LineText());
    return kStepMacroError;
  }
  Current().SeekTo(loop.Offset);
  // Lines from here on may be read again, so their splits are kept.
  KeepSplits = true;
  return kStepGoOn;
}

int NC::Jump() {
  if (Current().SeekSequence(Interpreter->Target) != 0) {
    LogWithInt("goto error not find N", Interpreter->Target);
    return kStepMacroError;
  }
  // The search goes forward from the current line and then wraps to the file's start.
  DropLeftLoops();
  KeepSplits = true;
  return kStepGoOn;
}

int NC::SkipLoop() {
  const std::string_view end = FieldText(Interpreter->ProgramName);
  if (Current().SeekText(end) != 0) {
    LogWithText("goend error not find ", end);
    return kStepMacroError;
  }
  // The END line is read and dropped.
  Current().ReadLine(Line);
  return kStepGoOn;
}

void NC::DropLeftLoops() {
  PROGRAM& program = Current();
  const long target = program.LineStart;
  for (; LoopPositionTop > 0 && LoopPositions[LoopPositionTop].Program == ProgramIndex;
       --LoopPositionTop) {
    const LoopPosition& loop = LoopPositions[LoopPositionTop];
    // The innermost loops of this program are popped until one holds the jump target between its
    // DO and its END. Example: a DO at offset 100 with END at 400 keeps a target at 250, but a
    // target at 50 or 500 pops it.
    if (target > loop.Offset) {
      const std::string end = FormatText("END%d", Interpreter->LoopStack[LoopPositionTop]);
      const long endLine = program.FindLineAfter(loop.Offset, end);
      // A loop without its END runs to the end of the file.
      if (endLine < 0 || target <= endLine) {
        break;
      }
    }
  }
  Interpreter->LoopTop = LoopPositionTop;
}

void NC::DropLoopsFrom(int index) {
  // Drops the closing program's loops and any belonging to programs deeper than it.
  while (LoopPositionTop > 0 && LoopPositions[LoopPositionTop].Program >= index) {
    --LoopPositionTop;
  }
  Interpreter->LoopTop = LoopPositionTop;
}

void NC::RestoreCallState(const PROGRAM& program, bool repeat) {
  MACRO& macro = *Interpreter;
  if (repeat) {
    macro.CallDepth = program.CallDepth;
    macro.CallKinds[program.CallDepth] = program.MacroCall ? 1 : 0;
    macro.LocalLevel = program.LocalLevel;
  } else {
    // A final return goes one call level down, and a macro call also gives back its local level.
    macro.CallDepth = program.CallDepth - 1;
    macro.LocalLevel = program.LocalLevel - (program.MacroCall ? 1 : 0);
  }
}
