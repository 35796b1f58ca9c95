// Arc-and-line fitting: curves described by arc and straight pieces instead of dense points.
// A piece is a CIRCLE from Ps to Pe: R 0 straight, R > 0 counter-clockwise about the centre,
// R < 0 clockwise; Arc, EndsSet and Dir are 1.
#pragma once

#include <vector>

#include "curves/ipol.h"

class CurvePoints;
class PointBlocks;

// The piece from P1 to P2 of the curve through P1, P2 and P3: straight when P2 lies nearer
// than tolerance to the chord P1-P3 or no circle passes through the three, else the arc of
// their circle, turning as the three points turn. A straight piece keeps piece's centre.
void ArcOrChord(CIRCLE& piece, const LPoint& P1, const LPoint& P2, const LPoint& P3,
                double tolerance);

// Pieces := those joining the distinct consecutive points in order, each on the curve through
// it and the next two, the last on the curve of the last three; false (no pieces) for fewer than
// three distinct points.
bool JoinPoints(const MARRY<LPoint>& points, double lineTolerance, MARRY<CIRCLE>& pieces);

// Pieces joining the input points in order, each on the curve through it and the next two.
class CirLine : public IPOL {
 public:
  CirLine() : IPOL(7) {}
  bool MakePoints(double pitch) override;
  // Arcs := the pieces between consecutive distinct points of Input; none for fewer than three.
  void Prepare() override;
};

// Pieces through a few points of the cubic spline through the input: a fixed number per span
// (light), or as many as keep the arcs within ArcTol of the spline.
class SplCirLine : public IPOL {
 public:
  SplCirLine() : IPOL(8) {}
  int Halvings = 0;   // halvings made in the current reduction step
  int Divisions = 0;  // points kept per span by the light variant
  bool MakePoints(double pitch) override;

 protected:
  bool HasEnoughPoints() const override { return Input.Count >= 3; }

 private:
  // Index range of the generated spline points near the span's ends A and B.
  struct Span {
    int First = 0;
    int Last = 0;
  };

  // Output := the points kept of the cubic spline through the input, span by span; false when
  // the spline cannot be made.
  bool KeepSplinePoints();
  Span FindSpanIndices(const CurvePoints& spline, const PointBlocks& blocks, const LPoint& A,
                       const LPoint& B, int from) const;
  // Smallest distance below 5 from Q to the spline points [a, b), and its index.
  double NearestSplinePoint(const CurvePoints& spline, int a, int b, const LPoint& Q,
                            int* index) const;
  // Index of the spline point in [a, b) whose distances to A and B differ least (0 for none).
  int MostEquidistantPoint(const CurvePoints& spline, int a, int b, const LPoint& A,
                           const LPoint& B) const;
  // The spline point between a and b at which an arc from S towards E stays within ArcTol.
  bool FitStep(const CurvePoints& spline, int a, int b, const LPoint& S, const LPoint& E,
               LPoint* point, int* index);
  void FitArcs(const CurvePoints& spline, const Span& span, const LPoint& A, const LPoint& B);
  void FitLight(const CurvePoints& spline, const Span& span, const LPoint& A, const LPoint& B);
  void FitDivided(const CurvePoints& spline, const Span& span, const LPoint& B);
  // Keeps input point p, or spline point k, unless it equals the last point kept.
  void AppendDistinct(const LPoint& p);
  void AppendDistinct(const CurvePoints& spline, int k);

  // A point kept for Output: an input point, or else the spline point of that index.
  struct KeptPoint {
    const LPoint* Input = nullptr;
    int Spline = 0;
  };
  // The points kept for Output, which takes them in one piece once the fitting is done, and the
  // last of them as Output will hold it.
  std::vector<KeptPoint> Kept;
  LPoint LastKept;
};

int MiddleIndex(int a, int b);
LPoint ChordMidpoint(const LPoint& P, const LPoint& Q);
// The point halfway along an arc piece (Arc set, R not 0).
LPoint ArcMidpoint(const CIRCLE& piece);
