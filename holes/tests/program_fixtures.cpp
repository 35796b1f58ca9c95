/*
 * Builds small hole jobs for the program writer tests and runs the writer on them. MakeStep and
 * AddMachining fill tool steps and machinings. WriteProgramLines points the job's post file name
 * at the path, writes the program and splits the file into lines. Any line without CR LF, or any
 * text after the last line end, is recorded as a test failure.
 */
#include "program_fixtures.h"

#include <gtest/gtest.h>

#include "holes/hole_program.h"
#include "test_support/file_bytes.h"

TTOOLAT MakeStep(int t, const char* name, const char* code) {
  TTOOLAT step;
  step.T = t;
  step.Name = name;
  step.Code = code;
  return step;
}

THOLE& AddMachining(WORK& work, const char* name, int callNo, std::initializer_list<TTOOLAT> steps,
                    std::initializer_list<std::pair<double, double>> positions) {
  THOLE hole;
  hole.Drilling.Name = name;
  hole.Drilling.CallNo = callNo;
  for (const TTOOLAT& step : steps) {
    hole.Drilling.Steps.Add(step);
  }
  for (const auto& [x, y] : positions) {
    hole.Points.Add(LPoint(x, y));
  }
  work.Holes.Items.Add(hole);
  // Returns the element stored in the job, not the local copy, so callers change the job itself.
  return work.Holes.Items.Data[work.Holes.Items.Count - 1];
}

bool WriteProgramLines(WORK& work, const std::string& path, std::vector<std::string>& lines,
                       std::string* error) {
  work.Post.FileName = path;
  bool written = WriteHoleProgram(work, error);
  lines.clear();
  // The file is read whether or not the writer succeeded.
  std::string bytes = ReadBytes(path);
  size_t start = 0;
  for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_TRUE(end > start && bytes[end - 1] == '\r') << "line without CR LF at byte " << end;
    // The CR before each LF is dropped. A bare LF at the start still yields an empty line, after
    // the failed check above.
    lines.push_back(bytes.substr(start, end > start ? end - start - 1 : 0));
  }
  EXPECT_EQ(start, bytes.size()) << "text after the last line end";
  return written;
}
