// Helpers shared by the platform tests: temporary folders, whole-file bytes, a comma locale,
// and a file size limit that makes writes fail.
#pragma once

#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return Folder; }
  std::string File(const std::string& name) const { return Folder + "/" + name; }
  // Names of the entries in the folder, sorted, joined by "|".
  std::string Listing() const;

 private:
  std::string Folder;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Switches the process to de_DE.UTF-8 (comma as decimal point) and back.
class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // The locale is set and the C library really writes "1,5".
  bool Active() const { return IsActive; }

 private:
  std::string Previous;
  bool IsActive = false;
};

// Limits the size of files this process writes; writes beyond it fail with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit Previous{};
  void (*PreviousHandler)(int) = nullptr;
};

// Sets an environment variable (or unsets it for nullptr) and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string Name;
  std::string Previous;
  bool HadValue = false;
};
