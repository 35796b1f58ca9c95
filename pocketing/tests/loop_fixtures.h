// Loops for the pocket tests: shapes of lines and arcs, started anywhere, run either way.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "drawing_fixtures.h"
#include "platform/fixed_field.h"

// The loop run the other way round.
inline TrimLines ReversedLoop(const TrimLines& loop) {
  TrimLines out;
  for (int i = loop.Lines.Count - 1; i >= 0; --i) {
    const TRIMLINE& e = loop.Lines.Data[i];
    TRIMLINE r = e;
    r.Start = e.End;
    r.End = e.Start;
    r.G = ReversedMotion(e.G);
    out.Lines.Add(r);
  }
  return out;
}

// The same loop starting at element k.
inline TrimLines RotatedLoop(const TrimLines& loop, int k) {
  TrimLines out;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    out.Lines.Add(loop.Lines.Data[(i + k) % loop.Lines.Count]);
  }
  return out;
}

inline std::string LabelOf(const TRIMLINE& e) {
  return std::string(FieldText(e.Label));
}

// A slot of two half circles of radius r joined by two lines of length l, starting at the lower
// line's left end and running counter-clockwise.
inline TrimLines SlotLoop(double l, double r) {
  TrimLines loop;
  loop.Lines.Add(Straight(0, 0, l, 0));
  loop.Lines.Add(ArcElement(l, 0, l, 2 * r, l, r, r, kCounterClockwiseArc));
  loop.Lines.Add(Straight(l, 2 * r, 0, 2 * r));
  loop.Lines.Add(ArcElement(0, 2 * r, 0, 0, 0, r, r, kCounterClockwiseArc));
  return loop;
}

// A whole circle of radius r about (cx, cy) as one element starting on its right.
inline TrimLines CircleLoop(double cx, double cy, double r, int g = 3) {
  TrimLines loop;
  loop.Lines.Add(ArcElement(cx + r, cy, cx + r, cy, cx, cy, r, g));
  return loop;
}

// The axis-parallel rectangle with lower left corner (x, y), counter-clockwise from that corner.
inline TrimLines RectangleLoop(double x, double y, double w, double h) {
  return PolygonLoop({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

// The rectangle of RectangleLoop with its corners rounded by radius r, counter-clockwise from the
// start of its lower side.
inline TrimLines RoundedRectangleLoop(double x, double y, double w, double h, double r) {
  const double right = x + w;
  const double top = y + h;
  TrimLines loop;
  loop.Lines.Add(Straight(x + r, y, right - r, y));
  loop.Lines.Add(ArcElement(right - r, y, right, y + r, right - r, y + r, r, kCounterClockwiseArc));
  loop.Lines.Add(Straight(right, y + r, right, top - r));
  loop.Lines.Add(
      ArcElement(right, top - r, right - r, top, right - r, top - r, r, kCounterClockwiseArc));
  loop.Lines.Add(Straight(right - r, top, x + r, top));
  loop.Lines.Add(ArcElement(x + r, top, x, top - r, x + r, top - r, r, kCounterClockwiseArc));
  loop.Lines.Add(Straight(x, top - r, x, y + r));
  loop.Lines.Add(ArcElement(x, y + r, x + r, y, x + r, y + r, r, kCounterClockwiseArc));
  return loop;
}

// The corners of two 40 x 40 squares, 20 apart, joined in the middle by a neck of the given
// width, counter-clockwise from the origin.
inline std::vector<std::pair<double, double>> DumbbellCorners(double neck) {
  const double low = 20 - neck / 2;
  const double high = 20 + neck / 2;
  return {{0, 0},    {40, 0},  {40, low},  {60, low},  {60, 0},  {100, 0},
          {100, 40}, {60, 40}, {60, high}, {40, high}, {40, 40}, {0, 40}};
}

// The dumbbell of DumbbellCorners as a loop.
inline TrimLines DumbbellLoop(double neck) {
  const std::vector<std::pair<double, double>> corners = DumbbellCorners(neck);
  TrimLines loop;
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % corners.size()];
    loop.Lines.Add(Straight(a.first, a.second, b.first, b.second));
  }
  return loop;
}
