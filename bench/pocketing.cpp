// Pockets of a 200-element contour of lines and arcs with a step that gives 50 roughing rings:
// the loop pocket and the zigzag pocket, beside Clipper's polygon offset making the same 50 rings
// from the contour flattened at 1 µm chord error, as a reference. The loop pocket of the same
// contour drawn as polygons of 200, 800 and 3,200 lines, beside Clipper's rings of the very same
// vertices, and of a large circle drawn as 280 lines. Then the generated paths: the trochoid of a
// 1 m slot and a stroke text of 200 characters. Last, pockets round a grid of islands, each also
// guarded as the pocket command builds it (held against its walls and islands), the guard alone,
// the offset of the ring pocket's path moved out with and without its pocket known (then held
// against it moved), and a ring pocket the element limit refuses. Then the pocket command as the
// tab runs it (guarded, the pocket it built kept): the large circle of 280 lines, the zigzag pocket
// of a gear of 20 teeth (its builder alone beside it), and loop pockets of many rings or many
// elements with the offset paths of their paths moved into the pocket.
#include <benchmark/benchmark.h>

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "contours/loop_measures.h"
#include "platform/fixed_field.h"
#include "platform/paths.h"
#include "plotting/generated_paths.h"
#include "plotting/pocket_command.h"
#include "pocketing/cut_clearance.h"
#include "pocketing/pocket_drivers.h"
#include "pocketing/stroke_text.h"
#include "pocketing/trochoid.h"

namespace {

constexpr double kPi = 3.141592653589793;
// A star of 50 points between radii 250 and 280, every corner rounded with radius 5: 100 lines
// and 100 arcs tangent to them.
constexpr int kPoints = 50;
constexpr double kInner = 250;
constexpr double kOuter = 280;
constexpr double kFillet = 5;
// Cutter, allowance and the step that leaves 50 roughing rings inside the "last" pass.
constexpr double kDiameter = 10;
constexpr double kAllowance = 0.2;
constexpr double kStep = 4.9;
constexpr int kRings = 50;
constexpr double kChordError = 0.001;
constexpr double kClipperScale = 1e6;  // Clipper units per millimetre

struct Element {
  bool Arc = false;
  LPoint Start;
  LPoint End;
  LPoint Center;
  double R = 0;
  bool Ccw = true;
};

// The rounded star, counter-clockwise, starting with the line after the first point's arc.
std::vector<Element> Star() {
  std::vector<LPoint> corners;
  for (int i = 0; i < 2 * kPoints; ++i) {
    const double a = kPi * i / kPoints;
    const double r = i % 2 == 0 ? kOuter : kInner;
    corners.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  const int n = static_cast<int>(corners.size());
  std::vector<Element> arcs;
  for (int i = 0; i < n; ++i) {
    const LPoint& p = corners[(i + n - 1) % n];
    const LPoint& v = corners[i];
    const LPoint& q = corners[(i + 1) % n];
    const double l1 = std::hypot(v.x - p.x, v.y - p.y);
    const double l2 = std::hypot(q.x - v.x, q.y - v.y);
    const double u1x = (v.x - p.x) / l1, u1y = (v.y - p.y) / l1;
    const double u2x = (q.x - v.x) / l2, u2y = (q.y - v.y) / l2;
    const double turn = std::atan2(u1x * u2y - u1y * u2x, u1x * u2x + u1y * u2y);
    const double t = kFillet * std::tan(std::fabs(turn) / 2);
    const double side = turn > 0 ? 1 : -1;
    Element arc;
    arc.Arc = true;
    arc.Ccw = turn > 0;
    arc.R = kFillet;
    arc.Start = LPoint(v.x - u1x * t, v.y - u1y * t);
    arc.End = LPoint(v.x + u2x * t, v.y + u2y * t);
    arc.Center = LPoint(arc.Start.x - side * u1y * kFillet, arc.Start.y + side * u1x * kFillet);
    arcs.push_back(arc);
  }
  std::vector<Element> star;
  for (int i = 0; i < n; ++i) {
    Element line;
    line.Start = arcs[i].End;
    line.End = arcs[(i + 1) % n].Start;
    star.push_back(line);
    star.push_back(arcs[(i + 1) % n]);
  }
  return star;
}

// The elements as drawing entities and the contour through them; an arc that ends where it
// starts is a whole circle.
void DrawElements(TCal& cal, IEdgeRoot& root, const std::vector<Element>& elements) {
  for (const Element& e : elements) {
    if (e.Arc && SamePoint(e.Start, e.End)) {
      MCircle circle;
      CircleFromXY(&circle, e.Center.x, e.Center.y, e.R, 1);
      cal.Circles.Add(circle);
      root.Append(e.Start, {2, cal.Circles.Count - 1, 0});
    } else if (e.Arc) {
      MCircle arc;
      CircleFromXY(&arc, e.Center.x, e.Center.y, e.R, 1);
      SetCircleEnds(&arc, e.Ccw ? e.Start : e.End, e.Ccw ? e.End : e.Start);
      SetCircleArc(&arc, 1);
      cal.Circles.Add(arc);
      root.Append(e.Start, {2, cal.Circles.Count - 1, e.Ccw ? 0 : 1});
    } else {
      MLine line;
      LineFromPoints(&line, e.Start, e.End, 1);
      line.Segment = 1;
      cal.Lines.Add(line);
      root.Append(e.Start, {1, cal.Lines.Count - 1, 0});
    }
  }
  root.Closed = 1;
}

// The star as drawing entities and the contour through them.
void DrawStar(TCal& cal, IEdgeRoot& root) {
  DrawElements(cal, root, Star());
}

ClipperLib::Path ClipperPath(const std::vector<LPoint>& points) {
  ClipperLib::Path path;
  for (const LPoint& p : points) {
    path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kClipperScale)),
                      static_cast<ClipperLib::cInt>(std::llround(p.y * kClipperScale)));
  }
  return path;
}

// The star flattened so that no chord strays more than the chord error from its arc.
ClipperLib::Path FlatStar() {
  std::vector<LPoint> points;
  const double chordAngle = 2 * std::acos(1 - kChordError / kFillet);
  for (const Element& e : Star()) {
    points.push_back(e.Start);
    if (!e.Arc) {
      continue;
    }
    const double a0 = std::atan2(e.Start.y - e.Center.y, e.Start.x - e.Center.x);
    double sweep = std::atan2(e.End.y - e.Center.y, e.End.x - e.Center.x) - a0;
    if (e.Ccw && sweep < 0) {
      sweep += 2 * kPi;
    } else if (!e.Ccw && sweep > 0) {
      sweep -= 2 * kPi;
    }
    const int steps = static_cast<int>(std::ceil(std::fabs(sweep) / chordAngle));
    for (int k = 1; k < steps; ++k) {
      const double a = a0 + sweep * k / steps;
      points.emplace_back(e.Center.x + kFillet * std::cos(a), e.Center.y + kFillet * std::sin(a));
    }
  }
  return ClipperPath(points);
}

// The corners of a circle of the radius drawn as a regular polygon of the given lines,
// counter-clockwise.
std::vector<LPoint> RegularPolygon(double radius, int lines) {
  std::vector<LPoint> points;
  for (int i = 0; i < lines; ++i) {
    const double a = 2 * kPi * i / lines;
    points.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return points;
}

// The closed polygon through points as drawing lines and the contour through them.
void DrawPolygon(TCal& cal, IEdgeRoot& root, const std::vector<LPoint>& points) {
  const int n = static_cast<int>(points.size());
  for (int i = 0; i < n; ++i) {
    MLine line;
    LineFromPoints(&line, points[i], points[(i + 1) % n], 1);
    line.Segment = 1;
    cal.Lines.Add(line);
    root.Append(points[i], {1, cal.Lines.Count - 1, 0});
  }
  root.Closed = 1;
}

// The loop pocket's values for the star: the step leaves kRings rings.
PocketValues StarValues() {
  return {.Diameter = kDiameter, .Allowance = kAllowance, .Step = kStep, .GainR = 0.5};
}

// Counts the roughing rings ("raf" passes) a loop pocket makes.
int RoughingRings(TCal& cal, const IEdgeRoot& root, const PocketValues& values) {
  TPocketPass pass;
  pass.Cal = &cal;
  PocketPlan plan;
  PlanContourPocket(pass, root, PocketKind::Loop, values, plan);
  return plan.Passes.Count - 2;
}

// A digest of the path's elements (ends, centres, radii, codes and labels), to see that a change
// of speed left the path as it was; 32 bits, which a counter holds exactly.
double PathDigest(const TrimLines& path) {
  uint32_t hash = 2166136261u;
  auto add = [&](const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 16777619u;
    }
  };
  for (int i = 0; i < path.Lines.Count; ++i) {
    const TRIMLINE& e = path.Lines.Data[i];
    const double values[] = {e.Start.x, e.Start.y, e.End.x, e.End.y, e.Center.x, e.Center.y, e.R};
    add(values, sizeof values);
    const int32_t codes[] = {e.G, e.ZMove};
    add(codes, sizeof codes);
    add(e.Label, std::strlen(e.Label));
  }
  return hash;
}

// Times driver on the contour draw makes, once the loop pocket with values is seen to make the
// given number of rings.
template <typename Draw, typename Driver>
void RunPocket(benchmark::State& state, Draw draw, const PocketValues& values, int rings,
               Driver driver) {
  TCal cal;
  IEdgeRoot root;
  draw(cal, root);
  if (RoughingRings(cal, root, values) != rings) {
    state.SkipWithError("the step does not give the rings the benchmark is for");
    return;
  }
  TPocketPass pass;
  pass.Cal = &cal;
  TPlot plot;
  for (auto _ : state) {
    benchmark::DoNotOptimize(driver(pass, root, plot));
  }
  state.counters["elements"] = plot.Path.Lines.Count;
  state.counters["digest"] = PathDigest(plot.Path);
}

int LoopPocket(TPocketPass& pass, const IEdgeRoot& root, TPlot& plot, const PocketValues& v) {
  return MakeLoopPocket(pass, root, plot, v.Diameter, v.Allowance, v.Step, 1, 1, v.MaximumCount,
                        v.GainR);
}

void BM_LoopPocket(benchmark::State& state) {
  const PocketValues values = StarValues();
  RunPocket(state, DrawStar, values, kRings,
            [&](TPocketPass& pass, const IEdgeRoot& root, TPlot& plot) {
              return LoopPocket(pass, root, plot, values);
            });
}
BENCHMARK(BM_LoopPocket)->Unit(benchmark::kMillisecond);

void BM_ZigzagPocket(benchmark::State& state) {
  RunPocket(state, DrawStar, StarValues(), kRings,
            [](TPocketPass& pass, const IEdgeRoot& root, TPlot& plot) {
              return MakeZigzagPocket(pass, root, plot, kDiameter, kAllowance, kStep, 1, 1, 200,
                                      0.5, 0);
            });
}
BENCHMARK(BM_ZigzagPocket)->Unit(benchmark::kMillisecond);

// Circles drawn as polygons of 200, 800 and 3,200 lines, of a radius that leaves 49 rings at the
// star's values.
constexpr double kPolygonRadius = 248;
constexpr int kPolygonRings = 49;

void DrawPolygonOf(benchmark::State& state, TCal& cal, IEdgeRoot& root) {
  DrawPolygon(cal, root, RegularPolygon(kPolygonRadius, static_cast<int>(state.range(0))));
}

void BM_LoopPocketPolygon(benchmark::State& state) {
  const PocketValues values = StarValues();
  RunPocket(
      state, [&](TCal& cal, IEdgeRoot& root) { DrawPolygonOf(state, cal, root); }, values,
      kPolygonRings,
      [&](TPocketPass& pass, const IEdgeRoot& root, TPlot& plot) {
        return LoopPocket(pass, root, plot, values);
      });
}
BENCHMARK(BM_LoopPocketPolygon)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

// A circle of radius 700 drawn as 280 lines, pocketed with a 6 mm cutter at the dialog's first
// values (allowance 0.2, step half the cutter) and no limit to the rings.
constexpr double kCircleRadius = 700;
constexpr int kCircleLines = 280;
constexpr int kCircleRings = 232;

void BM_LoopPocketCircle(benchmark::State& state) {
  const PocketValues values{
      .Diameter = 6, .Allowance = 0.2, .Step = 3, .MaximumCount = 1000, .GainR = 0.5};
  RunPocket(
      state,
      [](TCal& cal, IEdgeRoot& root) {
        DrawPolygon(cal, root, RegularPolygon(kCircleRadius, kCircleLines));
      },
      values, kCircleRings,
      [&](TPocketPass& pass, const IEdgeRoot& root, TPlot& plot) {
        return LoopPocket(pass, root, plot, values);
      });
}
BENCHMARK(BM_LoopPocketCircle)->Unit(benchmark::kMillisecond);

// Reference: the "last" pass and the given number of rings offset from path as the roughing
// makes them, each ring from the one before.
void ClipperRings(benchmark::State& state, const ClipperLib::Path& path, int rings) {
  size_t points = 0;
  for (auto _ : state) {
    ClipperLib::Paths ring = {path};
    double delta = kDiameter / 2 + kAllowance;
    points = 0;
    for (int k = 0; k <= rings; ++k) {
      ClipperLib::ClipperOffset offset;
      offset.AddPaths(ring, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
      offset.Execute(ring, -delta * kClipperScale);
      delta = kStep;
      for (const ClipperLib::Path& p : ring) {
        points += p.size();
      }
    }
    benchmark::DoNotOptimize(points);
  }
  state.counters["contour_points"] = static_cast<double>(path.size());
  state.counters["ring_points"] = static_cast<double>(points);
}

// The star flattened at the chord error.
void BM_ClipperRings(benchmark::State& state) {
  ClipperRings(state, FlatStar(), kRings);
}
BENCHMARK(BM_ClipperRings)->Unit(benchmark::kMillisecond);

// The very vertices of BM_LoopPocketPolygon.
void BM_ClipperRingsPolygon(benchmark::State& state) {
  ClipperRings(state, ClipperPath(RegularPolygon(kPolygonRadius, static_cast<int>(state.range(0)))),
               kPolygonRings);
}
BENCHMARK(BM_ClipperRingsPolygon)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

// A groove along a straight slot of 1 m at a pitch of 0.5 mm: 2001 loops.
void BM_TrochoidSlot(benchmark::State& state) {
  TrimLines slot;
  TRIMLINE line;
  line.End = LPoint(1000, 0);
  slot.Lines.Add(line);
  TrimLines groove;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeTrochoidPlot(groove, slot, 5, 0.5, 1));
  }
  state.counters["elements"] = groove.Lines.Count;
}
BENCHMARK(BM_TrochoidSlot)->Unit(benchmark::kMillisecond);

// 200 characters of the shipped stroke font, through the font file's path as the path tab
// calls it (the file is read at the first call).
void BM_StrokeText(benchmark::State& state) {
  std::string characters;
  for (int i = 0; i < 200; ++i) {
    characters += static_cast<char>(0x21 + i % 94);
  }
  MText text;
  CopyField(text.Text, characters);
  const std::string font = ProgramFolder() + "/KST32B.TXT";
  TrimLines strokes;
  if (StrokeTextToPlot(strokes, text, font, LPoint()) != kStrokeTextDone) {
    state.SkipWithError("the shipped font cannot be read");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(StrokeTextToPlot(strokes, text, font, LPoint()));
  }
  state.counters["elements"] = strokes.Lines.Count;
}
BENCHMARK(BM_StrokeText)->Unit(benchmark::kMillisecond);

// A plate of 112 x 112 mm with a grid of 5 x 5 square islands of 4 mm, 14 mm apart, pocketed
// with a 6 mm cutter.
constexpr double kPlate = 112;
constexpr int kGrid = 5;
constexpr double kIsland = 4;
constexpr double kGap = 14;
constexpr double kGridCutter = 6;

// The square with corner (x, y) and side size as four drawn lines and the closed contour through
// them.
void DrawSquare(TCal& cal, IEdgeRoots& roots, double x, double y, double size) {
  const LPoint corners[] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  IEdgeRoot root;
  for (int i = 0; i < 4; ++i) {
    MLine line;
    LineFromPoints(&line, corners[i], corners[(i + 1) % 4], 1);
    line.Segment = 1;
    cal.Lines.Add(line);
    root.Append(corners[i], {1, cal.Lines.Count - 1, 0});
  }
  root.Closed = 1;
  roots.Roots.Add(root);
}

void DrawIslandGrid(TCal& cal, IEdgeRoots& roots) {
  DrawSquare(cal, roots, 0, 0, kPlate);
  const double margin = (kPlate - kGrid * kIsland - (kGrid - 1) * kGap) / 2;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      DrawSquare(cal, roots, margin + i * (kIsland + kGap), margin + j * (kIsland + kGap), kIsland);
    }
  }
}

// Plans and writes the pocket of kind round the island grid; guarded, as the pocket command does:
// written aside and held against the pocket's area before it is taken (BuildPlannedPocketPath).
void RunIslandGrid(benchmark::State& state, PocketKind kind, const PocketValues& values,
                   bool guarded) {
  TCal cal;
  IEdgeRoots roots;
  DrawIslandGrid(cal, roots);
  TPocketPass pass;
  pass.Cal = &cal;
  TPlot plot;
  const PocketRequest request = {.Kind = kind, .Values = values};
  for (auto _ : state) {
    PocketPlan plan;
    PocketRefusal why = PlanPocket(pass, roots, kind, values, plan);
    if (why == PocketRefusal::None) {
      why = guarded ? BuildPlannedPocketPath(plan, request, plot) : WritePocket(plan, values, plot);
    }
    if (!PocketBuilt(why)) {
      state.SkipWithError("the pocket round the island grid was refused");
      return;
    }
  }
  state.counters["elements"] = plot.Path.Lines.Count;
  state.counters["digest"] = PathDigest(plot.Path);
}

// Clockwise with offsets to the right, where the links find the longest ways round the islands.
const PocketValues kGridValues = {.Diameter = kGridCutter,
                                  .Allowance = 0.2,
                                  .Step = 4,
                                  .Turn = 0,
                                  .Side = 0,
                                  .GainR = 0,
                                  .PathDirection = 0};

// The values the pocket dialog offers for the cutter, scanning along the first direction.
PocketValues DialogValues() {
  PocketValues values = FirstPocketValues(kGridCutter);
  values.PathDirection = 0;
  return values;
}

void BM_IslandGridRings(benchmark::State& state) {
  RunIslandGrid(state, PocketKind::Island, kGridValues, false);
}
BENCHMARK(BM_IslandGridRings)->Unit(benchmark::kMillisecond);

void BM_IslandGridRingsGuarded(benchmark::State& state) {
  RunIslandGrid(state, PocketKind::Island, kGridValues, true);
}
BENCHMARK(BM_IslandGridRingsGuarded)->Unit(benchmark::kMillisecond);

void BM_IslandGridRingsDialogValues(benchmark::State& state) {
  RunIslandGrid(state, PocketKind::Island, DialogValues(), false);
}
BENCHMARK(BM_IslandGridRingsDialogValues)->Unit(benchmark::kMillisecond);

void BM_IslandGridRingsDialogValuesGuarded(benchmark::State& state) {
  RunIslandGrid(state, PocketKind::Island, DialogValues(), true);
}
BENCHMARK(BM_IslandGridRingsDialogValuesGuarded)->Unit(benchmark::kMillisecond);

void BM_IslandGridZigzag(benchmark::State& state) {
  RunIslandGrid(state, PocketKind::Zigzag, kGridValues, false);
}
BENCHMARK(BM_IslandGridZigzag)->Unit(benchmark::kMillisecond);

void BM_IslandGridZigzagGuarded(benchmark::State& state) {
  RunIslandGrid(state, PocketKind::Zigzag, kGridValues, true);
}
BENCHMARK(BM_IslandGridZigzagGuarded)->Unit(benchmark::kMillisecond);

void BM_IslandGridZigzagDialogValues(benchmark::State& state) {
  RunIslandGrid(state, PocketKind::Zigzag, DialogValues(), false);
}
BENCHMARK(BM_IslandGridZigzagDialogValues)->Unit(benchmark::kMillisecond);

void BM_IslandGridZigzagDialogValuesGuarded(benchmark::State& state) {
  RunIslandGrid(state, PocketKind::Zigzag, DialogValues(), true);
}
BENCHMARK(BM_IslandGridZigzagDialogValuesGuarded)->Unit(benchmark::kMillisecond);

// The pocket of kind round the island grid as the pocket command builds it.
struct GridPocket {
  TCal Cal;
  PocketPlan Plan;
  TPlot Path;
  PocketGuardNotes Notes;
};

bool BuildGridPocket(PocketKind kind, GridPocket& grid) {
  IEdgeRoots roots;
  DrawIslandGrid(grid.Cal, roots);
  TPocketPass pass;
  pass.Cal = &grid.Cal;
  const PocketRequest request = {.Kind = kind, .Values = kGridValues};
  return PlanPocket(pass, roots, kind, kGridValues, grid.Plan) == PocketRefusal::None &&
         PocketBuilt(BuildPlannedPocketPath(grid.Plan, request, grid.Path, &grid.Notes));
}

// The guard alone: the path of the pocket of kind round the island grid held against the pocket's
// walls and islands.
void RunIslandGridGuard(benchmark::State& state, PocketKind kind) {
  GridPocket grid;
  if (!BuildGridPocket(kind, grid)) {
    state.SkipWithError("the pocket round the island grid was refused");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(CutsTooNear(grid.Plan.Region, kGridCutter / 2, grid.Path.Path));
  }
  state.counters["elements"] = grid.Path.Path.Lines.Count;
}

void BM_IslandGridRingsGuardAlone(benchmark::State& state) {
  RunIslandGridGuard(state, PocketKind::Island);
}
BENCHMARK(BM_IslandGridRingsGuardAlone)->Unit(benchmark::kMillisecond);

void BM_IslandGridZigzagGuardAlone(benchmark::State& state) {
  RunIslandGridGuard(state, PocketKind::Zigzag);
}
BENCHMARK(BM_IslandGridZigzagGuardAlone)->Unit(benchmark::kMillisecond);

// The offset path of the ring pocket's path round the island grid, its walls and islands moved out
// by half a millimetre: of a path the tab did not build (BuildOffsetPath), or of the pocket it
// built, moved as that pocket and held against it moved (BuildPocketOffsetPath).
void RunIslandGridOffset(benchmark::State& state, bool known) {
  GridPocket grid;
  if (!BuildGridPocket(PocketKind::Island, grid)) {
    state.SkipWithError("the pocket round the island grid was refused");
    return;
  }
  // The pocket's offsets go to the right: to the left its walls move out.
  TPlot offset;
  MARRY<LPoint> tooNear;
  for (auto _ : state) {
    const PocketRefusal why =
        known ? BuildPocketOffsetPath(grid.Path, grid.Cal, grid.Notes.Built, offset, true, 0.5,
                                      false, false, false, tooNear)
              : BuildOffsetPath(grid.Path, grid.Cal, offset, true, 0.5, false, false, false);
    if (why != PocketRefusal::None) {
      state.SkipWithError("the offset of the pocket round the island grid was refused");
      return;
    }
  }
  state.counters["elements"] = offset.Path.Lines.Count;
}

void BM_IslandGridOffsetOut(benchmark::State& state) {
  RunIslandGridOffset(state, false);
}
BENCHMARK(BM_IslandGridOffsetOut)->Unit(benchmark::kMillisecond);

void BM_IslandGridOffsetOutGuarded(benchmark::State& state) {
  RunIslandGridOffset(state, true);
}
BENCHMARK(BM_IslandGridOffsetOutGuarded)->Unit(benchmark::kMillisecond);

// A ring pocket past the element limit: the large circle of 280 lines, roughed by a 6 mm cutter
// at a step of 0.1 with no count to stop the rings, some two million elements.
void BM_RingPocketTooLarge(benchmark::State& state) {
  TCal cal;
  IEdgeRoot root;
  DrawPolygon(cal, root, RegularPolygon(kCircleRadius, kCircleLines));
  TPocketPass pass;
  pass.Cal = &cal;
  const PocketValues values = {
      .Diameter = 6, .Allowance = 0.2, .Step = 0.1, .MaximumCount = 100000, .GainR = 0.5};
  for (auto _ : state) {
    PocketPlan plan;
    if (PlanContourPocket(pass, root, PocketKind::Loop, values, plan) != PocketRefusal::TooLarge) {
      state.SkipWithError("the ring pocket was not refused as too large");
      return;
    }
  }
}
BENCHMARK(BM_RingPocketTooLarge)->Unit(benchmark::kMillisecond);

// The pocket command as the tab runs it: the pocket of the picked contours built into the path and
// held against their walls and islands (BuildPocketPath), the pocket it was built as kept for the
// offset path of its path.
struct CommandPocket {
  TCal Cal;
  IEdgeRoots Roots;
  TPlot Path;
  GuardedPocket Built;
};

PocketRefusal RunPocketCommand(CommandPocket& pocket, const PocketRequest& request) {
  TPocketPass pass;
  pass.Cal = &pocket.Cal;
  PocketGuardNotes notes;
  const PocketRefusal why = BuildPocketPath(pass, pocket.Roots, request, pocket.Path, &notes);
  if (PocketBuilt(why)) {
    pocket.Built = std::move(notes.Built);
  }
  return why;
}

// Times the pocket command on the contour draw makes.
template <typename Draw>
void RunCommand(benchmark::State& state, Draw draw, const PocketRequest& request) {
  CommandPocket pocket;
  IEdgeRoot root;
  draw(pocket.Cal, root);
  pocket.Roots.Roots.Add(root);
  for (auto _ : state) {
    if (!PocketBuilt(RunPocketCommand(pocket, request))) {
      state.SkipWithError("the pocket was refused");
      return;
    }
  }
  state.counters["elements"] = pocket.Path.Path.Lines.Count;
  state.counters["digest"] = PathDigest(pocket.Path.Path);
}

// The loop pocket of the large circle of 280 lines of BM_LoopPocketCircle through the pocket
// command; its peak memory is that of a run of this benchmark alone.
void BM_LoopPocketCircleCommand(benchmark::State& state) {
  const PocketRequest request = {
      .Kind = PocketKind::Loop,
      .Values = {.Diameter = 6, .Allowance = 0.2, .Step = 3, .MaximumCount = 1000, .GainR = 0.5}};
  RunCommand(
      state,
      [](TCal& cal, IEdgeRoot& root) {
        DrawPolygon(cal, root, RegularPolygon(kCircleRadius, kCircleLines));
      },
      request);
}
BENCHMARK(BM_LoopPocketCircleCommand)->Unit(benchmark::kMillisecond);

// A gear of 20 teeth, counter-clockwise: each tooth an arc of 6 degrees at radius 50 about the
// centre, a flank down to an arc of 6 degrees at radius 42 and a flank back up; 80 elements.
std::vector<Element> Gear() {
  constexpr int kTeeth = 20;
  constexpr double kTip = 50;
  constexpr double kRoot = 42;
  const auto at = [](double r, double degrees) {
    return LPoint(r * std::cos(degrees * kPi / 180), r * std::sin(degrees * kPi / 180));
  };
  const auto arc = [&](double r, double from, double to) {
    Element e;
    e.Arc = true;
    e.Start = at(r, from);
    e.End = at(r, to);
    e.R = r;
    return e;
  };
  const auto line = [](const LPoint& a, const LPoint& b) {
    Element e;
    e.Start = a;
    e.End = b;
    return e;
  };
  std::vector<Element> gear;
  for (int t = 0; t < kTeeth; ++t) {
    const double a = 360.0 * t / kTeeth;
    gear.push_back(arc(kTip, a - 3, a + 3));
    gear.push_back(line(gear.back().End, at(kRoot, a + 6)));
    gear.push_back(arc(kRoot, a + 6, a + 12));
    gear.push_back(line(gear.back().End, at(kTip, a + 15)));
  }
  gear.back().End = gear.front().Start;
  return gear;
}

void DrawGear(TCal& cal, IEdgeRoot& root) {
  DrawElements(cal, root, Gear());
}

// The zigzag pocket of the gear at the values the pocket dialog offers a 3 mm cutter, scanning
// along the first direction: its builder alone, and through the pocket command.
PocketValues GearValues() {
  PocketValues values = FirstPocketValues(3);
  values.PathDirection = 0;
  return values;
}

void BM_GearZigzag(benchmark::State& state) {
  const PocketValues v = GearValues();
  TCal cal;
  IEdgeRoot root;
  DrawGear(cal, root);
  TPocketPass pass;
  pass.Cal = &cal;
  TPlot plot;
  for (auto _ : state) {
    if (MakeZigzagPocket(pass, root, plot, v.Diameter, v.Allowance, v.Step, v.Turn, v.Side,
                         v.MaximumCount, v.GainR, v.PathDirection) != 1) {
      state.SkipWithError("the zigzag pocket of the gear was refused");
      return;
    }
  }
  state.counters["elements"] = plot.Path.Lines.Count;
  state.counters["digest"] = PathDigest(plot.Path);
}
BENCHMARK(BM_GearZigzag)->Unit(benchmark::kMillisecond);

void BM_GearZigzagCommand(benchmark::State& state) {
  RunCommand(state, DrawGear, {.Kind = PocketKind::Zigzag, .Values = GearValues()});
}
BENCHMARK(BM_GearZigzagCommand)->Unit(benchmark::kMillisecond);

// Loop pockets of many rings or many elements: a whole circle of radius 85.4 with a 3.5 mm cutter
// at a step of 0.175 (476 rings of two arcs), the large circle of 280 lines at a step of 2.5 (278
// rings), and the circle of 3,200 lines of BM_LoopPocketPolygon (49 rings, some 163,000
// elements).
struct RingPocket {
  const char* Name;
  void (*Draw)(TCal&, IEdgeRoot&);
  PocketValues Values;
};

void DrawRound(TCal& cal, IEdgeRoot& root) {
  Element circle;
  circle.Arc = true;
  circle.Start = circle.End = LPoint(85.4, 0);
  circle.R = 85.4;
  DrawElements(cal, root, {circle});
}

void DrawLargePolygon(TCal& cal, IEdgeRoot& root) {
  DrawPolygon(cal, root, RegularPolygon(kCircleRadius, kCircleLines));
}

void DrawFinePolygon(TCal& cal, IEdgeRoot& root) {
  DrawPolygon(cal, root, RegularPolygon(kPolygonRadius, 3200));
}

const RingPocket kRingPockets[] = {
    {"round",
     DrawRound,
     {.Diameter = 3.5, .Allowance = 0.25, .Step = 0.175, .MaximumCount = 1000, .GainR = 0.5}},
    {"polygon",
     DrawLargePolygon,
     {.Diameter = 6, .Allowance = 0.2, .Step = 2.5, .MaximumCount = 1000, .GainR = 0.5}},
    {"fine polygon", DrawFinePolygon, StarValues()},
};

void BM_RingPocketCommand(benchmark::State& state) {
  const RingPocket& c = kRingPockets[state.range(0)];
  state.SetLabel(c.Name);
  RunCommand(state, c.Draw, {.Kind = PocketKind::Loop, .Values = c.Values});
}
BENCHMARK(BM_RingPocketCommand)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The offset path of the pocket's path, moved 0.5 into the pocket (or, with out, out of it), as the
// tab makes it of the stock path: of the pocket it built, held against it moved. Timed by the clock
// on the wall: a long path is moved on all the machine's cores.
void RingPocketOffset(benchmark::State& state, bool out) {
  const RingPocket& c = kRingPockets[state.range(0)];
  state.SetLabel(c.Name);
  CommandPocket pocket;
  IEdgeRoot root;
  c.Draw(pocket.Cal, root);
  pocket.Roots.Roots.Add(root);
  if (!PocketBuilt(RunPocketCommand(pocket, {.Kind = PocketKind::Loop, .Values = c.Values}))) {
    state.SkipWithError("the pocket was refused");
    return;
  }
  TPlot stock;
  stock.Assign(pocket.Path);
  if (!IsPocketPath(pocket.Built, stock.Path.Lines)) {
    state.SkipWithError("the stock path is not taken for the pocket's");
    return;
  }
  TPlot offset;
  MARRY<LPoint> tooNear;
  for (auto _ : state) {
    if (BuildPocketOffsetPath(stock, pocket.Cal, pocket.Built, offset, !out, 0.5, false, false,
                              false, tooNear) != PocketRefusal::None) {
      state.SkipWithError("the offset of the pocket's path was refused");
      return;
    }
  }
  state.counters["elements"] = offset.Path.Lines.Count;
  state.counters["digest"] = PathDigest(offset.Path);
}

void BM_RingPocketOffsetIn(benchmark::State& state) {
  RingPocketOffset(state, false);
}
BENCHMARK(BM_RingPocketOffsetIn)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RingPocketOffsetOut(benchmark::State& state) {
  RingPocketOffset(state, true);
}
BENCHMARK(BM_RingPocketOffsetOut)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
