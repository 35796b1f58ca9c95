/*
 * Draws on a picture for the rest of the UI: figures go through Draw, which paints with a QPainter
 * made on first use and kept open across calls, or, in not-XOR mode, paints into a layer that is
 * then combined with the picture pixel by pixel. One-pixel solid lines, ellipses and arcs are
 * written straight into the picture by the raster helpers instead. Calls that read or write pixels
 * themselves end the painter first, so that Qt's pending painting is in the image. Drawing calls
 * report to OnChange through Changed, and the Qt font and the text layouts are cached by font name
 * and height.
 */
#include "platform_ui/canvas.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "ellipse_raster.h"
#include "flood_fill.h"
#include "inverted_pixel.h"
#include "line_raster.h"
#include "platform_ui/font_fallback.h"
#include "text_layouts.h"

namespace {

// Character height of a font whose height is 0 ("the default size").
constexpr int kDefaultPixelSize = 12;
// Reaches are kept well inside the int range so that margins cannot overflow.
constexpr int kReachLimit = 1 << 29;

// psClear gives no pen; any other style is drawn by Qt as a solid line, round-capped when wider
// than one pixel.
QPen QtPen(const TPen& pen) {
  if (pen.Style == psClear) {
    return QPen(Qt::NoPen);
  }
  if (pen.Width > 1) {
    return QPen(ToQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  }
  // Qt's cosmetic one-pixel pen, for outlines (one-pixel lines are drawn without Qt).
  return QPen(ToQColor(pen.Color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// A positive height is the cell height, a negative one the character size in pixels (-16 gives 16
// px), and 0 gives kDefaultPixelSize.
QFont QtFont(const TFont& font) {
  if (font.Height > 0) {
    return FaceFontByCellHeight(font.Name, font.Height);
  }
  return FaceFont(font.Name, font.Height < 0 ? -font.Height : kDefaultPixelSize);
}

// One-pixel solid outlines in copy mode are written straight into the picture.
bool DrawnByPixels(const TPen& pen) {
  return pen.Mode == pmCopy && pen.Width <= 1 && pen.Style == psSolid;
}

// So are one-pixel solid arcs and ellipse outlines in not-XOR mode, each pixel once.
bool OutlineByPixels(const TPen& pen) {
  return (pen.Mode == pmCopy || pen.Mode == pmNotXor) && pen.Width <= 1 && pen.Style == psSolid;
}

// Keeps a coordinate within ±2^29, so that adding DrawInverted's margin cannot overflow.
int LimitReach(int v) {
  return std::clamp(v, -kReachLimit, kReachLimit);
}

// Corners may come in any order: (10, 20, 0, 5) gives the rectangle from (0, 5) to (10, 20), both
// corners included.
QRect ReachOf(int left, int top, int right, int bottom) {
  return QRect(QPoint(LimitReach(std::min(left, right)), LimitReach(std::min(top, bottom))),
               QPoint(LimitReach(std::max(left, right)), LimitReach(std::max(top, bottom))));
}

// Needs at least one point; its callers check the count first.
QRect ReachOf(std::span<const TPoint> points) {
  int left = points.front().x;
  int right = left;
  int top = points.front().y;
  int bottom = top;
  for (const TPoint& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return ReachOf(left, top, right, bottom);
}

// Normalises a rectangle given in any corner order: TRect(10, 0, 0, 5) gives QRect(0, 0, 10, 5).
QRect QtRect(const TRect& r) {
  return QRect(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::abs(r.Width()),
               std::abs(r.Height()));
}

std::vector<QPoint> QtPoints(std::span<const TPoint> points) {
  std::vector<QPoint> result;
  result.reserve(points.size());
  for (const TPoint& p : points) {
    result.emplace_back(p.x, p.y);
  }
  return result;
}

// The figure inside a bounding box whose right and bottom edges lie outside it.
QRectF FigureBox(int left, int top, int right, int bottom) {
  if (left > right) {
    std::swap(left, right);
  }
  if (top > bottom) {
    std::swap(top, bottom);
  }
  return QRectF(left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1));
}

// Angle (Qt's arc angle: the ellipse's parameter, in degrees, counter-clockwise on the surface)
// where the ray from the box's centre through (x, y) meets the ellipse.
double RayAngle(const QRectF& box, double x, double y) {
  double dx = x - box.center().x();
  // The sign is flipped because surface y grows downwards while Qt's angles turn
  // counter-clockwise.
  double dy = box.center().y() - y;
  // Dividing by the half axes turns the ray's direction into the ellipse's parameter: in box (0,
  // 0, 100, 50) the point (100, 0) gives 1 and 1, so 45°. A degenerate box keeps the plain
  // direction.
  if (box.width() > 0 && box.height() > 0) {
    dx /= box.width() / 2;
    dy /= box.height() / 2;
  }
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

}  // namespace

// Target is used by every call and by the destructor's EndPaint, so it has to stay alive as long
// as the canvas.
TCanvas::TCanvas(QImage* target)
    : Target(target),
      Layouts(std::make_unique<TextLayouts>()),
      Shapes(std::make_unique<EllipseShapes>()) {}

TCanvas::~TCanvas() {
  EndPaint();
}

int TCanvas::Width() const {
  return Target->width();
}

int TCanvas::Height() const {
  return Target->height();
}

// The painter stays open across figures until EndPaint; pixel access that bypasses it has to end
// it first.
QPainter& TCanvas::ActivePainter() {
  if (!Painter) {
    Painter = std::make_unique<QPainter>(Target);
  }
  return *Painter;
}

void TCanvas::EndPaint() {
  Painter.reset();
}

// Ends painting, so the returned picture holds every figure drawn so far.
const QImage& TCanvas::Image() {
  EndPaint();
  return *Target;
}

const QFont& TCanvas::CurrentQtFont() {
  // Runs of texts share a font: it is made once, so that its loaded font engine is reused.
  if (!FontMade || Font.Name != MadeFontName || Font.Height != MadeFontHeight) {
    MadeFont = QtFont(Font);
    MadeFontName = Font.Name;
    MadeFontHeight = Font.Height;
    FontMade = true;
  }
  return MadeFont;
}

// CurrentQtFont runs first so that MadeFontName and MadeFontHeight describe the font the layout is
// found for.
const TextLayout& TCanvas::LayoutOf(const QString& text) {
  const QFont& font = CurrentQtFont();
  return Layouts->Find(font, MadeFontName, MadeFontHeight, text);
}

void TCanvas::Changed() {
  if (OnChange) {
    OnChange();
  }
}

void TCanvas::ApplyPenAndBrush(QPainter& painter, bool filled) const {
  painter.setPen(QtPen(Pen));
  // Only a solid brush fills; any other brush style leaves the figure's inside untouched.
  if (filled && Brush.Style == bsSolid) {
    painter.setBrush(ToQColor(Brush.Color));
  } else {
    painter.setBrush(Qt::NoBrush);
  }
}

template <typename Figure>
void TCanvas::Draw(const QRect& reach, bool filled, Figure&& figure) {
  // A null picture draws nothing and raises no change.
  if (Target->isNull()) {
    return;
  }
  if (Pen.Mode == pmNotXor) {
    DrawInverted(reach, filled, figure);
  } else {
    QPainter& painter = ActivePainter();
    ApplyPenAndBrush(painter, filled);
    figure(painter);
  }
  Changed();
}

// Not-XOR: the figure is painted into a transparent layer first, so that every pixel it covers
// is combined exactly once, however often the figure's own parts overlap.
template <typename Figure>
void TCanvas::DrawInverted(const QRect& reach, bool filled, Figure&& figure) {
  // The margin covers the pen's spread past the figure's reach; a 5-pixel pen gives 7. An area
  // wholly outside the picture draws nothing, though Draw still raises the change.
  const int margin = std::max(1, Pen.Width) + 2;
  const QRect area = reach.adjusted(-margin, -margin, margin, margin) & Target->rect();
  if (area.isEmpty()) {
    return;
  }
  // The layer is combined with the picture's pixels directly below, so Qt's pending painting has
  // to be in the image first.
  EndPaint();
  QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter painter(&layer);
    // Moving the origin lets the figure keep picture coordinates while it paints into the smaller
    // layer.
    painter.translate(-area.left(), -area.top());
    ApplyPenAndBrush(painter, filled);
    figure(painter);
  }
  for (int y = 0; y < area.height(); ++y) {
    const QRgb* figureRow = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    QRgb* row = reinterpret_cast<QRgb*>(Target->scanLine(area.top() + y)) + area.left();
    for (int x = 0; x < area.width(); ++x) {
      // A pixel counts as covered at half opacity or more, so faint antialiased edges leave the
      // picture alone and no pixel is inverted twice.
      if (qAlpha(figureRow[x]) >= 128) {
        row[x] = InvertedPixel(figureRow[x], row[x]);
      }
    }
  }
}

void TCanvas::MoveTo(int x, int y) {
  PenPos = TPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
  const TPoint line[] = {PenPos, TPoint(x, y)};
  // The pen moves before Polyline runs, so it moves even when a clear pen or a null picture draws
  // nothing.
  PenPos = line[1];
  Polyline(line);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  // A single point, a clear pen or a null picture draws nothing.
  if (points.size() < 2 || Pen.Style == psClear || Target->isNull()) {
    return;
  }
  if (Pen.Width > 1) {
    const std::vector<QPoint> qtPoints = QtPoints(points);
    Draw(ReachOf(points), false,
         [&](QPainter& painter) { painter.drawPolyline(qtPoints.data(), int(qtPoints.size())); });
    return;
  }
  DrawOnePixelLines(points);
}

void TCanvas::Lines(std::span<const TPoint> ends) {
  if (ends.size() < 2) {
    return;
  }
  // Other pens, and a null picture, draw each pair as its own line through MoveTo and LineTo; an
  // odd last point is ignored.
  if (Target->isNull() || !DrawnByPixels(Pen)) {
    for (size_t i = 0; i + 1 < ends.size(); i += 2) {
      MoveTo(ends[i].x, ends[i].y);
      LineTo(ends[i + 1].x, ends[i + 1].y);
    }
    return;
  }
  // Every pixel gets the pen's colour whatever the order: vertical lines go band by band,
  // the others one by one.
  const PixelRows rows{Target->bits(), Target->bytesPerLine()};
  const QRgb pen = ToRgb32(Pen.Color);
  const QRect clip = Target->rect();
  std::vector<ColumnSpan> columns;
  for (size_t i = 0; i + 1 < ends.size(); i += 2) {
    const TPoint from = ends[i];
    const TPoint to = ends[i + 1];
    // Vertical lines are collected and painted together after the loop.
    if (from.x == to.x) {
      AddColumnSpan(from, to, clip, columns);
    } else {
      ForEachLinePixel(rows, from, to, {}, 0, clip, [pen](QRgb* pixel) { *pixel = pen; });
    }
  }
  PaintColumnSpans(rows, columns, pen);
  // The pen ends at the last end of the last whole pair: with 5 ends, 5 / 2 * 2 - 1 = 3, so
  // ends[3].
  PenPos = ends[ends.size() / 2 * 2 - 1];
  Changed();
}

// One-pixel lines are written straight into the picture, pixel by pixel, so that each line
// keeps the original's end-pixel rule and pattern; Qt's pending painting is already there.
void TCanvas::DrawOnePixelLines(std::span<const TPoint> points) {
  const PixelRows rows{Target->bits(), Target->bytesPerLine()};
  const QRgb pen = ToRgb32(Pen.Color);
  const std::span<const int> pattern = LinePattern(Pen.Style);
  const QRect clip = Target->rect();
  auto draw = [&](const auto& paint) {
    // Each segment's returned count is added to counted, which is passed as the pattern offset of
    // the next segment, so the pattern runs on across joins instead of starting again.
    int64_t counted = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      counted += ForEachLinePixel(rows, points[i], points[i + 1], pattern, counted, clip, paint);
    }
  };
  if (Pen.Mode == pmNotXor) {
    draw([pen](QRgb* pixel) { *pixel = InvertedPixel(pen, *pixel); });
  } else {
    draw([pen](QRgb* pixel) { *pixel = pen; });
  }
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  // Two points still give a degenerate polygon; odd-even filling leaves the crossed centre of a
  // self-crossing star unfilled.
  if (points.size() < 2) {
    return;
  }
  const std::vector<QPoint> qtPoints = QtPoints(points);
  Draw(ReachOf(points), true, [&](QPainter& painter) {
    painter.drawPolygon(qtPoints.data(), int(qtPoints.size()), Qt::OddEvenFill);
  });
}

void TCanvas::PolyBezier(std::span<const TPoint> points) {
  // Needs 1 + 3n points (4, 7, 10, …); a count such as 5 draws nothing.
  if (points.size() < 4 || (points.size() - 1) % 3 != 0) {
    return;
  }
  QPainterPath path(QPointF(points[0].x, points[0].y));
  for (size_t i = 1; i + 2 < points.size(); i += 3) {
    path.cubicTo(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                 points[i + 2].y);
  }
  Draw(ReachOf(points), false, [&](QPainter& painter) { painter.drawPath(path); });
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  const QRectF box = FigureBox(left, top, right, bottom);
  Draw(ReachOf(left, top, right, bottom), true, [&](QPainter& painter) { painter.drawRect(box); });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  // Not-XOR and wide pens go through Qt below. The inside is filled before the outline, so the
  // outline lies on top.
  if (!Target->isNull() && DrawnByPixels(Pen)) {
    if (Brush.Style == bsSolid) {
      RasterEllipseInside(*Target, *Shapes, left, top, right, bottom, Target->rect(),
                          ToRgb32(Brush.Color));
    }
    RasterEllipseOutline(*Target, *Shapes, left, top, right, bottom, Target->rect(),
                         ToRgb32(Pen.Color), nullptr, false);
    Changed();
    return;
  }
  const QRectF box = FigureBox(left, top, right, bottom);
  Draw(ReachOf(left, top, right, bottom), true,
       [&](QPainter& painter) { painter.drawEllipse(box); });
}

void TCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                  int endY) {
  DrawArcPath(left, top, right, bottom, startX, startY, endX, endY, false);
}

void TCanvas::Chord(int left, int top, int right, int bottom, int startX, int startY, int endX,
                    int endY) {
  DrawArcPath(left, top, right, bottom, startX, startY, endX, endY, true);
}

void TCanvas::DrawArcPath(int left, int top, int right, int bottom, int startX, int startY,
                          int endX, int endY, bool chord) {
  // Chords always go through Qt; arcs by pixels get the start and end rays so that the raster
  // helper cuts the outline itself.
  if (!chord && !Target->isNull() && OutlineByPixels(Pen)) {
    const ArcRays rays{TPoint(startX, startY), TPoint(endX, endY)};
    RasterEllipseOutline(*Target, *Shapes, left, top, right, bottom, Target->rect(),
                         ToRgb32(Pen.Color), &rays, Pen.Mode == pmNotXor);
    Changed();
    return;
  }
  const QRectF box = FigureBox(left, top, right, bottom);
  const double start = RayAngle(box, startX, startY);
  // The sweep runs counter-clockwise from start to end, within (0, 360]: start 90 and end 0 give
  // fmod(-90, 360) = -90, then 270; equal rays give a whole ellipse.
  double sweep = std::fmod(RayAngle(box, endX, endY) - start, 360.0);
  if (sweep <= 0) {
    sweep += 360;
  }
  // Qt's angles are sixteenths of a degree.
  const int from = int(std::lround(start * 16));
  const int span = int(std::lround(sweep * 16));
  Draw(ReachOf(left, top, right, bottom), chord, [&](QPainter& painter) {
    if (chord) {
      painter.drawChord(box, from, span);
    } else {
      painter.drawArc(box, from, span);
    }
  });
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  // The fill colour is the brush's; color and whether the style is fsSurface are passed on to
  // FillArea unchanged.
  if (Target->isNull() || Brush.Style == bsClear) {
    return;
  }
  EndPaint();
  FillArea(*Target, x, y, ToRgb32(Brush.Color), ToRgb32(color), style == fsSurface);
  Changed();
}

TColor TCanvas::GetPixel(int x, int y) {
  // A point outside the picture, or a null picture, gives clInvalid.
  if (!Target->valid(x, y)) {
    return clInvalid;
  }
  EndPaint();
  return FromRgb32(Target->pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (!Target->valid(x, y)) {
    return;
  }
  EndPaint();
  Target->setPixel(x, y, ToRgb32(color));
  Changed();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  const QFont& font = CurrentQtFont();
  const TextLayout& layout = LayoutOf(text);
  // The text's cell sits at the origin; turn moves it to (x, y) and rotates it by Escapement in
  // tenths of a degree, negated because y grows downwards, so 900 makes the text run upwards.
  const QRect cell(0, 0, layout.Width, layout.Ascent + layout.Descent);
  QTransform turn;
  turn.translate(x, y);
  turn.rotate(-Font.Escapement / 10.0);
  // The reach is the bounding box of the rotated cell.
  const QRect reach = turn.mapRect(cell);
  Draw(ReachOf(reach.left(), reach.top(), reach.right(), reach.bottom()), false,
       [&](QPainter& painter) {
         // Every figure sets its own pen and brush: only the transform needs putting back.
         const QTransform previous = painter.transform();
         painter.setTransform(turn, true);
         if (Brush.Style == bsSolid) {
           painter.fillRect(cell, ToQColor(Brush.Color));
         }
         painter.setPen(ToQColor(Font.Color));
         // Both branches put the baseline at Ascent, so y is the top of the cell.
         if (layout.LaidOut) {
           for (const QGlyphRun& run : layout.Runs) {
             painter.drawGlyphRun(QPointF(0, layout.Ascent), run);
           }
         } else {
           painter.setFont(font);
           painter.drawText(0, layout.Ascent, text);
         }
         painter.setTransform(previous);
       });
  // The pen advances by the text width along x only, even when the text is rotated.
  PenPos = TPoint(x + layout.Width, y);
}

int TCanvas::TextWidth(const QString& text) {
  return LayoutOf(text).Width;
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  if (Target->isNull()) {
    return;
  }
  // Image ends the source's painter, so its pending painting is copied; when the source is this
  // canvas, ActivePainter below makes a new painter.
  const QImage part = source.Image().copy(QtRect(sourceRect));
  if (part.isNull()) {
    return;
  }
  // drawImage scales the part to the destination rectangle: a 10×10 part drawn into 20×20 is
  // doubled.
  ActivePainter().drawImage(QtRect(dest), part);
  Changed();
}
