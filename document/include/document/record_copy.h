// The document's element copies of the geometry records: heads copied whole, coordinates snapped.
#pragma once

#include "platform/fixed_field.h"
#include "tangrel/records.h"

// Name, ObjType, No and SubNo. Inline, as path elements are copied by the hundred thousand.
inline void AssignHead(ObjList& dst, const ObjList& src) {
  CopyFieldFrom(dst.Name, src.Name);
  dst.ObjType = src.ObjType;
  dst.No = src.No;
  dst.SubNo = src.SubNo;
}

// The element copies below without the heads (names, codes and numbers) of the record and of its
// points; every other field is written as the element copy writes it. For copies that only draw.
inline void CopyWithoutHeads(LPoint& dst, const LPoint& src) {
  dst.x = ZeroSnap(src.x);
  dst.y = ZeroSnap(src.y);
  dst.z = ZeroSnap(src.z);
}
void CopyWithoutHeads(CIRCLE& dst, const CIRCLE& src);
void CopyWithoutHeads(LINE& dst, const LINE& src);

// Head, then x, y and z through ZeroSnap.
inline void AssignPoint(LPoint& dst, const LPoint& src) {
  AssignHead(dst, src);
  CopyWithoutHeads(dst, src);
}

// Element copies used by MARRY for the bare geometry records.
void ElementCopy(LPoint& dst, const LPoint& src);
void ElementCopy(CIRCLE& dst, const CIRCLE& src);
void ElementCopy(LINE& dst, const LINE& src);
