#include "document/record_copy.h"

// Copies the geometry fields but not the heads, snapping near-zero centre and radius values.
void CopyWithoutHeads(CIRCLE& dst, const CIRCLE& src) {
  CopyWithoutHeads(dst.Org, src.Org);
  CopyWithoutHeads(dst.Ps, src.Ps);
  CopyWithoutHeads(dst.Pe, src.Pe);
  dst.Arc = src.Arc;
  dst.EndsSet = src.EndsSet;
  dst.cx = ZeroSnap(src.cx);
  dst.cy = ZeroSnap(src.cy);
  dst.R = ZeroSnap(src.R);
  dst.Dir = src.Dir;
}

// Copies the geometry fields but not the heads, snapping near-zero coefficients, deltas, slope and
// intercept.
void CopyWithoutHeads(LINE& dst, const LINE& src) {
  CopyWithoutHeads(dst.Ps, src.Ps);
  CopyWithoutHeads(dst.Pe, src.Pe);
  dst.DeltaX = ZeroSnap(src.DeltaX);
  dst.DeltaY = ZeroSnap(src.DeltaY);
  dst.RefA = ZeroSnap(src.RefA);
  dst.RefB = ZeroSnap(src.RefB);
  dst.A = ZeroSnap(src.A);
  dst.B = ZeroSnap(src.B);
  dst.C = ZeroSnap(src.C);
  dst.Slope = ZeroSnap(src.Slope);
  dst.Intercept = ZeroSnap(src.Intercept);
  dst.Dir = src.Dir;
  dst.Segment = src.Segment;
  dst.Vertical = src.Vertical;
  dst.EndsSet = src.EndsSet;
}

void ElementCopy(LPoint& dst, const LPoint& src) {
  AssignPoint(dst, src);
}

// Copies the heads of the record and its three points, then the remaining fields.
void ElementCopy(CIRCLE& dst, const CIRCLE& src) {
  AssignHead(dst, src);
  AssignHead(dst.Org, src.Org);
  AssignHead(dst.Ps, src.Ps);
  AssignHead(dst.Pe, src.Pe);
  CopyWithoutHeads(dst, src);
}

// Copies the heads of the record and its two end points, then the remaining fields.
void ElementCopy(LINE& dst, const LINE& src) {
  AssignHead(dst, src);
  AssignHead(dst.Ps, src.Ps);
  AssignHead(dst.Pe, src.Pe);
  CopyWithoutHeads(dst, src);
}
