// Point, line and circle records shared by libtangrel and the workbench.
#pragma once

#include <cstdint>

#include "tangrel/record_codes.h"

// Head of every named record.
struct ObjList {
  char Name[100] = {};
  int32_t ObjType = 0;
  int32_t No = -1;
  int32_t SubNo = -1;
};

struct LPoint : ObjList {
  double x = 0;
  double y = 0;
  double z = 0;
  LPoint() { ObjType = kPointCode; }
  LPoint(double px, double py, double pz = 0) : x(px), y(py), z(pz) { ObjType = kPointCode; }
};

// Line a*x + b*y + c = 0; the default line is the x axis.
struct LINE : ObjList {
  LPoint Ps;
  LPoint Pe;
  double DeltaX = 1;
  double DeltaY = 0;
  double RefA = 0;
  double RefB = 0;
  double A = 0;
  double B = 1;
  double C = 0;
  double Slope = 0;
  double Intercept = 0;
  int32_t Dir = 1;
  uint8_t Segment = 0;
  uint8_t Vertical = 0;
  uint8_t EndsSet = 0;
  LINE() { ObjType = kLineCode; }
};

// Circle, or the counter-clockwise arc Ps..Pe when Arc is set.
struct CIRCLE : ObjList {
  LPoint Org;
  LPoint Ps;
  LPoint Pe;
  uint8_t Arc = 0;
  uint8_t EndsSet = 0;
  double cx = 0;
  double cy = 0;
  double Reserved = 0;
  double R = 0;
  int32_t Dir = 1;
  CIRCLE() { ObjType = kCircleCode; }
  CIRCLE(double x, double y, double r, int32_t dir = 1);
};

// Largest finite double: the distance that cannot be formed.
inline constexpr double NoDistance = 1.7976931348623157e308;

// pi/180.
inline constexpr double DEG = 0.017453292519943295;

// |v| < 1e-8 becomes exactly 0.
inline double ZeroSnap(double v) {
  return (v > -1e-8 && v < 1e-8) ? 0.0 : v;
}

// Whether two points coincide: every coordinate differs by less than 1e-8.
inline bool SamePoint(const LPoint& a, const LPoint& b) {
  return ZeroSnap(a.x - b.x) == 0 && ZeroSnap(a.y - b.y) == 0 && ZeroSnap(a.z - b.z) == 0;
}

// Square in extended precision.
inline long double Square(double v) {
  return static_cast<long double>(v) * v;
}

// Builders: write the geometry of an existing record.
void ClearLine(LINE* l);
void LineFromCoefficients(LINE* l, double a, double b, double c, int dir);
void LineFromSlope(LINE* l, double m, double k, int dir);
void LineFromPoints(LINE* l, LPoint p, LPoint q, int dir);
void LineFromAngle(LINE* l, LPoint p, double deg, int dir);
void SetLineSegment(LINE* l, uint8_t flag);
void CopyLine(LINE* dst, const LINE* src);
void CircleFromCentre(CIRCLE* c, LPoint centre, double r, int dir);
void CircleFromXY(CIRCLE* c, double cx, double cy, double r, int dir);
void SetCircleEnds(CIRCLE* c, LPoint ps, LPoint pe);
void SetCircleArc(CIRCLE* c, uint8_t flag);
void CopyCircle(CIRCLE* dst, const CIRCLE* src);
void CopyPoint(LPoint* dst, const LPoint* src);
void SetPointXYZ(LPoint* p, double x, double y, double z);

// Polar angle of (dx, dy) in radians, in [-pi/2, 3pi/2).
double PolarAngle(double dx, double dy);
