// A canvas with the original drawing model (pen, brush, font; figures given by bounding
// boxes whose right and bottom edges lie outside), painting through QPainter on a QImage.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <span>

#include "platform_ui/color.h"
#include "platform_ui/pixel_types.h"

class QPainter;
class QRect;
class EllipseShapes;
class TextLayouts;
struct TextLayout;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// pmNotXor turns each pixel into NOT (pen XOR pixel): drawing the same figure twice restores it.
enum TPenMode { pmCopy, pmNotXor };
enum TBrushStyle { bsSolid, bsClear };
// fsSurface fills the area of the given colour; fsBorder fills up to a border of that colour.
enum TFillStyle { fsSurface, fsBorder };

struct TPen {
  TColor Color = clBlack;
  // Pixels; widths above 1 draw solid lines with round ends, as the original platform did.
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TFont {
  // Face name; a face the machine lacks falls back to an installed CJK font.
  QString Name;
  // Pixels: negative is the character height, positive the cell height (ascent + descent).
  int Height = -12;
  TColor Color = clBlack;
  // Text direction in tenths of a degree, counter-clockwise.
  int Escapement = 0;
};

class TCanvas {
 public:
  // The image must be QImage::Format_RGB32 and outlive the canvas; a null image draws nothing.
  explicit TCanvas(QImage* target);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  // Current position of MoveTo and LineTo.
  TPoint PenPos;
  // Called after each change of the pixels.
  std::function<void()> OnChange;

  int Width() const;
  int Height() const;

  void MoveTo(int x, int y);
  // Line from the pen position to (x, y), without the end pixel; the pen moves there.
  void LineTo(int x, int y);
  // Open polyline without its last pixel.
  void Polyline(std::span<const TPoint> points);
  // Separate lines from ends[0] to ends[1], ends[2] to ends[3] and so on, each drawn as MoveTo and
  // LineTo draw it; the pen moves to the last end. One-pixel solid lines in copy mode are painted
  // in the order that suits the picture's memory (many long vertical lines band by band).
  void Lines(std::span<const TPoint> ends);
  // Closed polygon, filled with the brush (alternate filling).
  void Polygon(std::span<const TPoint> points);
  // Cubic Bezier chain: a start point and three points per segment.
  void PolyBezier(std::span<const TPoint> points);
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  // Arc of the ellipse in the box, counter-clockwise as seen on the surface, from where the ray
  // from the centre through (startX, startY) meets the outline to where the ray through
  // (endX, endY) does; the same ray both times draws the whole ellipse.
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
  // The arc closed by its chord and filled with the brush.
  void Chord(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
  // 4-connected fill with the brush colour, starting at (x, y).
  void FloodFill(int x, int y, TColor color, TFillStyle style);
  // clInvalid outside the surface.
  TColor GetPixel(int x, int y);
  void SetPixel(int x, int y, TColor color);
  // Text with the top-left corner of its cell at (x, y), turned by the font's escapement;
  // a solid brush fills the cell first. The pen moves to the end of the text.
  void TextOut(int x, int y, const QString& text);
  // Width of the text in pixels, in the canvas font.
  int TextWidth(const QString& text);
  // Copies a rectangle of another canvas (or of this one), stretching when the sizes differ.
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);

  // Finishes pending painting so that the image can be read, shown or replaced.
  void EndPaint();
  // The image, with all painting finished.
  const QImage& Image();

 private:
  QPainter& ActivePainter();
  template <typename Figure>
  void Draw(const QRect& reach, bool filled, Figure&& figure);
  template <typename Figure>
  void DrawInverted(const QRect& reach, bool filled, Figure&& figure);
  void ApplyPenAndBrush(QPainter& painter, bool filled) const;
  void DrawOnePixelLines(std::span<const TPoint> points);
  void DrawArcPath(int left, int top, int right, int bottom, int startX, int startY, int endX,
                   int endY, bool chord);
  void Changed();
  // The Qt font of Font, made again only when its name or height changes.
  const QFont& CurrentQtFont();
  // The layout of text in the canvas font.
  const TextLayout& LayoutOf(const QString& text);

  QImage* Target;
  std::unique_ptr<QPainter> Painter;
  QFont MadeFont;
  QString MadeFontName;
  int MadeFontHeight = 0;
  bool FontMade = false;
  std::unique_ptr<TextLayouts> Layouts;
  std::unique_ptr<EllipseShapes> Shapes;
};
