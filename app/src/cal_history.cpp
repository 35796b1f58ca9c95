#include "app/cal_history.h"

#include <cstdio>
#include <string>

#include "document/calfile.h"
#include "platform/fixed_field.h"
#include "platform/paths.h"

void TCalHistory::Push(const TCal& cal) {
  if (HistoryNo < kUsedSlots - 1) {
    ++HistoryNo;
  } else {
    for (int i = 0; i < kUsedSlots - 1; ++i) {
      CalHistory[i].Assign(CalHistory[i + 1]);
    }
  }
  CalHistory[HistoryNo].Assign(cal);
  HistoryMax = HistoryNo;
}

const TCal& TCalHistory::StepBack() {
  if (HistoryNo > 0) {
    --HistoryNo;
  }
  return CalHistory[HistoryNo];
}

const TCal& TCalHistory::StepForward() {
  if (HistoryNo < HistoryMax) {
    ++HistoryNo;
  }
  return CalHistory[HistoryNo];
}

bool WriteCrashBackup(TCal& cal) {
  // The writer records the path it writes in the document; the drawing keeps its own name.
  const std::string name(FieldText(cal.FileName));
  const bool written = SaveCalFile(&cal, kCrashBackupName);
  CopyField(cal.FileName, name);
  return written;
}

void DeleteCrashBackup() {
  if (FileExists(kCrashBackupName)) {
    std::remove(kCrashBackupName);
  }
}
