// A file written beside its target and renamed over it only when every write succeeded. A
// target that is a symbolic link is written where the link leads, and the link stays.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False, touching nothing, when the target is no regular file, a link leads nowhere, the
  // target may not be written or has no write permission bit, or no file can be created
  // beside it.
  bool Open(const std::string& target);
  bool IsOpen() const { return File != nullptr; }
  void Write(std::string_view bytes);
  // Closes and renames over the target; false (target untouched) when anything failed.
  bool Commit();
  // Closes and removes the temporary file.
  void Abandon();

 private:
  FILE* File = nullptr;
  std::string Target;
  std::string TempPath;
  bool Failed = false;
};

// Writes the whole file atomically.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes from folder the temporary files of writes whose process no longer runs: what a crash
// between a temporary file's creation and its rename left behind. Those of running processes
// stay.
void RemoveStaleTemporaries(const std::string& folder);
