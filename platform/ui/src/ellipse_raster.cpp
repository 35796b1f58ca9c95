#include "ellipse_raster.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "inverted_pixel.h"

namespace {

// Boxes up to this many pixels wide and high keep their outline.
constexpr int64_t kMaxKeptSize = 64;

// v rounded half up; v lies well inside the int64 range.
int64_t RoundHalfUp(double v) {
  const double up = v + 0.5;
  const int64_t whole = int64_t(up);
  return double(whole) > up ? whole - 1 : whole;
}

// A box's outline, column by column: the top pixel of each column and its mirror below.
class EllipseColumns {
 public:
  EllipseColumns(int64_t left, int64_t top, int64_t width, int64_t height)
      : Left(left),
        Right(left + width - 1),
        Top(top),
        Bottom(top + height - 1),
        CentreX((double(Left) + Right) / 2),
        CentreY((double(Top) + Bottom) / 2),
        RadiusX((double(Right) - Left) / 2),
        RadiusY((double(Bottom) - Top) / 2) {}

  // Row of the outline's top pixel in column x.
  int64_t TopRow(int64_t x) const {
    if (RadiusX <= 0) {
      return Top;
    }
    const double t = (double(x) - CentreX) / RadiusX;
    const double up = RadiusY * std::sqrt(std::max(0.0, 1 - t * t));
    return RoundHalfUp(CentreY - up);
  }

  // Column x, given the top rows of the columns left and right of it: the top pixel and, where
  // the outline is steep, the pixels up to the top pixel of the next column towards the centre.
  // Rows are counted from the box's top.
  ColumnRun Run(int64_t x, int64_t leftTop, int64_t ownTop, int64_t rightTop) const {
    ColumnRun run{ownTop - Top, ownTop - Top, ownTop - Top};
    if (RadiusX <= 0) {
      run.From = 0;
      run.To = Bottom - Top;
    } else if (double(x) < CentreX) {
      run.From = std::min(ownTop, rightTop + 1) - Top;
    } else if (double(x) > CentreX) {
      run.From = std::min(ownTop, leftTop + 1) - Top;
    }
    return run;
  }

  // The columns first..last into runs.
  void Runs(int64_t first, int64_t last, std::vector<ColumnRun>& runs) const {
    runs.clear();
    // Top rows of the columns x - 1, x and x + 1, each computed once.
    int64_t leftTop = TopRow(first - 1);
    int64_t ownTop = TopRow(first);
    for (int64_t x = first; x <= last; ++x) {
      const int64_t rightTop = TopRow(x + 1);
      runs.push_back(Run(x, leftTop, ownTop, rightTop));
      leftTop = ownTop;
      ownTop = rightTop;
    }
  }

  int64_t Left;
  int64_t Right;
  int64_t Top;
  int64_t Bottom;
  double CentreX;
  double CentreY;
  double RadiusX;
  double RadiusY;
};

// The box of a figure whose right and bottom edges lie outside it.
struct FigureBox {
  FigureBox(int left, int top, int right, int bottom)
      : Left(std::min(left, right)),
        Top(std::min(top, bottom)),
        Width(int64_t(std::max(left, right)) - Left),
        Height(int64_t(std::max(top, bottom)) - Top) {}

  bool Empty() const { return Width <= 0 || Height <= 0; }

  int64_t Left;
  int64_t Top;
  int64_t Width;
  int64_t Height;
};

// The columns of the box that lie inside clip: the first one and their runs.
struct VisibleColumns {
  int64_t First = 0;
  std::span<const ColumnRun> Runs;
};

VisibleColumns ColumnsInside(const FigureBox& box, const QRect& clip, EllipseShapes& shapes) {
  const int64_t first = std::max<int64_t>(box.Left, clip.left());
  const int64_t last = std::min<int64_t>(box.Left + box.Width - 1, clip.right());
  if (first > last) {
    return {};
  }
  if (const KeptShape* kept = shapes.Of(box.Width, box.Height)) {
    return {first, std::span(kept->Columns).subspan(first - box.Left, last - first + 1)};
  }
  const EllipseColumns e(box.Left, box.Top, box.Width, box.Height);
  e.Runs(first, last, shapes.Scratch());
  return {first, shapes.Scratch()};
}

// The kept shape of a box that lies wholly inside clip, or null.
const KeptShape* WholeShapeInside(const FigureBox& box, const QRect& clip, EllipseShapes& shapes) {
  if (box.Left < clip.left() || box.Left + box.Width - 1 > clip.right() || box.Top < clip.top() ||
      box.Top + box.Height - 1 > clip.bottom()) {
    return nullptr;
  }
  return shapes.Of(box.Width, box.Height);
}

// The pixels of rows from..to of column x, from the box's top.
void AddRows(int64_t x, int64_t from, int64_t to, std::vector<ShapePixel>& pixels) {
  for (int64_t y = from; y <= to; ++y) {
    pixels.push_back({int(x), int(y)});
  }
}

// The pixels row by row, each once: a colour written in any order paints the same picture.
void SortByRows(std::vector<ShapePixel>& pixels) {
  const auto key = [](const ShapePixel& p) { return std::pair(p.Dy, p.Dx); };
  std::sort(pixels.begin(), pixels.end(),
            [&](const ShapePixel& a, const ShapePixel& b) { return key(a) < key(b); });
  pixels.erase(
      std::unique(pixels.begin(), pixels.end(),
                  [&](const ShapePixel& a, const ShapePixel& b) { return key(a) == key(b); }),
      pixels.end());
}

// The shape of a box at the origin: the pixels its columns paint, outline and inside, as the
// column walks of RasterEllipseOutline and RasterEllipseInside paint them.
void MakeShape(int64_t width, int64_t height, KeptShape& shape) {
  EllipseColumns(0, 0, width, height).Runs(0, width - 1, shape.Columns);
  const int64_t mirror = height - 1;
  for (int64_t x = 0; x < width; ++x) {
    const ColumnRun& run = shape.Columns[size_t(x)];
    AddRows(x, run.From, run.To, shape.Outline);
    AddRows(x, mirror - run.To, mirror - run.From, shape.Outline);
    AddRows(x, run.Own + 1, mirror - run.Own - 1, shape.Inside);
  }
  SortByRows(shape.Outline);
  SortByRows(shape.Inside);
  for (const ShapePixel& p : shape.Outline) {
    shape.Around.push_back({p, int(2 * p.Dx - (width - 1)), int((height - 1) - 2 * p.Dy)});
  }
}

const ShapePixel& PixelOf(const ShapePixel& p) {
  return p;
}

const ShapePixel& PixelOf(const OutlinePixel& p) {
  return p.Pixel;
}

// Calls paint(address, pixel) for each pixel of a kept shape placed at the box.
template <typename Pixel, typename Paint>
void ForEachShapePixel(QImage& picture, const FigureBox& box, const std::vector<Pixel>& pixels,
                       Paint&& paint) {
  const qsizetype stride = picture.bytesPerLine();
  uchar* const origin = picture.bits() + box.Top * stride + box.Left * qsizetype(sizeof(QRgb));
  for (const Pixel& p : pixels) {
    const ShapePixel& at = PixelOf(p);
    paint(reinterpret_cast<QRgb*>(origin + at.Dy * stride + at.Dx * qsizetype(sizeof(QRgb))), p);
  }
}

// 1 when b lies counter-clockwise from a (y up), -1 clockwise, 0 on the same line.
template <typename T>
int Turn(T au, T av, T bu, T bv) {
  const T c = au * bv - av * bu;
  return c > 0 ? 1 : c < 0 ? -1 : 0;
}

// Whether the direction (u, v) (y up) lies on the counter-clockwise sweep from the start ray to
// the end ray, seen from the centre (cx, cy).
class Sweep {
 public:
  Sweep(double cx, double cy, const ArcRays& rays)
      : Su(rays.Start.x - cx),
        Sv(cy - rays.Start.y),
        Eu(rays.End.x - cx),
        Ev(cy - rays.End.y),
        Kind(Turn(Su, Sv, Eu, Ev)),
        Whole(Kind == 0 && Su * Eu + Sv * Ev > 0) {}

  bool Contains(double u, double v) const { return Holds(Su, Sv, Eu, Ev, u, v); }

  // Contains for a direction given doubled in whole numbers, which the doubled rays turn against
  // exactly in 64 bits (as in doubles, for a pixel within a kept box and rays within int range):
  // the same answer with less work.
  bool ContainsDoubled(int64_t u, int64_t v) const {
    return Holds(DoubledSu, DoubledSv, DoubledEu, DoubledEv, u, v);
  }

  bool IsWhole() const { return Whole; }

 private:
  template <typename T>
  bool Holds(T su, T sv, T eu, T ev, T u, T v) const {
    if (Whole || (u == 0 && v == 0)) {
      return true;
    }
    if (Kind > 0) {
      return Turn(su, sv, u, v) >= 0 && Turn(u, v, eu, ev) >= 0;
    }
    if (Kind < 0) {
      return !(Turn(eu, ev, u, v) > 0 && Turn(u, v, su, sv) > 0);
    }
    return Turn(su, sv, u, v) >= 0;
  }

  double Su;
  double Sv;
  double Eu;
  double Ev;
  // The same, doubled: whole numbers, as the centre lies on whole or half pixels.
  int64_t DoubledSu = int64_t(2 * Su);
  int64_t DoubledSv = int64_t(2 * Sv);
  int64_t DoubledEu = int64_t(2 * Eu);
  int64_t DoubledEv = int64_t(2 * Ev);
  // 1: less than half a turn; -1: more; 0: half a turn or (Whole) a full one.
  int Kind;
  bool Whole;
};

// Addresses pixels of a picture whose painting may be pending: the raster engine has already
// written what it painted.
class PixelWriter {
 public:
  explicit PixelWriter(QImage& picture) : Bits(picture.bits()), Stride(picture.bytesPerLine()) {}
  QRgb* At(int64_t x, int64_t y) const { return reinterpret_cast<QRgb*>(Bits + y * Stride) + x; }

 private:
  uchar* Bits;
  qsizetype Stride;
};

// Calls paint(x, y) once for each outline pixel of the box inside clip, column by column.
template <typename Paint>
void ForEachOutlinePixel(const FigureBox& box, const QRect& clip, EllipseShapes& shapes,
                         Paint&& paint) {
  const VisibleColumns columns = ColumnsInside(box, clip, shapes);
  const int64_t clipTop = clip.top();
  const int64_t clipBottom = clip.bottom();
  // Row r of the upper half mirrors to row mirror - r of the lower one.
  const int64_t mirror = 2 * box.Top + box.Height - 1;
  int64_t x = columns.First;
  for (const ColumnRun& run : columns.Runs) {
    const int64_t from = box.Top + run.From;
    const int64_t to = box.Top + run.To;
    const int64_t upperTo = std::min(to, clipBottom);
    for (int64_t y = std::max(from, clipTop); y <= upperTo; ++y) {
      paint(x, y);
    }
    // The mirrored run below, without the pixels where the two runs meet.
    const int64_t lowerTo = std::min(mirror - from, clipBottom);
    for (int64_t y = std::max(mirror - to, clipTop); y <= lowerTo; ++y) {
      if (y < from || y > to) {
        paint(x, y);
      }
    }
    ++x;
  }
}

}  // namespace

EllipseShapes::EllipseShapes() : Shapes(kMaxKeptSize * kMaxKeptSize) {}

const KeptShape* EllipseShapes::Of(int64_t width, int64_t height) {
  if (width > kMaxKeptSize || height > kMaxKeptSize) {
    return nullptr;
  }
  KeptShape& shape = Shapes[(width - 1) * kMaxKeptSize + (height - 1)];
  if (shape.Columns.empty()) {
    MakeShape(width, height, shape);
  }
  return &shape;
}

namespace {

// The outline pixels inside clip (and on the arc, when rays are given), each handed to put once.
template <typename Put>
void PaintOutline(QImage& picture, EllipseShapes& shapes, const FigureBox& box, const QRect& clip,
                  const ArcRays* rays, const Put& put) {
  const KeptShape* whole = WholeShapeInside(box, clip, shapes);
  const PixelWriter pixels(picture);
  if (rays == nullptr) {
    if (whole != nullptr) {
      ForEachShapePixel(picture, box, whole->Outline,
                        [&](QRgb* pixel, const ShapePixel&) { put(pixel); });
    } else {
      ForEachOutlinePixel(box, clip, shapes, [&](int64_t x, int64_t y) { put(pixels.At(x, y)); });
    }
    return;
  }
  const EllipseColumns e(box.Left, box.Top, box.Width, box.Height);
  const Sweep sweep(e.CentreX, e.CentreY, *rays);
  if (whole != nullptr) {
    if (sweep.IsWhole()) {
      ForEachShapePixel(picture, box, whole->Outline,
                        [&](QRgb* pixel, const ShapePixel&) { put(pixel); });
      return;
    }
    // The centre's offsets from the box's corner are whole or half pixels: doubled, (u, v) are
    // whole and turn as those from the picture's coordinates below.
    ForEachShapePixel(picture, box, whole->Around, [&](QRgb* pixel, const OutlinePixel& p) {
      if (sweep.ContainsDoubled(p.U, p.V)) {
        put(pixel);
      }
    });
    return;
  }
  ForEachOutlinePixel(box, clip, shapes, [&](int64_t x, int64_t y) {
    if (sweep.Contains(double(x) - e.CentreX, e.CentreY - double(y))) {
      put(pixels.At(x, y));
    }
  });
}

}  // namespace

void RasterEllipseOutline(QImage& picture, EllipseShapes& shapes, int left, int top, int right,
                          int bottom, const QRect& clip, QRgb colour, const ArcRays* rays,
                          bool invert) {
  const FigureBox box(left, top, right, bottom);
  if (box.Empty()) {
    return;
  }
  if (invert) {
    PaintOutline(picture, shapes, box, clip, rays,
                 [colour](QRgb* pixel) { *pixel = InvertedPixel(colour, *pixel); });
  } else {
    PaintOutline(picture, shapes, box, clip, rays, [colour](QRgb* pixel) { *pixel = colour; });
  }
}

void RasterEllipseInside(QImage& picture, EllipseShapes& shapes, int left, int top, int right,
                         int bottom, const QRect& clip, QRgb colour) {
  const FigureBox box(left, top, right, bottom);
  if (box.Empty()) {
    return;
  }
  if (const KeptShape* whole = WholeShapeInside(box, clip, shapes)) {
    ForEachShapePixel(picture, box, whole->Inside,
                      [colour](QRgb* pixel, const ShapePixel&) { *pixel = colour; });
    return;
  }
  const PixelWriter pixels(picture);
  const VisibleColumns columns = ColumnsInside(box, clip, shapes);
  const int64_t clipTop = clip.top();
  const int64_t clipBottom = clip.bottom();
  // Row r of the upper half mirrors to row mirror - r.
  const int64_t mirror = 2 * box.Top + box.Height - 1;
  int64_t x = columns.First;
  for (const ColumnRun& run : columns.Runs) {
    const int64_t topRow = box.Top + run.Own;
    const int64_t to = std::min(mirror - topRow - 1, clipBottom);
    for (int64_t y = std::max(topRow + 1, clipTop); y <= to; ++y) {
      *pixels.At(x, y) = colour;
    }
    ++x;
  }
}
