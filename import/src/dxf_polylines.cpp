// POLYLINE (with VERTEX and SEQEND) and LWPOLYLINE entities into polylines of straight segments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dxf_reader.h"

namespace {

// Largest distance between an arc and the segments that stand for it.
constexpr double kChordTolerance = 0.01;
// Segments per arc at most, so that a huge radius cannot make a huge polyline.
constexpr int kMaxArcSegments = 4096;
constexpr int kSplineKindPolyline = 6;

struct Vertex {
  double x = 0;
  double y = 0;
  double bulge = 0;  // tan(a / 4) of the arc a to the next vertex, counter-clockwise when positive
};

void StartPolyline(MSpline& spline) {
  spline.ObjType = 1009;
  spline.Name[0] = 0;
  spline.Spline::Points.Clear();
  spline.Weights.Clear();
  spline.Knots.Clear();
  spline.Arcs.Clear();
  spline.Points.Clear();
  spline.Points.Ready = 0;
  spline.Kind = kSplineKindPolyline;
  spline.Degree = 3.0;
  spline.BDegree = 3.0;
  spline.Pitch = 0.2;
}

void AddControlPoint(MSpline& spline, double x, double y) {
  spline.Spline::Points.Add(LPoint(ZeroSnap(x), ZeroSnap(y), 0));
}

// Points strictly between a and b along the arc that the bulge of a gives.
void AddArcPoints(MSpline& spline, const Vertex& a, const Vertex& b) {
  double dx = b.x - a.x;
  double dy = b.y - a.y;
  double chord = std::hypot(dx, dy);
  if (!std::isfinite(a.bulge) || std::fabs(a.bulge) < 1e-12 || !(chord > 0) ||
      !std::isfinite(chord)) {
    return;
  }
  double sweep = 4 * std::atan(a.bulge);
  double half = sweep / 2;
  double radius = chord / (2 * std::fabs(std::sin(half)));
  // The centre lies off the chord's middle, to the left of a -> b for a counter-clockwise arc.
  double offset = chord / 2 * std::cos(half) / std::sin(half);
  double cx = (a.x + b.x) / 2 - dy / chord * offset;
  double cy = (a.y + b.y) / 2 + dx / chord * offset;
  // The angle of one segment whose middle lies kChordTolerance inside the arc.
  double step =
      radius > kChordTolerance ? 4 * std::asin(std::sqrt(kChordTolerance / (2 * radius))) : PI;
  double wanted = std::ceil(std::fabs(sweep) / step);
  int segments = wanted < kMaxArcSegments ? std::max(1, static_cast<int>(wanted)) : kMaxArcSegments;
  double start = std::atan2(a.y - cy, a.x - cx);
  for (int i = 1; i < segments; ++i) {
    double angle = start + sweep * i / segments;
    AddControlPoint(spline, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
}

// The control points through the vertices, with arcs where a vertex has a bulge; a closed
// polyline returns to its first vertex.
void SetPolylinePoints(MSpline& spline, const std::vector<Vertex>& vertices, bool closed) {
  size_t n = vertices.size();
  for (size_t i = 0; i < n; ++i) {
    AddControlPoint(spline, vertices[i].x, vertices[i].y);
    if (i + 1 < n) {
      AddArcPoints(spline, vertices[i], vertices[i + 1]);
    }
  }
  if (closed && n > 0) {
    AddArcPoints(spline, vertices[n - 1], vertices[0]);
    AddControlPoint(spline, vertices[0].x, vertices[0].y);
  }
}

// One VERTEX: its position and bulge.
Vertex ReadDxfVertex(TDxfFile* reader) {
  Vertex vertex;
  while (ReadDxfPair(reader) && reader->Code != 0) {
    switch (reader->Code) {
      case 10:
        vertex.x = DxfDouble(reader);
        break;
      case 20:
        vertex.y = DxfDouble(reader);
        break;
      case 42:
        vertex.bulge = DxfDouble(reader);
        break;
    }
  }
  return vertex;
}

}  // namespace

int ReadDxfPolyline(TDxfFile* reader, MSpline& spline) {
  StartPolyline(spline);
  int flags = 0;
  int owner = ReadDxfEntityPairs(reader, spline, kDxfAllAttributes, [&](int code) {
    if (code == 70) {
      flags = DxfInt(reader);
    }
  });
  std::vector<Vertex> vertices;
  while (IsDxfItem(reader, "VERTEX")) {
    vertices.push_back(ReadDxfVertex(reader));
  }
  if (IsDxfItem(reader, "SEQEND")) {
    SkipDxfEntity(reader);
  }
  SetPolylinePoints(spline, vertices, flags & 1);
  return owner;
}

int ReadDxfLwPolyline(TDxfFile* reader, MSpline& spline) {
  StartPolyline(spline);
  int flags = 0;
  Vertex pending;
  std::vector<Vertex> vertices;
  int owner = ReadDxfEntityPairs(reader, spline, kDxfLayer | kDxfLineType | kDxfColor | kDxfOwner,
                                 [&](int code) {
                                   switch (code) {
                                     case 10:
                                       pending.x = DxfDouble(reader);
                                       break;
                                     case 20:
                                       pending.y = DxfDouble(reader);
                                       vertices.push_back(pending);
                                       break;
                                     case 42:
                                       if (!vertices.empty()) {
                                         vertices.back().bulge = DxfDouble(reader);
                                       }
                                       break;
                                     case 70:
                                       flags = DxfInt(reader);
                                       break;
                                   }
                                 });
  SetPolylinePoints(spline, vertices, flags & 1);
  return owner;
}
