// Small drawings and loops for the tests of the contour library and the libraries above it.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "contours/edge_records.h"
#include "document/document.h"
#include "path/trimline.h"
#include "platform/fixed_field.h"
#include "tangrel/records.h"

inline LPoint Pt(double x, double y, const std::string& name = "") {
  LPoint p(x, y, 0);
  CopyField(p.Name, name);
  return p;
}

// Appends a point; returns its index.
inline int AddPoint(TCal& cal, double x, double y, const std::string& name = "") {
  MPoint point;
  point.x = x;
  point.y = y;
  CopyField(point.Name, name);
  cal.Points.Add(point);
  return cal.Points.Count - 1;
}

// Appends a segment with end points named <name>Ps and <name>Pe; returns its index.
inline int AddSegment(TCal& cal, double x1, double y1, double x2, double y2,
                      const std::string& name = "line") {
  MLine line;
  LineFromPoints(&line, Pt(x1, y1, name + "Ps"), Pt(x2, y2, name + "Pe"), 1);
  line.Segment = 1;
  CopyField(line.Name, name);
  cal.Lines.Add(line);
  return cal.Lines.Count - 1;
}

// Appends the counter-clockwise arc about (cx, cy) from ps to pe; returns its index.
inline int AddArc(TCal& cal, double cx, double cy, double r, LPoint ps, LPoint pe,
                  const std::string& name = "arc") {
  MCircle arc;
  CircleFromXY(&arc, cx, cy, r, 1);
  CopyField(ps.Name, name + "Ps");
  CopyField(pe.Name, name + "Pe");
  SetCircleEnds(&arc, ps, pe);
  SetCircleArc(&arc, 1);
  CopyField(arc.Name, name);
  CopyField(arc.Org.Name, name + "Org");
  cal.Circles.Add(arc);
  return cal.Circles.Count - 1;
}

// Appends a whole circle; returns its index.
inline int AddCircle(TCal& cal, double cx, double cy, double r, const std::string& name = "c") {
  MCircle circle;
  CircleFromXY(&circle, cx, cy, r, 1);
  CopyField(circle.Name, name);
  CopyField(circle.Org.Name, name + "Org");
  cal.Circles.Add(circle);
  return cal.Circles.Count - 1;
}

// Appends the closed polygon of segments through the corners; returns the first index.
inline int AddPolygon(TCal& cal, std::initializer_list<std::pair<double, double>> corners) {
  const int first = cal.Lines.Count;
  const auto* c = corners.begin();
  const int n = static_cast<int>(corners.size());
  for (int i = 0; i < n; ++i) {
    const auto& a = c[i];
    const auto& b = c[(i + 1) % n];
    AddSegment(cal, a.first, a.second, b.first, b.second, "line" + std::to_string(first + i));
  }
  return first;
}

// Appends a slot of the width along x, 40 long between the middles of its ends, which are half
// circles (rounded) or square, with its lower left end at the origin.
inline void AddSlot(TCal& cal, double width, bool rounded) {
  if (!rounded) {
    AddPolygon(cal, {{0, 0}, {40, 0}, {40, width}, {0, width}});
    return;
  }
  const double r = width / 2;
  AddSegment(cal, 0, 0, 40, 0, "bottom");
  AddArc(cal, 40, r, r, Pt(40, 0), Pt(40, width), "right");
  AddSegment(cal, 40, width, 0, width, "top");
  AddArc(cal, 0, r, r, Pt(0, width), Pt(0, 0), "left");
}

inline TRIMLINE Straight(double x1, double y1, double x2, double y2) {
  TRIMLINE e;
  e.Start = Pt(x1, y1);
  e.End = Pt(x2, y2);
  e.G = kFeedMotion;
  return e;
}

inline TRIMLINE ArcElement(double x1, double y1, double x2, double y2, double cx, double cy,
                           double r, int g) {
  TRIMLINE e;
  e.Start = Pt(x1, y1);
  e.End = Pt(x2, y2);
  e.Center = Pt(cx, cy);
  e.R = r;
  e.G = g;
  return e;
}

// Two rooms of 40 x 40 joined by a corridor 10 wide and 60 long, counter-clockwise from the first
// room's lower left corner (150, 10).
inline std::vector<std::pair<double, double>> CorridorCorners() {
  return {{150, 10}, {190, 10}, {190, 22}, {250, 22}, {250, 10}, {290, 10},
          {290, 50}, {250, 50}, {250, 32}, {190, 32}, {190, 50}, {150, 50}};
}

// The closed loop of straight elements through the corners.
inline TrimLines PolygonLoop(std::initializer_list<std::pair<double, double>> corners) {
  TrimLines loop;
  const auto* c = corners.begin();
  const int n = static_cast<int>(corners.size());
  for (int i = 0; i < n; ++i) {
    const auto& a = c[i];
    const auto& b = c[(i + 1) % n];
    loop.Lines.Add(Straight(a.first, a.second, b.first, b.second));
  }
  return loop;
}
