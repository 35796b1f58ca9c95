// The polynomial kinds: Lagrange through the points, Bézier over them.
#include <cmath>

#include "path/ipol.h"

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
  double c = 1;
  for (int i = 0; i <= degree; ++i) {
    Knots.Add(c);
    c = c * (degree - i) / (i + 1);
  }
  Prepared = 1;
}

void Beze::GetPoint(LPoint& point, double t) {
  if (!Prepared) {
    Prepare();
  }
  const int n = Input.Count;
  if (n == 0 || Knots.Count != n) {
    return;
  }
  Powers.resize(n);
  double power = 1;
  for (int i = 0; i < n; ++i) {
    Powers[i] = power;
    power *= t;
  }
  const double u = 1 - t;
  double x = 0;
  double y = 0;
  double rest = 1;  // (1 - t)^(n-1-i)
  for (int i = n - 1; i >= 0; --i) {
    const double b = Knots.Data[i] * Powers[i] * rest;
    x += b * Input.Data[i].x;
    y += b * Input.Data[i].y;
    rest *= u;
  }
  point.x = x;
  point.y = y;
}

double Beze::GetEndParam() {
  EndParam = 1.0;
  return EndParam;
}

bool Beze::HasEnoughPoints() const {
  return Input.Count >= 2 && Input.Count <= kMaxBezierPoints;
}
