/*
 * Implements the world drawing operations on a canvas. Most map their world points through the
 * WorldMapping, either by form A (the whole sum truncated) for single points, moves, polylines,
 * polygons, Béziers and text, or by form B (the scaled value truncated, then the origin added) for
 * circles, arcs, rectangles, markers and fills, and then call the canvas. Only lines are clipped:
 * first along the line into the pixel range, then to the surface's clip rectangle. Calls that
 * change the font, pen colour or brush colour for one drawing put them back afterwards. Text calls
 * leave the brush style solid.
 */
#include "world_primitives.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "pixel_clip.h"
#include "platform_ui/text_convert.h"

namespace {

// Corners of a circle's bounding rectangle in pixels, in the order the canvas Arc and Chord calls
// take them.
struct PixelBox {
  int Left;
  int Top;
  int Right;
  int Bottom;
};

// Bounding box of the circle about mapped (cx, cy), by form B.
PixelBox CircleBox(const WorldMapping& m, double cx, double cy, double r) {
  // Top comes from cy + r because pixel y grows downward. Example: with S 1 and OriginY 100, a
  // circle at cy 0 with radius 5 spans y 95 to 105.
  return {PixelBX(m, cx - r), PixelBY(m, cy + r), PixelBX(m, cx + r), PixelBY(m, cy - r)};
}

// Whether an arc whose end pixels coincide is close to a full turn (drawn) or to nothing.
bool SamePixelArcDrawn(const MappedPoint& c, const MappedPoint& ps, const MappedPoint& pe) {
  // Both ends are at or above the centre, where counter-clockwise travel runs toward smaller x. If
  // ps is left of pe, the arc has to go nearly all the way round.
  if (ps.y >= c.y && pe.y >= c.y) {
    return ps.x < pe.x;
  }
  // Both ends are at or below the centre, where counter-clockwise travel runs toward larger x, so
  // the test is reversed.
  if (ps.y <= c.y && pe.y <= c.y) {
    return ps.x > pe.x;
  }
  // The ends straddle the centre's height, so they sit by the circle's left or right side.
  // Starting above on the right, or below on the left, the arc has to pass round the far side.
  if (ps.y > c.y) {
    return ps.x >= c.x;
  }
  return ps.x <= c.x;
}

// The canvas font for rotated text: face, height in pixels and escapement in tenths of a degree.
TFont RotatedFont(const TFont& current, const WorldMapping& m, double angle, double height,
                  const char* face) {
  // Starts from a copy of the current font, so style and colour carry over and only face, height
  // and escapement change.
  TFont font = current;
  font.Name = ToUnicode(face);
  // Kept to at least one pixel. Example: height 2 at Scale 3 and Scall 0.1 gives 0.6, which
  // truncates to 0 and is raised to 1.
  font.Height = std::max(1, ClampedPixel(height * m.Scale * m.Scall));
  // Example: 30.5 degrees gives 305.
  font.Escapement = ClampedPixel(angle * 10);
  return font;
}

}  // namespace

void SetCanvasColor(TCanvas& canvas, TColor color) {
  canvas.Font.Color = color;
  canvas.Pen.Color = color;
  canvas.Brush.Color = color;
}

void InitCanvasColor(TCanvas& canvas) {
  canvas.Font.Color = clBlack;
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clWhite;
}

void ClearCanvas(TCanvas& canvas, TColor color, int width, int height) {
  // Saved because the fill needs both pen and brush in the colour, so that the outline matches the
  // inside.
  const TColor pen = canvas.Pen.Color;
  const TColor brush = canvas.Brush.Color;
  canvas.Brush.Style = bsSolid;
  canvas.Pen.Color = color;
  canvas.Brush.Color = color;
  canvas.Rectangle(0, 0, width, height);
  canvas.Pen.Color = pen;
  canvas.Brush.Color = brush;
}

void DrawAxes(TCanvas& canvas, TColor color, TPoint origin, int width, int height) {
  const TColor pen = canvas.Pen.Color;
  canvas.Pen.Color = color;
  // Each axis spans the full surface through the origin pixel, and is drawn even when the origin
  // lies off the surface.
  canvas.MoveTo(origin.x, 0);
  canvas.LineTo(origin.x, height);
  canvas.MoveTo(0, origin.y);
  canvas.LineTo(width, origin.y);
  canvas.Pen.Color = pen;
}

bool WorldLinePixels(const WorldMapping& m, const LPoint& a, const LPoint& b, TPoint& p0,
                     TPoint& p1) {
  const MappedPoint ma = Mapped(m, a);
  const MappedPoint mb = Mapped(m, b);
  const double s = m.S();
  // The sums stay in double and unclamped, so the clip to the pixel square cuts along the true
  // line rather than pulling a far end sideways.
  double x0 = ma.x * s + m.OriginX;
  double y0 = -ma.y * s + m.OriginY;
  double x1 = mb.x * s + m.OriginX;
  double y1 = -mb.y * s + m.OriginY;
  // Far-away ends are first brought into the pixel range along the line itself.
  if (!ClipToSquare(x0, y0, x1, y1, kPixelLimit - 1)) {
    return false;
  }
  // With both ends inside the square, the truncated values fit in an int before the surface clip.
  p0 = TPoint(ClampedPixel(x0), ClampedPixel(y0));
  p1 = TPoint(ClampedPixel(x1), ClampedPixel(y1));
  // This can still return false, for a segment that lies wholly off the surface.
  return ClipSegment(p0, p1, m.SurfaceWidth, m.SurfaceHeight);
}

void WorldLine(TCanvas& canvas, const WorldMapping& m, const LPoint& a, const LPoint& b) {
  TPoint p0;
  TPoint p1;
  // When no part is visible, nothing is drawn and the pen position stays where it was.
  if (WorldLinePixels(m, a, b, p0, p1)) {
    canvas.MoveTo(p0.x, p0.y);
    canvas.LineTo(p1.x, p1.y);
  }
}

// Moves and line-tos are not clipped; their pixels are only clamped to the pixel range.
void WorldMoveTo(TCanvas& canvas, const WorldMapping& m, const LPoint& p) {
  const TPoint at = WorldPixelA(m, p);
  canvas.MoveTo(at.x, at.y);
}

void WorldLineTo(TCanvas& canvas, const WorldMapping& m, const LPoint& p) {
  const TPoint at = WorldPixelA(m, p);
  canvas.LineTo(at.x, at.y);
}

void WorldPixel(TCanvas& canvas, const WorldMapping& m, const LPoint& p, TColor color) {
  const TPoint at = WorldPixelA(m, p);
  canvas.SetPixel(at.x, at.y, color);
}

TColor WorldGetPixel(TCanvas& canvas, const WorldMapping& m, const LPoint& p) {
  const TPoint at = WorldPixelA(m, p);
  return canvas.GetPixel(at.x, at.y);
}

void WorldPSet(TCanvas& canvas, const WorldMapping& m, const LPoint& p, double r, bool fill) {
  // The radius follows Scale only, not Scall. Example: r 1.5 at Scale 4 is 6 pixels at any zoom.
  const int rp = ClampedPixel(r * m.Scale);
  const TPoint c = WorldPixelB(m, p);
  const int left = ClampedPixelSum(c.x, -rp);
  const int top = ClampedPixelSum(c.y, -rp);
  const int right = ClampedPixelSum(c.x, rp);
  const int bottom = ClampedPixelSum(c.y, rp);
  if (fill) {
    canvas.Ellipse(left, top, right, bottom);
  } else {
    // Unfilled, it is drawn as an arc whose start and end are the same point, the bottom centre of
    // the box, as WorldCircle does.
    canvas.Arc(left, top, right, bottom, c.x, bottom, c.x, bottom);
  }
}

void WorldCircle(TCanvas& canvas, const WorldMapping& m, const LPoint& c, double r) {
  const MappedPoint mc = Mapped(m, c);
  // Unlike WorldPSet, the radius here is in world units and follows the zoom, through CircleBox.
  const PixelBox box = CircleBox(m, mc.x, mc.y, r);
  const int x = PixelBX(m, mc.x);
  canvas.Arc(box.Left, box.Top, box.Right, box.Bottom, x, box.Bottom, x, box.Bottom);
}

void WorldArc(TCanvas& canvas, const WorldMapping& m, const LPoint& c, double r, const LPoint& ps,
              const LPoint& pe, bool chord) {
  const MappedPoint mc = Mapped(m, c);
  const MappedPoint ms = Mapped(m, ps);
  const MappedPoint me = Mapped(m, pe);
  const PixelBox box = CircleBox(m, mc.x, mc.y, r);
  const TPoint start(PixelBX(m, ms.x), PixelBY(m, ms.y));
  const TPoint end(PixelBX(m, me.x), PixelBY(m, me.y));
  // When both ends round to one pixel, the pixels cannot tell a near-full arc from a near-empty
  // one. The unrounded mapped ends decide, and a near-empty arc is skipped.
  if (start == end && !SamePixelArcDrawn(mc, ms, me)) {
    return;
  }
  if (chord) {
    canvas.Chord(box.Left, box.Top, box.Right, box.Bottom, start.x, start.y, end.x, end.y);
  } else {
    canvas.Arc(box.Left, box.Top, box.Right, box.Bottom, start.x, start.y, end.x, end.y);
  }
}

void WorldRectangle(TCanvas& canvas, const WorldMapping& m, const LPoint& a, const LPoint& b) {
  // Uses form B, as CircleBox does, so a rectangle and a circle box with the same mapped edges
  // land on the same pixels.
  const TPoint pa = WorldPixelB(m, a);
  const TPoint pb = WorldPixelB(m, b);
  canvas.Rectangle(pa.x, pa.y, pb.x, pb.y);
}

void WorldFloodFill(TCanvas& canvas, const WorldMapping& m, const LPoint& p, TColor color,
                    TFillStyle style) {
  const TPoint at = WorldPixelB(m, p);
  canvas.FloodFill(at.x, at.y, color, style);
}

void WorldPoints(TCanvas& canvas, const WorldMapping& m, const LPoint* pts, int n, TPoint* buf,
                 PointFigure figure) {
  if (n <= 0) {
    return;
  }
  // The temporary array holds five spare slots beyond n; only n of its slots are filled and drawn.
  std::vector<TPoint> temporary;
  // A caller's buf must hold at least n points. After the call it holds the pixel points.
  if (buf == nullptr) {
    temporary.resize(size_t(n) + 5);
    buf = temporary.data();
  }
  for (int i = 0; i < n; ++i) {
    buf[i] = WorldPixelA(m, pts[i]);
  }
  const std::span<const TPoint> pixels(buf, size_t(n));
  switch (figure) {
    case PointFigure::Polyline:
      canvas.Polyline(pixels);
      break;
    case PointFigure::Polygon:
      canvas.Polygon(pixels);
      break;
    case PointFigure::Bezier:
      canvas.PolyBezier(pixels);
      break;
  }
}

void PixelPolyline(TCanvas& canvas, const TPoint* pts, int last) {
  // last is the index of the final point: last 0 passes one point, and a negative last draws
  // nothing.
  if (last < 0) {
    return;
  }
  canvas.Polyline(std::span<const TPoint>(pts, size_t(last) + 1));
}

void WorldTextOut(TCanvas& canvas, const WorldMapping& m, const LPoint& p, const char* text,
                  const char* face) {
  const TPoint at = WorldPixelA(m, p);
  // The face is swapped in for this text only. The name is set back afterwards, and the brush
  // style is left solid.
  const QString name = canvas.Font.Name;
  canvas.Font.Name = ToUnicode(face);
  canvas.Brush.Style = bsClear;
  canvas.TextOut(at.x, at.y, ToUnicode(text));
  canvas.Brush.Style = bsSolid;
  canvas.Font.Name = name;
}

double WorldTextWidth(TCanvas& canvas, const WorldMapping& m, const std::string& text,
                      const char* face) {
  const QString name = canvas.Font.Name;
  canvas.Font.Name = ToUnicode(face);
  const int pixels = canvas.TextWidth(ToUnicode(text));
  canvas.Font.Name = name;
  // Converts pixels to millimetres. Example: 120 pixels at Scall 2 and Scale 4 is 15.
  return pixels / m.Scall / m.Scale;
}

double WorldAngleTextWidth(TCanvas& canvas, const WorldMapping& m, double angle,
                           const std::string& text, double height, const char* face) {
  // The whole font is saved and restored, because RotatedFont replaces face, height and
  // escapement.
  const TFont previous = canvas.Font;
  canvas.Font = RotatedFont(previous, m, angle, height, face);
  const int pixels = canvas.TextWidth(ToUnicode(text));
  canvas.Font = previous;
  return pixels / m.Scall / m.Scale;
}

void WorldAngleTextOut(TCanvas& canvas, const WorldMapping& m, const LPoint& p, double angle,
                       const char* text, double height, const char* face) {
  const MappedPoint mp = Mapped(m, p);
  const double a = angle * DEG;
  // Steps from p along the text's up direction by one height, so that p ends at the lower-left
  // corner while TextOut takes the top-left. For angle 0, the top-left is one height above p.
  const TPoint at = PixelA(m, mp.x - std::sin(a) * height, mp.y + std::cos(a) * height);
  const TFont previous = canvas.Font;
  canvas.Font = RotatedFont(previous, m, angle, height, face);
  canvas.Brush.Style = bsClear;
  canvas.TextOut(at.x, at.y, ToUnicode(text));
  canvas.Brush.Style = bsSolid;
  canvas.Font = previous;
}
