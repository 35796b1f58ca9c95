// Fixture files of a test folder and golden-file comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Compares a file's bytes with the golden file. On a difference the actual bytes are written
// beside the golden file as "<golden>.actual"; with VEXTRAL_UPDATE_GOLDEN=1 in the environment
// the golden file itself is rewritten first.
::testing::AssertionResult MatchesGoldenFile(const std::string& actualPath,
                                             const std::string& goldenPath);

// TEST_DATA_DIR is the tests/data folder of the test executable including this header.
#ifdef TEST_DATA_DIR
// Path of a fixture in tests/data.
inline std::string DataFile(const std::string& name) {
  return std::string(TEST_DATA_DIR) + "/" + name;
}

// MatchesGoldenFile with the fixture of that name.
inline ::testing::AssertionResult MatchesGolden(const std::string& actualPath,
                                                const std::string& goldenName) {
  return MatchesGoldenFile(actualPath, DataFile(goldenName));
}
#endif
