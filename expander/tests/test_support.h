// Helpers for the interpreter's tests: captured log lines, dialects, running lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "expander/dialects.h"

// Collects the log lines, without their time of day, while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines;
  // Each line exactly as the log target received it.
  std::vector<std::string> RawLines;
};

enum class Dialect { Fanac, Meldas, Tosnac };
std::unique_ptr<MACRO> MakeMacro(Dialect dialect);
const char* DialectName(Dialect dialect);

struct LineRun {
  int Result;
  std::string Output;
};
// Splits and executes one source line; the output is the joined tokens afterwards.
LineRun RunLine(MACRO& macro, std::string_view line);

// A line, the value of its first variable before it runs, and what running it gives.
struct LineCase {
  const char* Line;
  double Variable1 = 0;
  int Result = kLinePlain;
  const char* Output = nullptr;  // joined tokens after the line ran; nullptr: the line itself
  int Action = kActionNone;
  int Target = 0;
  std::vector<std::string> Messages = {};  // log lines
};
// Runs the case's line and checks its result, output, action, target and log lines.
void ExpectLineRun(MACRO& macro, const LineCase& c);

// Value of a variable named like "#12" or "V12".
double Variable(MACRO& macro, std::string_view reference);
void SetVariable(MACRO& macro, std::string_view reference, double value);

// Tokens of a split line, and the split's result.
std::vector<std::string> SplitLine(MACRO& macro, std::string_view line, int* result = nullptr);
