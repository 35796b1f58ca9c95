// The built ruvelant program run from its command line on macro programs.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "expander_ui/mac_main_form.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"
#include "test_support/wait_until.h"
#include "ui_test_support.h"

namespace {

// Finished is false when the program outlived the wait limit; ExitCode stays -1 unless the process
// exited normally; Errors holds its standard error.
struct ProcessRun {
  bool Finished = false;
  int ExitCode = -1;
  QString Errors;
};

// The offscreen platform lets the program create its window without any display.
QProcessEnvironment OffscreenEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

// A shell on a machine without X: no display, no platform chosen.
QProcessEnvironment NoDisplayEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removing these leaves Qt with no display to connect to and no platform named.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

// Runs the built program, whose path RUVELANT_PATH holds, in the given folder and waits for it;
// the environment is offscreen unless another is passed.
ProcessRun RunRuvelant(const QStringList& arguments, const std::string& workingFolder,
                       const QProcessEnvironment& environment = OffscreenEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(workingFolder));
  process.start(QStringLiteral(RUVELANT_PATH), arguments);
  ProcessRun run;
  // waitForFinished takes milliseconds, so the limit's count is passed; it returns false on
  // timeout.
  run.Finished = process.waitForFinished(static_cast<int>(kWaitLimit.count()));
  if (!run.Finished) {
    // A program still running is killed and waited for, so the QProcess is not destroyed while its
    // process is alive.
    process.kill();
    process.waitForFinished();
  }
  // A crash or a kill gives -1, which no expected exit status matches.
  run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  // Standard error is decoded with the local 8-bit encoding.
  run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// Each dialect's sample: loops, jumps, macro calls with arguments, repeated sub-programs.
TEST(RuvelantProgram, ExpandsTheSampleOfEachDialect) {
  const struct {
    const char* Dialect;
    QStringList Letters;
  } cases[] = {{"meldas", {"s"}}, {"fanuc", {"s", "f"}}, {"tosnac", {"s", "t"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dialect);
    TempFolder folder;
    const std::filesystem::path data = std::filesystem::path(TEST_DATA_DIR) / c.Dialect;
    // The sample's files are copied into the temporary folder, so the run reads and writes only
    // there.
    std::filesystem::copy(data, folder.Path());
    // Run from the temporary folder, with "d" giving that folder for the called programs.
    const ProcessRun run = RunRuvelant(
        QStringList{"main.nc", "out.ncd", "d", QString::fromStdString(folder.Path())} + c.Letters,
        folder.Path());
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.ExitCode, kExitNormal) << run.Errors.toStdString();
    // The output is compared with the sample's expected file.
    EXPECT_TRUE(MatchesGolden(folder.File("out.ncd"), std::string(c.Dialect) + "/expected.ncd"));
  }
}

TEST(RuvelantProgram, RunsTheCallOfTheWorkbenchFromTheWorkingFolder) {
  TempFolder folder;
  folder.Write("O100", {"G01X1.", "M99"});
  folder.Write("prog.ncd", {"O1000", "#1=10", "G01X#1", "M98P100L2", "M30"});
  // No "d": called programs come from "./".
  const ProcessRun run = RunRuvelant({"prog.ncd", "outputmac.ncd", "f", "s", "f"}, folder.Path());
  ASSERT_TRUE(run.Finished);
  EXPECT_EQ(run.ExitCode, kExitNormal) << run.Errors.toStdString();
  // M98P100L2 calls O100 twice, so its "G01X1." is written twice between the main program's lines.
  EXPECT_EQ(ReadBytes(folder.File("outputmac.ncd")),
            CrlfLines({"G01X10.000", "G01X1.", "G01X1.", "M30"}));
}

// Each error ends the run with kExitRunFailed and keeps what was written before it; refusals give
// kExitRefused.
TEST(RuvelantProgram, EndsWithAFailureStatusAfterEveryRefusalOrError) {
  const struct {
    const char* Name;
    std::vector<std::string> Source;
    QStringList Letters;
    int Status;
    std::string Output;
  } cases[] = {
      {"statement error",
       {"G01X1.", "#1=5/0", "M30"},
       {"s"},
       kExitRunFailed,
       CrlfLines({"G01X1."})},
      {"missing called file",
       {"G01X1.", "M98P555", "M30"},
       {"s", "f"},
       kExitRunFailed,
       CrlfLines({"G01X1."})},
      {"nesting too deep", {"M98P1", "M30"}, {"s", "f"}, kExitRunFailed, ""},
      {"missing GOTO target",
       {"G01X1.", "GOTO99", "M30"},
       {"s"},
       kExitRunFailed,
       CrlfLines({"G01X1."})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    // O1 to O8 each call the next, so "M98P1" nests deeper than the interpreter allows.
    for (int i = 1; i <= 8; ++i) {
      folder.Write("O" + std::to_string(i), {"M98P" + std::to_string(i + 1)});
    }
    // Every case's source is main.nc in its own temporary folder.
    folder.Write("main.nc", c.Source);
    const ProcessRun run = RunRuvelant(
        QStringList{"main.nc", "out.ncd", "d", QString::fromStdString(folder.Path())} + c.Letters,
        folder.Path());
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.ExitCode, c.Status) << run.Errors.toStdString();
    // The output holds the lines written before the error; it is empty for the nesting case, whose
    // first line is the call.
    EXPECT_EQ(ReadBytes(folder.File("out.ncd")), c.Output);
  }

  // The refusals need no called programs: a missing source and an output in a subfolder that does
  // not exist.
  TempFolder folder;
  folder.Write("main.nc", {"M30"});
  for (const QStringList& arguments :
       {QStringList{"missing.nc", "out.ncd", "s"}, QStringList{"main.nc", "no/out.ncd", "s"}}) {
    const ProcessRun run = RunRuvelant(arguments, folder.Path());
    ASSERT_TRUE(run.Finished) << arguments.join(' ').toStdString();
    // Both refusals come before any run, so the status is kExitRefused.
    EXPECT_EQ(run.ExitCode, kExitRefused) << run.Errors.toStdString();
  }
}

// A silent run that fails, in a shell without a display, says why on standard error: the memo's
// last lines, the interpreter's messages and the refusal or the end message last (after what Qt
// may have said there); a run that ends normally writes none of its memo there.
TEST(RuvelantProgram, ASilentRunThatFailsSaysWhyOnStandardError) {
  const struct {
    const char* Name;
    QStringList Arguments;
    int Status;
    QString Ending;
  } cases[] = {
      {"missing source",
       {"missing.nc", "out.ncd", "s"},
       kExitRefused,
       "\nCan not Fined the file!\n"},
      {"output folder that cannot be written",
       {"main.nc", "no/out.ncd", "s"},
       kExitRefused,
       "\nCan not Open Output file!\n"},
      {"statement error",
       {"bad.nc", "out.ncd", "s", "f"},
       kExitRunFailed,
       " let error #1=5/0\nmacro error!\n"},
      {"normal end", {"main.nc", "out.ncd", "s"}, kExitNormal, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    folder.Write("main.nc", {"O1000", "#1=10", "G01X#1", "M30"});
    folder.Write("bad.nc", {"G01X1.", "#1=5/0", "M30"});
    // Without a display, a silent run must still finish and report its failures on standard error.
    const ProcessRun run = RunRuvelant(c.Arguments, folder.Path(), NoDisplayEnvironment());
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.ExitCode, c.Status);
    // A normal end leaves no memo lines, neither the opening nor the end text, on standard error.
    if (c.Ending.isEmpty()) {
      EXPECT_FALSE(run.Errors.contains(QStringLiteral("Open :"))) << run.Errors.toStdString();
      EXPECT_FALSE(run.Errors.contains(QStringLiteral("終わりだよー"))) << run.Errors.toStdString();
    } else {
      // The memo's tail and the refusal or end message come last, after anything Qt may have
      // written.
      EXPECT_TRUE(run.Errors.endsWith(c.Ending)) << run.Errors.toStdString();
    }
  }
}

// Without a display only a silent run can go on; any run that needs the window ends with
// kExitNoDisplay and says so on standard error.
TEST(RuvelantProgram, WithoutADisplayASilentRunGoesOnAndAnyOtherRunSaysWhyNot) {
  const struct {
    const char* Name;
    QStringList Arguments;
    int Status;
    std::string Output;
  } cases[] = {
      {"silent run", {"main.nc", "out.ncd", "s"}, kExitNormal, CrlfLines({"G01X10.000", "M30"})},
      {"silent run, FANUC",
       {"main.nc", "out.ncd", "s", "f"},
       kExitNormal,
       CrlfLines({"G01X10.000", "M30"})},
      {"silent run, missing source", {"missing.nc", "out.ncd", "s"}, kExitRefused, ""},
      {"silent run, statement error", {"bad.nc", "out.ncd", "s"}, kExitRunFailed, ""},
      {"run that needs the window", {"main.nc", "out.ncd", "d", "."}, kExitNoDisplay, ""},
      {"no parameters", {}, kExitNoDisplay, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    folder.Write("main.nc", {"O1000", "#1=10", "G01X#1", "M30"});
    // This bad.nc has no line before its error, so its run writes nothing.
    folder.Write("bad.nc", {"#1=5/0", "M30"});
    const ProcessRun run = RunRuvelant(c.Arguments, folder.Path(), NoDisplayEnvironment());
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.ExitCode, c.Status) << run.Errors.toStdString();
    // Only the silent runs that end normally write the two lines; every other case leaves the
    // output empty.
    EXPECT_EQ(ReadBytes(folder.File("out.ncd")), c.Output);
    if (c.Status == kExitNoDisplay) {
      // The message "no display" tells why the window could not be shown.
      EXPECT_TRUE(run.Errors.contains(QStringLiteral("no display"))) << run.Errors.toStdString();
    }
  }
}

}  // namespace
