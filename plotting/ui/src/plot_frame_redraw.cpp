// The path tab's redraw: the drawing, the paths of the current mode, the path points, the start
// point, the picked loops, marks and previews, each in its colour.
#include <QToolButton>

#include "platform_ui/color.h"
#include "plotting/path_shapes.h"
#include "plotting/tab_lists.h"
#include "plotting_ui/plot_frame.h"
#include "pocketing/offset_plot.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

namespace {

constexpr TColor kEntityColor = clSilver;
constexpr TColor kRapidColor = clRed;
constexpr TColor kMarkColor = clRed;
constexpr TColor kStockColor = clYellow;
constexpr TColor kOffsetColor = clLime;
constexpr TColor kBlockPreviewColor = clAqua;
// The places where a refused path's cuts came too near: orange, a colour nothing else on the tab
// takes, and ringed, so that they stand apart from the path's own red marks.
constexpr TColor kTooNearColor = 0x0080FF;
// The ring's radius in point markers' radii: it keeps its size on the screen at every zoom.
constexpr double kTooNearRing = 2.5;

}  // namespace

void TPlotFrame::DrawAll() {
  DrawAll(0);
}

void TPlotFrame::DrawAll(int overlay) {
  UpdateStartTools();
  if (DrawBusy || !IsBound()) {
    return;
  }
  DrawBusy = true;
  PreviewShown = false;
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  if (overlay == 0) {
    panel->Cls(SysSetting.bkgrand);
  }
  DrawBackdrop();
  panel->SetColor(kEntityColor);
  DrawEntities();
  if (PointMakeLineSS->isChecked() || ChanferMake->isChecked()) {
    DrawHeldPick();
  } else {
    DrawPaths();
    DrawPathPoints();
    if (Picks.EdgeRoots.Roots.Count > 0) {
      panel->SetColor(SysSetting.buf);
      ShowEdgeRoots(Picks.EdgeRoots, -1, false);
    }
    DrawMarks();
    // The pocket's contours and the stroke preview in the marks' red.
    panel->SetColor(kMarkColor);
    ShowTrimRoots(Picks.PocketRoots);
    DrawTrimLines(TextLines);
  }
  panel->InitColor();
  DrawBusy = false;
  panel->DrawBox->Bilt();
}

void TPlotFrame::DrawBackdrop() {
  DrawFrame1->DrawBackground(7);
  DrawFrame1->RestoreDrawColor();
  if (NowPlot->Mode == PlotModeTrim) {
    DrawFrame1->DrawBox1->DrawBox->DrawCanvas->TextOut(
        2, 1, QStringLiteral("ShiftでZ移動  CTrlで補正  Altで早送り"));
  }
}

void TPlotFrame::DrawEntities() {
  for (int i = 0; i < NowCal->Points.Count; ++i) {
    DrawPoint(NowCal->Points.Data[i]);
  }
  for (int i = 0; i < NowCal->Circles.Count; ++i) {
    DrawMCircle(NowCal->Circles.Data[i]);
  }
  for (int i = 0; i < NowCal->Lines.Count; ++i) {
    DrawMLine(NowCal->Lines.Data[i]);
  }
  for (int i = 0; i < NowCal->Texts.Count; ++i) {
    DrawMText(NowCal->Texts.Data[i]);
  }
  for (int i = 0; i < NowCal->Splines.Count; ++i) {
    DrawMSpline(NowCal->Splines.Data[i]);
  }
  for (int i = 0; i < NowCal->Groups.Count; ++i) {
    DrawMGroup(NowCal->Groups.Data[i]);
  }
}

// The first pick of the two-pick tools, while one of them is down, instead of the paths.
void TPlotFrame::DrawHeldPick() {
  DrawFrame1->DrawBox1->SetColor(SysSetting.buf);
  if (PickCount == 1 && FirstPickKind == 1) {
    DrawMLine(HeldLine);
  } else if (PickCount == 1 && FirstPickKind == 2) {
    DrawMCircle(PickCircle);
  }
}

void TPlotFrame::DrawPaths() {
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  if (NowPlot->Mode == PlotModeAra || NowPlot->Mode == PlotModeAraR) {
    panel->SetColor(kStockColor);
    DrawTrimLines(StockPlot->Path);
    panel->SetColor(kOffsetColor);
    DrawTrimLines(OffsetPlot->Path);
    panel->SetColor(SysSetting.buf);
    DrawAraPaths();
  } else if (NowPlot->Mode == PlotModeTrim) {
    const MARRY<TRIMLINE>& blocks = NowPlot->Path.Lines;
    for (int i = 0; i < blocks.Count; ++i) {
      panel->SetColor(blocks.Data[i].G == kRapidMotion ? kRapidColor : SysSetting.buf);
      DrawTrimLine(blocks.Data[i]);
    }
    panel->SetColor(kOffsetColor);
    DrawTrimLines(OffsetPlot->Path);
    panel->SetColor(kStockColor);
    DrawTrimLines(StockPlot->Path);
  }
}

// Mode 2: the tool's band between each two points; mode 3: the rounded path, the paths of the
// tool's sides and the tool at its ends.
void TPlotFrame::DrawAraPaths() {
  const MARRY<LPoint>& points = NowPlot->Points;
  const double r = ToolRadius;
  if (NowPlot->Mode == PlotModeAra) {
    for (int i = 0; i + 1 < points.Count; ++i) {
      const AraBand band = AraBandOf(points.Data[i], points.Data[i + 1], r);
      for (const LINE* line : {&band.Middle, &band.Left, &band.Right}) {
        DrawFrame1->Line(line->Ps, line->Pe);
      }
      DrawFrame1->Circle(points.Data[i + 1], r);
      DrawFrame1->Circle(points.Data[i], r);
    }
    return;
  }
  TPlot side;
  for (const bool left : {true, false}) {
    MakeOffsetPlot(*NowPlot, side, left, r, false, false, false);
    DrawTrimLines(side.Path);
  }
  const MARRY<TRIMLINE>& blocks = NowPlot->Path.Lines;
  if (blocks.Count > 0) {
    DrawFrame1->Circle(blocks.Data[0].Start, r);
    DrawFrame1->Circle(blocks.Data[blocks.Count - 1].End, r);
  }
  DrawTrimLines(NowPlot->Path);
}

void TPlotFrame::DrawPathPoints() {
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  panel->SetColor(SysSetting.buf);
  for (int i = 0; i < NowPlot->Points.Count; ++i) {
    DrawPointLabel(NowPlot->Points.Data[i], std::to_string(i).c_str());
  }
  panel->SetColor(kMarkColor);
  DrawPointLabel(NowPlot->StarPoint, "StarPoint");
}

void TPlotFrame::DrawMarks() {
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  panel->SetColor(kMarkColor);
  for (int i = 0; i < Picks.MarkPoints.Count; ++i) {
    DrawPoint(Picks.MarkPoints.Data[i]);
  }
  panel->SetColor(kTooNearColor);
  for (int i = 0; i < Picks.TooNearMarks.Count; ++i) {
    DrawPoint(Picks.TooNearMarks.Data[i]);
    panel->PSet(Picks.TooNearMarks.Data[i], kTooNearRing * SysSetting.poinradus, false);
  }
}

void TPlotFrame::DrawPoint(const LPoint& point) {
  DrawFrame1->DrawBox1->PSet(point, SysSetting.poinradus, SysSetting.pointfill);
}

void TPlotFrame::DrawPointLabel(const LPoint& point, const char* label) {
  LPoint at;
  CopyPoint(&at, &point);
  DrawFrame1->DrawPointLabel(at, label);
}

void TPlotFrame::DrawMCircle(const MCircle& circle) {
  if (circle.Visible != 0) {
    DrawFrame1->DrawMCircle(&circle);
  }
}

void TPlotFrame::DrawMLine(const MLine& line) {
  if (line.Visible != 0) {
    DrawFrame1->DrawMLine(&line);
  }
}

// The drawing frame measures the first string to place the second one; the text's own record
// is left as it is.
void TPlotFrame::DrawMText(const MText& text) {
  if (text.Visible != 0) {
    DrawFrame1->DrawMText(&text);
  }
}

void TPlotFrame::DrawMSpline(MSpline& spline) {
  if (spline.Visible != 0) {
    DrawFrame1->RefreshSplineCurve(&spline);
    DrawFrame1->DrawMSpline(&spline);
  }
}

void TPlotFrame::DrawMGroup(const MGroup& group) {
  if (group.Visible != 0) {
    DrawFrame1->DrawGroup(&group, -1);
  }
}

void TPlotFrame::BuildSplineCurve(MSpline& spline, double pitch) {
  DrawFrame1->BuildSplineCurve(&spline, pitch);
}

void TPlotFrame::DrawTrimLine(const TRIMLINE& block) {
  const BlockShape shape = ShapeOfBlock(block);
  switch (shape.Type) {
    case BlockShape::Segment:
      DrawFrame1->Line(shape.From, shape.To);
      break;
    case BlockShape::Arc:
      DrawFrame1->Arc(shape.Centre, shape.R, shape.From, shape.To);
      break;
    case BlockShape::Circle:
      DrawFrame1->Circle(shape.Centre, shape.R);
      break;
    case BlockShape::None:
      break;
  }
}

void TPlotFrame::DrawTrimLines(const TrimLines& blocks) {
  for (int i = 0; i < blocks.Lines.Count; ++i) {
    DrawTrimLine(blocks.Lines.Data[i]);
  }
}

void TPlotFrame::ShowTrimLine(const TRIMLINE& block) {
  DrawAll(0);
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  panel->SetColor(kBlockPreviewColor);
  DrawTrimLine(block);
  panel->InitColor();
}

void TPlotFrame::ShowTrimRoots(const TrimRoots& loops, int index) {
  if (index == -1) {
    for (int i = 0; i < loops.Loops.Count; ++i) {
      DrawTrimLines(loops.Loops.Data[i]);
    }
  } else if (index >= 0 && index < loops.Loops.Count) {
    DrawAll(0);
    TDrowPanel* panel = DrawFrame1->DrawBox1;
    panel->SetColor(kBlockPreviewColor);
    DrawTrimLines(loops.Loops.Data[index]);
    panel->InitColor();
  }
}

void TPlotFrame::UpdateStartTools() {
  const StartTools tools = IsBound() ? StartToolsState(*NowCal, *NowPlot) : StartTools();
  for (QToolButton* button : {ToolButton21, ToolButton22, PointMakeSlp, LineMakeSl}) {
    button->setEnabled(tools.Enabled);
  }
  PointMakeSpp->setEnabled(tools.AlongLine);
}
