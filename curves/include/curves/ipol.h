// The curve family: IPOL turns a spline's defining points into points about one pitch apart;
// each kind supplies its own curve point at a parameter.
#pragma once

#include <cstdint>
#include <vector>

#include "document/marry.h"
#include "tangrel/records.h"

// Most points one curve generates, its end point included: a curve far longer than its pitch
// is cut off here (and still ends in its end point) instead of growing without bound.
inline constexpr int kMaxCurvePoints = 1000000;
// Most parameter trials without a new point; a well-behaved curve needs a few dozen per point,
// one that cannot be followed (not finite, or stalling) stops here.
inline constexpr long kMaxStallTrials = 2000;

// Smallest parameter step of MakePoints, as a fraction of the curve's parameter range: the
// rounding of a curve point is coarser than a step below it.
inline constexpr double kParameterResolution = 1e-15;

// Most points of a Bézier curve: the binomial coefficients of a larger one exceed a double.
inline constexpr int kMaxBezierPoints = 1024;

// A degree or count typed as a real, truncated toward zero and held within half the int range
// (0 for a value that is not a number), so that adding one to it cannot overflow.
int TruncToInt(double value);

// The non-zero B-spline basis values at one parameter, and room to compute them.
struct BSplineBasis {
  std::vector<double> Values;  // N(Span - order + 1 + r, order) at r
  std::vector<double> Left;
  std::vector<double> Right;
  // Span s with knots[s] <= t < knots[s + 1] (the last non-empty span also takes its end) and
  // the values over it, for n control points; -1 when t lies outside the curve's knot range.
  int Evaluate(const MARRY<double>& knots, int n, int order, double t);
};

class IPOL {
 public:
  explicit IPOL(int kind);
  IPOL(const IPOL&) = delete;
  IPOL& operator=(const IPOL&) = delete;
  virtual ~IPOL() = default;

  int Kind;
  MARRY<LPoint> Input;
  MARRY<LPoint> Output;
  MARRY<double> Knots;  // knot vector (BSpline, NURBS); binomial coefficients (Beze)
  MARRY<double> Weights;
  MARRY<CIRCLE> Arcs;  // arc and line pieces (CirLine, SplCirLine)
  uint8_t Prepared = 0;
  double Pitch = 0;
  double Divisor = 10.0;
  double LineTol = 0;
  double ArcTol = 0;
  uint8_t Light = 0;
  // Bounds of one run of MakePoints.
  int MaxPoints = kMaxCurvePoints;
  long MaxStallTrials = kMaxStallTrials;

  // One trial from the previous point with the parameter step dt: 0 when a point was accepted
  // (or the step was doubled, or the end was reached), otherwise the step was refined. The
  // point is appended to Output (by the end of a run of MakePoints, when in one).
  virtual int StepAtPitch(LPoint& previous, LPoint& current, double& t, double& dt);
  // The curve point at parameter t (x and y only).
  virtual void GetPoint(LPoint& point, double t);
  virtual void Prepare();
  virtual void Rebuild();
  // The last parameter value.
  virtual double GetEndParam();
  // Replaces Output with points from the start of the curve to its end, about pitch apart.
  // False (Output empty) when the pitch is not positive or the input has too few points.
  virtual bool MakePoints(double pitch);
  // The points MakePoints of the base makes, x and y side by side as GetPoint gave them, for a
  // caller that only reads them: Output is left empty. Empty when MakePoints would fail.
  std::vector<double> WalkPoints(double pitch);

 protected:
  // The input has enough points for the kind.
  virtual bool HasEnoughPoints() const { return Input.Count >= 2; }
  // Output := a zero-snapped copy of Input.
  void CopyInputToOutput();

 private:
  // The step to try after a trial of dt whose chord d missed the pitch; false when no step
  // between the ones tried is left and the trial is to be taken as it is.
  bool NextStep(double& dt, double d);
  // Appends an accepted point to Output, or to the points of the current walk.
  void Accept(const LPoint& p);
  // The points in Output and those of the current walk.
  int AcceptedCount() const;

  // While WalkPoints runs: the accepted points' x and y, side by side. MakePoints fills Output
  // from them in one piece: grown point by point it would move to fresh memory at every
  // doubling, which costs more than the curve itself.
  std::vector<double> RunPoints;
  bool InRun = false;

  // The parameter at which the current run of MakePoints ends.
  double StepEnd = 0;
  // Since the last accepted point: the longest step whose chord fell short of the pitch and the
  // shortest one whose chord overshot it (0 when none).
  double ShortStep = 0;
  double LongStep = 0;
};

// Output is Input.
class None : public IPOL {
 public:
  None() : IPOL(0) {}
  bool MakePoints(double pitch) override;
};

// The Lagrange polynomial through the points at the parameters 0 to n - 1.
class Lag : public IPOL {
 public:
  Lag() : IPOL(1) {}
  void GetPoint(LPoint& point, double t) override;
};

// Cubic segments through the points, tangents from the parabolas through neighbouring points.
class Spl : public IPOL {
 public:
  Spl() : IPOL(2) {}
  MARRY<LPoint> Tangents;
  MARRY<LPoint> Coef1;
  MARRY<LPoint> Coef2;
  MARRY<LPoint> Coef3;
  void GetPoint(LPoint& point, double t) override;
  void Prepare() override;

 protected:
  bool HasEnoughPoints() const override { return Input.Count >= 3; }
};

// The Bézier curve of all the points, t from 0 to 1.
class Beze : public IPOL {
 public:
  Beze() : IPOL(3) {}
  double EndParam = 0;
  void GetPoint(LPoint& point, double t) override;
  void Prepare() override;
  double GetEndParam() override;

 protected:
  bool HasEnoughPoints() const override;

 private:
  std::vector<double> Powers;  // t^i of the point being evaluated
  // The input coordinates side by side, read at every evaluation.
  std::vector<double> Xs;
  std::vector<double> Ys;
};

// The clamped uniform B-spline of degree Degree.
class BSpline : public IPOL {
 public:
  BSpline() : IPOL(4) {}
  double EndParam = 0;
  int Degree = 3;
  int Order = 4;
  void GetPoint(LPoint& point, double t) override;
  void Prepare() override;
  double GetEndParam() override;

 protected:
  bool HasEnoughPoints() const override;

 private:
  BSplineBasis Basis;
};

// The uniform cubic B-spline with each end point repeated three times.
class BSpline3 : public IPOL {
 public:
  BSpline3() : IPOL(5) {}
  double EndParam = 0;
  MARRY<LPoint> Extended;
  void GetPoint(LPoint& point, double t) override;
  void Prepare() override;
  double GetEndParam() override;
};

// The rational cubic B-spline of Weights over Knots; the parameter runs from 0 over the knot
// range of the curve.
class NURBS : public IPOL {
 public:
  NURBS() : IPOL(5) {}
  double EndParam = 0;
  int Degree = 3;
  int Order = 4;
  void GetPoint(LPoint& point, double t) override;
  void Prepare() override;
  double GetEndParam() override;

 protected:
  bool HasEnoughPoints() const override;

 private:
  double KnotStart = 0;  // the knot at which the parameter 0 lies
  BSplineBasis Basis;
};
