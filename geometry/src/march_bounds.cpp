// Bounds on the marches' candidate centres over a run of advances.
#include "march_bounds.h"

#include <algorithm>
#include <cmath>

#include "numeric.h"

namespace tangrel {

namespace {

// The share of a magnitude by which a computed point, distance or discriminant may differ from
// the exact one: far above the library's rounding (about 1e-16 in doubles, 5e-20 in its
// extended-precision steps).
constexpr double kRelative = 1e-13;
// The absolute difference a computed point or distance may show: several snaps of 1e-8.
constexpr double kAbsolute = 1e-7;
// Discriminants and side differences within this of 0 are snapped to 0.
constexpr double kSnap = 1e-8;
// Lines and chords steeper than this (and, unflagged, nearly vertical ones) are not bounded.
constexpr double kSteepest = 1e6;
// A line flatter than this is measured by its vertical offset as well as by its normal.
constexpr double kFlattest = 1e-6;
// Rounding of r * side + R and of sums of two such radii, as a share of the radii.
constexpr double kRadiusRounding = 1e-15;
// Runs never grow beyond this many advances, nor waits beyond this many.
constexpr int kLongestRun = 1 << 20;
constexpr int kLongestWait = 64;

Range Widen(const Range& r, double by) {
  return {r.Lo - by, r.Hi + by};
}

double Largest(const Range& r) {
  return std::max(std::fabs(r.Lo), std::fabs(r.Hi));
}

Range Squares(const Range& r) {
  if (r.Lo <= 0 && r.Hi >= 0) {
    return {0, std::max(r.Lo * r.Lo, r.Hi * r.Hi)};
  }
  return Hull(r.Lo * r.Lo, r.Hi * r.Hi);
}

Range Product(const Range& a, const Range& b) {
  const double p[] = {a.Lo * b.Lo, a.Lo * b.Hi, a.Hi * b.Lo, a.Hi * b.Hi};
  return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}

// a / b for a range b of positive values.
Range Quotient(const Range& a, const Range& b) {
  const double q[] = {a.Lo / b.Lo, a.Lo / b.Hi, a.Hi / b.Lo, a.Hi / b.Hi};
  return {*std::min_element(q, q + 4), *std::max_element(q, q + 4)};
}

Range Scaled(const Range& r, double by) {
  return Hull(r.Lo * by, r.Hi * by);
}

Range Plus(const Range& a, const Range& b) {
  return {a.Lo + b.Lo, a.Hi + b.Hi};
}

Range Minus(const Range& a, const Range& b) {
  return {a.Lo - b.Hi, a.Hi - b.Lo};
}

Range Shifted(const Range& r, double by) {
  return {r.Lo + by, r.Hi + by};
}

// Square roots of the non-negative part of a range.
Range Roots(const Range& r) {
  return {std::sqrt(std::max(r.Lo, 0.0)), std::sqrt(std::max(r.Hi, 0.0))};
}

// How far a half chord can move when its square is off by `error`, the exact half chord lying
// in `half`.
double HalfChordError(const Range& half, double error) {
  const double anywhere = std::sqrt(error);
  return half.Lo > 0 ? std::min(anywhere, error / half.Lo) : anywhere;
}

CutBound NoCut() {
  CutBound cut;
  cut.What = CutBound::kNone;
  return cut;
}

// A bound on the cut Origin + Along * Axis +- Half * Across, from the exact square of the half
// chord (`halfSquares`) and the error of its computed square; kNone when no radius gives a cut.
CutBound HalfChordBound(const Range& halfSquares, double error) {
  if (halfSquares.Hi < -2 * error) {
    return NoCut();
  }
  CutBound cut;
  cut.What = CutBound::kNear;
  cut.Half = Roots(halfSquares);
  cut.Slack = HalfChordError(cut.Half, 2 * error);
  cut.Sure = halfSquares.Lo > 2 * error;
  return cut;
}

// Sets the rates of a bound whose every radius gives a cut: Half changes by Lean / Half, Lean
// running over `lean`; the values at the first radius are exact to within `error` of their
// squares.
void SetRates(CutBound* cut, double alongFirst, double halfSquareFirst, const Range& lean,
              double span, double error) {
  if (!cut->Sure || !(cut->Half.Lo > 0) || !(halfSquareFirst > 0)) {
    return;
  }
  cut->RatesKnown = true;
  cut->AlongFirst = alongFirst;
  cut->HalfFirst = std::sqrt(halfSquareFirst);
  cut->HalfRate = Quotient(lean, cut->Half);
  cut->Span = span;
  cut->FirstError = HalfChordError(cut->Half, error);
}

// The range of x * dx + y * dy over the bound, widened by its slack.
Range Projection(const CutBound& cut, double dx, double dy) {
  const double origin = cut.OriginX * dx + cut.OriginY * dy;
  const Range along = Scaled(cut.Along, cut.AxisX * dx + cut.AxisY * dy);
  const Range half = Scaled(cut.Half, cut.AcrossX * dx + cut.AcrossY * dy);
  return Widen(Shifted(Plus(along, half), origin), cut.Slack);
}

// The extent of a bound's points from the origin.
double Extent(const CutBound& cut) {
  return std::fabs(cut.OriginX) + std::fabs(cut.OriginY) + Largest(cut.Along) + Largest(cut.Half);
}

bool IsFiniteBound(const CutBound& cut) {
  return AllFinite(cut.OriginX, cut.OriginY, cut.AxisX, cut.AxisY, cut.AcrossX, cut.AcrossY,
                   cut.Along.Lo, cut.Along.Hi, cut.Half.Lo, cut.Half.Hi, cut.Slack) &&
         (!cut.RatesKnown ||
          AllFinite(cut.AlongFirst, cut.HalfFirst, cut.AlongRate.Lo, cut.AlongRate.Hi,
                    cut.HalfRate.Lo, cut.HalfRate.Hi, cut.Span, cut.FirstError));
}

// The bound, or an unknown one when a value is not finite.
CutBound Checked(const CutBound& cut) {
  return cut.What != CutBound::kNear || IsFiniteBound(cut) ? cut : CutBound{};
}

// 1 or -1 for a range of one sign, 0 when it holds 0.
int SignOf(const Range& r) {
  if (r.Lo > 0) {
    return 1;
  }
  return r.Hi < 0 ? -1 : 0;
}

}  // namespace

Range Hull(double a, double b) {
  return a < b ? Range{a, b} : Range{b, a};
}

Range Magnitudes(const Range& r) {
  if (r.Lo <= 0 && r.Hi >= 0) {
    return {0, Largest(r)};
  }
  return Hull(std::fabs(r.Lo), std::fabs(r.Hi));
}

Advances AdvancesFrom(double r, double step, int count) {
  Advances run{r, r, r + step};
  for (int i = 1; i < count; ++i) {
    run.Last = run.After;
    run.After += step;
  }
  return run;
}

OffsetRadii OffsetRadiiOver(const Advances& run, double side, double R) {
  return {run.First * side + R, run.Last * side + R, side, run.Last - run.First};
}

LineCircleCuts::LineCircleCuts(const LINE* line, double cx, double cy, bool firstCut) {
  if (!HasEquation(line) || !AllFinite(line->A, line->B, line->C, cx, cy)) {
    return;
  }
  if (IsVertical(line)) {
    // x = LineX, cut at cy +- the half chord, the upper one first.
    const double x = LineX(line);
    Vertical = true;
    FootX = x;
    FootY = cy;
    Gap = std::fabs(x - cx);
    TowardY = firstCut ? 1 : -1;
    Magnitude = std::fabs(x) + std::fabs(cx) + std::fabs(cy);
  } else {
    // y = m x + k, cut at the foot +- the half chord along (1, m), the smaller x first.
    const double m = LineM(line);
    const double k = LineK(line);
    if (!(std::fabs(m) <= kSteepest)) {
      return;
    }
    Lead = 1 + m * m;
    const double length = std::sqrt(Lead);
    const double off = m * cx - cy + k;
    FootX = cx - off * m / Lead;
    FootY = cy + off / Lead;
    Gap = std::fabs(off) / length;
    const double toward = firstCut ? -1 : 1;
    TowardX = toward / length;
    TowardY = toward * m / length;
    Magnitude = (1 + std::fabs(m)) * (std::fabs(cx) + std::fabs(cy) + std::fabs(k));
  }
  Usable = AllFinite(FootX, FootY, Gap, Magnitude);
}

CutBound LineCircleCuts::Over(const OffsetRadii& radii) const {
  const Range radius = Hull(radii.First, radii.Last);
  if (!Usable || !AllFinite(radius.Lo, radius.Hi)) {
    return {};
  }
  const Range squares = Squares(radius);
  // A vertical line meets only radii that reach it, taken with their sign.
  const double reach = kSnap + kRelative * (Magnitude + Largest(radius));
  if (Vertical && radius.Hi - Gap < -2 * reach) {
    return NoCut();
  }
  // The discriminant is Lead times the half chord's square, snapped within kSnap.
  const double error = kSnap / Lead + kRelative * (Magnitude * Magnitude + squares.Hi);
  const double gap2 = Gap * Gap;
  CutBound cut = HalfChordBound(Shifted(squares, -gap2), error);
  if (cut.What != CutBound::kNear) {
    return cut;
  }
  cut.Sure = cut.Sure && (!Vertical || radius.Lo - Gap > 2 * reach);
  cut.OriginX = FootX;
  cut.OriginY = FootY;
  cut.AcrossX = TowardX;
  cut.AcrossY = TowardY;
  cut.Slack += kAbsolute + kRelative * (Magnitude + std::sqrt(Lead * squares.Hi));
  // The half chord sqrt(radius^2 - gap^2) changes by radius * side / half.
  SetRates(&cut, 0, radii.First * radii.First - gap2, Scaled(radius, radii.Side), radii.Span,
           kRelative * (squares.Hi + gap2));
  return Checked(cut);
}

CircleCircleCuts::CircleCircleCuts(double x1, double y1, double x2, double y2, bool firstCut)
    : X1(x1), Y1(y1) {
  if (!AllFinite(x1, y1, x2, y2)) {
    return;
  }
  if (x1 == x2 && y1 == y2) {
    SameCentre = true;
    return;
  }
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  Distance = static_cast<double>(std::sqrt(Square(dx) + Square(dy)));
  AxisX = dx / Distance;
  AxisY = dy / Distance;
  // The common chord is run along x, or along y when the centres have equal y; the first cut
  // has the smaller coordinate.
  const bool alongY = y1 == y2;
  TowardX = -AxisY;
  TowardY = AxisX;
  if (((alongY ? TowardY : TowardX) > 0) == firstCut) {
    TowardX = -TowardX;
    TowardY = -TowardY;
  }
  Slope = alongY ? 0 : -dx / dy;
  Crossing = 2 * std::fabs(alongY ? dx : dy);
  Magnitude = std::fabs(x1) + std::fabs(y1) + std::fabs(x2) + std::fabs(y2);
  Usable = std::fabs(Slope) <= kSteepest && AllFinite(Distance, AxisX, AxisY, Magnitude);
}

CutBound CircleCircleCuts::Over(const OffsetRadii& first, const OffsetRadii& second) const {
  if (SameCentre) {
    return NoCut();
  }
  const Range a = Hull(first.First, first.Last);
  const Range b = Hull(second.First, second.Last);
  if (!Usable || !AllFinite(a.Lo, a.Hi, b.Lo, b.Hi)) {
    return {};
  }
  // The chord's distance from the first centre, (D^2 + a^2 - b^2) / 2D, with a^2 - b^2 =
  // (a - b)(a + b): each factor follows the run's radius to within rounding.
  const double rounding = kRadiusRounding * (Largest(a) + Largest(b));
  const auto alongAt = [&](double ra, double rb) {
    return (Distance * Distance + (ra - rb) * (ra + rb)) / (2 * Distance);
  };
  const Range difference =
      Widen(Hull(first.First - second.First, first.Last - second.Last), rounding);
  const Range sum = Widen(Hull(first.First + second.First, first.Last + second.Last), rounding);
  const Range product = Product(difference, sum);
  const Range along = Scaled(Shifted(product, Distance * Distance), 1 / (2 * Distance));
  const Range squares = Squares(a);
  // The chord's constant holds squares of every centre and radius; it is divided by Crossing.
  const double total = Magnitude * Magnitude + squares.Hi + Squares(b).Hi;
  const double shift = kRelative * (total / Distance + Distance + Largest(product) / Distance);
  const double constant = 2 * total / Crossing;
  const double reach = Magnitude + constant;
  const double lead = 1 + Slope * Slope;
  const double error = kSnap / lead + kRelative * (reach * reach + squares.Hi) +
                       2 * (Largest(along) + Largest(a)) * shift + shift * shift;
  CutBound cut = HalfChordBound(Minus(squares, Squares(along)), error);
  if (cut.What != CutBound::kNear) {
    return cut;
  }
  cut.OriginX = X1;
  cut.OriginY = Y1;
  cut.AxisX = AxisX;
  cut.AxisY = AxisY;
  cut.AcrossX = TowardX;
  cut.AcrossY = TowardY;
  cut.Along = along;
  cut.Slack +=
      shift + kAbsolute + kRelative * (1 + std::fabs(Slope)) * (Magnitude + constant + Largest(a));
  // With a = r sa + Ra and b = r sb + Rb the chord moves by (a sa - b sb) / D, a constant, and
  // the half chord by (a sa - along * that) / half, which runs linearly with the radius.
  const double alongRate = (first.First * first.Side - second.First * second.Side) / Distance;
  cut.AlongRate = Widen({alongRate, alongRate}, rounding / Distance);
  const double alongFirst = alongAt(first.First, second.First);
  const double alongLast = alongAt(first.Last, second.Last);
  const Range lean = Widen(Hull(first.First * first.Side - alongFirst * alongRate,
                                first.Last * first.Side - alongLast * alongRate),
                           kRelative * (Largest(a) + Largest(along) * std::fabs(alongRate)));
  SetRates(&cut, alongFirst, first.First * first.First - alongFirst * alongFirst, lean, first.Span,
           kRelative * (squares.Hi + Squares(along).Hi));
  return Checked(cut);
}

LineOffsets::LineOffsets(const LINE* line) {
  if (!HasEquation(line) || !AllFinite(line->A, line->B, line->C)) {
    return;
  }
  if (IsVertical(line)) {
    NormalX = 1;
    Constant = -LineX(line);
    Measurable = std::isfinite(Constant);
    return;
  }
  // The foot of a perpendicular: of slope B / A, or vertical where A snaps to 0, which measures
  // the vertical offset.
  const double m = LineM(line);
  const double k = LineK(line);
  const double length = std::sqrt(1 + m * m);
  NormalX = -m / length;
  NormalY = 1 / length;
  Constant = -k / length;
  SideScale = NormalY;
  Conditioning = 1 + std::fabs(m);
  const bool footFormed = ZeroSnap(line->A) != 0 || std::fabs(m) <= kFlattest;
  Measurable = footFormed && std::fabs(m) <= kSteepest && AllFinite(NormalX, NormalY, Constant);
}

double LineOffsets::Error(const CutBound& cut) const {
  return kAbsolute + kRelative * Conditioning * (Extent(cut) + std::fabs(Constant) + cut.Slack);
}

Range LineOffsets::Signed(const CutBound& cut) const {
  return Widen(Shifted(Projection(cut, NormalX, NormalY), Constant), Error(cut));
}

Range LineOffsets::TouchErrors(const CutBound& cut, const Advances& run) const {
  const Range signedDistances = Signed(cut);
  const Range plain = Minus(Magnitudes(signedDistances), Magnitudes(Hull(run.First, run.Last)));
  const int distanceSign = SignOf(signedDistances);
  const int radiusSign =
      run.First >= 0 && run.Last >= 0 ? 1 : (run.First <= 0 && run.Last <= 0 ? -1 : 0);
  if (!cut.RatesKnown || distanceSign == 0 || radiusSign == 0) {
    return plain;
  }
  // With both signs fixed the error is distance * sign - r * sign: from its value at the first
  // radius it changes at the rate the cut moves toward the line, less the sign of r.
  const double toAxis = cut.AxisX * NormalX + cut.AxisY * NormalY;
  const double toAcross = cut.AcrossX * NormalX + cut.AcrossY * NormalY;
  const double first = Constant + cut.OriginX * NormalX + cut.OriginY * NormalY +
                       toAxis * cut.AlongFirst + toAcross * cut.HalfFirst;
  const Range rate = Plus(Scaled(cut.AlongRate, toAxis), Scaled(cut.HalfRate, toAcross));
  const Range errorRate = Shifted(Scaled(rate, distanceSign), -radiusSign);
  const double errorFirst = first * distanceSign - run.First * radiusSign;
  const Range spread = Product(errorRate, Hull(0, cut.Span));
  const double error = Error(cut) + cut.Slack + cut.FirstError +
                       kRelative * (std::fabs(errorFirst) + Largest(spread));
  const Range centred = Widen(Shifted(spread, errorFirst), error);
  const Range both = {std::max(plain.Lo, centred.Lo), std::min(plain.Hi, centred.Hi)};
  return both.Lo <= both.Hi ? both : plain;
}

int LineOffsets::Side(const CutBound& cut) const {
  if (!Measurable || cut.What != CutBound::kNear) {
    return kUnknownSide;
  }
  const Range offset = Scaled(Signed(cut), SideScale);
  if (offset.Lo > 2 * kSnap) {
    return 0;
  }
  return offset.Hi < -2 * kSnap ? 1 : kUnknownSide;
}

double LeastGap(const CutBound& a, const CutBound& b) {
  const Range ax = Projection(a, 1, 0);
  const Range ay = Projection(a, 0, 1);
  const Range bx = Projection(b, 1, 0);
  const Range by = Projection(b, 0, 1);
  const double gx = std::max({0.0, bx.Lo - ax.Hi, ax.Lo - bx.Hi});
  const double gy = std::max({0.0, by.Lo - ay.Hi, ay.Lo - by.Hi});
  return std::sqrt(gx * gx + gy * gy) - kAbsolute -
         kRelative * (Extent(a) + Extent(b) + a.Slack + b.Slack);
}

int RunLength::Next(int left) {
  if (Wait > 0) {
    --Wait;
    return 0;
  }
  return std::min(Size, left);
}

void RunLength::Passed() {
  Size = std::min(2 * Size, kLongestRun);
  Backoff = 1;
}

void RunLength::Refused() {
  Size = std::max(1, Size / 4);
  Wait = Backoff;
  Backoff = std::min(2 * Backoff, kLongestWait);
}

}  // namespace tangrel
