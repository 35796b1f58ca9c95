// The built vextral3 program, started on a drawing and ended from outside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/crash_backup_name.h"
#include "document/calfile.h"
#include "import/load_drawing.h"
#include "platform/registry.h"
#include "settings/setting_registry.h"
#include "test_support/ended_process.h"
#include "test_support/file_bytes.h"
#include "test_support/settings_sandbox.h"
#include "test_support/temp_folder.h"
#include "test_support/wait_until.h"

namespace {

// The names of the temporary files of writes in the folder.
std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) {
      names.push_back(name);
    }
  }
  return names;
}

// Starts vextral3 offscreen in the folder on the drawing, with the settings of the sandbox.
bool StartWorkbench(QProcess& program, const SettingsSandbox& settings, const std::string& folder,
                    const std::string& drawing) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(settings.Folder()));
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(QString::fromStdString(folder));
  program.start(QStringLiteral(VEXTRAL3_PATH), {QString::fromStdString(drawing)});
  return program.waitForStarted(static_cast<int>(kWaitLimit.count()));
}

// A drawing of one point at x.
std::string WritePoint(const TempFolder& folder, const std::string& name, double x) {
  TCal drawing;
  MPoint point;
  point.x = x;
  drawing.AddPoint(point);
  const std::string path = folder.File(name);
  EXPECT_TRUE(SaveCalFile(&drawing, path.c_str()));
  return path;
}

// The x of the first point of the drawing file; NaN when it does not read.
double FirstX(const std::string& path) {
  TCal drawing;
  if (LoadDrawing(&drawing, path.c_str(), true) != 1 || drawing.Points.Count == 0) {
    return std::nan("");
  }
  return drawing.Points.Data[0].x;
}

// SIGTERM and SIGINT end the workbench at once, without a question; its temporary files go, the
// crash backup of its unchanged drawing too, and what a crash left of a settings write is gone
// since its start.
TEST(WorkbenchProgram, AnEndSignalEndsItWithoutAQuestionAndLeavesNoTemporaryFile) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    SettingsSandbox settings;
    TRegIniFile(ZunbelKey).WriteString("setting", "MacroDIR", "./macro");
    const std::string settingsFolder = settings.File("Kv");
    const std::string stale = "Zunbel.ini.tmp-" + std::to_string(EndedProcess()) + "-0";
    WriteBytes(settingsFolder + "/" + stale, "[setting]\n");
    TempFolder work;
    const std::string path = WritePoint(work, "part.cal", 0);

    QProcess program;
    ASSERT_TRUE(StartWorkbench(program, settings, work.Path(), path));
    // The drawing is open once its crash backup is written.
    const std::string backup = work.File(kCrashBackupName);
    ASSERT_TRUE(WaitUntil([&] { return Exists(backup); }));
    EXPECT_EQ(Temporaries(settingsFolder), std::vector<std::string>{});

    kill(static_cast<pid_t>(program.processId()), signal);
    ASSERT_TRUE(program.waitForFinished(static_cast<int>(kWaitLimit.count())));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 128 + signal) << program.readAllStandardError().toStdString();
    EXPECT_FALSE(Exists(backup));
    EXPECT_EQ(Temporaries(work.Path()), std::vector<std::string>{});
    EXPECT_EQ(Temporaries(settingsFolder), std::vector<std::string>{});
    EXPECT_EQ(TRegIniFile(ZunbelKey).ReadString("setting", "MacroDIR", ""), "./macro");
  }
}

// Killed, the workbench leaves its crash backup; the next one started in the folder keeps it under
// the time it was written before it writes its own, and leaves it at its end.
TEST(WorkbenchProgram, TheBackupOfAKilledWorkbenchIsKeptByTheNextOne) {
  SettingsSandbox settings;
  TRegIniFile(ZunbelKey).WriteString("setting", "MacroDIR", "./macro");
  TempFolder work;
  const std::string backup = work.File(kCrashBackupName);
  QProcess killed;
  ASSERT_TRUE(StartWorkbench(killed, settings, work.Path(), WritePoint(work, "lost.cal", 1)));
  ASSERT_TRUE(WaitUntil([&] { return FirstX(backup) == 1; }));
  killed.kill();
  ASSERT_TRUE(killed.waitForFinished(static_cast<int>(kWaitLimit.count())));
  const std::string lost = ReadBytes(backup);
  struct stat written;
  ASSERT_EQ(stat(backup.c_str(), &written), 0);
  const std::string kept = KeptBackupName(written.st_mtime);

  QProcess next;
  ASSERT_TRUE(StartWorkbench(next, settings, work.Path(), WritePoint(work, "next.cal", 2)));
  ASSERT_TRUE(WaitUntil([&] { return FirstX(backup) == 2; }));
  EXPECT_EQ(ReadBytes(work.File(kept)), lost);
  kill(static_cast<pid_t>(next.processId()), SIGTERM);
  ASSERT_TRUE(next.waitForFinished(static_cast<int>(kWaitLimit.count())));
  EXPECT_EQ(next.exitCode(), 128 + SIGTERM);
  EXPECT_EQ(work.Listing(), kept + "|lost.cal|next.cal");
}

}  // namespace
