// The drawing entities under the cursor that a construction tool works on, and the first pick of
// the two-pick tools.
#pragma once

#include <array>
#include <span>

#include "document/document.h"

// A tool takes at most this many lines and this many circles from under the cursor.
inline constexpr int kMaxPicks = 10;

// Working copies of the lines and circles under the cursor, in array order, with their indices
// in the drawing and their distances from the cursor.
struct EntityPicks {
  std::array<MLine, kMaxPicks> Lines;
  std::array<int, kMaxPicks> LineIndex{};
  std::array<double, kMaxPicks> LineDistance{};
  int LineCount = 0;
  std::array<MCircle, kMaxPicks> Circles;
  std::array<int, kMaxPicks> CircleIndex{};
  std::array<double, kMaxPicks> CircleDistance{};
  int CircleCount = 0;

  std::span<const MLine> PickedLines() const { return {Lines.data(), size_t(LineCount)}; }
  std::span<const MCircle> PickedCircles() const { return {Circles.data(), size_t(CircleCount)}; }
  bool Empty() const { return LineCount == 0 && CircleCount == 0; }
};

// The kinds of entities a tool takes; the second pick of a two-pick tool takes circles only
// when no line is under the cursor.
enum class PickKinds { Lines, Circles, LinesAndCircles, LinesElseCircles };

// Which entities a tool takes.
struct PickRule {
  PickKinds Kinds = PickKinds::LinesAndCircles;
  LPoint Cursor;
  double Tolerance = 0;
  bool VisibleOnly = false;  // the previews skip hidden entities; the clicks take them too
  bool Unbounded = false;    // "一時的に無限線": segments and arcs are taken whole
  bool EndedOnly = false;    // only segments and arcs
  // Only lines on which this point lies exactly (a segment's extent counts).
  const LPoint* Through = nullptr;
  // A line or circle equal to this one is left out.
  const LINE* SkipLine = nullptr;
  const CIRCLE* SkipCircle = nullptr;
};

// The entities under the cursor that the rule takes, in array order: of each kind at most
// kMaxPicks, the nearest to the cursor (the earlier in array order of equally near ones).
void PickEntities(const TCal& cal, const PickRule& rule, EntityPicks& picks);

// Every stored value equal: the construction values, coefficients, slope and intercept exactly,
// the end points by snapped differences, and the Segment, Vertical and EndsSet flags.
bool SameLine(const LINE& a, const LINE& b);
// Centre coordinates and radius exactly, centre, start and end points by snapped differences,
// and the Arc and EndsSet flags.
bool SameCircle(const CIRCLE& a, const CIRCLE& b);

// Kinds of a first pick.
inline constexpr int kPickedLine = 1;
inline constexpr int kPickedCircle = 2;

// The first pick of a two-pick tool: the line under the cursor nearest to it into line, else the
// nearest circle into circle (the earlier in array order of equally near ones), each copied whole
// (the rule's kinds do not matter). Its kind; 0 when nothing is under the cursor (line and circle
// are then left as they were).
int TakeFirstPick(const TCal& cal, const PickRule& rule, MLine& line, MCircle& circle);
