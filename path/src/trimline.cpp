#include "path/trimline.h"

#include "document/element_tests.h"
#include "document/record_copy.h"
#include "platform/fixed_field.h"

void ElementCopy(TRIMLINE& dst, const TRIMLINE& src) {
  AssignPoint(dst.Start, src.Start);
  AssignPoint(dst.End, src.End);
  AssignPoint(dst.Center, src.Center);
  CopyField(dst.Label, FieldText(src.Label));
  dst.R = src.R;
  dst.G = src.G;
  dst.Offset = src.Offset;
  dst.D = src.D;
  dst.ZMove = src.ZMove;
  dst.Extra1 = src.Extra1;
  dst.Extra2 = src.Extra2;
}

int TrimLineQuadrant(const TRIMLINE& element) {
  return DirectionQuadrant(element.Start, element.End);
}
