// The drawing frame's single-entity drawers.
#include <cmath>
#include <string>

#include "fetch_ahead.h"
#include "percent_text.h"
#include "platform/fixed_field.h"
#include "settings/setting.h"
#include "tangrel/tangrel.h"
#include "view/draw_frame.h"

namespace {

// The pen style of an entity's line type; unknown types draw solid.
TPenStyle PenStyleOf(unsigned char lineType) {
  // A line type up to psInsideFrame is used as the pen style with that value, so 0 gives psSolid.
  return lineType <= psInsideFrame ? TPenStyle(lineType) : psSolid;
}

// A bounded segment from a to b with width 1 and line type 0.
MLine SegmentLine(const LPoint& a, const LPoint& b) {
  MLine line;
  LineFromPoints(&line, a, b, 1);
  // Segment is set so that DrawLineShape draws only from a to b instead of across the whole view.
  line.Segment = 1;
  return line;
}

}  // namespace

TWorldSurface& TDrawFrame::Surface() const {
  // An OutputMode of 1 selects the world canvas and any other value selects the draw box.
  // SurfaceWidth and SurfaceHeight make the same choice, so the line ends match the surface drawn
  // on.
  if (OutputMode == 1) {
    return *WorldCanvas;
  }
  return *DrawBox1->DrawBox;
}

int TDrawFrame::SurfaceWidth() const {
  return OutputMode == 1 ? WorldCanvas->SurfaceWidth : DrawBox1->width();
}

int TDrawFrame::SurfaceHeight() const {
  return OutputMode == 1 ? WorldCanvas->SurfaceHeight : DrawBox1->height();
}

void TDrawFrame::SetEntityPen(const MObj& attributes) {
  TCanvas* canvas = CurrentCanvas();
  canvas->Brush.Color = SysSetting.bkgrand;
  canvas->Pen.Width = attributes.Width;
  canvas->Pen.Style = PenStyleOf(attributes.LineType);
}

void TDrawFrame::DrawMCircle(const MCircle* circle) {
  FetchAhead(sizeof(MCircle), circle->Org.x, circle->Ps.x, circle->Pe.x, circle->R, circle->Width);
  SaveCanvasState();
  SetEntityPen(*circle);
  if (circle->Arc) {
    Arc(circle->Org, circle->R, circle->Ps, circle->Pe);
  } else {
    Circle(circle->Org, circle->R);
  }
  RestoreCanvasState();
}

void TDrawFrame::DrawMLine(const MLine* line) {
  // DrawMLine saves and restores the canvas state around DrawLineShape. DrawLineShape itself saves
  // nothing, so its pen changes persist for its caller.
  FetchAhead(sizeof(MLine), line->Ps.x, line->Pe.x, line->Segment, line->Width);
  SaveCanvasState();
  DrawLineShape(line);
  RestoreCanvasState();
}

void TDrawFrame::DrawLineShape(const MLine* line) {
  SetEntityPen(*line);
  if (line->Segment) {
    Line(line->Ps, line->Pe);
    return;
  }
  LPoint a;
  LPoint b;
  UnboundedLineEnds(*line, a, b);
  Line(a, b);
}

void TDrawFrame::UnboundedLineEnds(const MLine& line, LPoint& a, LPoint& b) const {
  LPoint top;
  LPoint bottom;
  // The screen points (1,1) and (1,height-2) give the visible top and bottom in world units.
  GetNowPoint(TPoint(1, 1), &top);
  GetNowPoint(TPoint(1, SurfaceHeight() - 2), &bottom);
  // Vertical lines take x = -C/A, and steep lines with |Slope| > 1 are cut at the top and bottom
  // y. Other lines are cut at the left and right x. For example, Slope 0.5 and Intercept 2 across
  // x 0 to 100 give (0,2) and (100,52).
  if (line.Vertical == 1) {
    a = LPoint(-line.C / line.A, top.y);
    b = LPoint(-line.C / line.A, bottom.y);
  } else if (line.Slope > 1 || line.Slope < -1) {
    _spy(&a, &line, top.y);
    _spy(&b, &line, bottom.y);
  } else {
    LPoint right;
    GetNowPoint(TPoint(SurfaceWidth() - 2, 1), &right);
    a = LPoint(top.x, line.Slope * top.x + line.Intercept);
    b = LPoint(right.x, line.Slope * right.x + line.Intercept);
  }
}

void TDrawFrame::DrawMText(const MText* text) {
  SaveCanvasState();
  const LPoint p(text->x, text->y);
  const std::string stored(FieldText(text->Text));
  const std::string font(FieldText(text->Font));
  AngleTextOut(p, text->Angle, PercentSubstituted(stored).c_str(), text->Height, font.c_str());
  const std::string second(FieldText(text->AltText));
  if (!second.empty()) {
    // The alternate text is placed after the width of the stored text, measured before percent
    // substitution, and it is drawn CharWidth high.
    const double w = AngleTextWidth(text->Angle, stored, text->Height, font.c_str());
    const double a = text->Angle * DEG;
    const LPoint after(p.x + w * std::cos(a), p.y + w * std::sin(a));
    AngleTextOut(after, text->Angle, second.c_str(), text->CharWidth, font.c_str());
  }
  RestoreCanvasState();
}

void TDrawFrame::DrawPointLabel(const LPoint& p, const char* label) {
  SaveCanvasState();
  DrawMPoint(p);
  TCanvas* canvas = CurrentCanvas();
  canvas->Font.Color = clRed;
  canvas->Brush.Color = clWhite;
  TextOut(p, label, SysSetting.font.c_str());
  RestoreCanvasState();
}

void TDrawFrame::DrawMBezier(const MBezier* curve) {
  SaveCanvasState();
  SetEntityPen(*curve);
  Bezier(curve->P1, curve->P3, curve->P4, curve->P2);
  RestoreCanvasState();
}

void TDrawFrame::DrawMViewPort(const MViewPort* viewport) {
  if (!WorldCanvas) {
    return;
  }
  const double hw = viewport->Width / 2;
  const double hh = viewport->Height / 2;
  const LPoint c1(viewport->x - hw, viewport->y + hh);
  const LPoint c2(viewport->x + hw, viewport->y - hh);
  DrawRectLines(c1, c2);
  // The frame rectangle is always drawn. The picture is copied only after the world canvas has
  // been drawn: the target is the draw box's rectangle, and the source is the ViewX/ViewY
  // rectangle located on the world canvas in output mode 1.
  if (!WorldCanvas->Drawn) {
    return;
  }
  TPoint d1;
  TPoint d2;
  DrawBox1->DrawBox->GetDispPoint(c1, &d1);
  DrawBox1->DrawBox->GetDispPoint(c2, &d2);
  SetOutputMode(1);
  TPoint s1;
  TPoint s2;
  GetDispPoint(LPoint(viewport->ViewX - hw, viewport->ViewY + hh), &s1);
  GetDispPoint(LPoint(viewport->ViewX + hw, viewport->ViewY - hh), &s2);
  SetOutputMode(0);
  CopyFromWorldCanvas(TRect(d1.x, d1.y, d2.x, d2.y), TRect(s1.x, s1.y, s2.x, s2.y));
}

void TDrawFrame::DrawRectLines(const LPoint& c1, const LPoint& c2) {
  DrawQuadLines(c1, LPoint(c2.x, c1.y), LPoint(c1.x, c2.y), c2);
}

void TDrawFrame::DrawQuadLines(const LPoint& a, const LPoint& b, const LPoint& c, const LPoint& d) {
  // The sides run a to b, b to d, d to c and c to a, so a and d are opposite corners. Each side is
  // drawn through DrawMLine with width 1 and line type 0.
  const LPoint* const sides[][2] = {{&a, &b}, {&b, &d}, {&d, &c}, {&c, &a}};
  for (const auto& side : sides) {
    const MLine line = SegmentLine(*side[0], *side[1]);
    DrawMLine(&line);
  }
}
