#include "document/dimensions.h"

#include "platform/fixed_field.h"

MDimension::MDimension() {
  CopyField(FontName, kDimensionFontName);
}

void MDimension::Assign(const MDimension& source) {
  AssignAttributes(*this, source);
  AssignHead(*this, source);
  Ref1 = source.Ref1;
  CopyField(RefName1, FieldText(source.RefName1));
  CopyField(FontName, FieldText(source.FontName));
  CopyField(Text, FieldText(source.Text));
  CopyField(Text2, FieldText(source.Text2));
  CopyField(Text3, FieldText(source.Text3));
  TextHeight = source.TextHeight;
  TextWidth = source.TextWidth;
  ArrowSize = source.ArrowSize;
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
  CopyField(RefName2, FieldText(other.RefName2));
  AssignPoint(DimOffset1, other.DimOffset1);
  AssignPoint(DimOffset2, other.DimOffset2);
  AssignPoint(TextOffset, other.TextOffset);
  AssignPoint(AuxPoint, other.AuxPoint);
  AssignPoint(FootPoint, other.FootPoint);
  Kind = other.Kind;
  TextDir = other.TextDir;
  EndMark = other.EndMark;
  if (Kind == 3) {
    Ref2 = EntityRef{RefKind::FootPoint};
  }
  return *this;
}

MAngle& MAngle::operator=(const MAngle& other) {
  Assign(other);
  Ref2 = other.Ref2;
  CopyField(RefName2, FieldText(other.RefName2));
  Side1 = other.Side1;
  Side2 = other.Side2;
  Radius = other.Radius;
  return *this;
}
