/*
 * Implements the test helpers: a temporary folder made with mkdtemp and removed with its contents,
 * whole-file reads and writes of raw bytes, and three guards. Each guard changes state shared by
 * the whole process (the locale, the file size limit together with the SIGXFSZ handler, or one
 * environment variable) in its constructor, and its destructor puts back exactly what it found.
 * Guards nested in one scope are therefore undone in reverse order of construction.
 */
#include "test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "platform_tests.XXXXXX").string();
  // mkdtemp fills in the XXXXXX of the buffer in place, hence data(); if it fails, Folder stays
  // empty.
  if (mkdtemp(pattern.data()) != nullptr) {
    Folder = pattern;
  }
}

TempFolder::~TempFolder() {
  // Errors are ignored so that the destructor never throws.
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

std::string TempFolder::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) {
    listing += (listing.empty() ? "" : "|") + name;
  }
  return listing;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The locale name is copied at once, because the string setlocale returns may be overwritten by
// its next call.
CommaLocale::CommaLocale() : Previous(setlocale(LC_ALL, nullptr)) {
  if (setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
    char text[16];
    snprintf(text, sizeof text, "%.1f", 1.5);
    // Active only if the C library really writes a comma, not merely because setlocale succeeded.
    IsActive = std::string(text) == "1,5";
  }
}

CommaLocale::~CommaLocale() {
  setlocale(LC_ALL, Previous.c_str());
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &Previous);
  // Left alone, SIGXFSZ would end the process at the first write past the limit; while it is
  // ignored, that write fails with EFBIG instead.
  PreviousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit limit = Previous;
  // Only the soft limit changes; the hard limit stays as it was.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &Previous);
  signal(SIGXFSZ, PreviousHandler);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : Name(name) {
  const char* previous = getenv(name);
  HadValue = previous != nullptr;
  // The old value is copied now, since the string getenv points to may not survive the setenv that
  // follows.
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
