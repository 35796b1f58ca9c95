#include "ellipse_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "inverted_pixel.h"

namespace {

// v rounded half up; v lies well inside the int64 range.
int64_t RoundHalfUp(double v) {
  const double up = v + 0.5;
  const int64_t whole = int64_t(up);
  return double(whole) > up ? whole - 1 : whole;
}

// The box's outline, column by column: the top pixel of each column and its mirror below.
class EllipseColumns {
 public:
  EllipseColumns(int left, int top, int right, int bottom) {
    Left = std::min(left, right);
    Right = std::max(left, right) - 1;
    Top = std::min(top, bottom);
    Bottom = std::max(top, bottom) - 1;
    CentreX = (double(Left) + Right) / 2;
    CentreY = (double(Top) + Bottom) / 2;
    RadiusX = (double(Right) - Left) / 2;
    RadiusY = (double(Bottom) - Top) / 2;
  }

  bool Empty() const { return Right < Left || Bottom < Top; }

  // Row of the outline's top pixel in column x.
  int64_t TopRow(int64_t x) const {
    if (RadiusX <= 0) {
      return Top;
    }
    const double t = (double(x) - CentreX) / RadiusX;
    const double up = RadiusY * std::sqrt(std::max(0.0, 1 - t * t));
    return RoundHalfUp(CentreY - up);
  }
  int64_t BottomRow(int64_t topRow) const { return int64_t(Top) + Bottom - topRow; }

  // Rows [from, to] of the outline's upper half in column x, given the top rows of the
  // columns left and right of it: the top pixel and, where the outline is steep, the pixels up
  // to the top pixel of the next column towards the centre.
  void TopRun(int64_t x, int64_t leftTop, int64_t ownTop, int64_t rightTop, int64_t& from,
              int64_t& to) const {
    if (RadiusX <= 0) {
      from = Top;
      to = Bottom;
      return;
    }
    to = ownTop;
    from = ownTop;
    if (double(x) < CentreX) {
      from = std::min(ownTop, rightTop + 1);
    } else if (double(x) > CentreX) {
      from = std::min(ownTop, leftTop + 1);
    }
  }

  int Left;
  int Right;
  int Top;
  int Bottom;
  double CentreX;
  double CentreY;
  double RadiusX;
  double RadiusY;
};

// 1 when b lies counter-clockwise from a (y up), -1 clockwise, 0 on the same line.
int Turn(double au, double av, double bu, double bv) {
  const double c = au * bv - av * bu;
  return c > 0 ? 1 : c < 0 ? -1 : 0;
}

// Whether the direction (u, v) (y up) lies on the counter-clockwise sweep from the start ray to
// the end ray.
class Sweep {
 public:
  Sweep(const EllipseColumns& e, const ArcRays& rays)
      : Su(rays.Start.x - e.CentreX),
        Sv(e.CentreY - rays.Start.y),
        Eu(rays.End.x - e.CentreX),
        Ev(e.CentreY - rays.End.y),
        Kind(Turn(Su, Sv, Eu, Ev)),
        Whole(Kind == 0 && Su * Eu + Sv * Ev > 0) {}

  bool Contains(double u, double v) const {
    if (Whole || (u == 0 && v == 0)) {
      return true;
    }
    if (Kind > 0) {
      return Turn(Su, Sv, u, v) >= 0 && Turn(u, v, Eu, Ev) >= 0;
    }
    if (Kind < 0) {
      return !(Turn(Eu, Ev, u, v) > 0 && Turn(u, v, Su, Sv) > 0);
    }
    return Turn(Su, Sv, u, v) >= 0;
  }

 private:
  double Su;
  double Sv;
  double Eu;
  double Ev;
  // 1: less than half a turn; -1: more; 0: half a turn or (Whole) a full one.
  int Kind;
  bool Whole;
};

// Writes pixels of a picture whose painting may be pending: the raster engine has already
// written what it painted.
class PixelWriter {
 public:
  explicit PixelWriter(QImage& picture) : Bits(picture.bits()), Stride(picture.bytesPerLine()) {}
  void Set(int64_t x, int64_t y, QRgb colour) const {
    reinterpret_cast<QRgb*>(Bits + y * Stride)[x] = colour;
  }
  void Invert(int64_t x, int64_t y, QRgb pen) const {
    QRgb& pixel = reinterpret_cast<QRgb*>(Bits + y * Stride)[x];
    pixel = InvertedPixel(pen, pixel);
  }

 private:
  uchar* Bits;
  qsizetype Stride;
};

// Calls paint(x, y) once for each outline pixel inside clip, column by column.
template <typename Paint>
void ForEachOutlinePixel(const EllipseColumns& e, const QRect& clip, Paint&& paint) {
  const int64_t clipTop = clip.top();
  const int64_t clipBottom = clip.bottom();
  const int64_t firstColumn = std::max<int64_t>(e.Left, clip.left());
  const int64_t lastColumn = std::min<int64_t>(e.Right, clip.right());
  // Top rows of the columns x - 1, x and x + 1, each computed once.
  int64_t leftTop = e.TopRow(firstColumn - 1);
  int64_t ownTop = e.TopRow(firstColumn);
  for (int64_t x = firstColumn; x <= lastColumn; ++x) {
    const int64_t rightTop = e.TopRow(x + 1);
    int64_t from = 0;
    int64_t to = 0;
    e.TopRun(x, leftTop, ownTop, rightTop, from, to);
    const int64_t upperTo = std::min(to, clipBottom);
    for (int64_t y = std::max(from, clipTop); y <= upperTo; ++y) {
      paint(x, y);
    }
    // The mirrored run below, without the pixels where the two runs meet.
    const int64_t lowerTo = std::min(e.BottomRow(from), clipBottom);
    for (int64_t y = std::max(e.BottomRow(to), clipTop); y <= lowerTo; ++y) {
      if (y < from || y > to) {
        paint(x, y);
      }
    }
    leftTop = ownTop;
    ownTop = rightTop;
  }
}

}  // namespace

void RasterEllipseOutline(QImage& picture, int left, int top, int right, int bottom,
                          const QRect& clip, QRgb colour, const ArcRays* rays, bool invert) {
  const EllipseColumns e(left, top, right, bottom);
  if (e.Empty()) {
    return;
  }
  const PixelWriter pixels(picture);
  auto paint = [&](int64_t x, int64_t y) {
    if (invert) {
      pixels.Invert(x, y, colour);
    } else {
      pixels.Set(x, y, colour);
    }
  };
  if (rays == nullptr) {
    ForEachOutlinePixel(e, clip, paint);
    return;
  }
  const Sweep sweep(e, *rays);
  ForEachOutlinePixel(e, clip, [&](int64_t x, int64_t y) {
    if (sweep.Contains(double(x) - e.CentreX, e.CentreY - double(y))) {
      paint(x, y);
    }
  });
}

void RasterEllipseInside(QImage& picture, int left, int top, int right, int bottom,
                         const QRect& clip, QRgb colour) {
  const EllipseColumns e(left, top, right, bottom);
  if (e.Empty()) {
    return;
  }
  const PixelWriter pixels(picture);
  const int64_t firstColumn = std::max<int64_t>(e.Left, clip.left());
  const int64_t lastColumn = std::min<int64_t>(e.Right, clip.right());
  const int64_t clipTop = clip.top();
  const int64_t clipBottom = clip.bottom();
  for (int64_t x = firstColumn; x <= lastColumn; ++x) {
    const int64_t topRow = e.TopRow(x);
    const int64_t to = std::min(e.BottomRow(topRow) - 1, clipBottom);
    for (int64_t y = std::max(topRow + 1, clipTop); y <= to; ++y) {
      pixels.Set(x, y, colour);
    }
  }
}
