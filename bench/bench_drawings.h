// Drawings of the benchmarks that draw or pick: many small parts, the same in every run.
#pragma once

#include <cmath>
#include <memory>

#include "document/document.h"
#include "platform/fixed_field.h"

// Random numbers of the drawings, the same in every run.
class Numbers {
 public:
  // A number in [0, range).
  double Next(double range) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % 100000 / 100000.0 * range;
  }

 private:
  unsigned state = 12345;
};

inline void AddSegment(TCal& doc, const LPoint& a, const LPoint& b) {
  MLine line;
  LineFromPoints(&line, a, b, 1);
  line.Segment = 1;
  doc.Lines.Add(line);
}

inline void AddCircle(TCal& doc, double x, double y, double r, bool arc) {
  MCircle circle;
  CircleFromXY(&circle, x, y, r, 1);
  if (arc) {
    SetCircleEnds(&circle, LPoint(x + r, y), LPoint(x, y + r));
    SetCircleArc(&circle, 1);
  }
  doc.Circles.Add(circle);
}

inline void AddPoint(TCal& doc, double x, double y) {
  MPoint point;
  point.x = x;
  point.y = y;
  doc.Points.Add(point);
}

inline void AddText(TCal& doc, double x, double y, double height) {
  MText text;
  text.x = x;
  text.y = y;
  text.Height = height;
  CopyField(text.Text, "A-12");
  doc.Texts.Add(text);
}

// Parts of fifty entities laid out on a grid of 50 x 40 cells of 10 x 7 mm, about 500 x 280 mm
// in all: each part an outline of 25 segments around 8 holes, 7 arcs, 9 points and a label,
// its entities next to each other in the arrays as a drawing's parts are.
inline std::unique_ptr<TCal> PartsDrawing(int n) {
  auto doc = std::make_unique<TCal>();
  Numbers numbers;
  for (int part = 0; part * 50 < n; ++part) {
    const double cx = -245 + (part % 50) * 10;
    const double cy = -136.5 + (part / 50 % 40) * 7;
    LPoint previous(cx + 4, cy);
    for (int i = 1; i <= 25; ++i) {
      const double a = i * 2 * 3.141592653589793 / 25;
      const LPoint next(cx + (4 - numbers.Next(0.5)) * std::cos(a),
                        cy + (3 - numbers.Next(0.5)) * std::sin(a));
      AddSegment(*doc, previous, next);
      previous = next;
    }
    for (int i = 0; i < 15; ++i) {
      AddCircle(*doc, cx + numbers.Next(4) - 2, cy + numbers.Next(3) - 1.5, 0.3 + numbers.Next(0.6),
                i >= 8);
    }
    for (int i = 0; i < 9; ++i) {
      AddPoint(*doc, cx + numbers.Next(5) - 2.5, cy + numbers.Next(4) - 2);
    }
    AddText(*doc, cx - 4.5, cy + 2.2, 1.2);
  }
  return doc;
}
