#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/crash_backup_name.h"
#include "app/crash_backup_writer.h"
#include "document/calfile.h"
#include "test_support/file_bytes.h"
#include "test_support/process_settings.h"
#include "test_support/temp_folder.h"
#include "test_support/wait_until.h"

namespace {

std::shared_ptr<const TCal> DrawingWithPoints(int n) {
  auto cal = std::make_shared<TCal>();
  for (int i = 0; i < n; ++i) {
    MPoint point;
    point.x = i;
    cal->AddPoint(point);
  }
  return cal;
}

// The bytes of the drawing saved as a data file elsewhere.
std::string SavedBytes(const TCal& drawing) {
  TempFolder elsewhere;
  const std::string path = elsewhere.File("saved.cal");
  EXPECT_TRUE(WriteCrashBackupFile(drawing, path));
  return ReadBytes(path);
}

class InTempFolder : public testing::Test {
 protected:
  InTempFolder() { std::filesystem::current_path(Temp.Path()); }
  ~InTempFolder() override { std::filesystem::current_path(Previous); }

  TempFolder Temp;
  const std::filesystem::path Previous = std::filesystem::current_path();
};

// Writes that wait at a gate until it opens, then write the file; records the number of points
// of each snapshot written and how many writes were at work at once.
class GatedWrites {
 public:
  CrashBackupWriter::WriteFunction Function() {
    return [this](const TCal& snapshot, const std::string& path) { return Write(snapshot, path); };
  }
  void WaitForStarts(int n) {
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [&] { return Started >= n; });
  }
  void Open() {
    {
      std::lock_guard lock(Mutex);
      Opened = true;
    }
    Changed.notify_all();
  }

  std::vector<int> Written;
  int MostAtOnce = 0;

 private:
  bool Write(const TCal& snapshot, const std::string& path) {
    std::unique_lock lock(Mutex);
    ++Started;
    MostAtOnce = std::max(MostAtOnce, ++AtWork);
    Changed.notify_all();
    Changed.wait(lock, [&] { return Opened; });
    lock.unlock();
    const bool written = WriteCrashBackupFile(snapshot, path);
    lock.lock();
    --AtWork;
    Written.push_back(snapshot.Points.Count);
    return written;
  }

  std::mutex Mutex;
  std::condition_variable Changed;
  int Started = 0;
  int AtWork = 0;
  bool Opened = false;
};

using CrashBackupWriterTest = InTempFolder;

TEST_F(CrashBackupWriterTest, EndsWithTheNewestSnapshotOneWriteAtATime) {
  GatedWrites writes;
  CrashBackupWriter backup(writes.Function());
  EXPECT_EQ(backup.FileName(), kCrashBackupName);
  backup.Write(DrawingWithPoints(1));
  writes.WaitForStarts(1);
  // Handed over while the first is written: only the last of them follows it.
  backup.Write(DrawingWithPoints(2));
  backup.Write(DrawingWithPoints(3));
  writes.Open();
  backup.Wait();
  EXPECT_EQ(writes.Written, (std::vector<int>{1, 3}));
  EXPECT_EQ(writes.MostAtOnce, 1);
  EXPECT_EQ(ReadBytes(kCrashBackupName), SavedBytes(*DrawingWithPoints(3)));
}

TEST_F(CrashBackupWriterTest, DeleteWaitsForTheWriteInProgressAndDropsTheNext) {
  GatedWrites writes;
  CrashBackupWriter backup(writes.Function());
  backup.Write(DrawingWithPoints(1));
  writes.WaitForStarts(1);
  std::shared_ptr<const TCal> next = DrawingWithPoints(2);
  const std::weak_ptr<const TCal> handedOver = next;
  backup.Write(std::move(next));
  std::atomic<bool> deleted = false;
  std::thread closing([&] {
    backup.Delete();
    deleted = true;
  });
  // The next snapshot is let go once Delete has dropped it; Delete then waits for the write.
  ASSERT_TRUE(WaitUntil([&] { return handedOver.expired(); }));
  EXPECT_FALSE(deleted);
  writes.Open();
  closing.join();
  EXPECT_EQ(writes.Written, std::vector<int>{1});
  EXPECT_FALSE(Exists(kCrashBackupName));
  backup.Wait();
  EXPECT_EQ(Temp.Listing(), "");
}

// A write that fails half-way (here: past the process's file size limit) leaves the previous
// backup as it was and no part of the new one.
TEST_F(CrashBackupWriterTest, AFailedWriteLeavesThePreviousBackupWhole) {
  CrashBackupWriter backup;
  backup.Write(DrawingWithPoints(3));
  backup.Wait();
  const std::string previous = ReadBytes(kCrashBackupName);
  ASSERT_EQ(previous, SavedBytes(*DrawingWithPoints(3)));
  {
    FileSizeLimit limit(previous.size() + 512);
    backup.Write(DrawingWithPoints(2000));
    backup.Wait();
  }
  EXPECT_EQ(ReadBytes(kCrashBackupName), previous);
  EXPECT_EQ(Temp.Listing(), kCrashBackupName);
}

TEST_F(CrashBackupWriterTest, DeleteWithoutABackupDoesNothing) {
  CrashBackupWriter backup;
  backup.Delete();
  backup.Write(DrawingWithPoints(1));
  backup.Wait();
  EXPECT_TRUE(Exists(kCrashBackupName));
  backup.Delete();
  EXPECT_EQ(Temp.Listing(), "");
}

using CrashBackupNameTest = InTempFolder;

// The name is claimed per folder and given up with its holder.
TEST_F(CrashBackupNameTest, TheFirstInAFolderKeepsTheName) {
  auto first = std::make_unique<CrashBackupName>();
  CrashBackupName second;
  EXPECT_EQ(first->Path(), kCrashBackupName);
  EXPECT_EQ(second.Path(), OwnCrashBackupName(getpid()));
  TempFolder other;
  std::filesystem::current_path(other.Path());
  EXPECT_EQ(CrashBackupName().Path(), kCrashBackupName);
  std::filesystem::current_path(Temp.Path());
  first.reset();
  EXPECT_EQ(CrashBackupName().Path(), kCrashBackupName);
}

// Local time is UTC while the object lives.
class UtcTime {
 public:
  UtcTime() {
    const char* zone = std::getenv("TZ");
    Previous = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~UtcTime() {
    if (Previous) {
      setenv("TZ", Previous->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> Previous;
};

// The names in the folder, sorted, each with "=" and its bytes, joined by "|".
std::string ListingWithBytes(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  std::string listing;
  for (const std::string& name : names) {
    listing += (listing.empty() ? "" : "|") + name + "=" + ReadBytes(folder + "/" + name);
  }
  return listing;
}

// 2021-02-03 04:05:06 UTC.
constexpr std::time_t kWritten = 1612325106;

void WriteLeftFile(const std::string& name, const std::string& bytes) {
  WriteBytes(name, bytes);
  const timespec times[2] = {{kWritten, 0}, {kWritten, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
}

// A backup under the name a workbench claims was left by one that did not end normally: it is
// moved aside under the time it was written, never over another, before anything is written;
// the backup of a workbench still running stays where it is.
TEST_F(CrashBackupNameTest, ABackupLeftUnderTheClaimedNameIsKeptUnderItsTime) {
  UtcTime utc;
  const std::string kept = "$$$tempo$$$.2021-02-03_04-05-06.calbak";
  const std::string second = "$$$tempo$$$.2021-02-03_04-05-06-2.calbak";
  const std::string own = OwnCrashBackupName(getpid());
  const struct {
    const char* Name;
    bool FolderHeld;  // another workbench runs in the folder
    std::vector<std::pair<std::string, std::string>> Before;
    std::string After;  // the listing once the name is claimed, every file with its bytes
  } cases[] = {
      {"left by the first", false, {{kCrashBackupName, "lost"}}, kept + "=lost"},
      {"a kept one of that second there",
       false,
       {{kCrashBackupName, "lost"}, {kept, "older"}},
       second + "=lost|" + kept + "=older"},
      {"left by a second one with this process id",
       true,
       {{kCrashBackupName, "running"}, {own, "lost"}},
       kept + "=lost|" + kCrashBackupName + "=running"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    std::filesystem::current_path(folder.Path());
    const std::unique_ptr<CrashBackupName> holder =
        c.FolderHeld ? std::make_unique<CrashBackupName>() : nullptr;
    for (const auto& [name, bytes] : c.Before) {
      WriteLeftFile(name, bytes);
    }
    CrashBackupName claimed;
    EXPECT_EQ(claimed.Path(), c.FolderHeld ? own : std::string(kCrashBackupName));
    EXPECT_EQ(ListingWithBytes(folder.Path()), c.After);
    std::filesystem::current_path(Temp.Path());
  }
}

// A process holding a crash backup in the current folder (the helper program), talked to through
// its standard input and output.
class BackupHolder {
 public:
  BackupHolder() {
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(CRASH_BACKUP_HOLDER), nullptr};
    if (posix_spawn(&Pid, CRASH_BACKUP_HOLDER, &actions, nullptr, argv, environ) != 0) {
      Pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    Input = input[1];
    Output = output[0];
  }
  ~BackupHolder() {
    if (Pid > 0) {
      Kill();
    }
    close(Output);
  }

  pid_t Pid = -1;

  // The name of the backup the holder wrote; empty when it wrote none.
  std::string BackupName() {
    std::string line;
    char c;
    while (read(Output, &c, 1) == 1 && c != '\n') {
      line += c;
    }
    return line;
  }
  // Ends the input: the holder deletes its backup and exits; its exit status.
  int Finish() {
    close(Input);
    Input = -1;
    return Reap();
  }
  // Ends the holder as a crash would.
  void Kill() {
    kill(Pid, SIGKILL);
    Reap();
  }

 private:
  int Reap() {
    if (Input >= 0) {
      close(Input);
      Input = -1;
    }
    int status = -1;
    waitpid(Pid, &status, 0);
    Pid = -1;
    return status;
  }

  int Input = -1;
  int Output = -1;
};

TEST_F(CrashBackupNameTest, TwoProcessesInOneFolderKeepTheirBackupsApart) {
  BackupHolder first;
  ASSERT_GT(first.Pid, 0);
  ASSERT_EQ(first.BackupName(), kCrashBackupName);
  BackupHolder second;
  ASSERT_GT(second.Pid, 0);
  const std::string own = OwnCrashBackupName(second.Pid);
  ASSERT_EQ(second.BackupName(), own);
  // The listing is sorted: digits before "c".
  EXPECT_EQ(Temp.Listing(), own + "|" + kCrashBackupName);

  // The second to start ends first and deletes only its own backup.
  EXPECT_EQ(second.Finish(), 0);
  EXPECT_EQ(Temp.Listing(), kCrashBackupName);

  // A crash of the first leaves its backup; the next one in the folder keeps it under the time
  // it was written and takes the name again.
  first.Kill();
  EXPECT_EQ(Temp.Listing(), kCrashBackupName);
  const std::string lost = ReadBytes(kCrashBackupName);
  struct stat written;
  ASSERT_EQ(stat(kCrashBackupName, &written), 0);
  const std::string kept = KeptBackupName(written.st_mtime);
  BackupHolder third;
  EXPECT_EQ(third.BackupName(), kCrashBackupName);
  EXPECT_EQ(Temp.Listing(), kept + "|" + kCrashBackupName);
  EXPECT_EQ(third.Finish(), 0);
  EXPECT_EQ(Temp.Listing(), kept);
  EXPECT_EQ(ReadBytes(kept), lost);
}

}  // namespace
