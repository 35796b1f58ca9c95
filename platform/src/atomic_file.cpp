#include "platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

// A temporary file is named "<target><kTempMark><process id>-<counter>".
constexpr std::string_view kTempMark = ".tmp-";

// Creates a new temporary file beside the target; -1 when none could be created.
int CreateTempBeside(const std::string& target, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target + std::string(kTempMark) + std::to_string(getpid()) + "-" +
               std::to_string(counter++);
    int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// The file a save replaces: the target itself, or the file its symbolic links lead to, so that
// the links stay. False when that is no regular file (a device, a folder, a link leading
// nowhere) or a file the user may not write. Root passes every permission check, so a file
// without any write bit counts as protected whoever runs the program.
bool FileToReplace(const std::string& target, std::string& file, struct stat& existing,
                   bool& exists) {
  file = target;
  exists = false;
  if (lstat(target.c_str(), &existing) != 0) {
    return errno == ENOENT;
  }
  if (S_ISLNK(existing.st_mode)) {
    char* resolved = realpath(target.c_str(), nullptr);
    if (resolved == nullptr) {
      return false;
    }
    file = resolved;
    free(resolved);
    if (stat(file.c_str(), &existing) != 0) {
      return false;
    }
  }
  exists = true;
  return S_ISREG(existing.st_mode) && (existing.st_mode & kAnyWriteBit) != 0 &&
         faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that wrote the temporary file of that name; 0 when the name is none.
pid_t WriterOf(std::string_view name) {
  const size_t mark = name.rfind(kTempMark);
  if (mark == 0 || mark == std::string_view::npos) {
    return 0;
  }
  const std::string_view tail = name.substr(mark + kTempMark.size());
  const size_t dash = tail.find('-');
  if (dash == std::string_view::npos || !AllDigits(tail.substr(0, dash)) ||
      !AllDigits(tail.substr(dash + 1)) || dash > 9) {
    return 0;
  }
  return static_cast<pid_t>(std::stol(std::string(tail.substr(0, dash))));
}

bool ProcessRuns(pid_t process) {
  return process == getpid() || kill(process, 0) == 0 || errno == EPERM;
}

}  // namespace

AtomicFile::~AtomicFile() {
  Abandon();
}

bool AtomicFile::Open(const std::string& target) {
  Abandon();
  std::string file;
  struct stat existing;
  bool exists = false;
  if (!FileToReplace(target, file, existing, exists)) {
    return false;
  }
  int fd = CreateTempBeside(file, TempPath);
  if (fd < 0) {
    return false;
  }
  if (exists) {
    // The replacement keeps the permissions of the file it replaces.
    fchmod(fd, existing.st_mode & 07777);
  }
  File = fdopen(fd, "wb");
  if (File == nullptr) {
    close(fd);
    unlink(TempPath.c_str());
    return false;
  }
  Target = file;
  Failed = false;
  return true;
}

void AtomicFile::Write(std::string_view bytes) {
  if (File == nullptr || Failed || bytes.empty()) {
    return;
  }
  if (fwrite(bytes.data(), 1, bytes.size(), File) != bytes.size()) {
    Failed = true;
  }
}

bool AtomicFile::Commit() {
  if (File == nullptr) {
    return false;
  }
  bool written = !Failed && fflush(File) == 0 && fsync(fileno(File)) == 0;
  bool closed = fclose(File) == 0;
  File = nullptr;
  if (!written || !closed || rename(TempPath.c_str(), Target.c_str()) != 0) {
    unlink(TempPath.c_str());
    return false;
  }
  return true;
}

void AtomicFile::Abandon() {
  if (File == nullptr) {
    return;
  }
  fclose(File);
  File = nullptr;
  unlink(TempPath.c_str());
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  AtomicFile file;
  if (!file.Open(path)) {
    return false;
  }
  file.Write(bytes);
  return file.Commit();
}

void RemoveStaleTemporaries(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const pid_t writer = WriterOf(entry.path().filename().string());
    if (writer > 0 && entry.is_regular_file(error) && !ProcessRuns(writer)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}
