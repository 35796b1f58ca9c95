// SplCirLine: keeps a few points of the cubic spline through the input and joins them with
// arc and line pieces.
#include <algorithm>
#include <cmath>

#include "curve_points.h"
#include "curves/arc_line_fit.h"
#include "document/element_tests.h"
#include "document/record_copy.h"
#include "point_blocks.h"
#include "tangrel/tangrel.h"

namespace {

// Distances beyond this never count as near in the fitting searches.
constexpr double kSearchLimit = 5.0;
// Most halvings in one reduction step of FitStep.
constexpr int kMaxHalvings = 10;

// Zero-snapped, like the _pplength that PointBlocks::FarFrom compares with its reach, so a run it
// passes over holds no point these searches would count as near.
double Distance(const LPoint& a, const LPoint& b) {
  return ZeroSnap(_pplength(&a, &b));
}

}  // namespace

// Output and Arcs are emptied first, so a rejected pitch or too few points leaves both empty.
bool SplCirLine::MakePoints(double pitch) {
  Pitch = pitch;
  Output.Clear();
  Arcs.Clear();
  if (!(pitch > 0) || !std::isfinite(pitch) || !HasEnoughPoints()) {
    return false;
  }
  if (!KeepSplinePoints()) {
    return false;
  }
  JoinPoints(Output, LineTol, Arcs);
  return true;
}

// Walks the cubic spline through Input at Pitch, then picks spline points between each pair of
// neighbouring input points. Kept records each pick as a pointer to an input point or an index
// into the walked curve, and becomes Output only at the end.
bool SplCirLine::KeepSplinePoints() {
  // The spline's points are read only: they need not become a point list.
  Spl spline;
  spline.Input.Append(Input);
  const CurvePoints curve(spline.WalkPoints(Pitch));
  if (curve.Count() == 0) {
    return false;
  }
  const PointBlocks blocks(curve);
  Kept.clear();
  AppendDistinct(Input.Data[0]);
  // Each span is searched from where the previous span began, never from the curve's start.
  int from = 0;
  for (int i = 0; i + 1 < Input.Count; ++i) {
    const LPoint& A = Input.Data[i];
    const LPoint& B = Input.Data[i + 1];
    const Span span = FindSpanIndices(curve, blocks, A, B, from);
    // When no point near B followed one near A, the next search keeps the previous start.
    if (span.Last > span.First) {
      from = span.First;
    }
    if (Light == 1) {
      FitLight(curve, span, A, B);
    } else {
      FitArcs(curve, span, A, B);
    }
  }
  Output.GrowBy(static_cast<int>(Kept.size()));
  for (const KeptPoint& p : Kept) {
    Output.Add(p.Input != nullptr ? *p.Input : curve.At(p.Spline));
  }
  // Cleared so that no pointer into Input remains after the call.
  Kept.clear();
  return true;
}

// First is the curve point closest to A within a pitch. Last is the point closest to B within a
// pitch found after First, and the scan stops as soon as a near-B point is no closer than the one
// before.
SplCirLine::Span SplCirLine::FindSpanIndices(const CurvePoints& spline, const PointBlocks& blocks,
                                             const LPoint& A, const LPoint& B, int from) const {
  Span span;
  bool nearA = false;
  bool nearB = false;
  double bestA = 0;
  double bestB = 0;
  for (int k = from; k < spline.Count(); ++k) {
    // A point farther than a pitch from both ends changes nothing: whole runs of them are
    // passed over.
    while (k % PointBlocks::kSize == 0 && k < spline.Count() && blocks.FarFrom(k, A, B, Pitch)) {
      k += PointBlocks::kSize;
    }
    if (k >= spline.Count()) {
      break;
    }
    const LPoint point = spline.At(k);
    const double dA = Distance(point, A);
    // A later point closer to A moves First again, even after Last was set.
    if (dA < Pitch && (!nearA || dA < bestA)) {
      span.First = k;
      bestA = dA;
      nearA = true;
    }
    if (!nearA) {
      continue;
    }
    const double dB = Distance(point, B);
    if (!(dB < Pitch)) {
      continue;
    }
    if (nearB && !(dB < bestB)) {
      break;
    }
    span.Last = k;
    bestB = dB;
    nearB = true;
  }
  return span;
}

// Returns the distance at the first local minimum below kSearchLimit, or kSearchLimit with *index
// 0 when no point comes that close.
double SplCirLine::NearestSplinePoint(const CurvePoints& spline, int a, int b, const LPoint& Q,
                                      int* index) const {
  double best = kSearchLimit;
  *index = 0;
  bool found = false;
  for (int k = a; k < b; ++k) {
    const double d = Distance(spline.At(k), Q);
    if (d < best) {
      best = d;
      *index = k;
      found = true;
    } else if (found) {
      break;
    }
  }
  return best;
}

// Same scan as NearestSplinePoint, on how much the distances to A and B differ; 0 means none
// found.
int SplCirLine::MostEquidistantPoint(const CurvePoints& spline, int a, int b, const LPoint& A,
                                     const LPoint& B) const {
  double best = kSearchLimit;
  int index = 0;
  bool found = false;
  for (int k = a; k < b; ++k) {
    const LPoint point = spline.At(k);
    const double difference = std::fabs(Distance(point, A) - Distance(point, B));
    if (difference < best) {
      best = difference;
      index = k;
      found = true;
    } else if (found) {
      break;
    }
  }
  return index;
}

// Tries the curve point halfway between a and b: the arc or chord from S to it runs on the circle
// through E. When that piece's middle lies more than ArcTol from the spline, the range is halved
// towards a, at most kMaxHalvings times per FitArcs step. Returns false when the range has no
// middle index.
bool SplCirLine::FitStep(const CurvePoints& spline, int a, int b, const LPoint& S, const LPoint& E,
                         LPoint* point, int* index) {
  const int m = MiddleIndex(a, b);
  if (m == a) {
    return false;
  }
  const LPoint M = spline.At(m);
  CIRCLE piece;
  ArcOrChord(piece, S, M, E, LineTol);
  // Swapping the ends and the sign keeps the same arc, now in the positive sense, so ArcMidpoint
  // finds its middle either way.
  if (piece.R < 0) {
    std::swap(piece.Ps, piece.Pe);
    piece.R = -piece.R;
  }
  const LPoint Q = piece.R != 0 ? ArcMidpoint(piece) : ChordMidpoint(piece.Ps, piece.Pe);
  int nearest = 0;
  const double deviation = NearestSplinePoint(spline, a, m, Q, &nearest);
  *point = M;
  *index = m;
  if (deviation > ArcTol && Halvings < kMaxHalvings) {
    ++Halvings;
    // The inner call writes *point and *index only when its own range has a middle; otherwise M
    // stays.
    FitStep(spline, a, m, S, M, point, index);
  }
  return true;
}

void SplCirLine::FitArcs(const CurvePoints& spline, const Span& span, const LPoint& A,
                         const LPoint& B) {
  LPoint S = A;
  int first = span.First;
  // Stops once three or fewer indices separate first from Last.
  while (first < span.Last - 3) {
    Halvings = 0;
    LPoint P;
    int next = 0;
    if (!FitStep(spline, first, span.Last, S, B, &P, &next)) {
      break;
    }
    AppendDistinct(spline, next);
    S = P;
    first = next;
  }
  AppendDistinct(B);
}

void SplCirLine::FitLight(const CurvePoints& spline, const Span& span, const LPoint& A,
                          const LPoint& B) {
  if (Divisions >= 2) {
    FitDivided(spline, span, B);
    return;
  }
  // Index 0 stands for no point found, so nothing is kept for this span.
  const int k = MostEquidistantPoint(spline, span.First, span.Last, A, B);
  if (k != 0) {
    AppendDistinct(spline, k);
  }
  AppendDistinct(B);
}

// Divisions points at equal index steps; never more than the span has points between its ends.
void SplCirLine::FitDivided(const CurvePoints& spline, const Span& span, const LPoint& B) {
  const int room = span.Last - span.First - 1;
  const int divisions = std::min(Divisions, room);
  if (divisions > 0) {
    // For example, First 10, Last 50, Divisions 3 gives room 39 and step 40 / 4 = 10, keeping 20,
    // 30 and 40; a larger Divisions is cut to room, giving step 1.
    const int step = (span.Last - span.First) / (divisions + 1);
    for (int j = 1; j <= divisions; ++j) {
      AppendDistinct(spline, span.First + j * step);
    }
  }
  AppendDistinct(B);
}

void SplCirLine::AppendDistinct(const LPoint& p) {
  if (!Kept.empty() && SamePointXY(LastKept, p)) {
    return;
  }
  // Holds a pointer to p, so p must be an Input element left in place until Kept becomes Output.
  Kept.push_back({&p, 0});
  AssignPoint(LastKept, p);
}

void SplCirLine::AppendDistinct(const CurvePoints& spline, int k) {
  const LPoint p = spline.At(k);
  if (!Kept.empty() && SamePointXY(LastKept, p)) {
    return;
  }
  Kept.push_back({nullptr, k});
  AssignPoint(LastKept, p);
}
