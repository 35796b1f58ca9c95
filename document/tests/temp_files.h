// Temporary folders and byte-exact file contents for the file tests.
#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Path of a file name inside the folder.
  std::string File(const std::string& name) const { return Path + "/" + name; }
  std::string Path;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// Path of a fixture in tests/data.
std::string DataFile(const std::string& name);

// Limits the size of files this process writes, as a full disk would, for its lifetime.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long previousLimit_;
  void (*previousHandler_)(int);
};
