/*
 * Points XDG_CONFIG_HOME at a fresh folder, resets SysSetting, and maps key names to .ini files
 * under Kv.
 */
#include "test_support/settings_sandbox.h"

// Temp is declared before ConfigHome, so it already exists when its path is read here.
SettingsSandbox::SettingsSandbox() : ConfigHome("XDG_CONFIG_HOME", Temp.Path().c_str()) {
  SysSetting = Setting();
}

std::string SettingsSandbox::KeyFile(const std::string& name) const {
  return Temp.File("Kv/" + name + ".ini");
}
