/*
 * Sets up an isolated settings store for one test and undoes it again. The constructor keeps a
 * copy of SysSetting, makes a temporary folder and points XDG_CONFIG_HOME at it, then clears
 * SysSetting. The destructor puts each of these back.
 */
#include "settings_sandbox.h"

#include <stdlib.h>

#include <filesystem>

SettingsSandbox::SettingsSandbox() : SavedSetting(SysSetting) {
  // mkdtemp rewrites the XXXXXX in place, so the pattern has to be a writable array and not a
  // literal.
  char pattern[] = "/tmp/app_ui_settings_XXXXXX";
  Folder = mkdtemp(pattern);
  const char* previous = getenv("XDG_CONFIG_HOME");
  // This records unset apart from set-but-empty, so the destructor can either unset the variable
  // or restore its old text.
  HadConfigHome = previous != nullptr;
  ConfigHome = HadConfigHome ? previous : "";
  setenv("XDG_CONFIG_HOME", Folder.c_str(), 1);
  SysSetting = Setting();
}

SettingsSandbox::~SettingsSandbox() {
  if (HadConfigHome) {
    setenv("XDG_CONFIG_HOME", ConfigHome.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  std::filesystem::remove_all(Folder);
  SysSetting = SavedSetting;
}

std::string SettingsSandbox::KeyFile(const std::string& name) const {
  return Folder + "/Kv/" + name + ".ini";
}
