#include "app/cal_history.h"

#include <algorithm>
#include <atomic>

namespace {

// Makes the slot ready for a new snapshot: the document it holds is reused (with its arrays)
// when nobody else reads it any more, else the slot gets a new one.
void MakeWritable(std::shared_ptr<TCal>& slot) {
  if (slot.use_count() == 1) {
    // Pairs with the release of the last other owner, whose reads are then complete.
    std::atomic_thread_fence(std::memory_order_acquire);
    return;
  }
  slot = std::make_shared<TCal>();
}

}  // namespace

TCalHistory::TCalHistory() {
  for (std::shared_ptr<TCal>& slot : CalHistory) {
    slot = std::make_shared<TCal>();
  }
}

std::shared_ptr<const TCal> TCalHistory::Push(const TCal& cal,
                                              const std::optional<DrawingTransform>& transform) {
  if (HistoryNo < kUsedSlots - 1) {
    ++HistoryNo;
  } else {
    // The snapshots move down a slot; the oldest one's storage comes to the last.
    std::rotate(CalHistory.begin(), CalHistory.begin() + 1, CalHistory.begin() + kUsedSlots);
    std::rotate(Transforms.begin(), Transforms.begin() + 1, Transforms.begin() + kUsedSlots);
  }
  MakeWritable(CalHistory[HistoryNo]);
  CalHistory[HistoryNo]->Assign(cal);
  Transforms[HistoryNo] = transform;
  HistoryMax = HistoryNo;
  return CalHistory[HistoryNo];
}

THistoryStep TCalHistory::StepBack() {
  if (HistoryNo == 0) {
    return {*CalHistory[0], std::nullopt};
  }
  const std::optional<DrawingTransform>& undone = Transforms[HistoryNo];
  --HistoryNo;
  return {*CalHistory[HistoryNo], undone ? std::optional(InverseOf(*undone)) : std::nullopt};
}

THistoryStep TCalHistory::StepForward() {
  if (HistoryNo == HistoryMax) {
    return {*CalHistory[HistoryNo], std::nullopt};
  }
  ++HistoryNo;
  return {*CalHistory[HistoryNo], Transforms[HistoryNo]};
}
