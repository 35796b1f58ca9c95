/*
 * Each class saves the process setting in its constructor, changes it, and puts the saved value
 * back in its destructor.
 */
#include "test_support/process_settings.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>

ScopedEnv::ScopedEnv(const char* name, const char* value) : Name(name) {
  const char* previous = getenv(name);
  HadValue = previous != nullptr;
  // The value is copied, because the pointer from getenv may not outlive the setenv below.
  Previous = HadValue ? previous : "";
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

ScopedEnv::~ScopedEnv() {
  if (HadValue) {
    setenv(Name.c_str(), Previous.c_str(), 1);
  } else {
    unsetenv(Name.c_str());
  }
}

// The returned name is copied at once, because the next setlocale call may overwrite it.
CommaLocale::CommaLocale() : Previous(setlocale(LC_ALL, nullptr)) {
  if (setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
    char text[16];
    snprintf(text, sizeof text, "%.1f", 1.5);
    // A locale that loads but still prints "1.5" counts as inactive.
    IsActive = std::string(text) == "1,5";
  }
}

CommaLocale::~CommaLocale() {
  setlocale(LC_ALL, Previous.c_str());
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &Previous);
  // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the process.
  PreviousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit limit = Previous;
  // Only the soft limit changes, and the hard limit stays as it was.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &Previous);
  signal(SIGXFSZ, PreviousHandler);
}
