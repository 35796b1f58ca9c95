#include "app/crash_backup_name.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

}  // namespace

std::string OwnCrashBackupName(long processId) {
  return "$$$tempo$$$." + std::to_string(processId) + ".calbak";
}

CrashBackupName::CrashBackupName() : FolderLock(LockCurrentFolder()) {
  Name = FolderLock >= 0 ? std::string(kCrashBackupName) : OwnCrashBackupName(getpid());
}

CrashBackupName::~CrashBackupName() {
  if (FolderLock >= 0) {
    close(FolderLock);
  }
}
