// One-pixel lines the original's way: every pixel from the start up to, but not including,
// the end, the same whichever way the line runs; styled pens count their pattern in pixels.
#pragma once

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform_ui/canvas.h"

// On and off lengths, in pixels, of a styled pen; empty for solid pens.
std::span<const int> LinePattern(TPenStyle style);
bool LinePatternOn(std::span<const int> pattern, int64_t pixel);
// n / d rounded half up, for d > 0.
int64_t RoundedQuotient(__int128 n, int64_t d);

// The rows of a picture as the line walker addresses them.
struct PixelRows {
  uchar* Bits = nullptr;
  qsizetype Stride = 0;
  // The address of pixel (x, y) as a number, which may lie outside the picture while a clipped
  // line steps towards it.
  uintptr_t At(int64_t x, int64_t y) const {
    return reinterpret_cast<uintptr_t>(Bits) + uintptr_t(y * Stride) + uintptr_t(x * 4);
  }
};

// The steps of a line from step First to step Last. The minor coordinate Minor moves by
// StepQuotient at each step and by one more whenever the remainder of its rounded fraction,
// kept as Remainder over D, carries; the pixel moves along: by Step bytes, and by CarryStep more
// at a carry.
struct LineSteps {
  uintptr_t Pixel = 0;
  int64_t First = 0;
  int64_t Last = 0;
  int64_t Minor = 0;
  int64_t StepQuotient = 0;
  int64_t Remainder = 0;
  int64_t D = 1;
  int64_t StepRemainder = 0;
  qsizetype Step = 0;
  qsizetype CarryStep = 0;
};

// Visits the steps, handing paint each pixel; Checked tests the minor coordinate against
// [minorLow, minorHigh], Patterned the pen's pattern.
template <bool Checked, bool Patterned, typename Paint>
void WalkLine(LineSteps s, int64_t minorLow, int64_t minorHigh, std::span<const int> pattern,
              int64_t counted, Paint paint) {
  for (int64_t i = s.First;; ++i) {
    if ((!Checked || (s.Minor >= minorLow && s.Minor <= minorHigh)) &&
        (!Patterned || LinePatternOn(pattern, counted + i))) {
      paint(reinterpret_cast<QRgb*>(s.Pixel));
    }
    if (i == s.Last) {
      return;
    }
    s.Pixel += uintptr_t(s.Step);
    s.Remainder += s.StepRemainder;
    if constexpr (Checked) {
      s.Minor += s.StepQuotient;
    }
    if (s.Remainder >= s.D) {
      s.Remainder -= s.D;
      s.Pixel += uintptr_t(s.CarryStep);
      if constexpr (Checked) {
        ++s.Minor;
      }
    }
  }
}

// Calls paint(pixel) for each pixel of the line from..to (without to) that lies inside clip
// and is on in the pattern, counting pattern pixels from counted. Returns the line's length
// in pixels. paint is copied: a small function object keeps its state in registers.
template <typename Paint>
int64_t ForEachLinePixel(const PixelRows& rows, TPoint from, TPoint to,
                         std::span<const int> pattern, int64_t counted, const QRect& clip,
                         const Paint& paint) {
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
  LineSteps s;
  // Only the steps whose major coordinate lies inside the clip are visited.
  s.First = std::max<int64_t>(direction > 0 ? majorLow - majorStart : majorStart - majorHigh, 0);
  s.Last =
      std::min<int64_t>(direction > 0 ? majorHigh - majorStart : majorStart - majorLow, steps - 1);
  if (s.First > s.Last) {
    return steps;
  }
  // The minor offset of step i is i * minorDelta / steps rounded half up: floor(n / d) with
  // n = 2 * i * minorDelta + steps and d = 2 * steps, followed step by step.
  s.D = 2 * steps;
  int64_t quotient = 0;
  s.Remainder = steps;
  if (s.First > 0) {
    quotient = RoundedQuotient(__int128(s.First) * minorDelta, steps);
    s.Remainder = int64_t(2 * __int128(s.First) * minorDelta + steps - __int128(quotient) * s.D);
  }
  // 2 * minorDelta lies within [-d, d]: its floor quotient by d is -1, 0 or 1.
  const int64_t increment = 2 * minorDelta;
  s.StepQuotient = increment == s.D ? 1 : increment < 0 ? -1 : 0;
  s.StepRemainder = increment - s.StepQuotient * s.D;
  const qsizetype minorUnit = xMajor ? rows.Stride : qsizetype(sizeof(QRgb));
  const qsizetype majorUnit = xMajor ? qsizetype(sizeof(QRgb)) : rows.Stride;
  s.Step = direction * majorUnit + s.StepQuotient * minorUnit;
  s.CarryStep = minorUnit;
  s.Minor = minorStart + quotient;
  const int64_t major = majorStart + s.First * direction;
  s.Pixel = xMajor ? rows.At(major, s.Minor) : rows.At(s.Minor, major);
  // The minor coordinate runs monotonically from the first visited step towards the end pixel:
  // when both lie inside, every visited step does.
  const int64_t minorEnd = minorStart + minorDelta;
  const bool checked =
      std::min(s.Minor, minorEnd) < minorLow || std::max(s.Minor, minorEnd) > minorHigh;
  if (!pattern.empty()) {
    WalkLine<true, true>(s, minorLow, minorHigh, pattern, counted, paint);
  } else if (checked) {
    WalkLine<true, false>(s, minorLow, minorHigh, pattern, counted, paint);
  } else {
    WalkLine<false, false>(s, minorLow, minorHigh, pattern, counted, paint);
  }
  return steps;
}

// The pixels of a vertical line inside a clip: column X, rows Top to Bottom.
struct ColumnSpan {
  int X = 0;
  int Top = 0;
  int Bottom = 0;
};

// Adds the pixels of the vertical line from..to (without to) that lie inside clip.
void AddColumnSpan(TPoint from, TPoint to, const QRect& clip, std::vector<ColumnSpan>& columns);
// Paints the columns in bands of rows, row by row, so that each band of the picture is written
// while it is in the cache.
void PaintColumnSpans(const PixelRows& rows, const std::vector<ColumnSpan>& columns, QRgb colour);
