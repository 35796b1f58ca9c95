/*
 * Tests TCalHistory with drawings told apart by their point count. It covers bounded stepping, the
 * redo steps a push discards, the shift once ten slots fill, transforms kept with their snapshots
 * and inverted on undo, and snapshots that stay fixed while read elsewhere.
 */
#include "app/cal_history.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A drawing told apart from the others by its number of points.
TCal DrawingWithPoints(int n) {
  TCal cal;
  for (int i = 0; i < n; ++i) {
    MPoint point;
    point.x = i;
    cal.AddPoint(point);
  }
  return cal;
}

TEST(CalHistory, PushesStepBackAndForward) {
  TCalHistory history;
  for (int i = 1; i <= 3; ++i) {
    history.Push(DrawingWithPoints(i));
  }
  EXPECT_EQ(history.HistoryNo, 3);
  EXPECT_EQ(history.HistoryMax, 3);
  EXPECT_EQ(history.StepBack().Snapshot.Points.Count, 2);
  EXPECT_EQ(history.StepBack().Snapshot.Points.Count, 1);
  EXPECT_EQ(history.StepBack().Snapshot.Points.Count, 0);  // slot 0: the empty drawing of the start
  EXPECT_EQ(history.StepBack().Snapshot.Points.Count, 0);  // not below slot 0
  EXPECT_EQ(history.HistoryNo, 0);
  EXPECT_EQ(history.StepForward().Snapshot.Points.Count, 1);
  EXPECT_EQ(history.StepForward().Snapshot.Points.Count, 2);
  EXPECT_EQ(history.StepForward().Snapshot.Points.Count, 3);
  EXPECT_EQ(history.StepForward().Snapshot.Points.Count, 3);  // not beyond HistoryMax
}

TEST(CalHistory, PushAfterUndoDiscardsTheRedoSteps) {
  TCalHistory history;
  for (int i = 1; i <= 4; ++i) {
    history.Push(DrawingWithPoints(i));
  }
  history.StepBack();
  history.StepBack();
  history.Push(DrawingWithPoints(7));
  // Four pushes reach slot 4 and two undos slot 2. The push lands in slot 3, and HistoryMax falls
  // from 4 to 3.
  EXPECT_EQ(history.HistoryNo, 3);
  EXPECT_EQ(history.HistoryMax, 3);
  // At HistoryMax, StepForward takes no step and returns the current slot, the new snapshot.
  EXPECT_EQ(history.StepForward().Snapshot.Points.Count, 7);
}

TEST(CalHistory, TheOldestSnapshotGoesOnceTenSlotsAreFull) {
  TCalHistory history;
  for (int i = 1; i <= 14; ++i) {
    history.Push(DrawingWithPoints(i));
  }
  // Pushes 1 to 9 fill slots 1 to 9. Pushes 10 to 14 each shift once, dropping the start drawing
  // and pushes 1 to 4.
  EXPECT_EQ(history.HistoryNo, 9);
  EXPECT_EQ(history.HistoryMax, 9);
  // Slots 0..9 now hold the drawings of pushes 5..14.
  for (int slot = 9; slot >= 0; --slot) {
    EXPECT_EQ(history.CalHistory[slot]->Points.Count, slot + 5);
  }
  // Only the first ten slots rotate, so slots 10 to 14 keep the empty drawings the constructor
  // made.
  for (int slot = 10; slot < 15; ++slot) {
    EXPECT_EQ(history.CalHistory[slot]->Points.Count, 0);
  }
  int steps = 0;
  while (history.HistoryNo > 0) {
    history.StepBack();
    ++steps;
  }
  EXPECT_EQ(steps, 9);
  // At slot 0, StepBack returns the oldest snapshot kept, push 5.
  EXPECT_EQ(history.StepBack().Snapshot.Points.Count, 5);
}

TEST(CalHistory, StepsOverATransformTellHowPositionsMove) {
  TCalHistory history;
  history.Push(DrawingWithPoints(1));
  const DrawingTransform rotation{kRotate, 0, LPoint(), 30};
  history.Push(DrawingWithPoints(2), rotation);
  history.Push(DrawingWithPoints(3));

  // Slot 3 was pushed without a transform, so undoing it moves nothing.
  EXPECT_FALSE(history.StepBack().Moved);  // a snapshot of another kind
  const THistoryStep undone = history.StepBack();
  ASSERT_TRUE(undone.Moved);
  EXPECT_EQ(undone.Moved->Kind, kRotate);
  // Undoing slot 2 gives the inverse of its rotation: 30 becomes -30.
  EXPECT_EQ(undone.Moved->Angle, -30);
  EXPECT_FALSE(history.StepBack().Moved);  // not below slot 0
  EXPECT_FALSE(history.StepBack().Moved);

  // Redoing slot 1 moves nothing; redoing slot 2 gives the rotation itself.
  EXPECT_FALSE(history.StepForward().Moved);
  const THistoryStep redone = history.StepForward();
  ASSERT_TRUE(redone.Moved);
  EXPECT_EQ(redone.Moved->Angle, 30);
  EXPECT_FALSE(history.StepForward().Moved);
  EXPECT_FALSE(history.StepForward().Moved);  // not beyond HistoryMax
}

TEST(CalHistory, TransformsShiftWithTheirSnapshots) {
  TCalHistory history;
  for (int i = 1; i <= 12; ++i) {
    history.Push(DrawingWithPoints(i), DrawingTransform{kRotate, 0, LPoint(), double(i)});
  }
  for (int slot = 9; slot >= 1; --slot) {
    const THistoryStep step = history.StepBack();
    ASSERT_TRUE(step.Moved);
    // Twelve pushes shift twice, so slot k holds push k + 3, and undoing it gives the angle -(k +
    // 3).
    EXPECT_EQ(step.Moved->Angle, -(slot + 3)) << slot;  // slot 9 holds push 12
  }
}

TEST(CalHistory, SnapshotsShareNothingWithTheDrawing) {
  TCalHistory history;
  TCal cal = DrawingWithPoints(2);
  history.Push(cal);
  cal.Points.Data[0].x = 99;
  // Push copies the drawing, so the later change to cal does not reach slot 1.
  EXPECT_EQ(history.CalHistory[1]->Points.Data[0].x, 0);
}

// A snapshot read elsewhere stays as pushed while the history goes on: through the shifts of a
// full history and over a slot whose redo step a push discards.
TEST(CalHistory, APushedSnapshotNeverChanges) {
  TCalHistory history;
  const std::shared_ptr<const TCal> shifted = history.Push(DrawingWithPoints(1));
  for (int i = 2; i <= 11; ++i) {
    history.Push(DrawingWithPoints(i));
  }
  // Push 11 moved push 1's storage to slot 9. Because shifted still holds it, MakeWritable gave
  // that slot a new document rather than overwrite it.
  const std::shared_ptr<const TCal> discarded = history.Push(DrawingWithPoints(12));
  history.StepBack();
  // The undo left HistoryNo at 8, so this push lands in slot 9 over push 12. Push 12 is still held
  // outside, so its document too is replaced, not overwritten.
  history.Push(DrawingWithPoints(20));
  EXPECT_EQ(shifted->Points.Count, 1);
  EXPECT_EQ(discarded->Points.Count, 12);
  // Pushes 10, 11 and 12 each shifted once, so slot 0 holds push 3.
  EXPECT_EQ(history.CalHistory[0]->Points.Count, 3);
  EXPECT_EQ(history.CalHistory[9]->Points.Count, 20);
}

}  // namespace
