// ARC, CIRCLE, LINE, POINT and TEXT entities into drawing records.
#include <cmath>

#include "document/record_copy.h"
#include "dxf_reader.h"
#include "import/line_from_points.h"
#include "platform/encoding.h"
#include "platform/fixed_field.h"

namespace {

// Arcs, circles and lines take every common attribute; points and texts take only layer, colour
// and owner.
constexpr unsigned kCurveAttributes = kDxfAllAttributes;
constexpr unsigned kMarkAttributes = kDxfLayer | kDxfColor | kDxfOwner;

// The centre and radius that ARC and CIRCLE share.
void SetCircleCentre(MCircle& circle, double cx, double cy, double r) {
  SetPointXYZ(&circle.Org, cx, cy, 0);
  circle.R = ZeroSnap(r);
  circle.cx = ZeroSnap(cx);
  circle.cy = ZeroSnap(cy);
  circle.Dir = 1;
}

void ArcEnd(LPoint& end, double cx, double cy, double r, double degrees) {
  double radians = degrees * PI / 180;
  // The cosine and sine are snapped while still unit values, before scaling by r and moving to the
  // centre.
  end.x = ZeroSnap(std::cos(radians)) * r + cx;
  end.y = ZeroSnap(std::sin(radians)) * r + cy;
  end.z = 0;
}

// The values of ARC and CIRCLE: centre, radius and, for an arc, start and end angles.
struct CirclePairs {
  double cx = 0;
  double cy = 0;
  double r = 0;
  double a1 = 0;
  double a2 = 0;
};

// Reads the pairs of an ARC or CIRCLE entity; returns the owner handle.
int ReadCirclePairs(TDxfFile* reader, MCircle& circle, CirclePairs& c) {
  circle.Name[0] = 0;
  // The callback gets each group code left to it and reads the current value. Codes it does not
  // list, such as 30 for z, are dropped, so the circle lies at z 0.
  return ReadDxfEntityPairs(reader, circle, kCurveAttributes, [&](int code) {
    switch (code) {
      case 10:
        c.cx = DxfDouble(reader);
        break;
      case 20:
        c.cy = DxfDouble(reader);
        break;
      case 40:
        c.r = DxfDouble(reader);
        break;
      case 50:
        c.a1 = DxfDouble(reader);
        break;
      case 51:
        c.a2 = DxfDouble(reader);
        break;
    }
  });
}

}  // namespace

int ReadDxfArc(TDxfFile* reader, MCircle& circle) {
  CirclePairs c;
  int owner = ReadCirclePairs(reader, circle, c);
  // Code 50 gives the start point and 51 the end. Both default to 0 degrees, so an arc without
  // angles starts and ends at the same point.
  ArcEnd(circle.Ps, c.cx, c.cy, c.r, c.a1);
  ArcEnd(circle.Pe, c.cx, c.cy, c.r, c.a2);
  SetCircleCentre(circle, c.cx, c.cy, c.r);
  circle.Arc = 1;
  circle.EndsSet = 1;
  // Bit 1 of Option also records the centre and both end points through AddDxfPointOnce.
  if (reader->Option & 1) {
    AddDxfPointOnce(reader, circle.Org);
    AddDxfPointOnce(reader, circle.Ps);
    AddDxfPointOnce(reader, circle.Pe);
  }
  return owner;
}

int ReadDxfCircle(TDxfFile* reader, MCircle& circle) {
  CirclePairs c;
  int owner = ReadCirclePairs(reader, circle, c);
  SetCircleCentre(circle, c.cx, c.cy, c.r);
  circle.Arc = 0;
  circle.EndsSet = 0;
  // For a circle the same bit records the centre only, as it has no ends.
  if (reader->Option & 1) {
    AddDxfPointOnce(reader, circle.Org);
  }
  return owner;
}

int ReadDxfLine(TDxfFile* reader, MLine& line) {
  line.Name[0] = 0;
  LPoint s;
  LPoint e;
  // Only x and y are read; the z codes 30 and 31 are ignored, so the line is flat.
  int owner = ReadDxfEntityPairs(reader, line, kCurveAttributes, [&](int code) {
    switch (code) {
      case 10:
        s.x = DxfDouble(reader);
        break;
      case 20:
        s.y = DxfDouble(reader);
        break;
      case 11:
        e.x = DxfDouble(reader);
        break;
      case 21:
        e.y = DxfDouble(reader);
        break;
    }
  });
  // The line is cleared before its ends are set, so no value from an earlier use survives.
  ClearLine(&line);
  SetLineFromPoints(line, s, e);
  // Lines use bit 2 of Option, separate from bit 1, which arcs and circles use.
  if (reader->Option & 2) {
    AddDxfPointOnce(reader, s);
    AddDxfPointOnce(reader, e);
  }
  return owner;
}

int ReadDxfPoint(TDxfFile* reader, MPoint& point) {
  point.Name[0] = 0;
  double x = 0, y = 0;
  int owner = ReadDxfEntityPairs(reader, point, kMarkAttributes, [&](int code) {
    switch (code) {
      case 10:
        x = DxfDouble(reader);
        break;
      case 20:
        y = DxfDouble(reader);
        break;
    }
  });
  SetPointXYZ(&point, x, y, 0);
  return owner;
}

void StartDxfText(MText& text) {
  // The default font name is converted once, on first call, to the code page of the text fields.
  static const std::string kFont = Utf8ToCp932("ＭＳ Ｐゴシック");
  text.Name[0] = 0;
  text.Angle = 0;
  text.Height = 10.0;
  text.CharWidth = 10.0;
  text.Length = 1.0;
  text.Text[0] = 0;
  text.AltText[0] = 0;
  text.x = text.y = text.z = 0;
  text.Flag = 0;
  CopyField(text.Font, kFont);
}

int ReadDxfText(TDxfFile* reader, MText& text) {
  // Defaults come first so that a TEXT missing a code keeps them; without code 40, for example,
  // the height stays 10.
  StartDxfText(text);
  // Returns the owner handle found among the common attributes.
  return ReadDxfEntityPairs(reader, text, kMarkAttributes, [&](int code) {
    switch (code) {
      case 1:
        CopyField(text.Text, DxfText(reader));
        break;
      case 10:
        text.x = DxfDouble(reader);
        break;
      case 20:
        text.y = DxfDouble(reader);
        break;
      case 40:
        text.Height = DxfDouble(reader);
        break;
      case 50:
        text.Angle = DxfDouble(reader);
        break;
    }
  });
}
