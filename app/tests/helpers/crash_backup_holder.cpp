// A workbench's crash backup held by a process of its own: writes the backup of a drawing of one
// point in the current folder, prints the backup's file name on a line, and deletes the backup
// when its input ends.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/crash_backup_writer.h"

int main() {
  CrashBackupWriter backup;
  auto drawing = std::make_shared<TCal>();
  MPoint point;
  drawing->AddPoint(point);
  backup.Write(drawing);
  backup.Wait();
  std::printf("%s\n", backup.FileName().c_str());
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  backup.Delete();
  return 0;
}
