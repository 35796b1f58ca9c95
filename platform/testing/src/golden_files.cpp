/*
 * Compares the actual file with its golden file, and optionally rewrites the golden file first.
 */
#include "test_support/golden_files.h"

#include <cstdlib>

#include "test_support/file_bytes.h"

::testing::AssertionResult MatchesGoldenFile(const std::string& actualPath,
                                             const std::string& goldenPath) {
  std::string actual = ReadBytes(actualPath);
  const char* update = std::getenv("VEXTRAL_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    // The golden file is rewritten before it is read, so an update run passes unless the output is
    // empty.
    WriteBytes(goldenPath, actual);
  }
  std::string golden = ReadBytes(goldenPath);
  // Empty output never matches, not even an empty or missing golden file.
  if (!actual.empty() && actual == golden) {
    return ::testing::AssertionSuccess();
  }
  WriteBytes(goldenPath + ".actual", actual);
  return ::testing::AssertionFailure() << actualPath << " differs from " << goldenPath
                                       << "; actual bytes written to " << goldenPath << ".actual";
}
