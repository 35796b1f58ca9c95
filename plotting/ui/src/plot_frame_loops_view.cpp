// Picked loops on the path tab: each in the colour of its direction, with its corners numbered,
// and filled on request.
#include "contours/edge_root_queries.h"
#include "platform_ui/color.h"
#include "plotting/path_shapes.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

namespace {

constexpr TColor kClockwiseColor = clLime;
constexpr TColor kOtherDirectionColor = clPurple;
constexpr TColor kFillColor = clSilver;

// Lines stop short of the last two rows and columns of the surface, so the outline of a loop
// that runs out of the view is open there; a wall of the fill colour keeps the fill inside.
void WallInTheClipMargin(TCanvas& canvas) {
  const int w = canvas.Width();
  const int h = canvas.Height();
  for (int i = 1; i <= 2; ++i) {
    canvas.MoveTo(0, h - i);
    canvas.LineTo(w, h - i);
    canvas.MoveTo(w - i, 0);
    canvas.LineTo(w - i, h);
  }
}

}  // namespace

void TPlotFrame::ShowEdgeRoots(const IEdgeRoots& loops, int index, bool fill) {
  if (index == -1) {
    for (int i = 0; i < loops.Roots.Count; ++i) {
      DrawEdgeRoot(loops.Roots.Data[i], true, fill);
    }
  } else if (index >= 0 && index < loops.Roots.Count && IsBound()) {
    DrawFrame1->DrawBox1->Cls(SysSetting.bkgrand);
    DrawEdgeRoot(loops.Roots.Data[index], true, fill);
    DrawAll(1);
  }
}

void TPlotFrame::DrawEdgeRoot(const IEdgeRoot& loop, bool labels, bool fill) {
  if (loop.Entities.Count == 0 || !IsBound()) {
    return;
  }
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  panel->SetColor(EdgeRootDirection(loop, *NowCal) == 0 ? kClockwiseColor : kOtherDirectionColor);
  for (int i = 0; i < loop.Entities.Count; ++i) {
    const IEdgeIndex& entity = loop.Entities.Data[i];
    if (entity.Kind == 1 && entity.Index >= 0 && entity.Index < NowCal->Lines.Count) {
      DrawMLine(NowCal->Lines.Data[entity.Index]);
    } else if (entity.Kind != 1 && entity.Index >= 0 && entity.Index < NowCal->Circles.Count) {
      DrawMCircle(NowCal->Circles.Data[entity.Index]);
    }
  }
  if (fill) {
    panel->SetColor(kFillColor);
    WallInTheClipMargin(*panel->DrawBox->DrawCanvas);
    for (const LPoint& probe : FillProbes(loop, *NowCal, panel->GetScall())) {
      if (PointInEdgeRoot(loop, probe, *NowCal) == 0) {
        panel->FloodFill(probe, panel->DrawBox->GetPixel(probe), fsSurface);
        break;
      }
    }
  }
  panel->InitColor();
  if (labels) {
    for (int i = 0; i < loop.Points.Count; ++i) {
      DrawPointLabel(loop.Points.Data[i], std::to_string(i).c_str());
    }
  }
}
