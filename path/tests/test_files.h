// Temporary folders, whole-file reads and golden-file comparison for the path tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

// A fresh folder removed with its files at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return Path + "/" + name; }
  const std::string& Folder() const { return Path; }

 private:
  std::string Path;
};

// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// Path of a fixture in tests/data.
std::string DataFile(const std::string& name);

// Text with every "\n" turned into CR LF: the line ends of the files written.
std::string Crlf(const std::string& text);

// Compares a file's bytes with the fixture of that name; on a difference the actual bytes
// are written beside the fixture as "<name>.actual".
::testing::AssertionResult MatchesGolden(const std::string& actualPath,
                                         const std::string& goldenName);
