// A workbench started in-process: a temporary current folder and settings store, a scripted
// dialog host, the forms created in their start-up order and the splash.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app_ui/about_box.h"
#include "app_ui/workbench.h"
#include "document/document.h"
#include "platform_ui/scripted_dialog_host.h"
#include "test_support/settings_sandbox.h"
#include "test_support/temp_folder.h"

class WorkbenchTest : public testing::Test {
 protected:
  WorkbenchTest();
  ~WorkbenchTest() override;

  // Creates the forms with the drawing named on the command line, shows the main window and
  // lets the splash lose the activation.
  void Start(const std::string& commandLineFile = "");
  // Destroys the forms, the data module last.
  void Stop();
  // The splash timer's expiry.
  void SplashTimesOut();
  // Writes a drawing of points at the given x (y 0) to name in the temporary folder; its path.
  std::string WriteDrawing(const std::string& name, const std::vector<double>& xs);
  // The settings key "Software\Kv\Zunbel" exists with a value.
  void CreateSettingsKey();
  bool SettingsKeyExists() const;
  std::vector<QString> MessageTexts() const;

  // The current folder during the test; the settings store is kept elsewhere.
  TempFolder Work{"app ui workbench "};
  SettingsSandbox Settings;
  std::filesystem::path Folder;
  TScriptedDialogHost Host;

 private:
  std::filesystem::path PreviousFolder;
  std::unique_ptr<ScopedDialogHost> Installed;
  std::unique_ptr<TAboutBox> Splash;
  std::unique_ptr<TWorkbench> Workbench;
};

// The x of each point of the drawing.
std::vector<double> PointXs(const TCal& cal);
