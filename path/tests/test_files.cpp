/*
 * Test helpers for files: a temporary folder made with mkdtemp and removed with its contents when
 * the object is destroyed, whole-file binary reads and writes, fixture paths under TEST_DATA_DIR,
 * LF to CR LF conversion, and golden comparison. MatchesGolden reads both files whole and, on a
 * mismatch, writes the actual bytes beside the fixture so they can be inspected or copied over it.
 */
#include "test_files.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/path-XXXXXX";
  // mkdtemp replaces the XXXXXX in the buffer in place, so pattern then holds the created folder's
  // name; when it fails, Path stays empty.
  Path = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(Path, ignored);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

std::string DataFile(const std::string& name) {
  return std::string(TEST_DATA_DIR) + "/" + name;
}

std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      // A CR goes before each LF, so "a\nb" becomes "a\r\nb"; a "\r\n" already in the text becomes
      // "\r\r\n".
      out += '\r';
    }
    out += c;
  }
  return out;
}

::testing::AssertionResult MatchesGolden(const std::string& actualPath,
                                         const std::string& goldenName) {
  std::string actual = ReadBytes(actualPath);
  std::string goldenPath = DataFile(goldenName);
  std::string golden = ReadBytes(goldenPath);
  // An empty actual file never matches, even when the golden file is also empty or missing, so an
  // output that was never written fails.
  if (!actual.empty() && actual == golden) {
    return ::testing::AssertionSuccess();
  }
  WriteBytes(goldenPath + ".actual", actual);
  return ::testing::AssertionFailure() << actualPath << " differs from " << goldenPath
                                       << "; actual bytes written to " << goldenPath << ".actual";
}
