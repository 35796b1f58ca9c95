/*
 * Sets up and tears down WorkbenchTest. The constructor moves the current folder to the temporary
 * one and installs the scripted host. The destructor undoes these steps in reverse order. Start
 * creates the splash before the workbench and points the global AboutBox at it. The helpers write
 * drawings and the settings key into the sandbox, and read back the recorded message texts.
 */
#include "workbench_fixture.h"

#include <QApplication>

#include "app_ui/main_form.h"
#include "document/calfile.h"
#include "platform/registry.h"
#include "settings/setting.h"
#include "settings/setting_registry.h"

// Folder can be built from Work because Work is declared before it in the class. PreviousFolder is
// read before the body changes the current folder.
WorkbenchTest::WorkbenchTest()
    : Folder(Work.Path()), PreviousFolder(std::filesystem::current_path()) {
  std::filesystem::current_path(Folder);
  Installed = std::make_unique<ScopedDialogHost>(Host);
  QApplication::setApplicationVersion(QStringLiteral("3.1.4.1"));
}

// The workbench is destroyed first, while the scripted host is still installed. AboutBox is
// cleared so that no stale pointer to the destroyed splash remains.
WorkbenchTest::~WorkbenchTest() {
  Workbench.reset();
  Splash.reset();
  AboutBox = nullptr;
  Installed.reset();
  QApplication::setApplicationVersion(QString());
  std::filesystem::current_path(PreviousFolder);
}

// Events are processed before FormDeactivate so the main window is shown first; the splash then
// gives up the activation.
void WorkbenchTest::Start(const std::string& commandLineFile) {
  Splash = std::make_unique<TAboutBox>();
  AboutBox = Splash.get();
  Splash->show();
  Workbench = std::make_unique<TWorkbench>(commandLineFile);
  MainForm->show();
  QApplication::processEvents();
  Splash->FormDeactivate();
}

void WorkbenchTest::Stop() {
  Workbench.reset();
}

void WorkbenchTest::SplashTimesOut() {
  Splash->Timer1Timer();
  QApplication::processEvents();
}

// EXPECT_TRUE lets a failed save fail the test, and the path is returned either way.
std::string WorkbenchTest::WriteDrawing(const std::string& name, const std::vector<double>& xs) {
  TCal cal;
  for (double x : xs) {
    MPoint point;
    point.x = x;
    cal.AddPoint(point);
  }
  const std::string path = (Folder / name).string();
  EXPECT_TRUE(SaveCalFile(&cal, path.c_str()));
  return path;
}

void WorkbenchTest::CreateSettingsKey() {
  // Writing MacroDIR is what brings the key into existence.
  TRegIniFile(ZunbelKey).WritePath("setting", "MacroDIR", (Folder / "macro").string());
}

bool WorkbenchTest::SettingsKeyExists() const {
  return TRegIniFile("Software\\Kv").KeyExists("Zunbel");
}

std::vector<QString> WorkbenchTest::MessageTexts() const {
  std::vector<QString> texts;
  for (const TMessageRequest& request : Host.Messages) {
    texts.push_back(request.Text);
  }
  return texts;
}

std::vector<double> PointXs(const TCal& cal) {
  std::vector<double> xs;
  for (int i = 0; i < cal.Points.Count; ++i) {
    xs.push_back(cal.Points.Data[i].x);
  }
  return xs;
}
