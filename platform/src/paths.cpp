#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr const char* kSeparators = "/\\";

std::string ExecutablePath() {
  std::string path(256, '\0');
  for (;;) {
    // readlink writes no closing NUL and truncates silently, so a length equal to the buffer may
    // be cut short. The buffer doubles until the link fits.
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) {
      return {};
    }
    if (static_cast<size_t>(length) < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::string ProgramFolder() {
  std::string executable = ExecutablePath();
  // An unreadable link gives "." and an executable directly under / gives an empty folder.
  return executable.empty() ? std::string(".") : FolderPart(executable);
}

std::string NormalisePath(const std::string& path) {
  std::string normalised = path;
  std::replace(normalised.begin(), normalised.end(), '\\', '/');
  return normalised;
}

std::string FileNamePart(const std::string& path) {
  size_t separator = path.find_last_of(kSeparators);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string FolderPart(const std::string& path) {
  size_t separator = path.find_last_of(kSeparators);
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
