#include "app_ui/outside_end.h"

#include <QApplication>

#include "app_ui/data_module.h"

OutsideEnd::OutsideEnd() : Signals([this](int signal) { End(signal); }) {}

int OutsideEnd::Exec() {
  return Status != 0 ? Status : QApplication::exec();
}

void OutsideEnd::End(int signal) {
  if (DataModule1 != nullptr) {
    DataModule1->KeepBackupOfChanges();
  }
  Status = 128 + signal;
  // Every loop ends, a modal dialog's too; the workbench then goes as at every end.
  QCoreApplication::exit(Status);
}
