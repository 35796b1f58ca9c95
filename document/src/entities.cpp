/*
 * Copies entity records. Attributes travel through two helpers: AssignAttributes takes colour,
 * visibility, selection and layer, and AssignAllAttributes adds width and line type. Points, texts
 * and viewports use the narrow one, and for texts and viewports DefaultUncopiedFields then sets
 * width and line type from a default MObj. Each operator= copies the head through AssignHead or
 * ElementCopy and then the geometry; ReplicateItem copies a spline's bases by assignment and its
 * arrays through Replicate.
 */
#include "document/entities.h"

#include "platform/fixed_field.h"

void AssignAttributes(MObj& dst, const MObj& src) {
  dst.Color = src.Color;
  dst.Visible = src.Visible;
  dst.Select = src.Select;
  dst.Layer = src.Layer;
}

void AssignAllAttributes(MObj& dst, const MObj& src) {
  AssignAttributes(dst, src);
  dst.Width = src.Width;
  dst.LineType = src.LineType;
}

void DefaultUnassignedAttributes(MObj& item) {
  // A default-constructed MObj supplies the values, so they match a newly made record.
  const MObj fresh;
  item.Width = fresh.Width;
  item.LineType = fresh.LineType;
}

void DefaultUncopiedFields(MSLine&) {}

void DefaultUncopiedFields(MBezier&) {}

void DefaultUncopiedFields(MText& item) {
  // MText's operator= copies x and y but not z, so z is reset to 0 here along with width and line
  // type.
  item.z = 0;
  DefaultUnassignedAttributes(item);
}

void DefaultUncopiedFields(MViewPort& item) {
  DefaultUnassignedAttributes(item);
}

MPoint& MPoint::operator=(const MPoint& other) {
  AssignHead(*this, other);
  CopyWithoutHeads(*this, other);
  return *this;
}

void CopyWithoutHeads(MPoint& dst, const MPoint& src) {
  // A point takes only the narrow attributes, whereas circles and lines below also take width and
  // line type.
  CopyWithoutHeads(static_cast<LPoint&>(dst), src);
  AssignAttributes(dst, src);
}

void CopyWithoutHeads(MCircle& dst, const MCircle& src) {
  CopyWithoutHeads(static_cast<CIRCLE&>(dst), src);
  AssignAllAttributes(dst, src);
}

void CopyWithoutHeads(MLine& dst, const MLine& src) {
  CopyWithoutHeads(static_cast<LINE&>(dst), src);
  AssignAllAttributes(dst, src);
}

MCircle& MCircle::operator=(const MCircle& other) {
  // ElementCopy copies the geometry of the base record; the attributes follow.
  ElementCopy(static_cast<CIRCLE&>(*this), other);
  AssignAllAttributes(*this, other);
  return *this;
}

MLine& MLine::operator=(const MLine& other) {
  ElementCopy(static_cast<LINE&>(*this), other);
  AssignAllAttributes(*this, other);
  return *this;
}

MSLine& MSLine::operator=(const MSLine& other) {
  AssignHead(*this, other);
  AssignPoint(Ps, other.Ps);
  AssignPoint(Pe, other.Pe);
  AssignAllAttributes(*this, other);
  return *this;
}

MBezier& MBezier::operator=(const MBezier& other) {
  AssignHead(*this, other);
  AssignPoint(P1, other.P1);
  AssignPoint(P2, other.P2);
  AssignPoint(P3, other.P3);
  AssignPoint(P4, other.P4);
  AssignAllAttributes(*this, other);
  return *this;
}

MText& MText::operator=(const MText& other) {
  AssignHead(*this, other);
  AssignAttributes(*this, other);
  x = other.x;
  y = other.y;
  Angle = other.Angle;
  Height = other.Height;
  CharWidth = other.CharWidth;
  Length = other.Length;
  Flag = other.Flag;
  CopyFieldFrom(Text, other.Text);
  CopyFieldFrom(AltText, other.AltText);
  CopyFieldFrom(Font, other.Font);
  return *this;
}

MSpline& MSpline::operator=(const MSpline& other) {
  // Self-assignment returns at once, before any array is reassigned.
  if (this == &other) {
    return *this;
  }
  AssignHead(*this, other);
  AssignAllAttributes(*this, other);
  // Spline::Points holds the control points; Points, copied further down, holds the generated
  // points together with their Ready flag.
  Spline::Points.Assign(other.Spline::Points);
  Weights.Assign(other.Weights);
  Knots.Assign(other.Knots);
  Arcs.Assign(other.Arcs);
  Kind = other.Kind;
  Degree = other.Degree;
  Points.Assign(other.Points);
  Points.Ready = other.Points.Ready;
  BDegree = other.BDegree;
  Pitch = other.Pitch;
  LineTol = other.LineTol;
  ArcTol = other.ArcTol;
  return *this;
}

void ReplicateItem(MSpline& item, const MSpline& source) {
  // The bases are copied by their own assignment, so the whole MObj comes over, width and line
  // type included.
  static_cast<ObjList&>(item) = source;
  static_cast<MObj&>(item) = source;
  item.Spline::Points.Replicate(source.Spline::Points);
  item.Weights.Replicate(source.Weights);
  item.Knots.Replicate(source.Knots);
  item.Arcs.Replicate(source.Arcs);
  item.Kind = source.Kind;
  item.Degree = source.Degree;
  item.Points.Replicate(source.Points);
  item.Points.Ready = source.Points.Ready;
  item.BDegree = source.BDegree;
  item.Pitch = source.Pitch;
  item.LineTol = source.LineTol;
  item.ArcTol = source.ArcTol;
}

MViewPort& MViewPort::operator=(const MViewPort& other) {
  AssignHead(*this, other);
  AssignAttributes(*this, other);
  x = other.x;
  y = other.y;
  z = other.z;
  Width = other.Width;
  Height = other.Height;
  Scale = other.Scale;
  ViewX = other.ViewX;
  ViewY = other.ViewY;
  ViewZ = other.ViewZ;
  return *this;
}
