/*
 * The constructor makes a fresh folder under /tmp and points XDG_CONFIG_HOME at it; the destructor
 * restores the earlier value, or unsets it if there was none, and deletes the folder.
 */
#include "settings_env.h"

#include <stdlib.h>

#include <filesystem>

TempSettings::TempSettings() {
  char pattern[] = "/tmp/holes_ui_XXXXXX";
  Path = mkdtemp(pattern);
  const char* previous = getenv("XDG_CONFIG_HOME");
  HadPrevious = previous != nullptr;
  Previous = HadPrevious ? previous : "";
  setenv("XDG_CONFIG_HOME", Path.c_str(), 1);
}

TempSettings::~TempSettings() {
  if (HadPrevious) {
    setenv("XDG_CONFIG_HOME", Previous.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  std::filesystem::remove_all(Path);
}
