// The path tab's lists: highlighting and showing the entry clicked, the check marks of the
// object list, and the point typed in through the point dialog.
#include <QListWidget>

#include "platform_ui/check_list_box.h"
#include "platform_ui/color.h"
#include "platform_ui/text_convert.h"
#include "plotting_ui/plot_frame.h"
#include "tangrel/record_codes.h"
#include "view/draw_frame.h"

namespace {

// The highlight colour of an entry depends on its list: objects, path points or path blocks.
constexpr TColor kObjectColor = clAqua;
constexpr TColor kPathPointColor = clYellow;
constexpr TColor kBlockColor = clRed;

// The selected row of a list; -1 when none.
int SelectedRow(const QObject* sender) {
  // A sender that is not a list widget gives -1, so the handlers return.
  const auto* list = qobject_cast<const QListWidget*>(sender);
  return list != nullptr ? list->currentRow() : -1;
}

}  // namespace

// The redraw first erases the last highlight, then the selected entry is drawn in its list's
// colour. An olist row maps through ObjectMap to a kind and an index into the drawing, and only
// points and circles are drawn. blist and tlist rows index the path's points and lines directly.
// Every index is checked against its array first.
void TPlotFrame::listClick(QObject* sender) {
  const int row = SelectedRow(sender);
  if (row < 0 || !IsBound()) {
    return;
  }
  DrawAll(0);
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  if (sender == olist && row < static_cast<int>(ObjectMap.size())) {
    panel->SetColor(kObjectColor);
    const auto [kind, index] = ObjectMap[row];
    if (kind == kPointCode && index < NowCal->Points.Count) {
      DrawPoint(NowCal->Points.Data[index]);
    } else if (kind == kCircleCode && index < NowCal->Circles.Count) {
      DrawMCircle(NowCal->Circles.Data[index]);
    }
  } else if (sender == blist && row < NowPlot->Points.Count) {
    panel->SetColor(kPathPointColor);
    DrawPoint(NowPlot->Points.Data[row]);
  } else if (sender == tlist && row < NowPlot->Path.Lines.Count) {
    panel->SetColor(kBlockColor);
    DrawTrimLine(NowPlot->Path.Lines.Data[row]);
  }
  // The colour is reset so later drawing is not in the highlight colour.
  panel->InitColor();
  UpdateStartTools();
}

// Opens the dialog for the entry double-clicked. The info callbacks are optional and are tested
// before each call. A path point is copied into an MPoint before it is shown.
void TPlotFrame::listDblClick(QObject* sender) {
  const int row = SelectedRow(sender);
  if (row < 0 || !IsBound()) {
    return;
  }
  if (sender == tlist && row < NowPlot->Path.Lines.Count) {
    ShowTrimForm(NowPlot->Path.Lines.Data[row]);
  } else if (sender == olist && row < static_cast<int>(ObjectMap.size())) {
    const auto [kind, index] = ObjectMap[row];
    if (kind == kPointCode && index < NowCal->Points.Count && ShowPointInfo) {
      ShowPointInfo(NowCal->Points.Data[index]);
    } else if (kind == kCircleCode && index < NowCal->Circles.Count && ShowCircleInfo) {
      ShowCircleInfo(NowCal->Circles.Data[index]);
    }
  } else if (sender == blist && row < NowPlot->Points.Count && ShowPointInfo) {
    MPoint point;
    CopyPoint(&point, &NowPlot->Points.Data[row]);
    ShowPointInfo(point);
  }
  DrawAll(0);
}

// The check mark is matched to a point by the row's text. Checking adds the drawing point of that
// name to the path, and unchecking removes the path point of that name.
void TPlotFrame::olistClickCheck(QObject*) {
  const int row = olist->ItemIndex();
  if (row < 0 || row >= static_cast<int>(ObjectMap.size()) || !IsBound()) {
    return;
  }
  const std::string name = FromUnicode(olist->ItemText(row));
  if (olist->Checked(row)) {
    SelectDrawingPoint(name.c_str());
  } else {
    RemovePathPointByName(name.c_str());
  }
}

// A typed point is listed only when the drawing registers it. It is then the last point, so it is
// listed at Count - 1, and the history is pushed only after that.
void TPlotFrame::PointBill(QObject*) {
  if (!IsBound() || !AskPoint) {
    return;
  }
  LPoint typed(0, 0);
  if (!AskPoint(typed)) {
    return;
  }
  MPoint point;
  CopyPoint(&point, &typed);
  if (!NowCal->RegisterPoint(point)) {
    return;
  }
  ListPoint(NowCal->Points.Count - 1);
  if (PushCalHistory) {
    PushCalHistory();
  }
  DrawAll(0);
}
