#include "point_blocks.h"

#include <algorithm>
#include <cmath>

namespace {

// Share of a magnitude by which _pplength may come out below the exact distance: far above its
// rounding.
constexpr double kRelative = 1e-12;

// The exact distance from p to the box, 0 inside it; NaN for a box or point that is not finite.
double DistanceTo(double minX, double minY, double maxX, double maxY, const LPoint& p) {
  const double dx = std::max({minX - p.x, p.x - maxX, 0.0});
  const double dy = std::max({minY - p.y, p.y - maxY, 0.0});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

PointBlocks::PointBlocks(const CurvePoints& points) {
  for (int first = 0; first < points.Count(); first += kSize) {
    const int end = std::min(points.Count(), first + kSize);
    Box box{points.X(first), points.Y(first), points.X(first), points.Y(first)};
    bool finite = true;
    for (int i = first; i < end; ++i) {
      const double x = points.X(i);
      const double y = points.Y(i);
      finite = finite && std::isfinite(x) && std::isfinite(y);
      box = {std::min(box.MinX, x), std::min(box.MinY, y), std::max(box.MaxX, x),
             std::max(box.MaxY, y)};
    }
    // A run holding a point that is not finite is never passed over.
    Boxes.push_back(finite ? box : Box{NAN, NAN, NAN, NAN});
  }
}

bool PointBlocks::FarFrom(int first, const LPoint& p, const LPoint& q, double reach) const {
  const Box& b = Boxes[static_cast<size_t>(first / kSize)];
  const double scale = std::fabs(b.MinX) + std::fabs(b.MinY) + std::fabs(b.MaxX) +
                       std::fabs(b.MaxY) + std::fabs(p.x) + std::fabs(p.y) + std::fabs(q.x) +
                       std::fabs(q.y);
  const double beyond = reach + kRelative * (reach + scale);
  return DistanceTo(b.MinX, b.MinY, b.MaxX, b.MaxY, p) > beyond &&
         DistanceTo(b.MinX, b.MinY, b.MaxX, b.MaxY, q) > beyond;
}
