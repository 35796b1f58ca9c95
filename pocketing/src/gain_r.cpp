// Corner rounding.
#include "pocketing/gain_r.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/fixed_field.h"
#include "pocketing/pass_names.h"
#include "tangrel/tangrel.h"

namespace {

// A fillet whose tangent points lie farther than this many radii from the corner (a corner
// sharper than about 37 degrees, a near reversal) would cut away far more than the corner:
// such a corner stays sharp.
constexpr double kTangentReach = 3;

// The farther of b's ends from the line through a, which has length.
double FartherEnd(const TRIMLINE& a, const TRIMLINE& b) {
  const double dx = a.End.x - a.Start.x;
  const double dy = a.End.y - a.Start.y;
  const double length = std::hypot(dx, dy);
  auto away = [&](const LPoint& p) {
    return std::fabs((p.x - a.Start.x) * dy - (p.y - a.Start.y) * dx) / length;
  };
  return std::max(away(b.Start), away(b.End));
}

// Whether one cut lies so close to the other's line that no line beside that one at the radius
// reaches it: no fillet touches both (the fillet search would fail, which costs far more, as on
// a circle drawn as many short lines). Closer than half the radius, far beyond any rounding.
bool FilletOutOfReach(const TRIMLINE& a, const TRIMLINE& b, double radius) {
  const bool lengths = !SamePoint(a.Start, a.End) && !SamePoint(b.Start, b.End);
  const double half = std::fabs(radius) / 2;
  return lengths && (FartherEnd(a, b) < half || FartherEnd(b, a) < half);
}

LINE Segment(const TRIMLINE& e) {
  LINE line;
  LineFromPoints(&line, e.Start, e.End, 1);
  line.Segment = 1;
  return line;
}

// Rounds the corner from a to b: a ends and b starts at the fillet's tangent points, arc joins
// them. False, with nothing written, when the corner is not rounded.
bool RoundCorner(TRIMLINE& a, TRIMLINE& b, TRIMLINE& arc, double radius) {
  if (a.G != kFeedMotion || b.G != kFeedMotion || FilletOutOfReach(a, b, radius)) {
    return false;
  }
  const LINE l1 = Segment(a);
  const LINE l2 = Segment(b);
  CIRCLE fillet;
  LPoint t1;
  LPoint t2;
  if (!_rchanf(&fillet, &t1, &t2, &l1, &l2, radius)) {
    return false;
  }
  TRIMLINE shortA = a;
  TRIMLINE shortB = b;
  shortA.End.x = t1.x;
  shortA.End.y = t1.y;
  shortB.Start.x = t2.x;
  shortB.Start.y = t2.y;
  // A cut that would vanish or turn round leaves the corner sharp.
  const double reach = kTangentReach * radius;
  if (std::hypot(t1.x - a.End.x, t1.y - a.End.y) > reach ||
      std::hypot(t2.x - b.Start.x, t2.y - b.Start.y) > reach ||
      TrimLineQuadrant(shortA) != TrimLineQuadrant(a) ||
      TrimLineQuadrant(shortB) != TrimLineQuadrant(b)) {
    return false;
  }
  arc = a;
  arc.Start = shortA.End;
  arc.End = shortB.Start;
  arc.Center = LPoint(fillet.cx, fillet.cy, 0);
  arc.R = radius;
  arc.G = ShortTurnArcCode(arc.Center, t1, t2);
  CopyField(arc.Label, std::string(FieldText(a.Label)) + kGainRSuffix);
  a = shortA;
  b = shortB;
  return true;
}

// AddGainR; with asCopies, only the elements that the rounding changes are made again, the others
// moved as they are.
bool RoundPathCorners(TrimLines& path, double radius, bool asCopies) {
  const int n = path.Lines.Count;
  if (n == 0) {
    return false;
  }
  // The corners are rounded in place, each cut shortened as the corners before it left it; the
  // arcs, each with the index of the element it follows, are put in after.
  std::vector<std::pair<int, TRIMLINE>> arcs;
  for (int i = 1; i < n; ++i) {
    TRIMLINE arc;
    if (RoundCorner(path.Lines.Data[i - 1], path.Lines.Data[i], arc, radius)) {
      arcs.emplace_back(i - 1, arc);
    }
  }
  // Every element ends up as copying it into a new path makes it.
  const int m = static_cast<int>(arcs.size());
  if (m > 0) {
    path.Lines.GrowBy(m);
  }
  TRIMLINE* e = path.Lines.Data;
  // From the last element back, each moves up by the arcs that come before it.
  int j = m - 1;
  for (int i = n - 1; i >= 0; --i) {
    const bool arcAfter = j >= 0 && arcs[j].first == i;
    if (arcAfter) {
      ElementCopy(e[i + j + 1], arcs[j].second);
      --j;
    }
    const bool arcBefore = j >= 0 && arcs[j].first == i - 1;
    const bool renew = !asCopies || arcAfter || arcBefore;
    if (j < 0) {
      if (renew) {
        RenewItem(e[i]);
      }
    } else if (renew) {
      ElementCopy(e[i + j + 1], e[i]);
    } else {
      e[i + j + 1] = e[i];
    }
  }
  path.Lines.Count = n + m;
  return true;
}

}  // namespace

bool AddGainR(TrimLines& path, double radius) {
  return RoundPathCorners(path, radius, false);
}

bool AddGainRToCopies(TrimLines& path, double radius) {
  return RoundPathCorners(path, radius, true);
}
