#include "app/cal_history.h"

#include <cstdio>
#include <string>

#include "document/calfile.h"
#include "platform/fixed_field.h"
#include "platform/paths.h"

void TCalHistory::Push(const TCal& cal, const std::optional<DrawingTransform>& transform) {
  if (HistoryNo < kUsedSlots - 1) {
    ++HistoryNo;
  } else {
    // The snapshots move down without being copied; the oldest one's storage ends in the last
    // slot, where the new snapshot reuses it.
    for (int i = 0; i < kUsedSlots - 1; ++i) {
      CalHistory[i].TakeOver(CalHistory[i + 1]);
      Transforms[i] = Transforms[i + 1];
    }
  }
  CalHistory[HistoryNo].Assign(cal);
  Transforms[HistoryNo] = transform;
  HistoryMax = HistoryNo;
}

THistoryStep TCalHistory::StepBack() {
  if (HistoryNo == 0) {
    return {CalHistory[0], std::nullopt};
  }
  const std::optional<DrawingTransform>& undone = Transforms[HistoryNo];
  --HistoryNo;
  return {CalHistory[HistoryNo], undone ? std::optional(InverseOf(*undone)) : std::nullopt};
}

THistoryStep TCalHistory::StepForward() {
  if (HistoryNo == HistoryMax) {
    return {CalHistory[HistoryNo], std::nullopt};
  }
  ++HistoryNo;
  return {CalHistory[HistoryNo], Transforms[HistoryNo]};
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
