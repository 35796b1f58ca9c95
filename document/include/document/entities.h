// The drawing elements: points, circles, lines, SLines, Béziers, texts, splines and viewports.
// Each is copied only through its element copy (operator=), which snaps coordinates.
#pragma once

#include "document/marry.h"
#include "tangrel/record_codes.h"
#include "tangrel/records.h"

inline constexpr double PI = 3.141592653589793;

// Display attributes of an element.
struct MObj {
  int Color = 0;  // COLORREF, 0x00BBGGRR
  char Visible = 1;
  char Select = 0;
  int Layer = 0;  // TLayer::No of the element's layer
  int Width = 1;
  unsigned char LineType = 0;
};

// Color, Visible, Select and Layer.
void AssignAttributes(MObj& dst, const MObj& src);
// The same and Width and LineType.
void AssignAllAttributes(MObj& dst, const MObj& src);
// Width and LineType, which AssignAttributes leaves, at their defaults.
void DefaultUnassignedAttributes(MObj& item);

struct MPoint : LPoint, MObj {
  MPoint() = default;
  MPoint(const MPoint& other) : MPoint() { *this = other; }
  MPoint& operator=(const MPoint& other);
};

struct MCircle : CIRCLE, MObj {
  MCircle() = default;
  MCircle(const MCircle& other) : MCircle() { *this = other; }
  MCircle& operator=(const MCircle& other);
};

struct MLine : LINE, MObj {
  MLine() = default;
  MLine(const MLine& other) : MLine() { *this = other; }
  MLine& operator=(const MLine& other);
};

// The copies of points, circles and lines without the heads of the record and of its points:
// geometry and attributes as the copy writes them, for records that are only drawn.
void CopyWithoutHeads(MPoint& dst, const MPoint& src);
void CopyWithoutHeads(MCircle& dst, const MCircle& src);
void CopyWithoutHeads(MLine& dst, const MLine& src);

// A straight segment given by its end points only.
struct MSLine : ObjList, MObj {
  LPoint Ps;
  LPoint Pe;
  MSLine() { ObjType = kSLineCode; }
  MSLine(const MSLine& other) : MSLine() { *this = other; }
  MSLine& operator=(const MSLine& other);
};

// One cubic Bézier curve from P1 to P2 with the inner control points P3 (next to P1) and P4.
struct MBezier : ObjList, MObj {
  LPoint P1;
  LPoint P2;
  LPoint P3;
  LPoint P4;
  MBezier() { ObjType = kBezierCode; }
  MBezier(const MBezier& other) : MBezier() { *this = other; }
  MBezier& operator=(const MBezier& other);
};

struct MText : ObjList, MObj {
  double x = 0;
  double y = 0;
  double z = 0;
  double Angle = 0;         // degrees, counter-clockwise
  double Height = 10.0;     // character height
  double CharWidth = 10.0;  // character height of AltText
  double Length = 1.0;      // length of the text's box along its baseline
  char Flag = 0;
  char Text[256] = {};
  char AltText[256] = {};  // drawn right after Text; not stored in the data file
  char Font[100] = {};
  MText() { ObjType = kTextCode; }
  MText(const MText& other) : MText() { *this = other; }
  MText& operator=(const MText& other);
};

// Defining data of a spline.
struct Spline : ObjList {
  MARRY<LPoint> Points;  // control points
  LDatas Weights;
  LDatas Knots;
  MARRY<CIRCLE> Arcs;  // pieces of the arc-and-line kinds
  int Kind = 1;
  double Degree = 3.0;
};

// A spline with its generated curve points (Points hides Spline::Points, the control points).
struct MSpline : Spline, MObj {
  LPoints Points;  // generated points; Ready 1 while they match the defining data
  double BDegree = 3.0;
  double Pitch = 0.2;
  double LineTol = 0.01;
  double ArcTol = 0.01;
  MSpline() { ObjType = kSplineCode; }
  MSpline(const MSpline& other) : MSpline() { *this = other; }
  MSpline& operator=(const MSpline& other);
};

// The replica of a spline that MARRY::Replicate makes: every field and array as it is.
void ReplicateItem(MSpline& item, const MSpline& source);

// A paper-space viewport of an imported drawing.
struct MViewPort : ObjList, MObj {
  double x = 0;
  double y = 0;
  double z = 0;
  double Width = 0;
  double Height = 0;
  double Scale = 1.0;  // paper length per model length
  double ViewX = 0;
  double ViewY = 0;
  double ViewZ = 0;
  MViewPort() { ObjType = kViewPortCode; }
  MViewPort(const MViewPort& other) : MViewPort() { *this = other; }
  MViewPort& operator=(const MViewPort& other);
};

// The fields each element copy leaves, at their defaults (see KnowsUncopiedFields): a viewport's
// width and line type, a text's z, width and line type; SLines and Béziers copy every field.
// Points, circles and lines are made new first: a new one is zero-filled, padding included.
void DefaultUncopiedFields(MSLine& item);
void DefaultUncopiedFields(MBezier& item);
void DefaultUncopiedFields(MText& item);
void DefaultUncopiedFields(MViewPort& item);
