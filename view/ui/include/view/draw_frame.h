// TDrawFrame: the reusable drawing view of a document. Its only child is the drawing panel
// DrawBox1; it owns an off-screen world canvas, takes its scales from SysSetting and offers
// one set of drawing primitives that go to the panel or, in output mode 1, to the world
// canvas. Entity drawers draw in the pen and font colour in force.
#pragma once

#include <QWidget>
#include <memory>

#include "document/dimensions.h"
#include "document/entities.h"
#include "document/group.h"
#include "platform_ui/canvas.h"
#include "view/drow_panel.h"
#include "view/real_canvas.h"

class GroupPlacement;

class TDrawFrame : public QWidget {
 public:
  explicit TDrawFrame(QWidget* owner = nullptr);
  ~TDrawFrame() override;

  TDrowPanel* DrawBox1;
  std::unique_ptr<TRealCanvas> WorldCanvas;
  int LastMouseX = 0;
  int LastMouseY = 0;
  // 0: primitives go to DrawBox1; 1: to WorldCanvas.
  int OutputMode = 0;
  int SavedPenWidth = 1;
  TPenStyle SavedPenStyle = psSolid;
  TColor DefaultPenColor = clBlack;
  TColor DefaultBrushColor = clWhite;
  TColor DefaultFontColor = clBlack;
  TColor SavedPenColor = clBlack;
  TColor SavedBrushColor = clWhite;
  TColor SavedFontColor = clBlack;

  // The canvas that colour and pen changes apply to: the world canvas's in output mode 1,
  // otherwise the current drawing canvas of the panel's box.
  TCanvas* CurrentCanvas() const;

  // Scales from SysSetting, origin at the centre, zoom 1, the right button for the panel's
  // own zoom, default colours recorded, world canvas sized and centred.
  void InitDrawFrame();
  void ZoomIn();
  void ZoomOut();

  void SetOutputMode(int mode);
  // Pen colour, brush colour, pen width, pen style and font colour.
  void SaveCanvasState();
  void RestoreCanvasState();
  void RestoreDrawColor();

  // Primitives in world coordinates.
  void PSet(const LPoint& p, double r, bool fill);
  void Line(const LPoint& a, const LPoint& b);
  void Circle(const LPoint& c, double r);
  // Counter-clockwise from ps to pe.
  void Arc(const LPoint& c, double r, const LPoint& ps, const LPoint& pe);
  void GetNowPoint(const TPoint& pixel, LPoint* out) const;
  void GetDispPoint(const LPoint& p, TPoint* out);
  // Text and face are CP932.
  void TextOut(const LPoint& p, const char* text, const char* face);
  double AngleTextWidth(double angle, const std::string& text, double height, const char* face);
  void AngleTextOut(const LPoint& p, double angle, const char* text, double height,
                    const char* face);
  void PolyLine(const LPoint* pts, int n);
  void Bezier(const LPoint& start, const LPoint& control1, const LPoint& control2,
              const LPoint& end);
  // Copies a rectangle of the world canvas's bitmap onto the current canvas.
  void CopyFromWorldCanvas(const TRect& dest, const TRect& source);

  void FrameMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  // Pans by the mouse movement while the middle button is held.
  void FrameMouseMove(QObject* sender, TShiftState shift, int x, int y);

  // Background: bit 0 grid, bit 1 origin lines, bit 2 axis sign.
  void DrawBackground(unsigned char flags);
  // Origin lines and the grid.
  void DrawGrid();

  // Entities of the group and of its member groups, placed by each group's scale, offset and
  // rotation; layer key -1 draws every layer.
  void DrawGroup(const MGroup* group, int layer);
  void DrawMPoint(const LPoint& p);
  void DrawMCircle(const MCircle* circle);
  void DrawMLine(const MLine* line);
  void DrawMText(const MText* text);
  // Marker and label (CP932) in red on white.
  void DrawPointLabel(const LPoint& p, const char* label);
  void DrawMBezier(const MBezier* curve);
  // Spline curves: the generated points (or pieces) are rebuilt at the pitch unless up to date;
  // RefreshSplineCurve uses the view's pitch, DrawMSpline draws the points or the pieces.
  void BuildSplineCurve(MSpline* spline, double pitch);
  void RefreshSplineCurve(MSpline* spline);
  void DrawMSpline(MSpline* spline);
  void DrawPointList(const LPoints& points);
  void DrawMViewPort(const MViewPort* viewport);
  void DrawRectLines(const LPoint& c1, const LPoint& c2);
  // Sides a-b, b-d, d-c, c-a.
  void DrawQuadLines(const LPoint& a, const LPoint& b, const LPoint& c, const LPoint& d);

  // Annotation records of group; a record whose references do not lead to entities of the
  // expected kinds draws nothing.
  void DrawMDrew(const MGroup& group, const MDrew& drew);
  void DrawMMeasure(const MGroup& group, const MMeasure& measure);
  void DrawCircleMeasure(const MGroup& group, const MMeasure& measure);
  void DrawMAngle(const MGroup& group, const MAngle& angle);
  // An open V at tip, s long and 2s/3 wide, opening towards tail.
  void DrawArrowHead(const LPoint& tip, const LPoint& tail, double s);

 private:
  // The surface the primitives go to, its width and its height.
  TWorldSurface& Surface() const;
  int SurfaceWidth() const;
  int SurfaceHeight() const;
  void SetEntityPen(const MObj& attributes);
  // DrawMLine without saving and restoring the canvas state, for drawers that do so themselves.
  void DrawLineShape(const MLine* line);
  // The two points on the edges of the surface that an unbounded line is drawn between.
  void UnboundedLineEnds(const MLine& line, LPoint& a, LPoint& b) const;
  // Origin lines in the origin colour on the current surface.
  void DrawOriginLines();
  void DrawAxisSign();
  // The group's entities placed by the placement inside outer, its members at their own levels.
  void DrawPlacedGroup(const MGroup& group, const GroupPlacement& outer, int layer);
  void DrawOwnEntities(const MGroup& group, const GroupPlacement& placement, int layer);
  // Text2 and Text3 of an annotation, after a main text of the width at anchor.
  void DrawSideTexts(const LPoint& anchor, double angle, double width, double h,
                     const MDimension& record, double gap);
  // End marks by EndMark: arrowheads of the size or dots.
  void DrawEndMarks(const LPoint& p1, const LPoint& p2, int endMark, double size);
  void DrawTextLeader(const LPoint& p1, const LPoint& t, double angle, double width);
};
