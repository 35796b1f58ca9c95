// The undo history of the current drawing.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/drawing_transform.h"
#include "document/document.h"

// A step through the history: the snapshot reached and, when the step undid or redid a
// whole-drawing transform, how positions on the drawing move with it.
struct THistoryStep {
  const TCal& Snapshot;
  std::optional<DrawingTransform> Moved;
};

// Ten snapshot slots (of fifteen allocated) with the slot of the current state and the highest
// slot that redo may reach: 0 <= HistoryNo <= HistoryMax <= 9. A snapshot never changes once
// pushed, so that it can be read elsewhere (the crash backup) while the history goes on.
struct TCalHistory {
  static constexpr int kUsedSlots = 10;

  TCalHistory();

  std::array<std::shared_ptr<TCal>, 15> CalHistory;
  // The whole-drawing transform that made each slot's drawing from the one before; none when
  // the snapshot came another way.
  std::array<std::optional<DrawingTransform>, 15> Transforms;
  int HistoryNo = 0;
  int HistoryMax = 0;

  // Stores a copy of cal as the newest snapshot, made by transform when given; once the ten
  // slots are full the oldest is dropped. Every redo step beyond the new snapshot is discarded.
  // The new snapshot.
  std::shared_ptr<const TCal> Push(const TCal& cal,
                                   const std::optional<DrawingTransform>& transform = std::nullopt);
  // One step back (not below slot 0) or forward (not beyond HistoryMax) to the snapshot of the
  // slot reached.
  THistoryStep StepBack();
  THistoryStep StepForward();
};
