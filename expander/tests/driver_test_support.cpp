/*
 * Runs an NC conversion for tests the way the window drives it, collecting each Step result, the
 * output file's bytes and the captured log lines. RunLines does the same with a fresh NC for lines
 * written as main.nc in the folder.
 */
#include "driver_test_support.h"

#include "test_support.h"
#include "test_support/file_bytes.h"

DriverRun RunConversion(NC& nc, int dialect, const std::string& source, const TempFolder& folder,
                        bool allView, int maxSteps) {
  DriverRun run;
  LogCapture log;
  const std::string outputPath = folder.File("out.ncd");
  TextFileWriter output;
  output.Open(outputPath);
  nc.CloseAll();
  nc.SelectDialect(dialect);
  // A failed Start is recorded as -99, and the run returns with empty output and log.
  if (nc.Start(source, -1) != 0) {
    run.Results.push_back(-99);
    return run;
  }
  nc.SetMacroFolder(folder.Path());
  nc.CloseAll();
  for (int step = 0; step < maxSteps; ++step) {
    const int result = nc.Step();
    run.Results.push_back(result);
    WriteStepOutput(nc, result, allView, output);
    // A result of zero or less ends the run, but it is still recorded and its output written.
    if (result <= 0) {
      break;
    }
  }
  output.Commit();
  run.Output = ReadBytes(outputPath);
  run.Log = log.Lines;
  return run;
}

DriverRun RunLines(int dialect, const std::vector<std::string>& lines, TempFolder& folder,
                   bool allView) {
  NC nc;
  return RunConversion(nc, dialect, folder.Write("main.nc", lines), folder, allView);
}
