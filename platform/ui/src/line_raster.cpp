/*
 * Helpers for the line walker: dash patterns by pen style with a test of whether a pixel is on, a
 * rounded division with 128-bit numerators, and vertical lines gathered as clipped column spans
 * and then painted band by band.
 */
#include "line_raster.h"

namespace {

// Rows painted together: a band of a full-HD picture fits the cache.
constexpr int kBandRows = 64;

}  // namespace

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

// The pattern alternates on and off lengths, starting on, and must not be empty because its total
// is the divisor. With the dot pattern {3, 3}, pixels 0-2 are on and 3-5 off, and pixel 7 lands at
// 1 of the period of 6, so it is on.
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
  // The floor of (2n + d) / 2d is n / d rounded half up. C++ division truncates toward zero, so a
  // negative quotient with a remainder is lowered by one: n = -3, d = 4 gives twice = -2, which
  // truncates to 0 and is lowered to -1.
  const __int128 twice = 2 * n + d;
  const __int128 divisor = 2 * __int128(d);
  __int128 q = twice / divisor;
  if (twice % divisor != 0 && twice < 0) {
    --q;
  }
  return int64_t(q);
}

void AddColumnSpan(TPoint from, TPoint to, const QRect& clip, std::vector<ColumnSpan>& columns) {
  // A horizontal line, or a column outside the clip, adds nothing.
  if (from.y == to.y || from.x < clip.left() || from.x > clip.right()) {
    return;
  }
  // The end pixel is left out.
  const int64_t first = from.y < to.y ? from.y : int64_t(to.y) + 1;
  const int64_t last = from.y < to.y ? int64_t(to.y) - 1 : from.y;
  const int64_t top = std::max<int64_t>(first, clip.top());
  const int64_t bottom = std::min<int64_t>(last, clip.bottom());
  if (top <= bottom) {
    columns.push_back({from.x, int(top), int(bottom)});
  }
}

void PaintColumnSpans(const PixelRows& rows, const std::vector<ColumnSpan>& columns, QRgb colour) {
  if (columns.empty()) {
    return;
  }
  // The union of all spans sets the range of bands, each kBandRows rows tall; the last band may be
  // shorter.
  int top = columns.front().Top;
  int bottom = columns.front().Bottom;
  for (const ColumnSpan& c : columns) {
    top = std::min(top, c.Top);
    bottom = std::max(bottom, c.Bottom);
  }
  // Row by row inside each band, among the columns that reach into the band: the pixels of a
  // row are written in the order of the picture's memory.
  std::vector<ColumnSpan> active;
  for (int band = top; band <= bottom; band += kBandRows) {
    const int bandBottom = std::min(bottom, band + kBandRows - 1);
    active.clear();
    for (const ColumnSpan& c : columns) {
      // A span joins every band it overlaps, so a tall column is tested row by row only within the
      // bands it reaches.
      if (c.Top <= bandBottom && c.Bottom >= band) {
        active.push_back(c);
      }
    }
    for (int y = band; y <= bandBottom; ++y) {
      QRgb* const row = reinterpret_cast<QRgb*>(rows.At(0, y));
      for (const ColumnSpan& c : active) {
        if (y >= c.Top && y <= c.Bottom) {
          row[c.X] = colour;
        }
      }
    }
  }
}
