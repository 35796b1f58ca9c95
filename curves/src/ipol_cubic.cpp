// Spl: cubic segments through the points with tangents taken from neighbouring parabolas.
#include <cmath>

#include "curves/ipol.h"

namespace {

// Tangent at parameter t of the parabola through the points i - 1, i and i + 1 at the
// parameters i - 1, i and i + 1.
LPoint ParabolaTangent(const MARRY<LPoint>& p, int i, double t) {
  auto tangent = [&](double prev, double mid, double next) {
    const double a = (next - 2 * mid + prev) / 2;
    const double b = (mid - prev) - (2 * i - 1) * a;
    return 2 * a * t + b;
  };
  LPoint d;
  d.x = tangent(p.Data[i - 1].x, p.Data[i].x, p.Data[i + 1].x);
  d.y = tangent(p.Data[i - 1].y, p.Data[i].y, p.Data[i + 1].y);
  return d;
}

// n points at the origin, made in one piece.
void Resize(MARRY<LPoint>& list, int n) {
  list.Clear();
  list.GrowBy(n);
  const LPoint zero;
  for (int i = 0; i < n; ++i) {
    list.Add(zero);
  }
}

}  // namespace

void Spl::Prepare() {
  const int n = Input.Count;
  if (n < 3) {
    return;
  }
  Resize(Tangents, n);
  Resize(Coef1, n);
  Resize(Coef2, n);
  Resize(Coef3, n);
  Tangents.Data[0] = ParabolaTangent(Input, 1, 0);
  Tangents.Data[1] = ParabolaTangent(Input, 1, 1);
  for (int i = 2; i <= n - 2; ++i) {
    Tangents.Data[i] = ParabolaTangent(Input, i, i);
  }
  Tangents.Data[n - 1] = ParabolaTangent(Input, n == 3 ? 1 : n - 2, n - 1);
  for (int i = 0; i <= n - 2; ++i) {
    const LPoint& d0 = Tangents.Data[i];
    const LPoint& d1 = Tangents.Data[i + 1];
    const double dx = Input.Data[i + 1].x - Input.Data[i].x;
    const double dy = Input.Data[i + 1].y - Input.Data[i].y;
    Coef1.Data[i] = d0;
    Coef2.Data[i].x = 3 * dx - d1.x - 2 * d0.x;
    Coef2.Data[i].y = 3 * dy - d1.y - 2 * d0.y;
    Coef3.Data[i].x = dx - d0.x - Coef2.Data[i].x;
    Coef3.Data[i].y = dy - d0.y - Coef2.Data[i].y;
  }
  Prepared = 1;
}

void Spl::GetPoint(LPoint& point, double t) {
  if (!Prepared) {
    Prepare();
  }
  const int n = Input.Count;
  if (n < 3 || Coef1.Count != n) {
    return;
  }
  if (!(t <= n - 1)) {
    point.x = 0;
    point.y = 0;
    return;
  }
  // The first segment i with i + 1 >= t.
  const int i = t <= 1 ? 0 : static_cast<int>(std::ceil(t)) - 1;
  const double u = t - i;
  const LPoint& c1 = Coef1.Data[i];
  const LPoint& c2 = Coef2.Data[i];
  const LPoint& c3 = Coef3.Data[i];
  point.x = ((c3.x * u + c2.x) * u + c1.x) * u + Input.Data[i].x;
  point.y = ((c3.y * u + c2.y) * u + c1.y) * u + Input.Data[i].y;
}
