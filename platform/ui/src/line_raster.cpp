#include "line_raster.h"

std::span<const int> LinePattern(TPenStyle style) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case psDash:
      return kDash;
    case psDot:
      return kDot;
    case psDashDot:
      return kDashDot;
    case psDashDotDot:
      return kDashDotDot;
    default:
      return {};
  }
}

bool LinePatternOn(std::span<const int> pattern, int64_t pixel) {
  int period = 0;
  for (int length : pattern) {
    period += length;
  }
  int64_t at = pixel % period;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) {
      return i % 2 == 0;
    }
    at -= pattern[i];
  }
  return false;
}

int64_t RoundedQuotient(__int128 n, int64_t d) {
  const __int128 twice = 2 * n + d;
  const __int128 divisor = 2 * __int128(d);
  __int128 q = twice / divisor;
  if (twice % divisor != 0 && twice < 0) {
    --q;
  }
  return int64_t(q);
}
