// One-pixel lines the original's way: every pixel from the start up to, but not including,
// the end, the same whichever way the line runs; styled pens count their pattern in pixels.
#pragma once

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <span>

#include "platform_ui/canvas.h"

// On and off lengths, in pixels, of a styled pen; empty for solid pens.
std::span<const int> LinePattern(TPenStyle style);
bool LinePatternOn(std::span<const int> pattern, int64_t pixel);
// n / d rounded half up, for d > 0.
int64_t RoundedQuotient(__int128 n, int64_t d);

// Calls paint(x, y) for each pixel of the line from..to (without to) that lies inside clip
// and is on in the pattern, counting pattern pixels from counted. Returns the line's length
// in pixels.
template <typename Paint>
int64_t ForEachLinePixel(TPoint from, TPoint to, std::span<const int> pattern, int64_t counted,
                         const QRect& clip, Paint&& paint) {
  const int64_t dx = int64_t(to.x) - from.x;
  const int64_t dy = int64_t(to.y) - from.y;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const int64_t steps = xMajor ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
  if (steps == 0) {
    return 0;
  }
  const int64_t majorStart = xMajor ? from.x : from.y;
  const int64_t minorStart = xMajor ? from.y : from.x;
  const int64_t minorDelta = xMajor ? dy : dx;
  const int64_t direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int64_t majorLow = xMajor ? clip.left() : clip.top();
  const int64_t majorHigh = xMajor ? clip.right() : clip.bottom();
  const int64_t minorLow = xMajor ? clip.top() : clip.left();
  const int64_t minorHigh = xMajor ? clip.bottom() : clip.right();
  // Only the steps whose major coordinate lies inside the clip are visited.
  const int64_t first =
      std::max<int64_t>(direction > 0 ? majorLow - majorStart : majorStart - majorHigh, 0);
  const int64_t last =
      std::min<int64_t>(direction > 0 ? majorHigh - majorStart : majorStart - majorLow, steps - 1);
  if (first > last) {
    return steps;
  }
  // The minor offset of step i is i * minorDelta / steps rounded half up: floor(n / d) with
  // n = 2 * i * minorDelta + steps and d = 2 * steps, followed step by step.
  const int64_t d = 2 * steps;
  int64_t quotient = 0;
  int64_t remainder = steps;
  if (first > 0) {
    quotient = RoundedQuotient(__int128(first) * minorDelta, steps);
    remainder = int64_t(2 * __int128(first) * minorDelta + steps - __int128(quotient) * d);
  }
  // 2 * minorDelta lies within [-d, d]: its floor quotient by d is -1, 0 or 1.
  const int64_t increment = 2 * minorDelta;
  const int64_t stepQuotient = increment == d ? 1 : increment < 0 ? -1 : 0;
  const int64_t stepRemainder = increment - stepQuotient * d;
  for (int64_t i = first; i <= last; ++i) {
    if (i > first) {
      quotient += stepQuotient;
      remainder += stepRemainder;
      if (remainder >= d) {
        remainder -= d;
        ++quotient;
      }
    }
    const int64_t minor = minorStart + quotient;
    if (minor < minorLow || minor > minorHigh ||
        (!pattern.empty() && !LinePatternOn(pattern, counted + i))) {
      continue;
    }
    const int major = int(majorStart + i * direction);
    if (xMajor) {
      paint(major, int(minor));
    } else {
      paint(int(minor), major);
    }
  }
  return steps;
}
