// The offset path of a pocket's path that the tab built: moved as that pocket with its walls moved,
// also where the path alone does not tell on which side its walls are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pass_checks.h"
#include "platform/number_text.h"
#include "plotting/generated_paths.h"
#include "pocket_corpus.h"
#include "pocket_fixture.h"

namespace {

constexpr double kCutter = 10;
constexpr double kHair = 1e-4;
constexpr double kMoved = 0.5;

// The ring the cutter's centre runs along in the slot of the width (Slot) with its walls moved out
// by kMoved: the distance beyond the finishing pass on every side, round its ends where they are
// half circles, square where they are square.
TrimLines MovedSlotRing(double width, bool rounded) {
  const double y = width / 2;
  const double half = kMoved + (width - kCutter) / 2;
  const double x0 = rounded ? 0 : kCutter / 2 - kMoved;
  const double x1 = rounded ? 40 : 40 - kCutter / 2 + kMoved;
  TrimLines ring;
  ring.Lines.Add(Straight(x0, y - half, x1, y - half));
  if (rounded) {
    ring.Lines.Add(ArcElement(x1, y - half, x1, y + half, x1, y, half, kCounterClockwiseArc));
  } else {
    ring.Lines.Add(Straight(x1, y - half, x1, y + half));
  }
  ring.Lines.Add(Straight(x1, y + half, x0, y + half));
  if (rounded) {
    ring.Lines.Add(ArcElement(x0, y + half, x0, y - half, x0, y, half, kCounterClockwiseArc));
  } else {
    ring.Lines.Add(Straight(x0, y + half, x0, y - half));
  }
  return ring;
}

}  // namespace

// A slot a hair narrower than the cutter has no pocket. One as wide as the cutter is cut by one
// pass along its middle and back, which alone does not tell on which side the walls are; the tab
// knows the pocket it built. Moved out, the cutter runs the distance beyond the pass all round,
// cutting both walls and both ends as the slot with its walls moved out is cut, and keeps clear of
// them (the guard takes it); moved in, the cutter fits nowhere. The same for a slot a hair wider,
// whose pass encloses an area. Every kind, both ways round, round and square ends.
TEST(PocketOffsetPath, ASlotAsWideAsTheCutterIsMovedAsTheSlotWithItsWallsMoved) {
  for (double width : {kCutter - kHair, kCutter, kCutter + kHair}) {
    for (bool rounded : {true, false}) {
      for (PocketKind kind : kEveryPocketKind) {
        for (int turn : {1, 0}) {
          const std::string context =
              FormatText("width %.4f%s kind %d turn %d", width, rounded ? " rounded" : " square",
                         static_cast<int>(kind), turn);
          PocketDrawing drawing;
          drawing.Slot(width, rounded);
          PocketRequest request = PocketDrawing::Request(kind);
          request.Values.Turn = turn;
          request.Values.Side = turn;
          request.FirstMove = PocketFirstMove::PlungeAtStart;
          request.LastMove = PocketLastMove::ReturnToStart;
          TPlot pocket;
          pocket.StarPoint = Pt(20, -10);
          PocketGuardNotes notes;
          const PocketRefusal built =
              BuildPocketPath(drawing.Pass, drawing.Loops, request, pocket, &notes);
          if (width < kCutter) {
            EXPECT_EQ(built, PocketRefusal::NoPass) << context;
            continue;
          }
          ASSERT_EQ(built, PocketRefusal::None) << context;
          for (double d : {kMoved, -kMoved}) {
            TPlot offset;
            offset.AddTrimLine(Straight(0, 0, 1, 1));
            MARRY<LPoint> tooNear;
            const PocketRefusal why =
                BuildPocketOffsetPath(pocket, drawing.Cal, notes.Built, offset, turn == 1, d, false,
                                      false, false, tooNear);
            if (d > 0) {
              EXPECT_EQ(why, PocketRefusal::NoPass) << context;
              EXPECT_EQ(offset.Path.Lines.Count, 1) << context;
              continue;
            }
            ASSERT_EQ(why, PocketRefusal::None) << context << ", marks " << tooNear.Count;
            const TrimLines feeds = FeedMoves(offset.Path);
            const ContourShapes cuts({&feeds});
            const TrimLines ring = MovedSlotRing(width, rounded);
            for (int i = 0; i < ring.Lines.Count; ++i) {
              for (const LPoint& p : ElementSamples(ring.Lines.Data[i], 20)) {
                EXPECT_LT(cuts.DistanceTo(p), 1e-6) << context << " at " << p.x << ", " << p.y;
              }
            }
          }
        }
      }
    }
  }
}
