/*
 * Runs one worker thread that takes the newest snapshot from Pending under Mutex, writes it with
 * the lock released, then clears Writing and signals Changed. Write replaces Pending. Delete and
 * Wait block on Changed until the worker is idle. Stopping, checked before Pending, ends the loop.
 */
#include "app/crash_backup_writer.h"

#include <cstdio>
#include <exception>

#include "document/calfile.h"

bool WriteCrashBackupFile(const TCal& snapshot, const std::string& path) {
  // The writer moves the arrays' cursors, so it writes a copy of its own.
  TCal copy;
  copy.Assign(snapshot);
  return SaveCalFile(&copy, path.c_str());
}

// Worker is the last member, so the thread starts only once Name, WriteFile and the mutex,
// condition and flags exist.
CrashBackupWriter::CrashBackupWriter(WriteFunction write)
    : WriteFile(std::move(write)), Worker([this] { Run(); }) {}

CrashBackupWriter::~CrashBackupWriter() {
  {
    std::lock_guard lock(Mutex);
    Stopping = true;
    Pending.reset();
  }
  Changed.notify_all();
  Worker.join();
}

void CrashBackupWriter::Write(std::shared_ptr<const TCal> snapshot) {
  {
    std::lock_guard lock(Mutex);
    Pending = std::move(snapshot);
  }
  Changed.notify_all();
}

void CrashBackupWriter::Delete() {
  std::unique_lock lock(Mutex);
  Pending.reset();
  // Pending was cleared first, so the worker cannot start another write of a file about to be
  // removed.
  Changed.wait(lock, [this] { return !Writing; });
  std::remove(FileName().c_str());
}

void CrashBackupWriter::Wait() {
  std::unique_lock lock(Mutex);
  Changed.wait(lock, [this] { return !Writing && !Pending; });
}

void CrashBackupWriter::Run() {
  std::unique_lock lock(Mutex);
  for (;;) {
    Changed.wait(lock, [this] { return Stopping || Pending; });
    if (Stopping) {
      return;
    }
    std::shared_ptr<const TCal> snapshot = std::move(Pending);
    Pending.reset();
    Writing = true;
    lock.unlock();
    try {
      WriteFile(*snapshot, FileName());
    } catch (const std::exception&) {
      // Too little memory for the copy: this backup fails like any other write.
    }
    // Dropping the snapshot before Writing clears means that, once Wait or Delete returns, the
    // writer no longer owns it.
    snapshot.reset();
    lock.lock();
    Writing = false;
    Changed.notify_all();
  }
}
