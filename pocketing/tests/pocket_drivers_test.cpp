#include "pocketing/pocket_drivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "contours/loop_measures.h"
#include "loop_fixtures.h"
#include "pass_checks.h"
#include "path/plot_program.h"
#include "pocket_corpus.h"
#include "pocketing/zigzag_rough.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"
#include "uncut_area.h"

namespace {

const CorpusShape kRectangle = {
    "rectangle", {{0, 0, 100, 0}, {100, 0, 100, 60}, {100, 60, 0, 60}, {0, 60, 0, 0}}};

CorpusShape Square(const std::string& name, double x, double y, double size) {
  return {name,
          {{x, y, x + size, y},
           {x + size, y, x + size, y + size},
           {x + size, y + size, x, y + size},
           {x, y + size, x, y}}};
}

std::vector<std::string> Labels(const TrimLines& path) {
  std::vector<std::string> labels;
  for (int i = 0; i < path.Lines.Count; ++i) {
    labels.push_back(LabelOf(path.Lines.Data[i]));
  }
  return labels;
}

// A toolpath holding one element, to see whether a driver left it alone.
void Prefill(TPlot& plot) {
  plot.Path.Lines.Clear();
  TRIMLINE old = Straight(1, 2, 3, 4);
  CopyField(old.Label, "old");
  plot.Path.Lines.Add(old);
}

bool Untouched(const TPlot& plot) {
  return plot.Path.Lines.Count == 1 && LabelOf(plot.Path.Lines.Data[0]) == "old";
}

// Whether two paths hold the same elements: G codes, ends and labels.
bool SamePath(const TrimLines& a, const TrimLines& b) {
  if (a.Lines.Count != b.Lines.Count) {
    return false;
  }
  for (int i = 0; i < a.Lines.Count; ++i) {
    const TRIMLINE& p = a.Lines.Data[i];
    const TRIMLINE& q = b.Lines.Data[i];
    if (p.G != q.G || LabelOf(p) != LabelOf(q) || p.Start.x != q.Start.x ||
        p.Start.y != q.Start.y || p.End.x != q.End.x || p.End.y != q.End.y) {
      return false;
    }
  }
  return true;
}

IEdgeRoots Loops(std::initializer_list<IEdgeRoot> roots) {
  IEdgeRoots loops;
  for (const IEdgeRoot& root : roots) {
    loops.Roots.Add(root);
  }
  return loops;
}

class PocketDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pass.Cal = &Cal;
    Plot.StarPoint = LPoint(-20, -20, 5);
    Prefill(Plot);
  }

  // The pocket of kind planned from loops and written into plot: None, or why it was refused.
  PocketRefusal Pocket(PocketKind kind, const IEdgeRoots& loops, const PocketValues& v,
                       TPlot& plot) {
    PocketPlan plan;
    const PocketRefusal why = PlanPocket(Pass, loops, kind, v, plan);
    return why != PocketRefusal::None ? why : WritePocket(plan, v, plot);
  }

  TCal Cal;
  TPocketPass Pass;
  TPlot Plot;
};

// The dialog's cutter: 10 wide, allowance 0.2, step 4, GainR 0.5, scanning bottom up.
constexpr PocketValues kCutter = {
    .Diameter = 10, .Allowance = 0.2, .Step = 4, .GainR = 0.5, .PathDirection = 0};

// Two squares joined by a neck 6 wide, narrower than the cutter of 10.
const CorpusShape kDumbbell = Dumbbell("dumbbell", 6);

// The rapid move that lifts the cutter from one part of a pocket to the next.
bool IsLift(const TRIMLINE& e) {
  const std::string label = LabelOf(e);
  return e.G == kRapidMotion && label.rfind("pass", 0) == 0 && label.size() > 8 &&
         label.compare(label.size() - 4, 4, "lift") == 0;
}

// The samples SamplesInside takes of a path.
int SampleCount(const TrimLines& path) {
  int count = 0;
  for (int i = 0; i < path.Lines.Count; ++i) {
    count += static_cast<int>(ElementSamples(path.Lines.Data[i], 15).size());
  }
  return count;
}

// The lines of a text file without their line ends.
std::vector<std::string> FileLines(const std::string& path) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : ReadBytes(path)) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  return lines;
}

}  // namespace

TEST_F(PocketDriverTest, ContourPocketOfARectangle) {
  const IEdgeRoots root = Loops({AddContour(Cal, kRectangle, 0, true)});
  Pass.Crossings.Records.Add(IEdgeIndexPoint{});
  ASSERT_EQ(Pocket(PocketKind::Contour, root, {.Diameter = 10, .Allowance = 0.2}, Plot),
            PocketRefusal::None);
  EXPECT_EQ(Labels(Plot.Path),
            (std::vector<std::string>{"Start_To_Pocket", "last0", "last1", "last2", "last3",
                                      "pass0link", "fine0", "fine1", "fine2", "fine3"}));
  EXPECT_EQ(Pass.Crossings.Records.Count, 0);
  const TRIMLINE& entry = Plot.Path.Lines.Data[0];
  EXPECT_EQ(entry.G, kRapidMotion);
  EXPECT_DOUBLE_EQ(entry.Start.z, 5);
  EXPECT_DOUBLE_EQ(entry.End.x, 5.2);
  EXPECT_DOUBLE_EQ(entry.End.y, 5.2);
  EXPECT_DOUBLE_EQ(Plot.Path.Lines.Data[6].Start.x, 5);
  // The corners of the "last" pass are rounded, those of "fine" are not.
  ASSERT_EQ(
      Pocket(PocketKind::Contour, root, {.Diameter = 10, .Allowance = 0.2, .GainR = 0.5}, Plot),
      PocketRefusal::None);
  EXPECT_EQ(Plot.Path.Lines.Count, 13);
  EXPECT_EQ(LabelOf(Plot.Path.Lines.Data[2]), "last0_add_GainR");
  EXPECT_EQ(LabelOf(Plot.Path.Lines.Data[12]), "fine3");
}

TEST_F(PocketDriverTest, ContoursAreMadeToRunTheChosenWay) {
  for (bool forward : {true, false}) {
    for (int turn : {1, 0}) {
      const IEdgeRoot root = AddContour(Cal, kRectangle, 1, forward);
      PocketPlan plan;
      const PocketValues values = CutterValues(turn, turn);
      ASSERT_EQ(PlanContourPocket(Pass, root, PocketKind::Contour, values, plan),
                PocketRefusal::None);
      ASSERT_EQ(plan.Passes.Count, 2);
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(LoopDirection(plan.Passes.Data[i]), turn == 1 ? 0 : 1);
        EXPECT_NEAR(std::fabs(LoopSignedArea(plan.Passes.Data[i])), i == 0 ? 90 * 50 : 89.6 * 49.6,
                    1e-6);
      }
    }
  }
}

// Each pocket either is written or names why it was refused and leaves the path alone. A roughing
// step must be above 0 and below the cutter diameter, or ridges would stand between the rings or
// scan lines.
TEST_F(PocketDriverTest, ARefusedPocketNamesItsReasonAndLeavesThePathAlone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const IEdgeRoot root = AddContour(Cal, kRectangle, 0, true);
  IEdgeRoot open = root;
  open.Closed = 0;
  const IEdgeRoot island = AddContour(Cal, Square("island", 40, 20, 20), 0, false);
  // An island that leaves less than a cutter of 10 round it.
  const CorpusShape wideShape = {"wide",
                                 {{4, 4, 96, 4}, {96, 4, 96, 56}, {96, 56, 4, 56}, {4, 56, 4, 4}}};
  const IEdgeRoot wide = AddContour(Cal, wideShape, 0, false);
  const IEdgeRoot outside = AddContour(Cal, Square("outside", 120, 10, 20), 0, false);
  const IEdgeRoot across = AddContour(Cal, Square("across", 90, 20, 20), 0, false);
  const IEdgeRoot touching = AddContour(Cal, Square("touching", 100, 0, 20), 0, false);
  // A segment drawn twice closes a contour that encloses nothing.
  const IEdgeRoot slit = AddContour(Cal, {"slit", {{20, 30, 80, 30}, {80, 30, 20, 30}}}, 0, true);
  const IEdgeRoots one = Loops({root});
  struct Case {
    const char* name;
    PocketKind kind;
    IEdgeRoots loops;
    PocketValues values;
    PocketRefusal why;
    bool drawing = true;
  } cases[] = {
      {"a loop pocket", PocketKind::Loop, one, kCutter, PocketRefusal::None},
      {"a step just below the diameter",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 9.99, .GainR = 0.5, .PathDirection = 0},
       PocketRefusal::None},
      {"a contour pocket does not use the step",
       PocketKind::Contour,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 30, .GainR = 0.5},
       PocketRefusal::None},
      {"nor a step that is no number",
       PocketKind::Contour,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = nan, .GainR = 0.5},
       PocketRefusal::None},
      {"the island pocket's rings do not use the turn",
       PocketKind::Island,
       Loops({root, island}),
       {.Diameter = 10, .Allowance = 0.2, .Step = 4, .Side = 0, .GainR = 0.5},
       PocketRefusal::None},
      {"a clockwise zigzag with offsets to the right",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10,
        .Allowance = 0.2,
        .Step = 4,
        .Turn = 0,
        .Side = 0,
        .GainR = 0.5,
        .PathDirection = 0},
       PocketRefusal::None},
      {"an open loop", PocketKind::Contour, Loops({open}), kCutter, PocketRefusal::OpenLoop},
      {"no loop", PocketKind::Island, IEdgeRoots{}, kCutter, PocketRefusal::OpenLoop},
      {"no drawing", PocketKind::Contour, one, kCutter, PocketRefusal::OpenLoop, false},
      {"an open island", PocketKind::Island, Loops({root, open}), kCutter, PocketRefusal::OpenLoop},
      {"no diameter",
       PocketKind::Contour,
       one,
       {.Diameter = nan, .Allowance = 0.2, .GainR = 0.5},
       PocketRefusal::UnusableValue},
      {"a negative allowance",
       PocketKind::Loop,
       one,
       {.Diameter = 10, .Allowance = -0.2, .Step = 4, .GainR = 0.5},
       PocketRefusal::UnusableValue},
      {"no corner radius",
       PocketKind::Loop,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 4, .GainR = nan},
       PocketRefusal::UnusableValue},
      {"a step of the diameter",
       PocketKind::Loop,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 10, .GainR = 0.5},
       PocketRefusal::UnclearedStep},
      {"a zigzag step above it",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 12, .GainR = 0.5, .PathDirection = 0},
       PocketRefusal::UnclearedStep},
      {"a step of 0",
       PocketKind::Loop,
       one,
       {.Diameter = 10, .Allowance = 0.2, .GainR = 0.5},
       PocketRefusal::UnclearedStep},
      {"a negative step",
       PocketKind::Loop,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = -4, .GainR = 0.5},
       PocketRefusal::UnclearedStep},
      {"a step that is no number",
       PocketKind::Loop,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = nan, .GainR = 0.5},
       PocketRefusal::UnclearedStep},
      {"a zigzag step that is no number",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = nan, .GainR = 0.5, .PathDirection = 0},
       PocketRefusal::UnclearedStep},
      {"no scan direction",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 4, .GainR = 0.5},
       PocketRefusal::NoPathDirection},
      {"a scan direction past the last",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 4, .GainR = 0.5, .PathDirection = 6},
       PocketRefusal::NoPathDirection},
      {"a cutter wider than the pocket",
       PocketKind::Contour,
       one,
       {.Diameter = 70, .Allowance = 0.2, .GainR = 0.5},
       PocketRefusal::NoPass},
      {"a cutter wider than the pocket, roughing",
       PocketKind::Loop,
       one,
       {.Diameter = 70, .Allowance = 0.2, .Step = 4, .GainR = 0.5},
       PocketRefusal::NoPass},
      {"a cutter wider than the room round the island", PocketKind::Island, Loops({root, wide}),
       kCutter, PocketRefusal::NoPass},
      {"a contour without area", PocketKind::Contour, Loops({slit}), kCutter,
       PocketRefusal::NoPass},
      {"a contour without area, roughing", PocketKind::Loop, Loops({slit}), kCutter,
       PocketRefusal::NoPass},
      {"a contour without area, zigzag", PocketKind::Zigzag, Loops({slit}), kCutter,
       PocketRefusal::NoPass},
      // Its offset has no side to grow to that the pocket could go round.
      {"an island without area", PocketKind::Island, Loops({root, slit}), kCutter,
       PocketRefusal::IslandsUnbuilt},
      {"zigzag lines beyond the element limit",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10,
        .Allowance = 0.2,
        .Step = 1e-4,
        .MaximumCount = std::numeric_limits<int>::max(),
        .GainR = 0.5,
        .PathDirection = 0},
       PocketRefusal::TooLarge},
      // Offsets to the right of a counter-clockwise contour (or to the left of a clockwise one)
      // go out: the inside of the last loop holds the part.
      {"a zigzag with offsets going out",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 4, .Side = 0, .GainR = 0.5, .PathDirection = 0},
       PocketRefusal::OffsetsOutOfPocket},
      {"a clockwise zigzag with offsets to the left",
       PocketKind::Zigzag,
       one,
       {.Diameter = 10, .Allowance = 0.2, .Step = 4, .Turn = 0, .GainR = 0.5, .PathDirection = 0},
       PocketRefusal::OffsetsOutOfPocket},
      {"a zigzag round islands with offsets going out",
       PocketKind::Zigzag,
       Loops({root, island}),
       {.Diameter = 10, .Allowance = 0.2, .Step = 4, .Side = 0, .GainR = 0.5, .PathDirection = 0},
       PocketRefusal::OffsetsOutOfPocket},
      {"an island outside", PocketKind::Island, Loops({root, outside}), kCutter,
       PocketRefusal::NotOuterAndIslands},
      {"an island across the wall", PocketKind::Island, Loops({root, across}), kCutter,
       PocketRefusal::None},
      {"an island beside it, touching", PocketKind::Island, Loops({root, touching}), kCutter,
       PocketRefusal::NotOuterAndIslands},
  };
  TPocketPass noDrawing;
  for (const Case& c : cases) {
    Prefill(Plot);
    TPocketPass& pass = c.drawing ? Pass : noDrawing;
    PocketPlan plan;
    PocketRefusal why = PlanPocket(pass, c.loops, c.kind, c.values, plan);
    if (why == PocketRefusal::None) {
      why = WritePocket(plan, c.values, Plot);
    }
    EXPECT_EQ(why, c.why) << c.name;
    EXPECT_EQ(Untouched(Plot), c.why != PocketRefusal::None) << c.name;
  }
}

// The drivers of the dialog hand their numbers on in order: each writes the path that the
// planners and the writer make of the same values, or gives -1 and leaves the path alone.
TEST_F(PocketDriverTest, TheDriversForwardTheirNumbers) {
  const IEdgeRoot root = AddContour(Cal, kRectangle, 0, true);
  const IEdgeRoots one = Loops({root});
  const IEdgeRoots holed = Loops({root, AddContour(Cal, Square("island", 40, 20, 20), 0, false)});
  // Every value differs from its default and from its neighbours.
  const PocketValues clockwise = {.Diameter = 8,
                                  .Allowance = 0.3,
                                  .Step = 3,
                                  .Turn = 0,
                                  .Side = 0,
                                  .MaximumCount = 7,
                                  .GainR = 0.4,
                                  .PathDirection = 2};
  PocketValues outward = clockwise;
  outward.Side = 1;
  struct Case {
    const char* name;
    PocketKind kind;
    const IEdgeRoots* loops;
    PocketValues values;
    std::function<int(TPlot&)> driver;
  } cases[] = {
      {"contour", PocketKind::Contour, &one, outward,
       [&](TPlot& plot) {
         return MakeContourPocket(Pass, root, plot, 8, 0.3, 3, 0, 1, 7, 0.4, 2);
       }},
      {"zigzag", PocketKind::Zigzag, &one, clockwise,
       [&](TPlot& plot) { return MakeZigzagPocket(Pass, root, plot, 8, 0.3, 3, 0, 0, 7, 0.4, 2); }},
      {"loop", PocketKind::Loop, &one, outward,
       [&](TPlot& plot) { return MakeLoopPocket(Pass, root, plot, 8, 0.3, 3, 0, 1, 7, 0.4); }},
      {"island", PocketKind::Island, &holed, clockwise,
       [&](TPlot& plot) { return MakeIslandPocket(Pass, holed, plot, 8, 0.3, 3, 0, 0, 7, 0.4); }},
  };
  for (const Case& c : cases) {
    TPlot planned;
    ASSERT_EQ(Pocket(c.kind, *c.loops, c.values, planned), PocketRefusal::None) << c.name;
    TPlot driven;
    ASSERT_EQ(c.driver(driven), 1) << c.name;
    EXPECT_TRUE(SamePath(driven.Path, planned.Path)) << c.name;
  }
  EXPECT_EQ(MakeZigzagPocket(Pass, root, Plot, 10, 0.2, 4, 1, 1, 60, 0.5, -1), -1);
  EXPECT_EQ(MakeLoopPocket(Pass, root, Plot, 10, 0.2, 0, 1, 1, 60, 0.5), -1);
  EXPECT_EQ(MakeContourPocket(Pass, root, Plot, 70, 0.2, 0, 1, 1, 60, 0.5, -1), -1);
  EXPECT_EQ(MakeIslandPocket(Pass, IEdgeRoots{}, Plot, 10, 0.2, 4, 1, 1, 60, 0.5), -1);
  EXPECT_TRUE(Untouched(Plot));
}

TEST_F(PocketDriverTest, PartsTheCutterCannotTravelBetweenAreCutOneAfterTheOther) {
  const IEdgeRoots root = Loops({AddContour(Cal, kDumbbell, 0, true)});
  ASSERT_EQ(Pocket(PocketKind::Loop, root, kCutter, Plot), PocketRefusal::None);
  const TrimLines& path = Plot.Path;
  EXPECT_EQ(ChainGap(path, false), "");
  std::vector<int> lifts;
  for (int i = 0; i < path.Lines.Count; ++i) {
    if (IsLift(path.Lines.Data[i])) {
      lifts.push_back(i);
    }
  }
  ASSERT_EQ(lifts.size(), 1u);
  const int lift = lifts[0];
  // Down after the entry, up and down around the lift, up at the end.
  for (int i = 0; i < path.Lines.Count; ++i) {
    const bool marked = i == 0 || i == lift - 1 || i == lift || i == path.Lines.Count - 1;
    EXPECT_EQ(path.Lines.Data[i].ZMove, marked ? kDepthToggle : kDepthNone) << i;
  }
  // Every cut before the lift in one square, every cut after it in the other.
  auto squareOf = [](const LPoint& p) { return p.x < 50 ? 0 : 1; };
  const int first = squareOf(path.Lines.Data[1].Start);
  for (int i = 1; i < path.Lines.Count; ++i) {
    if (i != lift) {
      const int square = i < lift ? first : 1 - first;
      EXPECT_EQ(squareOf(path.Lines.Data[i].Start), square) << i;
      EXPECT_EQ(squareOf(path.Lines.Data[i].End), square) << i;
    }
  }
  const TrimLines walls = ShapeLoop(kDumbbell);
  const TrimLines feeds = FeedMoves(path);
  EXPECT_GE(LeastDistance(feeds, ContourShapes({&walls})), 5 - 1e-6);
  EXPECT_LE(ReachableArea({&walls, {}}, 5, 0.05).UncutBy(feeds).Area, 1e-4);
  // A cutter that passes the neck cuts the pocket in one: down after the entry, up at the end.
  ASSERT_EQ(Pocket(PocketKind::Loop, root,
                   {.Diameter = 5, .Allowance = 0.2, .Step = 2, .GainR = 0.5}, Plot),
            PocketRefusal::None);
  const int last = Plot.Path.Lines.Count - 1;
  for (int i = 0; i <= last; ++i) {
    EXPECT_FALSE(IsLift(Plot.Path.Lines.Data[i]));
    EXPECT_EQ(Plot.Path.Lines.Data[i].ZMove, i == 0 || i == last ? kDepthToggle : kDepthNone);
  }
}

TEST_F(PocketDriverTest, ThePocketInPartsLiftsTheCutterInItsProgram) {
  const IEdgeRoots root = Loops({AddContour(Cal, kDumbbell, 3, false)});
  PocketValues values = kCutter;
  values.PathDirection = 2;
  ASSERT_EQ(Pocket(PocketKind::Zigzag, root, values, Plot), PocketRefusal::None);
  TempFolder folder;
  PostData post;
  post.PatEnable = true;
  post.UseMacro = false;
  post.Sub = false;
  post.file = folder.File("pocket.nc");
  Plot.Post = &post;
  Plot.Mode = PlotModeTrim;
  TTOOLAT& tool = Plot.Drilling.Steps.Data[0];
  tool.R = 1;
  tool.Q = 2;
  tool.Z = -3;
  ASSERT_TRUE(WritePlotProgram(Plot, true));
  const std::vector<std::string> lines = FileLines(post.file);
  // Three depth passes, each entered from above, lifted between the squares and left above:
  // after the entry and after each lift the approach to the R height and the feed down, before
  // each lift and at the end of each pass the retract.
  int passes = 0;
  int lifts = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("N", 0) == 0) {
      ++passes;
      ASSERT_LT(i + 3, lines.size());
      EXPECT_EQ(lines[i + 2], "G0Z1.0") << lines[i + 1];
      EXPECT_EQ(lines[i + 3].rfind("G1Z", 0), 0u) << lines[i + 3];
      if (i > 0) {
        EXPECT_EQ(lines[i - 1], "G0Z10.0");
      }
    }
    if (lines[i].rfind("G0X", 0) == 0) {
      ++lifts;
      ASSERT_LT(i + 2, lines.size());
      EXPECT_EQ(lines[i - 1], "G0Z10.0");
      EXPECT_EQ(lines[i + 1], "G0Z1.0");
      EXPECT_EQ(lines[i + 2].rfind("G1Z", 0), 0u) << lines[i + 2];
    }
  }
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(lifts, 3);
  EXPECT_EQ(lines.back(), "G0Z10.0");
}

TEST_F(PocketDriverTest, IslandPocketWithOneLoopIsTheLoopPocket) {
  const IEdgeRoots roots = Loops({AddContour(Cal, kRectangle, 2, false)});
  PocketValues values = kCutter;
  values.PathDirection = -1;
  TPlot loopPlot;
  ASSERT_EQ(Pocket(PocketKind::Loop, roots, values, loopPlot), PocketRefusal::None);
  ASSERT_EQ(Pocket(PocketKind::Island, roots, values, Plot), PocketRefusal::None);
  EXPECT_EQ(Labels(Plot.Path), Labels(loopPlot.Path));
}

// The island pocket does not use the turn: every row of directions builds the pocket, the outer
// contour run so that the offsets to the chosen side go into the pocket.
TEST_F(PocketDriverTest, IslandPocketOffsetsIntoThePocketForEveryDirection) {
  const CorpusShape islandShape = Square("island", 40, 20, 20);
  IEdgeRoots roots;
  roots.Roots.Add(AddContour(Cal, islandShape, 0, false));
  roots.Roots.Add(AddContour(Cal, kRectangle, 0, true));
  const TrimLines outerLoop = ShapeLoop(kRectangle);
  const TrimLines islandLoop = ShapeLoop(islandShape);
  const ContourShapes walls({&outerLoop, &islandLoop});
  for (int turn : {1, 0}) {
    for (int side : {1, 0}) {
      const std::string context = "turn " + std::to_string(turn) + ", side " + std::to_string(side);
      PocketPlan plan;
      const PocketValues values = CutterValues(turn, side);
      ASSERT_EQ(PlanIslandPocket(Pass, roots, values, plan), PocketRefusal::None) << context;
      // Fine: the outer loop and the island's; last: the same; then the roughing.
      ASSERT_GT(plan.Passes.Count, 4) << context;
      EXPECT_EQ(plan.FinishCount, 2) << context;
      EXPECT_EQ(LoopDirection(plan.Passes.Data[0]), side == 1 ? 0 : 1) << context;
      EXPECT_EQ(LoopDirection(plan.Passes.Data[1]), side == 1 ? 1 : 0) << context;
      // The island's finishing pass rolls round its corners.
      EXPECT_NEAR(TrimLinesLength(plan.Passes.Data[1]), 80 + 10 * 3.141592653589793, 1e-9)
          << context;
      EXPECT_EQ(plan.Area.Outer.Count, 1) << context;
      EXPECT_EQ(plan.Area.Holes.Count, 1) << context;
      // Every pass runs inside the pocket at the cutter radius from its walls at least.
      for (int i = 0; i < plan.Passes.Count; ++i) {
        const TrimLines& p = plan.Passes.Data[i];
        EXPECT_EQ(SamplesInside(p, outerLoop), SampleCount(p)) << context << ", pass " << i;
        EXPECT_EQ(SamplesInside(p, islandLoop), 0) << context << ", pass " << i;
        EXPECT_GE(LeastDistance(p, walls), 5 - 1e-6) << context << ", pass " << i;
      }
      TPlot plot;
      ASSERT_EQ(WritePocket(plan, values, plot), PocketRefusal::None) << context;
    }
  }
}

TEST_F(PocketDriverTest, IslandNearTheWallMergesTheFinishingPasses) {
  IEdgeRoots roots;
  roots.Roots.Add(AddContour(Cal, kRectangle, 0, true));
  roots.Roots.Add(AddContour(Cal, Square("island", 40, 6, 20), 0, false));
  PocketPlan plan;
  const PocketValues values = CutterValues();
  ASSERT_EQ(PlanIslandPocket(Pass, roots, values, plan), PocketRefusal::None);
  // The island's finishing pass would cross the outer one: the two become one loop around the
  // pocket that goes round the island.
  EXPECT_EQ(plan.FinishCount, 1);
  EXPECT_GT(Pass.Crossings.Records.Count, 0);
  const TrimLines island = ShapeLoop(Square("island", 40, 6, 20));
  const ContourShapes islandShape({&island});
  EXPECT_GE(LeastDistance(plan.Passes.Data[0], islandShape), 5 - 1e-6);
}

namespace {

// The crossing points the pocket shows, as x and y.
std::vector<std::pair<double, double>> CrossingMarks(const TPocketPass& pass) {
  std::vector<std::pair<double, double>> marks;
  for (int i = 0; i < pass.Crossings.Records.Count; ++i) {
    const LPoint& p = pass.Crossings.Records.Data[i].Point;
    marks.emplace_back(p.x, p.y);
  }
  return marks;
}

}  // namespace

// The pocket of an island that reaches across the wall is the outer contour less the island: its
// finishing pass runs round that area at the cutter radius, and the points where the island
// crosses the wall are shown with it.
TEST_F(PocketDriverTest, AnIslandAcrossTheWallLeavesThePocketLessTheIsland) {
  const IEdgeRoots loops = Loops({AddContour(Cal, kRectangle, 0, true),
                                  AddContour(Cal, Square("across", 90, 20, 20), 0, false)});
  for (PocketKind kind : {PocketKind::Contour, PocketKind::Zigzag, PocketKind::Island}) {
    SCOPED_TRACE(static_cast<int>(kind));
    PocketPlan plan;
    ASSERT_EQ(PlanPocket(Pass, loops, kind, kCutter, plan), PocketRefusal::None);
    ASSERT_EQ(plan.FinishCount, 1);
    // The rectangle 5 in, less the island grown by 5 with its two corners inside rounded.
    const double corner = 25 - 25 * 3.141592653589793 / 4;
    EXPECT_NEAR(std::fabs(LoopSignedArea(plan.Passes.Data[0])), 90 * 50 - (10 * 30 - 2 * corner),
                1e-6);
    const std::vector<std::pair<double, double>> marks = CrossingMarks(Pass);
    for (const auto& wall : {std::pair<double, double>{100, 20}, {100, 40}}) {
      EXPECT_NE(std::find(marks.begin(), marks.end(), wall), marks.end())
          << wall.first << ", " << wall.second;
    }
  }
}

// Two islands across opposite walls: the points where each crosses the wall are all shown.
TEST_F(PocketDriverTest, TheCrossingsOfEveryIslandAcrossTheWallAreShown) {
  const IEdgeRoots loops = Loops({AddContour(Cal, kRectangle, 0, true),
                                  AddContour(Cal, Square("right", 90, 20, 20), 0, false),
                                  AddContour(Cal, Square("left", -10, 20, 20), 0, false)});
  PocketPlan plan;
  ASSERT_EQ(PlanPocket(Pass, loops, PocketKind::Contour, kCutter, plan), PocketRefusal::None);
  const std::vector<std::pair<double, double>> marks = CrossingMarks(Pass);
  for (const auto& wall : {std::pair<double, double>{100, 20}, {100, 40}, {0, 20}, {0, 40}}) {
    EXPECT_NE(std::find(marks.begin(), marks.end(), wall), marks.end())
        << wall.first << ", " << wall.second;
  }
}

// Where the cutter fits exactly, along a corridor as wide as it or between an island and the wall
// a cutter's width apart, every kind of pocket runs there and cuts what lies on either side; the
// parts of the pocket it cannot travel between are cut one after the other.
TEST_F(PocketDriverTest, TheCutterRunsWhereItFitsExactly) {
  const struct {
    const char* name;
    CorpusShape outer;
    std::vector<CorpusShape> islands;
    double diameter;
    std::vector<LPoint> reached;
  } cases[] = {
      {"l corridor as wide as the cutter",
       {"l",
        {{0, 0, 80, 0},
         {80, 0, 80, 16},
         {80, 16, 16, 16},
         {16, 16, 16, 80},
         {16, 80, 0, 80},
         {0, 80, 0, 0}}},
       {},
       16,
       {Pt(40, 0.5), Pt(40, 15.5), Pt(0.5, 40), Pt(15.5, 40)}},
      {"island a cutter's width from the wall",
       kRectangle,
       {Square("island", 40, 10, 20)},
       10,
       {Pt(50, 0.5), Pt(50, 9.5)}},
  };
  for (const auto& c : cases) {
    for (PocketKind kind : kEveryPocketKind) {
      const std::string context =
          std::string(c.name) + ", kind " + std::to_string(static_cast<int>(kind));
      TCal cal;
      TPocketPass pass;
      pass.Cal = &cal;
      IEdgeRoots loops = Loops({AddContour(cal, c.outer, 0, true)});
      for (const CorpusShape& island : c.islands) {
        loops.Roots.Add(AddContour(cal, island, 0, false));
      }
      const PocketValues v = {.Diameter = c.diameter,
                              .Allowance = 0.2,
                              .Step = c.diameter / 2,
                              .GainR = 0.5,
                              .PathDirection = 0};
      PocketPlan plan;
      ASSERT_EQ(PlanPocket(pass, loops, kind, v, plan), PocketRefusal::None) << context;
      TPlot plot;
      ASSERT_EQ(WritePocket(plan, v, plot), PocketRefusal::None) << context;
      const TrimLines feeds = FeedMoves(plot.Path);
      const ContourShapes swept({&feeds});
      for (const LPoint& p : c.reached) {
        EXPECT_LT(swept.DistanceTo(p), c.diameter / 2) << context << " at " << p.x << ", " << p.y;
      }
    }
  }
}

// The plan says when the maximum count ended the rings before the pocket was cleared.
TEST_F(PocketDriverTest, AnUnclearedPocketIsReported) {
  IEdgeRoots plain;
  plain.Roots.Add(AddContour(Cal, kRectangle, 0, true));
  IEdgeRoots holed = plain;
  holed.Roots.Add(AddContour(Cal, Square("island", 40, 20, 20), 0, false));
  struct Case {
    const IEdgeRoots* loops;
    int count;
    bool uncleared;
  } cases[] = {{&plain, 2, true}, {&plain, 60, false}, {&holed, 1, true}, {&holed, 60, false}};
  for (const Case& c : cases) {
    PocketValues v = CutterValues();
    v.MaximumCount = c.count;
    PocketPlan plan;
    ASSERT_EQ(PlanIslandPocket(Pass, *c.loops, v, plan), PocketRefusal::None);
    EXPECT_EQ(plan.Uncleared, c.uncleared) << c.loops->Roots.Count << " loops, " << c.count;
    // A contour pocket makes no rings to stop.
    PocketPlan contour;
    v.MaximumCount = 0;
    ASSERT_EQ(PlanContourPocket(Pass, c.loops->Roots.Data[0], PocketKind::Contour, v, contour),
              PocketRefusal::None);
    EXPECT_FALSE(contour.Uncleared);
  }
}

// The zigzag with islands: its scan lines stop at each island's offset, so no pass (and no feed
// move of the linked path, where the links can be made) comes nearer a wall or an island than the
// cutter radius, and the pocket is cleared.
TEST(ZigzagIslandPocket, KeepsClearOfTheIslandsAndClearsThePocket) {
  for (const IslandCorpusCase& c : ZigzagIslandCorpus()) {
    const TrimLines outer = ShapeLoop(c.Outer);
    std::vector<TrimLines> islands;
    for (const CorpusShape& island : c.Islands) {
      islands.push_back(ShapeLoop(island));
    }
    std::vector<const TrimLines*> walls = {&outer};
    CutterRegion region{&outer, {}};
    for (const TrimLines& island : islands) {
      walls.push_back(&island);
      region.Islands.push_back(&island);
    }
    const ContourShapes shapes(walls);
    const ReachableArea reach(region, CutterValues().Diameter / 2, kRowPitch);
    int corners = 0;
    for (const TrimLines* wall : walls) {
      corners += wall->Lines.Count;
    }
    const int n = static_cast<int>(c.Outer.Elements.size());
    for (int start = 0; start < n; ++start) {
      for (bool forward : {true, false}) {
        const int turn = forward ? 1 : 0;
        const int direction = (start + 3 * turn) % kZigzagDirections;
        SCOPED_TRACE(c.Name + " start " + std::to_string(start) + " forward " +
                     std::to_string(forward) + " direction " + std::to_string(direction));
        TCal cal;
        TPocketPass pass;
        pass.Cal = &cal;
        const IEdgeRoots roots = AddCaseLoops(cal, c, start, forward);
        const PocketValues v = CutterValues(turn, turn, direction);
        PocketPlan plan;
        ASSERT_EQ(PlanIslandPocket(pass, roots, v, plan, PocketKind::Zigzag), PocketRefusal::None);
        TrimLines swept;
        std::vector<TrimLines> checked;
        for (int i = 0; i < plan.Passes.Count; ++i) {
          swept.Lines.Append(plan.Passes.Data[i].Lines);
          checked.push_back(plan.Passes.Data[i]);
        }
        TPlot plot;
        if (WritePocket(plan, v, plot) == PocketRefusal::None) {
          checked.push_back(FeedMoves(plot.Path));
        }
        for (const TrimLines& path : checked) {
          EXPECT_GE(LeastDistance(path, shapes), v.Diameter / 2 - 1e-6);
          for (const TrimLines& island : islands) {
            EXPECT_EQ(SamplesInside(path, island), 0);
          }
        }
        EXPECT_LE(reach.UncutBy(swept).Area, kUncutPerCorner * corners);
      }
    }
  }
}
