// The Ara modes: the tool circle following the cursor and stopping at the walls of the offset
// path, the points of a manual Ara path, and the AraR path with its corner fillets.
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "document/record_copy.h"
#include "platform_ui/canvas.h"
#include "platform_ui/status_bar.h"
#include "plotting/ara_path.h"
#include "plotting/path_shapes.h"
#include "plotting_ui/field_number.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

namespace {

// The pen that, drawn in not-XOR over the background, shows there in the wanted colour.
TColor NotXorPen(TColor wanted, TColor background) {
  return ~(wanted ^ background) & 0xFFFFFF;
}

}  // namespace

// Each move first draws what the move before drew again, which erases it in not-XOR, then draws
// the band from the last point and the tool circle anew. A full redraw in between clears
// PreviewShown, so nothing is erased twice.
void TPlotFrame::AraMove(LPoint& cursor) {
  if (!IsBound() || !AraButton->isChecked()) {
    return;
  }
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  TCanvas& canvas = *panel->DrawBox->DrawCanvas;
  canvas.Pen.Mode = pmNotXor;
  panel->SetColor(NotXorPen(SysSetting.buf, SysSetting.bkgrand));
  if (PreviewShown) {
    DrawAraPreview();
  } else {
    PreviewShown = true;
  }
  // The band starts at the path's last point; before the first one only overlaps are pushed off.
  AraBandShown = NowPlot->Points.Count > 0 && AraDrawing;
  if (NotOver->isChecked() && AraDrawing) {
    Walls.Push(cursor, AraBandShown ? MarkPoint : cursor, ToolRadius, OffsetPlot->Path);
  }
  if (AraBandShown) {
    const AraBand band = AraBandOf(MarkPoint, cursor, ToolRadius);
    static_cast<LINE&>(HeldLine) = band.Left;
    static_cast<LINE&>(PickLine) = band.Right;
  }
  CircleFromXY(&PickCircle, cursor.x, cursor.y, ToolRadius, 1);
  AssignPoint(PickPoint, cursor);
  DrawAraPreview();
  canvas.Pen.Mode = pmCopy;
  panel->InitColor();
}

void TPlotFrame::DrawAraPreview() {
  if (AraBandShown) {
    DrawFrame1->Line(MarkPoint, PickPoint);
    DrawFrame1->Line(HeldLine.Ps, HeldLine.Pe);
    DrawFrame1->Line(PickLine.Ps, PickLine.Pe);
  }
  DrawFrame1->Circle(PickCircle.Org, PickCircle.R);
}

// The point placed is the centre of the circle as last drawn, not where the mouse was released.
void TPlotFrame::AddAraPoint(const LPoint&) {
  if (!IsBound() || !MouseDraw->isChecked()) {
    return;
  }
  PathListAdditions lists;
  AssignPoint(MarkPoint, AppendAraPoint(*NowPlot, PickPoint, lists));
  AddToLists(lists);
  PreviewShown = false;
  AraDrawing = true;
}

void TPlotFrame::GainRClick(QObject*) {
  if (!IsBound() || (NowPlot->Mode != PlotModeAra && NowPlot->Mode != PlotModeAraR)) {
    return;
  }
  if (GainR->isChecked()) {
    double radius = 0;
    if (!ReadFieldNumber(*Edit3, radius)) {
      return;
    }
    AraRoundBuild(radius);
  } else {
    NowPlot->Mode = PlotModeAra;
  }
  StatusBar1->SetPanelText(
      0, NowPlot->Mode == PlotModeAraR ? QStringLiteral("mode AraR") : QStringLiteral("mode Ara"));
  DrawAll(0);
}

void TPlotFrame::AraRoundBuild(double radius) {
  if (IsBound()) {
    ::AraRoundBuild(*NowPlot, radius);
  }
}
