// The conversion driver's set-up and its steps: open, read, end and close.
#include "expander/nc_driver.h"

#include "expander/dialects.h"
#include "expander/macro_log.h"
#include "platform/fixed_field.h"
#include "platform/paths.h"

NC::NC() {
  Reset();
}

// A ProgramIndex of 0 means no program is open. OpenProgram raises it before opening, so the
// source file always sits in Programs[1].
void NC::Reset() {
  Block.Init();
  Position.Reset();
  State = kStateOpen;
  ProgramIndex = 0;
  LoopPositionTop = 0;
  Line[0] = '\0';
  KeepSplits = false;
  // The source file runs once in every run.
  for (PROGRAM& program : Programs) {
    program.Repeats = 1;
  }
}

int NC::Start(std::string_view path, int startSequence) {
  Reset();
  StartSequence = startSequence;
  // Name must hold the path and its terminating zero. A longer path returns 1 and leaves Name
  // empty.
  if (path.size() >= sizeof Name) {
    Name[0] = '\0';
    return 1;
  }
  CopyField(Name, path);
  // Returns 0 when the file exists and 1 when it does not.
  return FileExists(Name) ? 0 : 1;
}

void NC::SetMacroFolder(std::string_view path) {
  const std::string folder = NormalisePath(std::string(path));
  // A folder too long for MacroFolder is stored empty. CalledProgramPath then looks up called
  // programs by their bare name.
  CopyField(MacroFolder, folder.size() < sizeof MacroFolder ? folder : std::string());
}

void NC::SelectDialect(int index) {
  // The old interpreter goes, and the remembered splits go with it. Index 0 picks MELDAS, 2 picks
  // TOSNAC, and any other value picks FANAC.
  Interpreter.reset();
  Splits.Forget();
  switch (index) {
    case 0:
      Interpreter = std::make_unique<MELDAS>();
      break;
    case 2:
      Interpreter = std::make_unique<TOSNAC>();
      break;
    default:
      Interpreter = std::make_unique<FANAC>();
      break;
  }
}

void NC::CloseAll() {
  // Closes every open program from the innermost out, leaving ProgramIndex at 0.
  for (; ProgramIndex > 0; --ProgramIndex) {
    Current().Close();
  }
}

bool NC::JoinTokens() {
  const std::string joined = JoinedTokens(Tokens);
  if (joined.size() >= sizeof ExpandedLine) {
    LogWithText("line too long ", joined);
    ExpandedLine[0] = '\0';
    return false;
  }
  CopyField(ExpandedLine, joined);
  return true;
}

int NC::Step() {
  // This is cleared on every step, so WriteStepOutput echoes only a line read in this same step.
  LineRead = false;
  switch (State) {
    case kStateOpen:
      return OpenProgram();
    case kStateRead:
      return ReadStep();
    case kStateEnd:
      return EndRun();
    case kStateClose:
      return CloseProgram();
    default:
      return kStepRefused;
  }
}

bool NC::CalledProgramPath(std::string& path) const {
  const std::string_view folder = FieldText(MacroFolder);
  // The folder "macros" or "macros/" with the name "O9010" both give "macros/O9010".
  path = folder.empty() || folder.back() == '/' ? std::string(folder) : std::string(folder) + "/";
  path += FieldText(Name);
  return path.size() < kProgramPathSize;
}

int NC::OpenProgram() {
  ++ProgramIndex;
  std::string path(FieldText(Name));
  // The source file opens by its own path, and called programs open from the macro folder. A
  // joined path of kProgramPathSize or more fails.
  const bool fits = ProgramIndex == 1 || CalledProgramPath(path);
  if (fits && Current().Open(path, StartSequence)) {
    LogWithText("Open file: ", path);
    State = kStateRead;
    return kStepOpened;
  }
  LogWithText("Can't Open file", path);
  // On failure the caller stays current and State is left unchanged.
  --ProgramIndex;
  return kStepNoFile;
}

int NC::ReadStep() {
  if (Interpreter == nullptr) {
    return kStepRefused;
  }
  const int length = Current().ReadLine(Line);
  // A negative length means nothing more can be read, so the next step closes the program.
  if (length < 0) {
    State = kStateClose;
    return kStepGoOn;
  }
  LineRead = true;
  // A length of 0 (text starting with a zero byte) still counts as read for the output, but it is
  // not interpreted.
  if (length == 0) {
    return kStepGoOn;
  }
  // After a jump or loop back, KeepSplits lets a line split earlier be recalled instead of split
  // again. A line read a second time is remembered with its last + 1 tokens.
  if (!(KeepSplits && Splits.Recall(Line, Tokens))) {
    const int last = Interpreter->SplitTokens(Line, Tokens);
    if (last == kSplitFailed) {
      return kStepMacroError;
    }
    if (KeepSplits && Current().ReadAgain) {
      Splits.Remember(Line, Tokens, last + 1);
    }
  }
  switch (Interpreter->ExecLine(Tokens)) {
    case kLinePlain:
      return CheckBlock();
    case kLineMacro:
      return RunAction();
    case kLineNestOver:
      return kStepNestOver;
    default:
      return kStepMacroError;
  }
}

int NC::CheckBlock() {
  if (!JoinTokens()) {
    return kStepMacroError;
  }
  // Only plain NC lines reach the arc check. Both unchecked and passed blocks are written out as
  // ExpandedLine.
  ParseBlock(Tokens, Block);
  switch (Checker.Evaluate(Block, Position)) {
    case kBlockUnchecked:
      return kStepLine;
    case kBlockPassed:
      return kStepChecked;
    default:
      LogWithText("arc check error ", FieldText(ExpandedLine));
      return kStepCheckFailed;
  }
}

int NC::RunAction() {
  // This runs before the action is handled, so the loop positions match the interpreter's LoopTop,
  // including the DO this line may have opened.
  FollowLoopStack();
  switch (Interpreter->Action) {
    case kActionNone:
    case kActionLoopStart:
      return kStepGoOn;
    case kActionLoopBack:
      return LoopBack();
    case kActionJump:
      return Jump();
    case kActionSkipLoop:
      return SkipLoop();
    case kActionCall:
      return Call();
    case kActionReturn:
      State = kStateClose;
      return kStepGoOn;
    case kActionEnd:
      State = kStateEnd;
      // M30 or M02 closes every program, and the next step ends the run. The line itself still
      // goes to the output.
      CloseAll();
      return JoinTokens() ? kStepLine : kStepMacroError;
    default:
      return kStepRefused;
  }
}

int NC::Call() {
  // The callee takes the next Programs entry, so a caller above kLastCallerIndex has no room for
  // it.
  if (ProgramIndex > kLastCallerIndex) {
    return kStepNestOver;
  }
  // An empty ProgramName, as left by a sub call with only a sequence word, keeps Name as it is.
  if (Interpreter->ProgramName[0] != '\0') {
    CopyField(Name, FieldText(Interpreter->ProgramName));
  }
  // A SeekSequence of 0 becomes −1, which PROGRAM::Open treats as reading from the file's start.
  StartSequence = Interpreter->SeekSequence == 0 ? -1 : Interpreter->SeekSequence;
  PROGRAM& callee = Programs[ProgramIndex + 1];
  // A count of 0 means one run; "P3" on a MELDAS M98 line gives three.
  callee.Repeats = Interpreter->Target == 0 ? 1 : Interpreter->Target;
  CopyField(callee.CallName, FieldText(Name));
  callee.StartSequence = StartSequence;
  callee.CallDepth = Interpreter->CallDepth;
  callee.LocalLevel = Interpreter->LocalLevel;
  callee.MacroCall = Interpreter->CallKinds[Interpreter->CallDepth] == 1;
  State = kStateOpen;
  return kStepGoOn;
}

int NC::EndRun() {
  CloseAll();
  Reset();
  Log("NCEND");
  return kStepEnd;
}

int NC::CloseProgram() {
  PROGRAM& program = Current();
  program.Close();
  // Repeats counts the runs still owed. For example, 3 opens the file three times before control
  // returns to the caller.
  --program.Repeats;
  DropLoopsFrom(ProgramIndex);
  Log("Close file");
  if (program.Repeats > 0) {
    // The same file again from its start: the name and start sequence of its call.
    CopyField(Name, FieldText(program.CallName));
    StartSequence = program.StartSequence;
    // RestoreCallState writes absolute values from the call, so each repeat starts with the call
    // depth and local level it first had, even if an M99 lowered them.
    RestoreCallState(program, true);
    State = kStateOpen;
  } else {
    if (ProgramIndex > 1) {
      RestoreCallState(program, false);
    }
    // The last run of the source file ends the whole run, while a callee hands reading back to its
    // caller.
    State = ProgramIndex > 1 ? kStateRead : kStateEnd;
  }
  // On a repeat, OpenProgram raises the index again and reuses this same Programs entry.
  --ProgramIndex;
  return kStepClosed;
}
