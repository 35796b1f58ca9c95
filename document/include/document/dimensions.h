// The annotation records: leader note, length dimension and angle dimension.
#pragma once

#include "document/entities.h"
#include "document/entity_ref.h"
#include "tangrel/record_codes.h"
#include "tangrel/records.h"

// "ＭＳ ゴジック" in CP932.
inline constexpr char kDimensionFontName[] = "\x82\x6c\x82\x72\x20\x83\x53\x83\x57\x83\x62\x83\x4e";

// The part the three annotation records share.
struct MDimension : ObjList, MObj {
  char RefName1[100] = {};
  EntityRef Ref1;
  char FontName[256] = {};
  char Text[256] = {};
  char Text2[256] = {};
  char Text3[256] = {};
  double TextHeight = 5.0;
  double TextWidth = 0;
  double ArrowSize = 1.0;

  MDimension();
  // Copies the common part; Ref1 keeps its value.
  void Assign(const MDimension& source);
};

// A leader note from a point or circle centre to a label.
struct MDrew : MDimension {
  LPoint LabelOffset;  // label point relative to the referenced point or centre
  LPoint WorkPoint;    // not copied
  MDrew() { ObjType = kDrewCode; }
  MDrew(const MDrew& other) : MDrew() { *this = other; }
  MDrew& operator=(const MDrew& other);
};

// A length dimension: Kind 0 point to point, 1 length of a line, 2 circle, 3 point to line.
struct MMeasure : MDimension {
  char RefName2[100] = {};
  EntityRef Ref2;
  EntityRef RefEntity;
  int Kind = 0;
  int TextDir = 0;  // 1 horizontal, 2 vertical, other values along the measured points
  int EndMark = 0;
  LPoint TextOffset;  // text point relative to the first end of the dimension line
  LPoint AuxPoint;
  LPoint FootPoint;   // Kind 3: foot of the perpendicular from the point on the line
  LINE WorkLine1;     // not copied
  LINE WorkLine2;     // not copied
  LPoint DimOffset1;  // first end of the dimension line relative to the first measured point
  LPoint DimOffset2;  // second end relative to the second measured point
  MMeasure() { ObjType = kMeasureCode; }
  MMeasure(const MMeasure& other) : MMeasure() { *this = other; }
  MMeasure& operator=(const MMeasure& other);
};

// The angle between two lines.
struct MAngle : MDimension {
  char RefName2[100] = {};
  EntityRef Ref2;
  double Radius = 0;
  int Side1 = 0;
  int Side2 = 1;
  MAngle() { ObjType = kAngleCode; }
  MAngle(const MAngle& other) : MAngle() { *this = other; }
  MAngle& operator=(const MAngle& other);
};

// The fields each element copy leaves, at their defaults (see KnowsUncopiedFields): the width and
// line type of every record, a leader's work point and a length dimension's work lines.
void DefaultUncopiedFields(MDrew& item);
void DefaultUncopiedFields(MMeasure& item);
void DefaultUncopiedFields(MAngle& item);
