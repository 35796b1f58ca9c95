// The drawing frame's background: grid, origin lines and the axis sign.
#include <cmath>
#include <vector>

#include "platform_ui/text_convert.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

namespace {

// Grid lines closer than this many pixels are left out: they would fill the view and cost
// millions of lines at the smallest zoom.
constexpr double kMinGridSpacing = 2.0;

// Unbounded line of width 1 and line type 0 through a and b.
MLine GridLine(const LPoint& a, const LPoint& b) {
  MLine line;
  LineFromPoints(&line, a, b, 1);
  return line;
}

}  // namespace

void TDrawFrame::DrawBackground(unsigned char flags) {
  SaveCanvasState();
  TCanvas* canvas = CurrentCanvas();
  canvas->Pen.Style = psSolid;
  canvas->Pen.Width = 1;
  if (flags & 1) {
    DrawGrid();
  }
  if (flags & 2) {
    DrawOriginLines();
  }
  if (flags & 4) {
    DrawAxisSign();
  }
  RestoreCanvasState();
}

void TDrawFrame::DrawOriginLines() {
  if (OutputMode == 1) {
    WorldCanvas->DrawOrgLine(SysSetting.org);
  } else {
    DrawBox1->DrawBox->DrawOrgLine(SysSetting.org);
  }
}

// An L with an arrow tip on the upright and one on the foot, with the axis letters.
void TDrawFrame::DrawAxisSign() {
  TCanvas* canvas = CurrentCanvas();
  canvas->Pen.Color = SysSetting.gage;
  canvas->Brush.Style = bsClear;
  canvas->Brush.Color = SysSetting.bkgrand;
  canvas->Font.Height = 12;
  canvas->TextOut(2, 28, ToUnicode(SysSetting.ystring));
  canvas->TextOut(32, 48, ToUnicode(SysSetting.xstring));
  canvas->Brush.Style = bsSolid;
  const TPoint sign[] = {{9, 40}, {11, 35}, {11, 55}, {30, 55}, {25, 53}};
  canvas->Polyline(sign);
}

void TDrawFrame::DrawGrid() {
  TCanvas* canvas = CurrentCanvas();
  canvas->Pen.Style = psSolid;
  canvas->Pen.Width = 1;
  DrawOriginLines();
  canvas->Pen.Color = SysSetting.gage;
  canvas->Brush.Color = clWhite;
  const double p = SysSetting.matorix;
  if (!(std::fabs(p) * DrawBox1->GetScall() * DrawBox1->GetDScall() >= kMinGridSpacing)) {
    return;
  }
  LPoint a;
  LPoint b;
  DrawBox1->GetNowPoint(TPoint(0, 0), &a);
  DrawBox1->GetNowPoint(TPoint(DrawBox1->width(), DrawBox1->height()), &b);
  const long long nx = (long long)(std::fabs(b.x - a.x) / p);
  const long long ny = (long long)(std::fabs(b.y - a.y) / p);
  const double x0 = std::floor(a.x / p) * p;
  const double y0 = std::floor(a.y / p) * p;
  // Every grid line has the same pen: their pixels are worked out first and drawn together.
  TWorldSurface& surface = Surface();
  std::vector<TPoint> ends;
  auto add = [&](const LPoint& from, const LPoint& to) {
    const MLine line = GridLine(from, to);
    LPoint e0;
    LPoint e1;
    UnboundedLineEnds(line, e0, e1);
    TPoint p0;
    TPoint p1;
    if (surface.LinePixels(e0, e1, p0, p1)) {
      ends.push_back(p0);
      ends.push_back(p1);
    }
  };
  for (long long i = 0; i <= nx; ++i) {
    const double x = x0 + i * p;
    add(LPoint(x, a.y), LPoint(x, b.y));
  }
  for (long long i = 0; i <= ny; ++i) {
    const double y = y0 - i * p;
    add(LPoint(a.x, y), LPoint(b.x, y));
  }
  // Grid lines have width 1 and line type 0.
  SetEntityPen(MObj());
  if (surface.DrawCanvas != nullptr) {
    surface.DrawCanvas->Lines(ends);
  }
}
