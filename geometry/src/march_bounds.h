// Bounds on the candidate centres of the radius marches over a run of advances, so that a march
// can pass over advances that cannot end it (internal).
//
// Each bound is taken from the exact geometry of the run's radii and widened by a slack that
// covers, many times over, what the library's rounding and snapping (1e-8) can move a computed
// point, distance or discriminant. Where that cannot be vouched for (a line or chord nearly
// vertical without being flagged so, values that are not finite) the bound is unknown and the
// march evaluates every advance as before.
#pragma once

#include "tangrel/records.h"

namespace tangrel {

// A closed range of values.
struct Range {
  double Lo = 0;
  double Hi = 0;
};

// The smallest range holding a and b.
Range Hull(double a, double b);
// The magnitudes of the values of a range.
Range Magnitudes(const Range& r);

// The radii of `count` advances from r: r, r + step, ..., added one by one as a march adds them.
struct Advances {
  double First = 0;
  double Last = 0;   // the radius of the last advance
  double After = 0;  // the radius that follows the last advance
};
Advances AdvancesFrom(double r, double step, int count);

// The radius a march gives an offset circle over a run: r * Side + R (Side 1 or -1) at the
// run's first and last radius. Only its square counts, so a march that takes its magnitude uses
// the same values.
struct OffsetRadii {
  double First = 0;
  double Last = 0;
  double Side = 1;
  double Span = 0;  // the run's last radius less its first
};
OffsetRadii OffsetRadiiOver(const Advances& run, double side, double R);

// Where the chosen cut of a march can lie over a run.
struct CutBound {
  enum Kind { kNone, kNear, kUnknown };
  // kNone: no radius of the run gives a cut. kNear: a cut, where there is one, lies within
  // Slack of Origin + Along * Axis + Half * Across. kUnknown: nothing is known.
  Kind What = kUnknown;
  double OriginX = 0;
  double OriginY = 0;
  double AxisX = 0;  // unit vectors
  double AxisY = 0;
  double AcrossX = 0;
  double AcrossY = 0;
  Range Along;
  Range Half;
  double Slack = 0;
  // Whether every radius of the run gives a cut.
  bool Sure = false;
  // When RatesKnown: Along and Half at the run's first radius, how fast they change with the
  // radius over the run, and the run's span of radii.
  bool RatesKnown = false;
  double AlongFirst = 0;
  double HalfFirst = 0;
  Range AlongRate;
  Range HalfRate;
  double Span = 0;
  double FirstError = 0;  // of AlongFirst and HalfFirst
};

// The cuts of a fixed line with circles about a fixed centre, as _sr forms them.
class LineCircleCuts {
 public:
  // The first of _sr's two cuts when firstCut, else the second.
  LineCircleCuts(const LINE* line, double cx, double cy, bool firstCut);
  CutBound Over(const OffsetRadii& radii) const;

 private:
  bool Usable = false;
  bool Vertical = false;
  double Lead = 1;  // 1 + m^2 of the chord y = m x + k; 1 for a vertical line
  double FootX = 0;
  double FootY = 0;
  double Gap = 0;  // distance from the centre to the line
  double TowardX = 0;
  double TowardY = 0;
  double Magnitude = 0;  // sum of the magnitudes the cut is formed from
};

// The cuts of two circles about fixed centres, as _rr forms them.
class CircleCircleCuts {
 public:
  // The first of _rr's two cuts when firstCut, else the second.
  CircleCircleCuts(double x1, double y1, double x2, double y2, bool firstCut);
  CutBound Over(const OffsetRadii& first, const OffsetRadii& second) const;

 private:
  bool SameCentre = false;
  bool Usable = false;
  double X1 = 0;
  double Y1 = 0;
  double Distance = 0;
  double AxisX = 0;
  double AxisY = 0;
  double TowardX = 0;
  double TowardY = 0;
  double Slope = 0;     // of the common chord as the library forms it
  double Crossing = 0;  // the chord's step between the centres (2 dx or 2 dy) it divides by
  double Magnitude = 0;
};

// Distances to a fixed line, as _pllength measures them and _plwhitch tells their side.
class LineOffsets {
 public:
  explicit LineOffsets(const LINE* line);
  bool Usable() const { return Measurable; }
  // The signed distance of the cuts within the bound (positive on _plwhitch's side 0).
  Range Signed(const CutBound& cut) const;
  // _pllength of the cut less |r| over the run whose cuts lie within the bound.
  Range TouchErrors(const CutBound& cut, const Advances& run) const;
  // _plwhitch's side (0 or 1) of every cut within the bound; kUnknownSide when not sure.
  static constexpr int kUnknownSide = -1;
  int Side(const CutBound& cut) const;

 private:
  double Error(const CutBound& cut) const;

  bool Measurable = false;
  double NormalX = 0;  // unit; signed distance = NormalX * x + NormalY * y + Constant
  double NormalY = 0;
  double Constant = 0;
  double SideScale = 1;  // how much of a unit distance _plwhitch's difference sees
  double Conditioning = 1;
};

// A lower bound of the distance _pplength gives between any two cuts within the bounds (both
// kNear).
double LeastGap(const CutBound& a, const CutBound& b);

// How many advances a march tries to pass over at once: none for its first advance, twice as
// many after each run passed; after a run that could not be passed, none for a while (twice as
// long after each refusal in a row) and then a quarter as many.
class RunLength {
 public:
  // The advances to try next, at most `left`; 0: evaluate the next advance as usual.
  int Next(int left);
  void Passed();
  void Refused();

 private:
  int Size = 1;
  int Wait = 1;
  int Backoff = 1;
};

}  // namespace tangrel
