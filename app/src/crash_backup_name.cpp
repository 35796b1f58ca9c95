#include "app/crash_backup_name.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// An open descriptor of the current folder locked for this object alone; -1 when the folder
// cannot be opened or another holds the lock.
int LockCurrentFolder() {
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    return -1;
  }
  if (flock(folder, LOCK_EX | LOCK_NB) != 0) {
    close(folder);
    return -1;
  }
  return folder;
}

bool Exists(const std::string& name) {
  struct stat status;
  return lstat(name.c_str(), &status) == 0;
}

// Moves a backup left under name to the first free kept name of its modification time.
void KeepLeftBackup(const std::string& name) {
  struct stat status;
  if (lstat(name.c_str(), &status) != 0) {
    return;
  }
  for (int copy = 1;; ++copy) {
    const std::string kept = KeptBackupName(status.st_mtime, copy);
    if (!Exists(kept)) {
      std::rename(name.c_str(), kept.c_str());
      return;
    }
  }
}

}  // namespace

std::string OwnCrashBackupName(long processId) {
  return "$$$tempo$$$." + std::to_string(processId) + ".calbak";
}

std::string KeptBackupName(std::time_t written, int copy) {
  std::tm local{};
  localtime_r(&written, &local);
  char time[32];
  std::strftime(time, sizeof(time), "%Y-%m-%d_%H-%M-%S", &local);
  std::string name = std::string("$$$tempo$$$.") + time;
  if (copy > 1) {
    name += '-';
    name += std::to_string(copy);
  }
  return name + ".calbak";
}

CrashBackupName::CrashBackupName() : FolderLock(LockCurrentFolder()) {
  Name = FolderLock >= 0 ? std::string(kCrashBackupName) : OwnCrashBackupName(getpid());
  KeepLeftBackup(Name);
}

CrashBackupName::~CrashBackupName() {
  if (FolderLock >= 0) {
    close(FolderLock);
  }
}
