// A fresh settings store (XDG_CONFIG_HOME in a temporary folder) and a saved SysSetting, both
// put back when the test ends.
#pragma once

#include <string>

#include "settings/setting.h"

class SettingsSandbox {
 public:
  SettingsSandbox();
  ~SettingsSandbox();
  SettingsSandbox(const SettingsSandbox&) = delete;
  SettingsSandbox& operator=(const SettingsSandbox&) = delete;

  // The file that holds a key "Software\Kv\<name>".
  std::string KeyFile(const std::string& name) const;

  std::string Folder;

 private:
  Setting SavedSetting;
  bool HadConfigHome = false;
  std::string ConfigHome;
};
