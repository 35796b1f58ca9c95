// The conversion driver: a stack of open NC program files, run one step at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "expander/line_splits.h"
#include "expander/macro.h"
#include "expander/nc_block.h"
#include "expander/nc_data.h"
#include "expander/token_slots.h"
#include "platform/text_file.h"

// Results of NC::Step.
inline constexpr int kStepGoOn = 1;          // a macro line was handled, nothing to write
inline constexpr int kStepChecked = 2;       // a moving block passed the check: write it
inline constexpr int kStepOpened = 3;        // a program was opened
inline constexpr int kStepClosed = 4;        // a program was closed
inline constexpr int kStepLine = 5;          // a plain NC line or the end line: write it
inline constexpr int kStepEnd = 0;           // normal end of the run
inline constexpr int kStepRefused = -1;      // G66, or no state to run
inline constexpr int kStepNoFile = -2;       // a program file cannot be opened
inline constexpr int kStepCheckFailed = -3;  // the modal check of a block failed
inline constexpr int kStepNestOver = -4;     // a call nested too deeply
inline constexpr int kStepMacroError = -5;   // the interpreter reported an error

inline constexpr int kProgramPathSize = 300;
inline constexpr int kProgramSlots = 10;
// The source file is program 1; calls open programs 2 to 8.
inline constexpr int kLastCallerIndex = 7;
inline constexpr int kNameSize = 255;
inline constexpr int kMacroFolderSize = 259;

// One open NC program file.
class PROGRAM {
 public:
  // Opens the file; with a start sequence other than -1 it must be found, else the file is
  // closed again.
  bool Open(std::string_view path, int startSequence);
  // The next line with its line feed, cut to fit the buffer; its length up to the first zero
  // byte, or -1 at the end of the file or without a file.
  int ReadLine(char (&buffer)[kLineLength]);
  void Close();
  // Goes to the "N" whose digits give the number, searching on from the current line and
  // wrapping once to the file's start; 0 found, -1 not found (back at the current line).
  int SeekSequence(int number);
  // Goes to the start of the next line holding the text with no digit after it, searching
  // on from the current position and wrapping once; 0 found, -1 not found.
  int SeekText(std::string_view text);
  void SeekTo(long offset);
  // Start of the first line after the one at offset that holds the text with no digit after
  // it; -1 when none does. Keeps the read position.
  long FindLineAfter(long offset, std::string_view text);

  TextFileReader File;
  char Path[kProgramPathSize] = {};
  // Offset at which the last line read begins.
  long LineStart = 0;
  // Whether the last line read lies before a line read earlier since the file was opened.
  bool ReadAgain = false;
  // Repeats still to run.
  int Repeats = 1;
  bool IsOpen = false;
  // How the program was called, to open it again for a repeat and to return from it.
  char CallName[kNameSize] = {};
  int StartSequence = -1;
  int CallDepth = 0;
  int LocalLevel = 0;
  bool MacroCall = false;

 private:
  long FindSequence(long from, long limit, int number);
  long FindText(long from, long limit, std::string_view text);
  // The line last read from the file, kept to reuse its storage.
  std::string Text;
  // Start of the furthest line read since the file was opened.
  long FurthestLine = -1;
};

// Where an open loop starts: its program and the offset of its DO or WHILE line.
struct LoopPosition {
  int Program = 0;
  long Offset = 0;
};

class NC {
 public:
  NC();
  NC(const NC&) = delete;
  NC& operator=(const NC&) = delete;

  // The modal groups, the position, the state and the open loops back to their start.
  void Reset();
  // 0 when the source file exists, else non-zero.
  int Start(std::string_view path, int startSequence);
  void SetMacroFolder(std::string_view path);
  // 0 MELDAS, 2 TOSNAC, any other FANAC; a new interpreter with all variables at 0.
  void SelectDialect(int index);
  void CloseAll();
  // The tokens joined into the expanded line; false (logged, line emptied) when too long.
  bool JoinTokens();
  // One step of the run; one of the kStep results.
  int Step();

  // The name of the next (or last) program: the source path, or the name a call gave.
  char Name[kNameSize] = {};
  // The line just read, with its line feed.
  char Line[kLineLength] = {};
  // The tokens of the line joined: what is written out.
  char ExpandedLine[kLineLength] = {};
  char MacroFolder[kMacroFolderSize] = {};
  // Whether the last step read a line into Line.
  bool LineRead = false;

  NCDATA Checker;
  NCBLOCK Block;
  NCPOS Position;
  std::unique_ptr<MACRO> Interpreter;

 private:
  enum RunState { kStateOpen = 1, kStateRead = 2, kStateEnd = 3, kStateClose = 4 };

  int OpenProgram();
  int ReadStep();
  int EndRun();
  int CloseProgram();
  int CheckBlock();
  int RunAction();
  int Call();
  int LoopBack();
  int Jump();
  int SkipLoop();
  // The path of a called program in the macro folder; false when it does not fit.
  bool CalledProgramPath(std::string& path) const;
  PROGRAM& Current() { return Programs[ProgramIndex]; }
  // Loops the line opened start at its line; loops it closed are forgotten.
  void FollowLoopStack();
  // Forgets the loops of the current program that a jump to its current line left.
  void DropLeftLoops();
  // Forgets the loops of the program at index and above.
  void DropLoopsFrom(int index);
  // The line just read without its line feed.
  std::string_view LineText() const;
  // Puts the interpreter's call state back to the caller's, or to the callee's for a repeat.
  void RestoreCallState(const PROGRAM& program, bool repeat);

  PROGRAM Programs[kProgramSlots];
  int State = kStateOpen;
  int LoopPositionTop = 0;
  int ProgramIndex = 0;
  LoopPosition LoopPositions[kLoopStackSize];
  TokenSlots Tokens{};
  // The splits of lines read again, kept once reading has gone back in a file.
  LineSplits Splits;
  bool KeepSplits = false;
  int StartSequence = -1;
};

// Writes what a step put out: the expanded line of results 2 and 5, and with allView the line
// a result 1 step read, which keeps its own line feed, so an empty line follows it.
void WriteStepOutput(const NC& driver, int result, bool allView, TextFileWriter& output);
