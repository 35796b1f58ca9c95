// The B-spline kinds: BSpline of any degree, the uniform cubic BSpline3 and the rational NURBS.
#include <cmath>

#include "curves/ipol.h"

namespace {

// Order - 1 zeros, then 0, 1, ..., n - degree, then order - 1 copies of n - degree.
void ClampedUniformKnots(MARRY<double>& knots, int n, int degree, int order) {
  knots.Clear();
  for (int i = 0; i < order - 1; ++i) {
    knots.Add(0.0);
  }
  for (int i = 0; i <= n - degree; ++i) {
    knots.Add(double(i));
  }
  for (int i = 0; i < order - 1; ++i) {
    knots.Add(double(n - degree));
  }
}

// n + order finite knots that never decrease and leave the curve a parameter range.
bool UsableKnots(const MARRY<double>& knots, int n, int order) {
  if (knots.Count != n + order) {
    return false;
  }
  for (int i = 0; i < knots.Count; ++i) {
    if (!std::isfinite(knots.Data[i]) || (i > 0 && knots.Data[i] < knots.Data[i - 1])) {
      return false;
    }
  }
  return knots.Data[order - 1] < knots.Data[n];
}

bool SuitsDegree(int count, int degree, int order) {
  return degree >= 1 && order == degree + 1 && count > degree;
}

}  // namespace

int BSplineBasis::Evaluate(const MARRY<double>& knots, int n, int order, double t) {
  if (order < 1 || knots.Count < n + order) {
    return -1;
  }
  const double* k = knots.Data;
  if (!(k[order - 1] < k[n]) || !(t >= k[order - 1] && t <= k[n])) {
    return -1;
  }
  // The span: the last knot index in [order - 1, n - 1] at or below t (below it at the end).
  int low = order - 1;
  int high = n - 1;
  while (low < high) {
    const int mid = low + (high - low + 1) / 2;
    const bool inside = t == k[n] ? k[mid] < t : k[mid] <= t;
    if (inside) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  const int span = low;
  Values.assign(order, 0.0);
  Left.assign(order, 0.0);
  Right.assign(order, 0.0);
  Values[0] = 1;
  for (int j = 1; j < order; ++j) {
    Left[j] = t - k[span + 1 - j];
    Right[j] = k[span + j] - t;
    double saved = 0;
    for (int r = 0; r < j; ++r) {
      const double temp = Values[r] / (Right[r + 1] + Left[j - r]);
      Values[r] = saved + Right[r + 1] * temp;
      saved = Left[j - r] * temp;
    }
    Values[j] = saved;
  }
  return span;
}

bool BSpline::HasEnoughPoints() const {
  return SuitsDegree(Input.Count, Degree, Order);
}

void BSpline::Prepare() {
  ClampedUniformKnots(Knots, Input.Count, Degree, Order);
  Prepared = 1;
}

void BSpline::GetPoint(LPoint& point, double t) {
  if (!Prepared) {
    Prepare();
  }
  const int n = Input.Count;
  if (!HasEnoughPoints()) {
    return;
  }
  const int span = Basis.Evaluate(Knots, n, Order, t);
  double x = 0;
  double y = 0;
  if (span >= 0) {
    for (int r = 0; r < Order; ++r) {
      const double b = ZeroSnap(Basis.Values[r]);
      const LPoint& p = Input.Data[span - Order + 1 + r];
      x += b * p.x;
      y += b * p.y;
    }
  }
  point.x = x;
  point.y = y;
}

double BSpline::GetEndParam() {
  EndParam = Input.Count - Order + 1;
  return EndParam;
}

double BSpline3::GetEndParam() {
  EndParam = Input.Count + 1;
  return EndParam;
}

void BSpline3::Prepare() {
  GetEndParam();
  const int n = Input.Count;
  Extended.Clear();
  if (n < 2) {
    return;
  }
  for (int i = 0; i < 3; ++i) {
    Extended.Add(Input.Data[0]);
  }
  for (int i = 1; i <= n - 2; ++i) {
    Extended.Add(Input.Data[i]);
  }
  for (int i = 0; i < 3; ++i) {
    Extended.Add(Input.Data[n - 1]);
  }
  Prepared = 1;
}

void BSpline3::GetPoint(LPoint& point, double t) {
  if (!Prepared) {
    Prepare();
  }
  if (Extended.Count != Input.Count + 4 || !(t >= 0 && t <= EndParam)) {
    return;
  }
  int d = static_cast<int>(std::floor(t));
  if (d >= EndParam) {
    d = static_cast<int>(EndParam) - 1;
  }
  const double u = t - d;
  const double b0 = (1 - u) * (1 - u) * (1 - u) / 6;
  const double b1 = (3 * u * u * u - 6 * u * u + 4) / 6;
  const double b2 = (-3 * u * u * u + 3 * u * u + 3 * u + 1) / 6;
  const double b3 = u * u * u / 6;
  const LPoint* q = Extended.Data + d;
  point.x = b0 * q[0].x + b1 * q[1].x + b2 * q[2].x + b3 * q[3].x;
  point.y = b0 * q[0].y + b1 * q[1].y + b2 * q[2].y + b3 * q[3].y;
}

bool NURBS::HasEnoughPoints() const {
  return SuitsDegree(Input.Count, Degree, Order);
}

// Supplied knots are kept when they form a usable knot vector for the points, supplied
// weights when there is one per point; otherwise clamped uniform knots and weights of 1.
void NURBS::Prepare() {
  const int n = Input.Count;
  if (!UsableKnots(Knots, n, Order)) {
    ClampedUniformKnots(Knots, n, Degree, Order);
  }
  if (Weights.Count != n) {
    Weights.Clear();
    for (int i = 0; i < n; ++i) {
      Weights.Add(1.0);
    }
  }
  KnotStart = Knots.Count > Order - 1 && Order >= 1 ? Knots.Data[Order - 1] : 0;
  Prepared = 1;
}

void NURBS::GetPoint(LPoint& point, double t) {
  if (!Prepared) {
    Prepare();
  }
  const int n = Input.Count;
  if (!HasEnoughPoints()) {
    return;
  }
  const int span = Basis.Evaluate(Knots, n, Order, KnotStart + t);
  double sumX = 0;
  double sumY = 0;
  double sum = 0;
  if (span >= 0) {
    for (int r = 0; r < Order; ++r) {
      const int i = span - Order + 1 + r;
      const double h = Weights.Data[i] * ZeroSnap(Basis.Values[r]);
      sumX += h * Input.Data[i].x;
      sumY += h * Input.Data[i].y;
      sum += h;
    }
  }
  point.x = sumX == 0 ? 0 : sumX / sum;
  point.y = sumY == 0 ? 0 : sumY / sum;
}

// The length of the knot range; n - Order + 1 for the clamped uniform knots.
double NURBS::GetEndParam() {
  if (!Prepared) {
    Prepare();
  }
  EndParam = HasEnoughPoints() ? Knots.Data[Input.Count] - KnotStart : 0;
  return EndParam;
}
