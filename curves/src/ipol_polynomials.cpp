// The polynomial kinds: Lagrange through the points, Bézier over them.
#include <cmath>

#include "curves/ipol.h"

namespace {

// Weights grown beyond this are scaled down together with the sums they feed.
constexpr double kWeightCeiling = 1e200;

}  // namespace

// The barycentric form of the Lagrange polynomial: weights (-1)^i C(n-1, i), exact at the nodes.
void Lag::GetPoint(LPoint& point, double t) {
  const int n = Input.Count;
  if (n == 0) {
    return;
  }
  if (t >= 0 && t <= n - 1 && t == std::floor(t)) {
    const LPoint& node = Input.Data[static_cast<int>(t)];
    point.x = node.x;
    point.y = node.y;
    return;
  }
  double weight = 1;
  double sumX = 0;
  double sumY = 0;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double c = weight / (t - i);
    sumX += c * Input.Data[i].x;
    sumY += c * Input.Data[i].y;
    sum += c;
    weight = -weight * (n - 1 - i) / (i + 1);
    if (std::fabs(weight) > kWeightCeiling) {
      weight /= kWeightCeiling;
      sumX /= kWeightCeiling;
      sumY /= kWeightCeiling;
      sum /= kWeightCeiling;
    }
  }
  point.x = sumX / sum;
  point.y = sumY / sum;
}

// Binomial coefficients C(n-1, i), built by their product rule so that no factorial overflows.
void Beze::Prepare() {
  const int degree = Input.Count - 1;
  Knots.Clear();
  Xs.clear();
  Ys.clear();
  double c = 1;
  for (int i = 0; i <= degree; ++i) {
    Knots.Add(c);
    c = c * (degree - i) / (i + 1);
    Xs.push_back(Input.Data[i].x);
    Ys.push_back(Input.Data[i].y);
  }
  Prepared = 1;
}

// Sum of C(n-1, i) t^i (1 - t)^(n-1-i) P[i]. The powers and sums run in two interleaved chains
// (odd and even i), so that each chain's multiplications need not wait for the other's.
void Beze::GetPoint(LPoint& point, double t) {
  if (!Prepared) {
    Prepare();
  }
  const int n = Input.Count;
  if (n == 0 || Knots.Count != n || static_cast<int>(Xs.size()) != n) {
    return;
  }
  Powers.resize(n + 1);
  Powers[0] = 1;
  Powers[1] = t;
  const double t2 = t * t;
  for (int i = 2; i < n; ++i) {
    Powers[i] = Powers[i - 2] * t2;
  }
  const double u = 1 - t;
  const double u2 = u * u;
  const double* c = Knots.Data;
  double restA = 1;  // (1 - t)^(n-1-i) for i = n-1, n-3, ...
  double restB = u;  // the same for i = n-2, n-4, ...
  double xA = 0, yA = 0, xB = 0, yB = 0;
  int i = n - 1;
  for (; i >= 1; i -= 2) {
    const double bA = c[i] * Powers[i] * restA;
    const double bB = c[i - 1] * Powers[i - 1] * restB;
    xA += bA * Xs[i];
    yA += bA * Ys[i];
    xB += bB * Xs[i - 1];
    yB += bB * Ys[i - 1];
    restA *= u2;
    restB *= u2;
  }
  if (i == 0) {
    const double b = c[0] * restA;
    xA += b * Xs[0];
    yA += b * Ys[0];
  }
  point.x = xA + xB;
  point.y = yA + yB;
}

double Beze::GetEndParam() {
  EndParam = 1.0;
  return EndParam;
}

bool Beze::HasEnoughPoints() const {
  return Input.Count >= 2 && Input.Count <= kMaxBezierPoints;
}
