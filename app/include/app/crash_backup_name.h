// The name of the crash backup in the current folder, claimed for as long as the object lives.
#pragma once

#include <ctime>
#include <string>

// The crash backup of the first workbench in a folder; nothing reads it back.
inline constexpr char kCrashBackupName[] = "$$$tempo$$$.calbak";

// The first workbench in a folder holds an advisory lock on that folder while it runs and keeps
// kCrashBackupName. A workbench started there meanwhile finds the lock held and takes
// "$$$tempo$$$.<process id>.calbak", so that neither writes or deletes the other's backup. The
// lock is on the folder because the backup itself is replaced by every write and deleted by a
// save. The kernel drops the lock when the process ends, a crash included.
//
// No running workbench writes under the name just claimed, and a normal end deletes its backup:
// a file found under that name was left by a workbench that was killed, or ended by a signal
// with a changed drawing. It is kept, moved to KeptBackupName of the time it was last written.
class CrashBackupName {
 public:
  CrashBackupName();
  ~CrashBackupName();
  CrashBackupName(const CrashBackupName&) = delete;
  CrashBackupName& operator=(const CrashBackupName&) = delete;

  const std::string& Path() const { return Name; }

 private:
  int FolderLock = -1;
  std::string Name;
};

// "$$$tempo$$$.<process id>.calbak".
std::string OwnCrashBackupName(long processId);

// "$$$tempo$$$.<YYYY-MM-DD>_<hh-mm-ss>.calbak" of the local time written; from the second copy
// of one second on, "-<copy>" follows the time.
std::string KeptBackupName(std::time_t written, int copy = 1);
