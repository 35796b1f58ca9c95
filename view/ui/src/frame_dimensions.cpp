// The drawing frame's annotation drawings: leader notes, dimensions and angle dimensions.
// References are followed, never looked up by name; one that does not lead to an entity of
// the expected kind leaves the record undrawn.
#include <cmath>
#include <string>

#include "document/dimension_refs.h"
#include "document/record_copy.h"
#include "platform/fixed_field.h"
#include "settings/setting.h"
#include "tangrel/record_codes.h"
#include "tangrel/tangrel.h"
#include "view/draw_frame.h"

namespace {

// Fixed arrowhead size of leader notes, circle dimensions and angle dimensions.
constexpr double kFixedArrowSize = 3.0;
// Extension lines run this far beyond the dimension line.
constexpr double kExtensionOvershoot = 2.0;

const char* FontFace() {
  return SysSetting.font.c_str();
}

std::string TextOf(const char (&field)[256]) {
  return std::string(FieldText(field));
}

LPoint Offset(const LPoint& p, double dx, double dy) {
  return LPoint(p.x + dx, p.y + dy);
}

// The text direction d and up direction n of a text angle in degrees.
struct TextAxes {
  double dx;
  double dy;
  double nx;
  double ny;
};

// Turns a text angle in degrees into unit vectors: d = (cos, sin) runs along the text and n =
// (-sin, cos) is d turned a quarter turn counterclockwise. For example, 90 degrees gives d = (0,
// 1) and n = (-1, 0).
TextAxes AxesOf(double angle) {
  const double a = angle * DEG;
  return {std::cos(a), std::sin(a), -std::sin(a), std::cos(a)};
}

// The angle of the chord p1-p2 in degrees, from -90 to 90 (vertical: 90).
double ChordAngle(const LPoint& p1, const LPoint& p2) {
  // Each difference goes through ZeroSnap first, and a zero run returns 90 before any division.
  // Because atan only gives values strictly between -90 and 90, a chord drawn right to left gets
  // the same angle as one drawn left to right. For example, (0,0) to (-1,-1) gives dy/dx = 1 and
  // an angle of 45.
  const double dx = ZeroSnap(p2.x - p1.x);
  const double dy = ZeroSnap(p2.y - p1.y);
  if (dx == 0) {
    return 90;
  }
  return std::atan(ZeroSnap(dy / dx)) / DEG;
}

// The text angle of a dimension line, overridden by its TextDir.
double MeasureTextAngle(const LPoint& p1, const LPoint& p2, int textDir) {
  // TextDir 1 forces horizontal text and 2 forces vertical text. Any other value follows the
  // chord.
  if (textDir == 1) {
    return 0;
  }
  if (textDir == 2) {
    return 90;
  }
  return ChordAngle(p1, p2);
}

const LPoint* MeasuredPoint(const MGroup& group, const EntityRef& ref, const MMeasure& measure) {
  // The measure's FootPoint is passed along to FollowPoint. A result whose ObjType is not the
  // point code counts as not found, just like a null one.
  const LPoint* point = FollowPoint(group, ref, &measure.FootPoint);
  return point != nullptr && point->ObjType == kPointCode ? point : nullptr;
}

}  // namespace

void TDrawFrame::DrawArrowHead(const LPoint& tip, const LPoint& tail, double s) {
  // The check !(length > 0) returns on coincident ends and also on a NaN length, so nothing is
  // drawn in either case.
  const double dx = ZeroSnap(tail.x - tip.x);
  const double dy = ZeroSnap(tail.y - tip.y);
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) {
    return;
  }
  // The base lies s along the shaft from the tip toward the tail. For example, tip (0,0), tail
  // (10,0) and s 3 give a base of (3,0).
  const LPoint base = Offset(tip, s * dx / length, s * dy / length);
  LINE shaft;
  LineFromPoints(&shaft, tip, tail, 1);
  LINE across;
  LPoint w1;
  LPoint w2;
  // The two wing ends lie +s/3 and -s/3 from the base along the line made through it. If any
  // construction step fails, no part of the head is drawn.
  const double half = s * (1.0 / 3.0);
  if (!_sl(&across, &shaft, &base) || !_spp(&w1, &across, &base, half) ||
      !_spp(&w2, &across, &base, -half)) {
    return;
  }
  Line(tip, w1);
  Line(tip, w2);
}

// Text2 at anchor + (width + gap) d and Text3 the height h above it, both h high.
void TDrawFrame::DrawSideTexts(const LPoint& anchor, double angle, double width, double h,
                               const MDimension& record, double gap) {
  const TextAxes axes = AxesOf(angle);
  // For example, anchor (0,0), angle 0, width 10, gap 2 and h 3 put Text2 at (12,0) and Text3 at
  // (12,3).
  const LPoint second = Offset(anchor, (width + gap) * axes.dx, (width + gap) * axes.dy);
  const LPoint third = Offset(second, h * axes.nx, h * axes.ny);
  AngleTextOut(second, angle, TextOf(record.Text2).c_str(), h, FontFace());
  AngleTextOut(third, angle, TextOf(record.Text3).c_str(), h, FontFace());
}

void TDrawFrame::DrawEndMarks(const LPoint& p1, const LPoint& p2, int endMark, double size) {
  // EndMark is a pair of bits. Bit 0 puts a point mark at p1 instead of an arrow, and bit 1 does
  // the same at p2. Values outside 0 to 3 draw no end marks, but the caller has already drawn the
  // line.
  if (endMark < 0 || endMark > 3) {
    return;
  }
  if (endMark & 1) {
    DrawMPoint(p1);
  } else {
    DrawArrowHead(p1, p2, size);
  }
  if (endMark & 2) {
    DrawMPoint(p2);
  } else {
    DrawArrowHead(p2, p1, size);
  }
}

// From p1 to the far end of a text at t along its direction, or to t itself for vertical text.
void TDrawFrame::DrawTextLeader(const LPoint& p1, const LPoint& t, double angle, double width) {
  // The leader reaches the far end of the text only when the angle lies strictly between -90 and
  // 90. For example, angle 0, width 20 and t (5,5) end the leader at (25,5). Vertical text at 90
  // ends it at t.
  if (angle > -90 && angle < 90) {
    const TextAxes axes = AxesOf(angle);
    Line(p1, Offset(t, width * axes.dx, width * axes.dy));
  } else {
    Line(p1, t);
  }
}

void TDrawFrame::DrawMDrew(const MGroup& group, const MDrew& drew) {
  LPoint arrow;
  LPoint label;
  // Ref1 is tried as a point before it is tried as a circle. A point reference of the wrong type
  // returns at once and is never tried as a circle.
  if (const LPoint* point = FollowPoint(group, drew.Ref1); point != nullptr) {
    if (point->ObjType != kPointCode) {
      return;
    }
    arrow = LPoint(point->x, point->y);
    label = Offset(arrow, drew.LabelOffset.x, drew.LabelOffset.y);
  } else if (const MCircle* circle = FollowCircle(group, drew.Ref1); circle != nullptr) {
    if (circle->ObjType != kCircleCode) {
      return;
    }
    const LPoint centre(circle->cx, circle->cy);
    label = Offset(centre, drew.LabelOffset.x, drew.LabelOffset.y);
    // Where the ray from the centre through the label point leaves the circle.
    LINE ray;
    LineFromPoints(&ray, centre, label, 1);
    ray.Segment = 1;
    LPoint o1;
    LPoint o2;
    if (!_sr(&o1, &o2, &ray, circle)) {
      return;
    }
    if (_Onthisl(&ray, &o1, 0)) {
      arrow = o1;
    } else if (_Onthisl(&ray, &o2, 0)) {
      arrow = o2;
    } else {
      // When neither crossing lies on the bounded ray, the crossing nearer the label is taken.
      arrow = _pplength(&o1, &label) <= _pplength(&o2, &label) ? o1 : o2;
    }
  } else {
    return;
  }
  DrawArrowHead(arrow, label, kFixedArrowSize);
  Line(arrow, label);
  const std::string text = TextOf(drew.Text);
  const double w = AngleTextWidth(0, text, drew.TextHeight, FontFace());
  AngleTextOut(label, 0, text.c_str(), drew.TextHeight, FontFace());
  // For example, a text height of 10 gives 6.67, which truncates to 6.
  const double h = std::trunc(drew.TextHeight * 2.0 * (1.0 / 3.0));
  DrawSideTexts(label, 0, w, h, drew, 1.0);
  // This line underlines the main text, running from the label to its width along x.
  Line(label, Offset(label, w, 0));
}

void TDrawFrame::DrawMMeasure(const MGroup& group, const MMeasure& measure) {
  // Kind 2 is drawn as a circle measure, and kinds 0, 1 and 3 as linear ones. Every other kind is
  // skipped.
  if (measure.Kind == 2) {
    DrawCircleMeasure(group, measure);
    return;
  }
  if (measure.Kind != 0 && measure.Kind != 1 && measure.Kind != 3) {
    return;
  }
  const LPoint* r1 = MeasuredPoint(group, measure.Ref1, measure);
  const LPoint* r2 = MeasuredPoint(group, measure.Ref2, measure);
  // The foot point of Kind 3 belongs to the line it was dropped on.
  if (r1 == nullptr || r2 == nullptr ||
      (measure.Kind == 3 && FollowLine(group, measure.RefEntity) == nullptr)) {
    return;
  }
  const LPoint p1 = Offset(*r1, measure.DimOffset1.x, measure.DimOffset1.y);
  const LPoint p2 = Offset(*r2, measure.DimOffset2.x, measure.DimOffset2.y);
  const double l1 = std::hypot(p1.x - r1->x, p1.y - r1->y);
  const double l2 = std::hypot(p2.x - r2->x, p2.y - r2->y);
  // A zero offset leaves an extension line with no direction, so the record is not drawn at all.
  if (l1 == 0 || l2 == 0) {
    return;
  }
  // Each extension line runs from the measured point to 2 units past the dimension line end. For
  // example, r1 (0,0) and offset (0,10) give l1 = 10, k1 = 0.2 and an end at (0,12).
  const double k1 = kExtensionOvershoot / l1;
  const double k2 = kExtensionOvershoot / l2;
  Line(*r1, Offset(p1, (p1.x - r1->x) * k1, (p1.y - r1->y) * k1));
  Line(*r2, Offset(p2, (p2.x - r2->x) * k2, (p2.y - r2->y) * k2));
  Line(p1, p2);
  DrawEndMarks(p1, p2, measure.EndMark, measure.ArrowSize);

  const double a = MeasureTextAngle(p1, p2, measure.TextDir);
  const TextAxes axes = AxesOf(a);
  const std::string text = TextOf(measure.Text);
  const double w = AngleTextWidth(a, text, measure.TextHeight, FontFace());
  const LPoint t = Offset(p1, measure.TextOffset.x, measure.TextOffset.y);
  LINE dimension;
  LineFromPoints(&dimension, p1, p2, 1);
  dimension.Segment = 1;
  LPoint anchor = t;
  // A text point lying on the dimension segment centres the text on the segment's midpoint. Any
  // other text point leaves the text at t and draws a leader to it.
  if (_Onthisl(&dimension, &t, 0)) {
    anchor = LPoint((p1.x + p2.x) / 2 - w / 2 * axes.dx, (p1.y + p2.y) / 2 - w / 2 * axes.dy);
  } else {
    DrawTextLeader(p1, t, a, w);
  }
  AngleTextOut(anchor, a, text.c_str(), measure.TextHeight, FontFace());
  DrawSideTexts(anchor, a, w, std::trunc(measure.TextHeight * 0.5), measure, 2.0);
}

void TDrawFrame::DrawCircleMeasure(const MGroup& group, const MMeasure& measure) {
  const MCircle* circle = FollowCircle(group, measure.Ref1);
  if (circle == nullptr || circle->ObjType != kCircleCode) {
    return;
  }
  const LPoint centre(circle->cx, circle->cy);
  const LPoint p1 = Offset(centre, measure.DimOffset1.x, measure.DimOffset1.y);
  const LPoint p2 = Offset(centre, measure.DimOffset2.x, measure.DimOffset2.y);
  // A p1 on the centre is skipped. The arrow size is fixed here, so the measure's ArrowSize is not
  // used. The text always sits at t and always gets a leader.
  if (p1.x == centre.x && p1.y == centre.y) {
    return;
  }
  Line(p1, p2);
  DrawEndMarks(p1, p2, measure.EndMark, kFixedArrowSize);
  const double a = MeasureTextAngle(p1, p2, measure.TextDir);
  const std::string text = TextOf(measure.Text);
  const double w = AngleTextWidth(a, text, measure.TextHeight, FontFace());
  const LPoint t = Offset(p1, measure.TextOffset.x, measure.TextOffset.y);
  DrawTextLeader(p1, t, a, w);
  AngleTextOut(t, a, text.c_str(), measure.TextHeight, FontFace());
  DrawSideTexts(t, a, w, std::trunc(measure.TextHeight * 2.0 * (1.0 / 3.0)), measure, 2.0);
}

void TDrawFrame::DrawMAngle(const MGroup& group, const MAngle& angle) {
  const MLine* first = FollowLine(group, angle.Ref1);
  const MLine* second = FollowLine(group, angle.Ref2);
  if (first == nullptr || second == nullptr) {
    return;
  }
  LINE line1;
  LINE line2;
  // The lines are copied into working LINE values so that Dir can be set from Side1 and Side2
  // without changing the records.
  ElementCopy(line1, *first);
  ElementCopy(line2, *second);
  line1.Dir = angle.Side1;
  line2.Dir = angle.Side2;
  // Parallel lines have no vertex, and tangent points on the vertex give no rays.
  LPoint vertex;
  CIRCLE touching;
  LPoint t1;
  LPoint t2;
  if (!_ss(&vertex, &line1, &line2) || !_srs(&touching, &t1, &t2, &line1, &line2, angle.Radius)) {
    return;
  }
  const double d1 = _pplength(&vertex, &t1);
  const double d2 = _pplength(&vertex, &t2);
  if (d1 == 0 || d2 == 0) {
    return;
  }
  const double r = angle.Radius;
  // a1 and a2 lie r from the vertex toward each tangent point. For example, vertex (0,0), t1 (4,3)
  // and r 10 give d1 = 5 and a1 = (8,6).
  const LPoint a1 = Offset(vertex, (t1.x - vertex.x) * r / d1, (t1.y - vertex.y) * r / d1);
  const LPoint a2 = Offset(vertex, (t2.x - vertex.x) * r / d2, (t2.y - vertex.y) * r / d2);
  const double a = ChordAngle(a1, a2);
  Arc(vertex, r, a1, a2);
  LINE n1;
  LINE n2;
  LPoint q;
  // If the point q cannot be built, the arc and its rays are still drawn, but without arrowheads.
  if (_sl(&n1, &line1, &a1) && _sl(&n2, &line2, &a2) && _ss(&q, &n1, &n2)) {
    DrawArrowHead(a1, q, kFixedArrowSize);
    DrawArrowHead(a2, q, kFixedArrowSize);
  }
  Line(vertex, a1);
  Line(vertex, a2);

  const LPoint middle((a1.x + a2.x) / 2, (a1.y + a2.y) / 2);
  const double dm = _pplength(&vertex, &middle);
  // The chord's midpoint sits on the vertex when a1 and a2 are opposite each other, and then no
  // text is drawn.
  if (dm == 0) {
    return;
  }
  const TextAxes axes = AxesOf(a);
  const std::string text = TextOf(angle.Text);
  const double w = AngleTextWidth(a, text, angle.TextHeight, FontFace());
  // The midpoint is pushed out to radius r, so the text is centred on the arc along the chord's
  // direction.
  const LPoint onArc =
      Offset(vertex, (middle.x - vertex.x) * r / dm, (middle.y - vertex.y) * r / dm);
  const LPoint anchor = Offset(onArc, -w / 2 * axes.dx, -w / 2 * axes.dy);
  AngleTextOut(anchor, a, text.c_str(), angle.TextHeight, FontFace());
  DrawSideTexts(anchor, a, w, std::trunc(angle.TextHeight * 0.5), angle, 2.0);
}
