// Helpers for the driver's tests: whole runs over a temporary folder of NC programs.
#pragma once

#include <string>
#include <vector>

#include "expander/nc_driver.h"
#include "test_support/temp_folder.h"

// Dialect indexes of NC::SelectDialect.
inline constexpr int kMeldas = 0;
inline constexpr int kFanuc = 1;
inline constexpr int kTosnac = 2;

struct DriverRun {
  std::vector<int> Results;
  // The output file's bytes, written as the window writes them.
  std::string Output;
  // Log lines without their time of day.
  std::vector<std::string> Log;
  int Last() const { return Results.empty() ? 99 : Results.back(); }
};

// Runs a whole conversion of the source with called programs looked up in the folder, the
// way the window does, stopping after maxSteps steps.
DriverRun RunConversion(NC& nc, int dialect, const std::string& source, const TempFolder& folder,
                        bool allView = false, int maxSteps = 100000);
// Runs the lines as "main.nc" in a new folder.
DriverRun RunLines(int dialect, const std::vector<std::string>& lines, TempFolder& folder,
                   bool allView = false);
