// The guard of the pocket command and of the offset of a pocket's path: a path whose cuts come
// nearer to the walls or islands than the cutter radius (of the offset path, the radius with the
// walls moved by the distance) is refused and marked, the path left as it was.
#include "plotting/pocket_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "plotting/generated_paths.h"
#include "pocket_fixture.h"

namespace {

// Distance from (x, y) to the island of PlateWithIsland, less than 0 inside it.
double IslandDistance(double x, double y) {
  const double dx = std::max({32 - x, 0.0, x - 48});
  const double dy = std::max({17 - y, 0.0, y - 33});
  return dx > 0 || dy > 0 ? std::hypot(dx, dy) : -std::min({x - 32, 48 - x, y - 17, 33 - y});
}

// Distance from (x, y) to the walls of PlateWithIsland's plate, less than 0 outside it.
double WallDistance(double x, double y) {
  return std::min({x, 80 - x, y, 50 - y});
}

std::vector<std::string> Labels(const TPlot& plot) {
  std::vector<std::string> labels;
  for (int i = 0; i < plot.Path.Lines.Count; ++i) {
    labels.emplace_back(plot.Path.Lines.Data[i].Label);
  }
  return labels;
}

TRIMLINE Labelled(TRIMLINE e, const char* label) {
  CopyField(e.Label, label);
  return e;
}

}  // namespace

// A pocket planned round the plate alone, held against the plate with its island: its rings run
// through the island, so the guard refuses it, marks where its cuts come within the cutter radius
// of the island, and leaves the path as it was. Held against the plate alone it is built, and the
// pocket it was built as is kept with it.
TEST(PocketGuard, APocketThatCutsIntoAnIslandIsRefusedAndMarked) {
  PocketDrawing drawing;
  drawing.PlateWithIsland();
  IEdgeRoots plateOnly;
  plateOnly.Roots.Add(drawing.Loops.Roots.Data[0]);
  const PocketRequest request = PocketDrawing::Request(PocketKind::Island);
  PocketPlan plan;
  ASSERT_EQ(PlanPocket(drawing.Pass, plateOnly, PocketKind::Island, request.Values, plan),
            PocketRefusal::None);
  plan.Region.Islands.Add(PolygonLoop({{32, 17}, {48, 17}, {48, 33}, {32, 33}}));
  TPlot plot;
  plot.AddTrimLine(Labelled(Straight(0, 0, 1, 1), "kept"));
  PocketGuardNotes notes;
  ASSERT_EQ(BuildPlannedPocketPath(plan, request, plot, &notes), PocketRefusal::CutTooNear);
  EXPECT_EQ(Labels(plot), std::vector<std::string>{"kept"});
  ASSERT_GT(notes.TooNear.Count, 0);
  for (int i = 0; i < notes.TooNear.Count; ++i) {
    const LPoint& mark = notes.TooNear.Data[i];
    EXPECT_LT(IslandDistance(mark.x, mark.y), 5 - kClearanceAllowance)
        << "(" << mark.x << ", " << mark.y << ")";
  }
  EXPECT_EQ(notes.Built.Path.Count, 0);

  plan.Region.Islands.Clear();
  notes.TooNear.Clear();
  ASSERT_EQ(BuildPlannedPocketPath(plan, request, plot, &notes), PocketRefusal::None);
  EXPECT_EQ(Labels(plot).front(), "Start_To_Pocket");
  EXPECT_EQ(notes.TooNear.Count, 0);
  EXPECT_TRUE(IsPocketPath(notes.Built, plot.Path.Lines));
  EXPECT_EQ(notes.Built.Bounds.Radius, 5);
}

namespace {

// The plate with its island, the plate alone, and a plate whose corners are rounded by 1, less
// than the cutter radius: moved out by more than the difference, the rounded walls pass inside the
// sharp corner the rings moved out would have there.
void PlateAndIsland(PocketDrawing& drawing) {
  drawing.PlateWithIsland();
}
void PlateAlone(PocketDrawing& drawing) {
  drawing.PlateWithIsland();
  drawing.Loops.Roots.Count = 1;
}
void PlateRoundedBy1(PocketDrawing& drawing) {
  drawing.PlateWithRoundedCorners(1);
}

// A pocket of a plate built by the command with the ramp and the way back.
struct BuiltCase {
  const char* name;
  void (*draw)(PocketDrawing&);
  PocketKind kind;
  int turn, side;
};

const BuiltCase kBuiltCases[] = {
    {"island pocket, counter-clockwise", PlateAndIsland, PocketKind::Island, 1, 1},
    {"island pocket, clockwise", PlateAndIsland, PocketKind::Island, 0, 0},
    {"rings of the plate, clockwise", PlateAlone, PocketKind::Loop, 0, 0},
    {"outward pocket round the plate", PlateAlone, PocketKind::Contour, 1, 0},
    {"outward pocket round the plate, clockwise", PlateAlone, PocketKind::Contour, 0, 1},
    {"rings of the plate rounded by 1", PlateRoundedBy1, PocketKind::Loop, 1, 1},
    {"outward pocket round the plate rounded by 1", PlateRoundedBy1, PocketKind::Contour, 1, 0},
};

PocketRefusal Build(const BuiltCase& c, PocketDrawing& drawing, TPlot& plot,
                    PocketGuardNotes& notes) {
  c.draw(drawing);
  PocketRequest request = PocketDrawing::Request(c.kind);
  request.Values.Turn = c.turn;
  request.Values.Side = c.side;
  request.FirstMove = PocketFirstMove::RampAlongFirstCut;
  request.LastMove = PocketLastMove::ReturnToStart;
  plot.StarPoint = Pt(-10, -10);
  return BuildPocketPath(drawing.Pass, drawing.Loops, request, plot, &notes);
}

}  // namespace

// The offset of each pocket's path, to either side and by distances either way, keeps from the
// walls and islands exactly the clearance the guard holds it to: the radius plus the distance
// where the offset moves the walls and islands into the pocket; where it moves them out, the
// radius from the walls and islands moved out as lines and arcs, whose corners stay sharp (the
// plate's corners moved out by 7 lie 2 beyond both its walls; rounded by 1, the corners of the
// rings stay rounded). It is taken; held to a hundredth more it is refused.
TEST(PocketGuard, TheOffsetOfAPocketsPathKeepsTheClearanceOfThePocketMoved) {
  for (const BuiltCase& c : kBuiltCases) {
    PocketDrawing drawing;
    TPlot pocket;
    PocketGuardNotes notes;
    ASSERT_EQ(Build(c, drawing, pocket, notes), PocketRefusal::None) << c.name;
    ASSERT_TRUE(IsPocketPath(notes.Built, pocket.Path.Lines)) << c.name;
    for (bool left : {true, false}) {
      for (double d : {0.5, -0.5, 7.0}) {
        const std::string context =
            std::string(c.name) + (left ? " left " : " right ") + std::to_string(d);
        TPlot offset;
        MARRY<LPoint> tooNear;
        ASSERT_EQ(BuildPocketOffsetPath(pocket, drawing.Cal, notes.Built, offset, left, d, false,
                                        false, false, tooNear),
                  PocketRefusal::None)
            << context << ", marks " << tooNear.Count;
        ASSERT_GT(offset.Path.Lines.Count, 0) << context;
        const MovedBounds moved = MovedPocket(notes.Built, left, d);
        EXPECT_FALSE(CutsTooNear(moved.Region, moved.Clearance + 0.01, offset.Path).empty())
            << context;
      }
    }
  }
}

// The offset shifted along the axes by the distance comes nearer to the walls on one side than the
// pocket moved allows: refused, the offset path left as it was, the places marked. The path of a
// pocket the tab did not build (here, one changed since) is moved without the guard.
TEST(PocketGuard, AShiftedOffsetOfAPocketsPathIsRefusedAndMarked) {
  PocketDrawing drawing;
  TPlot pocket;
  PocketGuardNotes notes;
  ASSERT_EQ(Build(kBuiltCases[0], drawing, pocket, notes), PocketRefusal::None);
  TPlot offset;
  offset.AddTrimLine(Labelled(Straight(0, 0, 1, 1), "kept"));
  MARRY<LPoint> tooNear;
  EXPECT_EQ(BuildPocketOffsetPath(pocket, drawing.Cal, notes.Built, offset, true, 0.5, true, true,
                                  true, tooNear),
            PocketRefusal::CutTooNear);
  EXPECT_EQ(Labels(offset), std::vector<std::string>{"kept"});
  ASSERT_GT(tooNear.Count, 0);
  for (int i = 0; i < tooNear.Count; ++i) {
    const LPoint& mark = tooNear.Data[i];
    EXPECT_LT(std::min(WallDistance(mark.x, mark.y), IslandDistance(mark.x, mark.y)),
              5.5 - kClearanceAllowance)
        << "(" << mark.x << ", " << mark.y << ")";
  }

  pocket.Path.Lines.Data[pocket.Path.Lines.Count - 1].ZMove = kDepthNone;
  EXPECT_FALSE(IsPocketPath(notes.Built, pocket.Path.Lines));
  BuildOffsetPath(pocket, drawing.Cal, offset, true, 0.5, true, true, true);
  EXPECT_NE(Labels(offset), std::vector<std::string>{"kept"});
}

// The pocket the tab built is told by its path's elements, without a copy of the path kept beside
// it: a copy of the path, as the stock path is, is that pocket's, also where the copy snaps a
// coordinate a hair from 0; a path with an end moved by a hundredth, an arc run the other way, an
// element fewer or another depth action is not, and no path is the pocket's where none was built.
TEST(PocketGuard, APathIsThePocketsWhereItHoldsTheSameElements) {
  PocketDrawing drawing;
  TPlot pocket;
  PocketGuardNotes notes;
  ASSERT_EQ(Build(kBuiltCases[0], drawing, pocket, notes), PocketRefusal::None);
  TPlot stock;
  stock.Assign(pocket);
  EXPECT_TRUE(IsPocketPath(notes.Built, stock.Path.Lines));
  EXPECT_FALSE(IsPocketPath(GuardedPocket(), stock.Path.Lines));

  MARRY<TRIMLINE> nearZero = pocket.Path.Lines;
  nearZero.Data[0].Start.z = 3e-9;
  const MARRY<TRIMLINE> copied = nearZero;
  EXPECT_EQ(copied.Data[0].Start.z, 0);
  EXPECT_EQ(FingerprintOf(copied).Digest, FingerprintOf(nearZero).Digest);

  const int arc = static_cast<int>(
      std::find_if(pocket.Path.Lines.Data, pocket.Path.Lines.Data + pocket.Path.Lines.Count,
                   [](const TRIMLINE& e) { return e.G == kCounterClockwiseArc; }) -
      pocket.Path.Lines.Data);
  ASSERT_LT(arc, pocket.Path.Lines.Count);
  const int middle = pocket.Path.Lines.Count / 2;
  const std::function<void(MARRY<TRIMLINE>&)> changes[] = {
      [&](MARRY<TRIMLINE>& b) { b.Data[middle].End.x += 0.01; },
      [&](MARRY<TRIMLINE>& b) { b.Data[arc].G = kClockwiseArc; },
      [](MARRY<TRIMLINE>& b) { b.Delete(b.Count - 1); },
      [&](MARRY<TRIMLINE>& b) { b.Data[middle].ZMove = kDepthPlunge; },
  };
  for (const auto& change : changes) {
    MARRY<TRIMLINE> changed = pocket.Path.Lines;
    change(changed);
    EXPECT_FALSE(IsPocketPath(notes.Built, changed));
  }
}
