// The crash backup: the newest undo snapshot written to a file on a worker thread, so that the
// action that pushed it does not wait for the disk.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/crash_backup_name.h"
#include "document/document.h"

// Writes snapshot to path as a drawing data file; false when the write failed, the file then
// being as it was.
bool WriteCrashBackupFile(const TCal& snapshot, const std::string& path);

// One worker writes the snapshots handed to it, one at a time, always ending with the newest: a
// snapshot handed over during a write is written once that write is done, and of several handed
// over meanwhile only the last. A failed write is not reported and leaves the previous backup.
class CrashBackupWriter {
 public:
  using WriteFunction = std::function<bool(const TCal& snapshot, const std::string& path)>;

  // Claims the backup's name in the current folder and starts the worker.
  explicit CrashBackupWriter(WriteFunction write = WriteCrashBackupFile);
  // Waits for a write in progress (one not yet started is dropped) and stops the worker; the
  // backup stays.
  ~CrashBackupWriter();
  CrashBackupWriter(const CrashBackupWriter&) = delete;
  CrashBackupWriter& operator=(const CrashBackupWriter&) = delete;

  // Hands the snapshot over and returns at once; the snapshot must not change any more.
  void Write(std::shared_ptr<const TCal> snapshot);
  // Drops a write not yet started, waits for one in progress and deletes the backup.
  void Delete();
  // Returns once every snapshot handed over has been written or has failed.
  void Wait();
  // The file the backup is written to, in the current folder.
  const std::string& FileName() const { return Name.Path(); }

 private:
  void Run();

  CrashBackupName Name;
  WriteFunction WriteFile;
  std::mutex Mutex;
  std::condition_variable Changed;
  std::shared_ptr<const TCal> Pending;
  bool Writing = false;
  bool Stopping = false;
  std::thread Worker;
};
