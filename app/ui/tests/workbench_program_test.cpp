// The built vextral3 program, started on a drawing and ended from outside.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/crash_backup_name.h"
#include "document/calfile.h"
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
    TCal drawing;
    MPoint point;
    drawing.AddPoint(point);
    const std::string path = work.File("part.cal");
    ASSERT_TRUE(SaveCalFile(&drawing, path.c_str()));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(settings.Folder()));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QString::fromStdString(work.Path()));
    program.start(QStringLiteral(VEXTRAL3_PATH), {QString::fromStdString(path)});
    ASSERT_TRUE(program.waitForStarted(static_cast<int>(kWaitLimit.count())));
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

}  // namespace
