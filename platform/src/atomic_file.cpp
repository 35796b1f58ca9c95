#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {

// Creates a new temporary file beside the target; -1 when none could be created.
int CreateTempBeside(const std::string& target, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

// The replacement keeps the permissions of the file it replaces.
void KeepModeOf(const std::string& target, int fd) {
  struct stat st;
  if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    fchmod(fd, st.st_mode & 07777);
  }
}

}  // namespace

AtomicFile::~AtomicFile() {
  Abandon();
}

bool AtomicFile::Open(const std::string& target) {
  Abandon();
  int fd = CreateTempBeside(target, TempPath);
  if (fd < 0) {
    return false;
  }
  KeepModeOf(target, fd);
  File = fdopen(fd, "wb");
  if (File == nullptr) {
    close(fd);
    unlink(TempPath.c_str());
    return false;
  }
  Target = target;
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
