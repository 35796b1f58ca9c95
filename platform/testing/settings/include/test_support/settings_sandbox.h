// The program-wide settings kept apart for one test.
#pragma once

#include <string>

#include "settings/setting.h"
#include "test_support/process_settings.h"
#include "test_support/temp_folder.h"

// SysSetting as it is now, put back when the object goes.
class ScopedSetting {
 public:
  ScopedSetting() : Saved(SysSetting) {}
  ~ScopedSetting() { SysSetting = Saved; }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  Setting Saved;
};

// A fresh settings store (XDG_CONFIG_HOME names a new temporary folder) and SysSetting at its
// defaults; the environment and SysSetting are put back and the folder removed afterwards.
class SettingsSandbox {
 public:
  SettingsSandbox();

  // The store's folder, also usable for the test's own files.
  const std::string& Folder() const { return Temp.Path(); }
  // Path of a file name inside the folder.
  std::string File(const std::string& name) const { return Temp.File(name); }
  // The file that holds the key "Software\Kv\<name>".
  std::string KeyFile(const std::string& name) const;

 private:
  TempFolder Temp;
  ScopedEnv ConfigHome;
  ScopedSetting Saved;
};
