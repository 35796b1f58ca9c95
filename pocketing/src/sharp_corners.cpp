// Sharp corners of a moved ring.
#include "sharp_corners.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "curve_math.h"

namespace pocketing {

namespace {

// A corner arc's centre lies this close to its corner.
constexpr double kCornerTolerance = 1e-6;

bool IsCornerOf(const XY& p, const TrimLines& source) {
  for (int i = 0; i < source.Lines.Count; ++i) {
    if (Distance(ToXY(source.Lines.Data[i].End), p) <= kCornerTolerance) {
      return true;
    }
  }
  return false;
}

// Positions along before past its end, and along after short of its start.
double PastEnd(const Curve& before) {
  return 1 - kCornerTolerance / std::max(before.Length, 1.0);
}
double ShortOfStart(const Curve& after) {
  return kCornerTolerance / std::max(after.Length, 1.0);
}

// Of the places where the whole lines or circles of a and b meet, the one nearest to p among
// those accept takes (by their positions along a and b). False when it takes none.
template <typename Accept>
bool NearestCrossing(const Curve& a, const Curve& b, const XY& p, Accept accept, XY& at) {
  CurveHit hits[2];
  const int n = LineCircleHits(a, b, hits);
  bool found = false;
  for (int k = 0; k < n; ++k) {
    if (accept(hits[k]) && (!found || Distance(hits[k].Point, p) < Distance(at, p))) {
      at = hits[k].Point;
      found = true;
    }
  }
  return found;
}

// Where the curves before and after a corner arc about corner, carried on, meet ahead of their
// ends: their crossing nearest the corner. False when they meet nowhere there.
bool CrossingAhead(const Curve& before, const Curve& after, const XY& corner, XY& at) {
  return NearestCrossing(
      before, after, corner,
      [&](const CurveHit& h) { return h.Ta >= PastEnd(before) && h.Tb <= ShortOfStart(after); },
      at);
}

// Where the curve carried on past its end (ahead) or before its start crosses the line: the
// crossing nearest that end. False when there is none.
bool CrossingWithLine(const Curve& c, bool ahead, const Curve& line, XY& at) {
  return NearestCrossing(
      c, line, ahead ? c.End : c.Start,
      [&](const CurveHit& h) { return ahead ? h.Ta >= PastEnd(c) : h.Ta <= ShortOfStart(c); }, at);
}

// What takes the place of a corner arc: the new end of the element before it and start of the one
// after, and whether a straight end runs between them (else they meet and the arc goes).
struct Corner {
  XY BeforeEnd;
  XY AfterStart;
  bool Straight = false;
};

// The arc's neighbours carried on to the crossing nearest its centre.
bool SharpCorner(const Curve& before, const Curve& after, const Curve& arc, Corner& corner) {
  XY at;
  if (!CrossingAhead(before, after, arc.Center, at)) {
    return false;
  }
  corner = {at, at, false};
  return true;
}

// Neighbours that turn back along each other about the arc's centre, carried on by the distance
// past it and joined by a straight end square to their travel.
bool SquareEnd(const Curve& before, const Curve& after, const Curve& arc, double distance,
               Corner& corner) {
  const XY t = TangentAt(before, 1);
  const XY u = TangentAt(after, 0);
  if (t.x * u.x + t.y * u.y > kCornerTolerance - 1) {
    return false;
  }
  const XY middle = {arc.Center.x + distance * t.x, arc.Center.y + distance * t.y};
  Curve end;
  end.Start = middle;
  end.End = {middle.x - t.y, middle.y + t.x};
  end.Length = 1;
  corner.Straight = true;
  return CrossingWithLine(before, true, end, corner.BeforeEnd) &&
         CrossingWithLine(after, false, end, corner.AfterStart);
}

// The piece of e's line or circle from its end on to p (ahead), or from p to its start.
TRIMLINE CarriedOn(const TRIMLINE& e, const XY& p, bool ahead) {
  TRIMLINE piece = e;
  if (ahead) {
    piece.Start = e.End;
    piece.End = ToPoint(p);
  } else {
    piece.Start = ToPoint(p);
    piece.End = e.Start;
  }
  return piece;
}

TRIMLINE StraightEnd(const TRIMLINE& arc, const Corner& corner) {
  TRIMLINE end = arc;
  end.G = kFeedMotion;
  end.R = 0;
  end.Center = LPoint();
  end.Start = ToPoint(corner.BeforeEnd);
  end.End = ToPoint(corner.AfterStart);
  return end;
}

// What the corner adds to the loop: its neighbours carried on, and the straight end.
TrimLines Added(const TRIMLINE& before, const TRIMLINE& arc, const TRIMLINE& after,
                const Corner& corner) {
  TrimLines added;
  if (!SamePoint(before.End, ToPoint(corner.BeforeEnd))) {
    added.Lines.Add(CarriedOn(before, corner.BeforeEnd, true));
  }
  if (corner.Straight) {
    added.Lines.Add(StraightEnd(arc, corner));
  }
  if (!SamePoint(after.Start, ToPoint(corner.AfterStart))) {
    added.Lines.Add(CarriedOn(after, corner.AfterStart, false));
  }
  return added;
}

// The loop's elements as curves with their bounds, kept up to date as its corners are sharpened.
struct LoopCurves {
  std::vector<Curve> Curves;
  std::vector<Box> Bounds;

  explicit LoopCurves(const TrimLines& loop) {
    for (int i = 0; i < loop.Lines.Count; ++i) {
      Curves.push_back(CurveOf(loop.Lines.Data[i]));
      Bounds.push_back(BoundsOf(Curves.back()));
    }
  }

  void Update(const TrimLines& loop, int i) {
    Curves[i] = CurveOf(loop.Lines.Data[i]);
    Bounds[i] = BoundsOf(Curves[i]);
  }

  // Whether a piece of added meets an element but the arc k and its two neighbours, which the
  // pieces carry on or take the place of: the loop, so sharpened, would cross itself.
  bool Crossed(const TrimLines& added, int k, const std::vector<char>& dropped) const {
    const int n = static_cast<int>(Curves.size());
    for (int j = 0; j < added.Lines.Count; ++j) {
      const Curve piece = CurveOf(added.Lines.Data[j]);
      const Box box = BoundsOf(piece);
      for (int i = 0; i < n; ++i) {
        const int away = (i - k + n) % n;
        CurveHit hits[2];
        if (away > 1 && away < n - 1 && dropped[i] == 0 && Bounds[i].Meets(box, kCornerTolerance) &&
            CurveHits(piece, Curves[i], hits) > 0) {
          return true;
        }
      }
    }
    return false;
  }
};

}  // namespace

void SharpenCorners(TrimLines& moved, const TrimLines& source, double distance,
                    const ClearanceGuard* guard) {
  const int n = moved.Lines.Count;
  if (n < 3) {
    return;
  }
  std::vector<char> dropped(n, 0);
  LoopCurves curves(moved);
  for (int k = 0; k < n; ++k) {
    TRIMLINE& arc = moved.Lines.Data[k];
    const Curve c = CurveOf(arc);
    const int before = (k + n - 1) % n;
    const int after = (k + 1) % n;
    if (!c.Arc || std::fabs(c.R - distance) > kCornerTolerance || !IsCornerOf(c.Center, source) ||
        dropped[before] || dropped[after]) {
      continue;
    }
    TRIMLINE& b = moved.Lines.Data[before];
    TRIMLINE& a = moved.Lines.Data[after];
    const Curve cb = CurveOf(b);
    const Curve ca = CurveOf(a);
    Corner corner;
    if (!SharpCorner(cb, ca, c, corner) &&
        (guard == nullptr || !SquareEnd(cb, ca, c, distance, corner))) {
      continue;
    }
    const TrimLines added = Added(b, arc, a, corner);
    if (curves.Crossed(added, k, dropped) || (guard != nullptr && !guard->Keeps(added))) {
      continue;
    }
    b.End = ToPoint(corner.BeforeEnd);
    a.Start = ToPoint(corner.AfterStart);
    if (corner.Straight) {
      arc = StraightEnd(arc, corner);
      curves.Update(moved, k);
    } else {
      dropped[k] = 1;
    }
    curves.Update(moved, before);
    curves.Update(moved, after);
  }
  TrimLines kept;
  for (int k = 0; k < n; ++k) {
    if (!dropped[k]) {
      kept.Lines.Add(moved.Lines.Data[k]);
    }
  }
  moved.Lines.Swap(kept.Lines);
}

}  // namespace pocketing
