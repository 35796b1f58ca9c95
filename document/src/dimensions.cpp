/*
 * Copies dimension records: MDimension::Assign carries the attributes, head, first reference, font
 * and text fields that MDrew, MMeasure and MAngle share, and each kind's operator= calls it before
 * copying its own fields. None of these copies touches width, line type or the work geometry;
 * DefaultUncopiedFields sets those to what a freshly made record holds.
 */
#include "document/dimensions.h"

#include <new>

#include "platform/fixed_field.h"

MDimension::MDimension() {
  CopyField(FontName, kDimensionFontName);
}

void MDimension::Assign(const MDimension& source) {
  // Only colour, visibility, selection and layer come across here; width and line type keep the
  // target's values.
  AssignAttributes(*this, source);
  AssignHead(*this, source);
  Ref1 = source.Ref1;
  CopyFieldFrom(RefName1, source.RefName1);
  CopyFieldFrom(FontName, source.FontName);
  CopyFieldFrom(Text, source.Text);
  CopyFieldFrom(Text2, source.Text2);
  CopyFieldFrom(Text3, source.Text3);
  TextHeight = source.TextHeight;
  TextWidth = source.TextWidth;
  ArrowSize = source.ArrowSize;
}

// WorkPoint is rebuilt in place as a default LPoint instead of being copied, as are WorkLine1 and
// WorkLine2 of a measure below.
void DefaultUncopiedFields(MDrew& item) {
  DefaultUnassignedAttributes(item);
  ::new (static_cast<void*>(&item.WorkPoint)) LPoint();
}

void DefaultUncopiedFields(MMeasure& item) {
  DefaultUnassignedAttributes(item);
  ::new (static_cast<void*>(&item.WorkLine1)) LINE();
  ::new (static_cast<void*>(&item.WorkLine2)) LINE();
}

void DefaultUncopiedFields(MAngle& item) {
  DefaultUnassignedAttributes(item);
}

MDrew& MDrew::operator=(const MDrew& other) {
  Assign(other);
  AssignPoint(LabelOffset, other.LabelOffset);
  return *this;
}

MMeasure& MMeasure::operator=(const MMeasure& other) {
  Assign(other);
  Ref2 = other.Ref2;
  RefEntity = other.RefEntity;
  CopyFieldFrom(RefName2, other.RefName2);
  AssignPoint(DimOffset1, other.DimOffset1);
  AssignPoint(DimOffset2, other.DimOffset2);
  AssignPoint(TextOffset, other.TextOffset);
  AssignPoint(AuxPoint, other.AuxPoint);
  AssignPoint(FootPoint, other.FootPoint);
  Kind = other.Kind;
  TextDir = other.TextDir;
  EndMark = other.EndMark;
  // With a Kind of 3 the Ref2 just copied from the source is dropped and replaced by a FootPoint
  // reference.
  if (Kind == 3) {
    Ref2 = EntityRef{RefKind::FootPoint};
  }
  return *this;
}

MAngle& MAngle::operator=(const MAngle& other) {
  Assign(other);
  Ref2 = other.Ref2;
  CopyFieldFrom(RefName2, other.RefName2);
  Side1 = other.Side1;
  Side2 = other.Side2;
  Radius = other.Radius;
  return *this;
}
