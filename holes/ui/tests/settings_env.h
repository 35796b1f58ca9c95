// A temporary settings folder (XDG_CONFIG_HOME) for the lifetime of a test.
#pragma once

#include <string>

class TempSettings {
 public:
  TempSettings();
  ~TempSettings();
  TempSettings(const TempSettings&) = delete;
  TempSettings& operator=(const TempSettings&) = delete;

  // The temporary folder, also usable for files of the test.
  const std::string& Folder() const { return Path; }

 private:
  std::string Path;
  std::string Previous;
  bool HadPrevious = false;
};
