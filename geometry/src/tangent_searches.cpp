// Radius marches behind the circles tangent to three entities.
#include "tangent_searches.h"

#include <cmath>

#include "march_bounds.h"
#include "tangrel/tangrel.h"

namespace tangrel {

namespace {

constexpr int kLineAdvances = 100000;
constexpr int kCircleAdvances = 1000;
constexpr double kHitError = 1e-11;
// Centres farther than this from the line are given up.
constexpr double kFarthestCentre = 100000;

// A circle about the centre of `c` with radius `r`.
CIRCLE OffsetCircle(const CIRCLE* c, double r) {
  CIRCLE k;
  CircleFromCentre(&k, LPoint(c->cx, c->cy), r, 1);
  return k;
}

// Offset sign of a circle's radius: inward for Dir 0, outward otherwise.
double Side(const CIRCLE* c) {
  return c->Dir == 0 ? -1 : 1;
}

// Hit tolerance for a centre at distance d from the line: looser for far centres.
double LineHitError(double d) {
  if (d > 10000) {
    return 1e-9;
  }
  if (d > 1000) {
    return 1e-11;
  }
  return 1e-12;
}

// What a run of advances surely holds: nothing that ends the march (no centre, or centres on
// the other side of the line only), centres whose error keeps one sign beyond the tolerance, or
// nothing known.
enum RunOutcome { kUnknownRun, kQuietRun, kPositiveRun, kNegativeRun };

// The sign the errors (distance - |r|) keep over a run, beyond `band` from 0.
RunOutcome ErrorSign(const Range& e, double band) {
  if (e.Lo > band) {
    return kPositiveRun;
  }
  return e.Hi < -band ? kNegativeRun : kUnknownRun;
}

// What an evaluation of the line and two circles march finds at a radius.
enum class Probe { kNoCut, kOtherSide, kOnSide };

struct RunVerdict {
  RunOutcome Outcome = kUnknownRun;
  // Every advance of the run finds a centre on the line's side.
  bool SureOnSide = false;
};

// Runs of the line and two circles march, among non-negative radii.
class LineTwoCirclesRuns {
 public:
  LineTwoCirclesRuns(const LINE* l, const CIRCLE* c1, const CIRCLE* c2, bool firstCut, double tol)
      : L(l),
        C1(c1),
        C2(c2),
        Cuts(c1->cx, c1->cy, c2->cx, c2->cy, firstCut),
        ToL(l),
        Band(std::fmax(tol, LineHitError(kFarthestCentre))) {}

  RunVerdict Over(const Advances& run) const {
    if (!(run.First >= 0 && run.Last >= 0 && run.After >= 0)) {
      return {};
    }
    const CutBound cut =
        Cuts.Over(OffsetRadiiOver(run, Side(C1), C1->R), OffsetRadiiOver(run, Side(C2), C2->R));
    if (cut.What != CutBound::kNear) {
      return {cut.What == CutBound::kNone ? kQuietRun : kUnknownRun};
    }
    if (!ToL.Usable()) {
      return {};
    }
    const int side = ToL.Side(cut);
    if (side != LineOffsets::kUnknownSide && side != L->Dir) {
      return {kQuietRun};
    }
    if (!(Magnitudes(ToL.Signed(cut)).Hi < kFarthestCentre)) {
      return {};
    }
    return {ErrorSign(ToL.TouchErrors(cut, run), Band), cut.Sure && side == L->Dir};
  }

 private:
  const LINE* L;
  const CIRCLE* C1;
  const CIRCLE* C2;
  CircleCircleCuts Cuts;
  LineOffsets ToL;
  double Band;
};

// Passes over the march's next run when `passable` allows it, moving *r and the advance count
// *i past it; false when the next advance is to be evaluated.
template <typename Passable>
bool PassedRun(RunLength& runs, int advances, double step, double* r, int* i, Passable passable) {
  const int n = runs.Next(advances - *i);
  if (n == 0) {
    return false;
  }
  const Advances run = AdvancesFrom(*r, step, n);
  if (!passable(run)) {
    runs.Refused();
    return false;
  }
  *r = run.After;
  *i += n;
  runs.Passed();
  return true;
}

// One march of a line and two circles. Until the first centre on the line's side has been
// evaluated the march knows no error sign; runs passed over meanwhile may hold such a centre,
// which is looked for only when it would change how an evaluation ends.
class LineTwoCirclesMarch {
 public:
  LineTwoCirclesMarch(double step, const LINE* l, const CIRCLE* c1, const CIRCLE* c2, bool firstCut,
                      bool noRefine)
      : Step(step),
        Tol(10 * std::fabs(step)),
        L(l),
        C1(c1),
        C2(c2),
        FirstCut(firstCut),
        NoRefine(noRefine),
        A(OffsetCircle(c1, 0)),
        B(OffsetCircle(c2, 0)),
        Verdicts(l, c1, c2, firstCut, Tol) {}

  int Run(double* r, LPoint* centre);

 private:
  // The centre at radius x, and whether it lies on the side of l that l's Dir asks for.
  Probe ProbeAt(double x, LPoint* at);
  // Whether the run can be passed over, noting what it tells of the first error's sign.
  bool Passes(const Advances& run, double r, int i);
  // Whether a centre on l's side lay among the advances since the pending runs began, up to the
  // advance i.
  bool PendingOnSide(int i);

  double Step;
  double Tol;
  const LINE* L;
  const CIRCLE* C1;
  const CIRCLE* C2;
  bool FirstCut;
  bool NoRefine;
  CIRCLE A;
  CIRCLE B;
  LPoint Cut1;
  LPoint Cut2;
  LineTwoCirclesRuns Verdicts;
  bool First = true;
  bool Positive = true;  // sign of the error at the first evaluation
  // Runs passed while First was set, in which a centre on l's side may have been found; its
  // error then had the sign PendingPositive.
  bool Pending = false;
  bool PendingPositive = true;
  double PendingFrom = 0;
  int PendingIndex = 0;
};

Probe LineTwoCirclesMarch::ProbeAt(double x, LPoint* at) {
  A.R = x * Side(C1) + C1->R;
  B.R = x * Side(C2) + C2->R;
  if (!_rr(&Cut1, &Cut2, &A, &B)) {
    return Probe::kNoCut;
  }
  CopyPoint(at, FirstCut ? &Cut1 : &Cut2);
  return _plwhitch(at, L) == L->Dir ? Probe::kOnSide : Probe::kOtherSide;
}

bool LineTwoCirclesMarch::Passes(const Advances& run, double r, int i) {
  const RunVerdict verdict = Verdicts.Over(run);
  if (verdict.Outcome == kQuietRun) {
    return true;
  }
  if (verdict.Outcome == kUnknownRun) {
    return false;
  }
  const bool sign = verdict.Outcome == kPositiveRun;
  if (!First) {
    return sign == Positive;
  }
  if (Pending && sign != PendingPositive) {
    return false;
  }
  if (verdict.SureOnSide) {
    First = false;
    Positive = sign;
    Pending = false;
  } else if (!Pending) {
    Pending = true;
    PendingPositive = sign;
    PendingFrom = r;
    PendingIndex = i;
  }
  return true;
}

bool LineTwoCirclesMarch::PendingOnSide(int i) {
  double x = PendingFrom;
  LPoint at;
  for (int j = PendingIndex; j < i; ++j) {
    if (ProbeAt(x, &at) == Probe::kOnSide) {
      return true;
    }
    x += Step;
  }
  return false;
}

int LineTwoCirclesMarch::Run(double* r, LPoint* centre) {
  RunLength runs;
  for (int i = 0; i < kLineAdvances;) {
    if (PassedRun(runs, kLineAdvances, Step, r, &i,
                  [&](const Advances& run) { return Passes(run, *r, i); })) {
      continue;
    }
    const Probe found = ProbeAt(*r, centre);
    if (found != Probe::kOnSide) {
      *r += Step;
      ++i;
      if (found == Probe::kNoCut && *r < 0) {
        return kMarchFail;
      }
      continue;
    }
    const double d = _pllength(centre, L);
    const double e = d - std::fabs(*r);
    const bool refines = Tol == 10 && std::fabs(e) < 0.5 && !NoRefine;
    if (Pending) {
      // With First cleared by a passed centre the evaluation ends as with First set, unless it
      // closes in without refining or its error changed sign.
      const bool alike = d > kFarthestCentre || std::fabs(e) < LineHitError(d) ||
                         (std::fabs(e) <= Tol ? refines : (e >= 0) == PendingPositive);
      First = !alike && !PendingOnSide(i);
      Positive = First ? Positive : PendingPositive;
      Pending = false;
    }
    if (First) {
      Positive = e >= 0;
    }
    if (d > kFarthestCentre) {
      return kMarchFail;
    }
    if (std::fabs(e) < LineHitError(d)) {
      return kMarchHit;
    }
    if (std::fabs(e) <= Tol || (e >= 0) != Positive) {
      if (refines) {
        return RefineLineTwoCircles(r, centre, L, C1, C2, FirstCut);
      }
      if (!First) {
        *r -= Step;  // back to the radius of the previous evaluation
      }
      return kMarchClose;
    }
    First = false;
    *r += Step;
    ++i;
    if (*r < 0) {
      return kMarchFail;
    }
  }
  return kMarchFail;
}

}  // namespace

int MarchTwoLinesCircle(double* r, LPoint* centre, double step, const LINE* B, const CIRCLE* c,
                        const LINE* l1, bool firstCut) {
  const double tol = 10 * std::fabs(step);
  const LineCircleCuts cuts(B, c->cx, c->cy, firstCut);
  const LineOffsets toL1(l1);
  // A run is passed over when no centre in it comes within tol of touching l1.
  const auto passable = [&](const Advances& run) {
    const CutBound cut = cuts.Over(OffsetRadiiOver(run, 1, c->R));
    if (cut.What != CutBound::kNear) {
      return cut.What == CutBound::kNone;
    }
    return toL1.Usable() &&
           ErrorSign(toL1.TouchErrors(cut, run), std::fmax(tol, kHitError)) != kUnknownRun;
  };
  CIRCLE k = OffsetCircle(c, 0);
  LPoint cut1;
  LPoint cut2;
  RunLength runs;
  for (int i = 0; i < kLineAdvances;) {
    if (PassedRun(runs, kLineAdvances, step, r, &i, passable)) {
      continue;
    }
    k.R = *r + c->R;
    if (_sr(&cut1, &cut2, B, &k)) {
      CopyPoint(centre, firstCut ? &cut1 : &cut2);
      const double e = _pllength(centre, l1) - std::fabs(*r);
      if (std::fabs(e) < kHitError) {
        return kMarchHit;
      }
      if (std::fabs(e) <= tol) {
        return kMarchClose;
      }
    }
    *r += step;
    ++i;
  }
  return kMarchFail;
}

int MarchLineTwoCircles(double* r, LPoint* centre, double step, const LINE* l, const CIRCLE* c1,
                        const CIRCLE* c2, bool firstCut, bool noRefine) {
  return LineTwoCirclesMarch(step, l, c1, c2, firstCut, noRefine).Run(r, centre);
}

int RefineLineTwoCircles(double* r, LPoint* centre, const LINE* l, const CIRCLE* c1,
                         const CIRCLE* c2, bool firstCut) {
  double scale = 1e5;
  for (int i = 5; i <= 19; ++i) {
    const int result = MarchLineTwoCircles(r, centre, 1 / scale, l, c1, c2, firstCut, true);
    if (result != kMarchClose) {
      return result == kMarchHit ? kMarchHit : kMarchFail;
    }
    scale *= 10;
  }
  return kMarchFail;
}

int MarchThreeCircles(double* r, LPoint* centre, double step, const CIRCLE* c1, const CIRCLE* c2,
                      const CIRCLE* c3, bool w1, bool w2) {
  const double tol = 10 * std::fabs(step);
  const CircleCircleCuts onC2(c1->cx, c1->cy, c2->cx, c2->cy, w1);
  const CircleCircleCuts onC3(c1->cx, c1->cy, c3->cx, c3->cy, w2);
  // A run is passed over when one of the cuts is missing throughout, or the two stay apart.
  const auto passable = [&](const Advances& run) {
    const OffsetRadii first = OffsetRadiiOver(run, Side(c1), c1->R);
    const CutBound p1 = onC2.Over(first, OffsetRadiiOver(run, Side(c2), c2->R));
    const CutBound p2 = onC3.Over(first, OffsetRadiiOver(run, Side(c3), c3->R));
    if (p1.What == CutBound::kNone || p2.What == CutBound::kNone) {
      return true;
    }
    return p1.What == CutBound::kNear && p2.What == CutBound::kNear &&
           LeastGap(p1, p2) > std::fmax(tol, kHitError);
  };
  CIRCLE a = OffsetCircle(c1, 0);
  CIRCLE b = OffsetCircle(c2, 0);
  CIRCLE c = OffsetCircle(c3, 0);
  LPoint ab1;
  LPoint ab2;
  LPoint ac1;
  LPoint ac2;
  RunLength runs;
  for (int i = 0; i < kCircleAdvances;) {
    if (PassedRun(runs, kCircleAdvances, step, r, &i, passable)) {
      continue;
    }
    a.R = std::fabs(*r * Side(c1) + c1->R);
    b.R = std::fabs(*r * Side(c2) + c2->R);
    c.R = std::fabs(*r * Side(c3) + c3->R);
    if (_rr(&ab1, &ab2, &a, &b) && _rr(&ac1, &ac2, &a, &c)) {
      const LPoint& p1 = w1 ? ab1 : ab2;
      const LPoint& p2 = w2 ? ac1 : ac2;
      const double e = _pplength(&p1, &p2);
      if (e < kHitError) {
        CopyPoint(centre, &p1);
        return kMarchHit;
      }
      if (e <= tol) {
        return kMarchClose;
      }
    }
    *r += step;
    ++i;
  }
  return kMarchFail;
}

}  // namespace tangrel
