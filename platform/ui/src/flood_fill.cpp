/*
 * Fills areas run by run. Run pops a seed; FillRun widens it left and right over fillable pixels,
 * paints the run and marks it visited. QueueRuns then pushes one seed for each fillable stretch of
 * the rows above and below. Seeds wait on an explicit stack, so a large area does not deepen the
 * call stack, and only the colour channels are compared.
 */
#include "flood_fill.h"

#include <vector>

namespace {

class AreaFiller {
 public:
  AreaFiller(QImage& image, QRgb fill, QRgb match, bool surface)
      : Image(image),
        Width(image.width()),
        Height(image.height()),
        Fill(fill),
        Match(match & 0x00FFFFFFu),
        Surface(surface),
        Visited(size_t(Width) * size_t(Height), false) {}

  void Run(int x, int y) {
    Pending.push_back({x, y});
    while (!Pending.empty()) {
      const Seed seed = Pending.back();
      Pending.pop_back();
      // A seed may have been covered by another run since it was queued, so it is tested again.
      if (Fillable(seed.x, seed.y)) {
        FillRun(seed.x, seed.y);
      }
    }
  }

 private:
  struct Seed {
    int x;
    int y;
  };

  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(Image.scanLine(y)); }

  bool Fillable(int x, int y) {
    // Visited pixels never count as fillable again, which ends the fill even when the fill colour
    // itself would match.
    if (Visited[size_t(y) * size_t(Width) + size_t(x)]) {
      return false;
    }
    const bool equal = (Row(y)[x] & 0x00FFFFFFu) == Match;
    return Surface ? equal : !equal;
  }

  // Fills the horizontal run through (x, y) and queues the runs above and below it.
  void FillRun(int x, int y) {
    int left = x;
    while (left > 0 && Fillable(left - 1, y)) {
      --left;
    }
    int right = x;
    while (right + 1 < Width && Fillable(right + 1, y)) {
      ++right;
    }
    QRgb* row = Row(y);
    for (int i = left; i <= right; ++i) {
      row[i] = Fill;
      Visited[size_t(y) * size_t(Width) + size_t(i)] = true;
    }
    QueueRuns(left, right, y - 1);
    QueueRuns(left, right, y + 1);
  }

  void QueueRuns(int left, int right, int y) {
    if (y < 0 || y >= Height) {
      return;
    }
    bool inRun = false;
    for (int i = left; i <= right; ++i) {
      const bool fillable = Fillable(i, y);
      // Only the first pixel of each stretch is queued; for example, under a run 0..9 where pixels
      // 3 and 4 are not fillable, seeds go to 0 and 5.
      if (fillable && !inRun) {
        Pending.push_back({i, y});
      }
      inRun = fillable;
    }
  }

  QImage& Image;
  const int Width;
  const int Height;
  const QRgb Fill;
  const QRgb Match;
  const bool Surface;
  std::vector<bool> Visited;
  std::vector<Seed> Pending;
};

}  // namespace

void FillArea(QImage& image, int x, int y, QRgb fill, QRgb match, bool surface) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
    return;
  }
  AreaFiller(image, fill, match, surface).Run(x, y);
}
