/*
 * Fills in a measure record's derived geometry from its group. ComputeMeasureGeometry first
 * rewrites the references by kind: 0 copies Ref1 into RefEntity, 1 splits a line into its ends,
 * and 3 adds the perpendicular foot. It then sets the two dimension offsets, across the circle for
 * kind 2 and between the two measured points otherwise. Offsets are read and stored relative to
 * the first measured point or the circle centre. Last, the text offset is made relative to the
 * first dimension end.
 */
#include "document/measure_geometry.h"

#include "document/dimension_refs.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "tangrel/tangrel.h"

namespace {

void SetXY(LPoint& point, double x, double y) {
  point.x = x;
  point.y = y;
}

void SubtractXY(LPoint& point, const LPoint& origin) {
  SetXY(point, point.x - origin.x, point.y - origin.y);
}

// Kind 1 as read: Ref1 names the line; it becomes the line's two ends.
void SplitLineReference(const MGroup& group, MMeasure& record) {
  // A line reference that does not resolve leaves the record as read.
  if (FollowLine(group, record.Ref1) == nullptr) {
    return;
  }
  record.Ref2 = record.Ref1;
  record.Ref1.Kind = RefKind::LineStart;
  record.Ref2.Kind = RefKind::LineEnd;
  if (const MLine* line = FollowLine(group, record.RefEntity)) {
    CopyField(record.RefName2, FieldText(line->Name));
  }
}

// Kind 3: the foot of the perpendicular from the point on the line.
void SetFootPoint(const MGroup& group, MMeasure& record) {
  const LPoint* point = FollowPoint(group, record.Ref1);
  const MLine* line = FollowLine(group, record.RefEntity);
  record.Ref2 = EntityRef{RefKind::FootPoint};
  if (point == nullptr || line == nullptr) {
    return;
  }
  LPoint from;
  AssignPoint(from, *point);
  _sr2(&record.FootPoint, line, &from);
  CopyField(record.FootPoint.Name,
            FormatText("Point_%s%s", std::string(FieldText(point->Name)).c_str(),
                       std::string(FieldText(line->Name)).c_str()));
}

// Kind 2: the dimension line is the diameter through the text point.
void CircleDimension(const MGroup& group, MMeasure& record, LPoint text) {
  const MCircle* circle = FollowCircle(group, record.RefEntity);
  if (circle == nullptr) {
    return;
  }
  LPoint centre(circle->cx, circle->cy);
  // The stored text offset is relative to the centre; adding it gives the absolute text point, so
  // centre (10, 0) with offset (3, 4) gives (13, 4).
  SetXY(text, text.x + centre.x, text.y + centre.y);
  LINE diameter;
  LineFromPoints(&diameter, centre, text, 1);
  LPoint first;
  LPoint second;
  if (!_sr(&first, &second, &diameter, circle)) {
    return;
  }
  // Both diameter ends are stored relative to the centre. If _sr fails, the earlier offsets stay.
  SetXY(record.DimOffset1, first.x - centre.x, first.y - centre.y);
  SetXY(record.DimOffset2, second.x - centre.x, second.y - centre.y);
}

// The other kinds: a dimension line between the perpendiculars through the two measured points.
void PointsDimension(const MGroup& group, MMeasure& record, LPoint text) {
  const LPoint* a = FollowPoint(group, record.Ref1, &record.FootPoint);
  const LPoint* b = FollowPoint(group, record.Ref2, &record.FootPoint);
  if (a == nullptr || b == nullptr) {
    return;
  }
  LINE measured;
  LineFromPoints(&measured, *a, *b, 1);
  _sl(&record.WorkLine1, &measured, a);
  _sl(&record.WorkLine2, &measured, b);
  // The text offset is relative to a, so this gives the absolute text point.
  SetXY(text, text.x + a->x, text.y + a->y);
  switch (record.TextDir) {
    // TextDir 0 uses the points where the line _sl builds from WorkLine1 through the text point
    // meets each work line. An end with no meeting point keeps its old value.
    case 0: {
      LINE parallel;
      LPoint end1;
      LPoint end2;
      _sl(&parallel, &record.WorkLine1, &text);
      if (_ss(&end1, &parallel, &record.WorkLine1)) {
        SetXY(record.DimOffset1, end1.x, end1.y);
      }
      if (_ss(&end2, &parallel, &record.WorkLine2)) {
        SetXY(record.DimOffset2, end2.x, end2.y);
      }
      break;
    }
    // TextDir 1 puts both ends at the text's height. With a (0, 0), b (10, 5) and text y 8, the
    // ends are (0, 8) and (10, 8), and the subtraction below stores (0, 8) and (0, 3).
    case 1:
      SetXY(record.DimOffset1, a->x, text.y);
      SetXY(record.DimOffset2, b->x, text.y);
      break;
    // TextDir 2 does the same at the text's x, giving a vertical dimension line.
    case 2:
      SetXY(record.DimOffset1, text.x, a->y);
      SetXY(record.DimOffset2, text.x, b->y);
      break;
    default:
      break;
  }
  SubtractXY(record.DimOffset1, *a);
  SubtractXY(record.DimOffset2, *b);
}

}  // namespace

void ComputeMeasureGeometry(const MGroup& group, MMeasure& record) {
  if (record.Kind == 0) {
    record.RefEntity = record.Ref1;
  } else if (record.Kind == 1) {
    SplitLineReference(group, record);
  } else if (record.Kind == 3) {
    SetFootPoint(group, record);
  }
  LPoint text;
  AssignPoint(text, record.TextOffset);
  if (record.Kind == 2) {
    CircleDimension(group, record, text);
  } else {
    PointsDimension(group, record, text);
  }
  // TextOffset was relative to a and DimOffset1 is too, so the result is relative to the first
  // dimension end; offset (3, 8) with DimOffset1 (0, 8) becomes (3, 0).
  SubtractXY(record.TextOffset, record.DimOffset1);
}
