// Process-wide settings changed for the lifetime of an object: environment variables, the
// C locale and the file size limit.
#pragma once

#include <sys/resource.h>

#include <string>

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

// Limits the size of files this process writes, as a full disk would; writes beyond it fail
// with EFBIG.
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
