// The construction tools' buttons and their parameter, and the list commands that add or delete
// drawing points.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "document/record_copy.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/float_text.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/tool_bar.h"
#include "plot_frame_tools.h"
#include "plotting/construction_registry.h"
#include "plotting/construction_tools.h"
#include "plotting_ui/plot_frame.h"

namespace {

const QString kDistanceCaption = QStringLiteral("距離");
const QString kAngleCaption = QStringLiteral("角度");

// Shows or hides a control of a tool bar (the bar shows its controls through actions).
void ShowOnBar(TToolBar& bar, const QWidget* control, bool shown) {
  for (QAction* action : bar.actions()) {
    if (bar.widgetForAction(action) == control) {
      action->setVisible(shown);
    }
  }
}

}  // namespace

void TPlotFrame::ShowToolParameter(ToolParameterKind kind) {
  TBText->hide();
  const bool textWidth = kind == ToolParameterKind::TextWidth;
  if (textWidth) {
    Label1->setText(QStringLiteral("文字幅"));
    TextWidthEdit->setText(QStringLiteral("1"));
  } else {
    Label1->setText(kind == ToolParameterKind::Angle ? kAngleCaption : kDistanceCaption);
    TextWidthEdit->setText(FloatToStr(ToolValue));
  }
  ShowOnBar(*TBText, CKTextMono, textWidth);
  TBText->show();
}

void TPlotFrame::SelectBtnEnabler(QObject* sender) {
  TBText->hide();
  for (QToolButton* button : GroupButtons(*this, kEnablerGroup)) {
    if (button != sender) {
      button->setChecked(false);
    }
  }
  if (sender == TextToVectorTextBuild) {
    ShowToolParameter(ToolParameterKind::TextWidth);
  }
  Tools->Release();
}

// The value dialog on the tool's parameter; on OK the bar shows it.
void TPlotFrame::AskToolValue(const QString& caption, ToolParameterKind kind) {
  double value = ToolValue;
  if (AskValue && AskValue(value, caption)) {
    ToolValue = value;
    ShowToolParameter(kind);
  }
}

// A click on a tool button, also one that releases it, ends a held pick: the line extension never
// continues a chamfer's first pick.
void TPlotFrame::PointMakeSppClick(QObject* sender) {
  Tools->Release();
  const auto* button = qobject_cast<const QToolButton*>(sender);
  if (button != nullptr && button->isChecked()) {
    AskToolValue(kDistanceCaption, ToolParameterKind::Distance);
  }
}

void TPlotFrame::PointMakeOnCircleClick(QObject*) {
  Tools->Release();
  if (PointMakeOnCircle->isChecked()) {
    AskToolValue(kAngleCaption, ToolParameterKind::Angle);
  }
}

// The value dialog on the axis value; on OK the axis line x = value or y = value.
void TPlotFrame::AskAxisLine(bool vertical, const QString& caption) {
  double value = ToolValue;
  if (AskValue && AskValue(value, caption)) {
    ToolValue = value;
    HeldLine = NewLineEntity(AxisLine(vertical, value));
  }
}

void TPlotFrame::PointMakeOnLineXClick(QObject*) {
  Tools->Release();
  if (PointMakeOnLineX->isChecked()) {
    AskAxisLine(true, QStringLiteral("X値"));
  }
}

void TPlotFrame::PointMakeOnLineYClick(QObject*) {
  Tools->Release();
  if (PointMakeOnLineY->isChecked()) {
    AskAxisLine(false, QStringLiteral("Y値"));
  }
}

// Each point that no drawing point lies at joins the drawing and the object list.
void TPlotFrame::AddPoints(const std::vector<LPoint>& points) {
  for (const LPoint& point : points) {
    const int index = AddNewPoint(*NowCal, point);
    if (index >= 0) {
      ListPoint(index);
    }
  }
}

void TPlotFrame::ListPoint(int index) {
  olist->AddItem(ToUnicode(NowCal->Points.Data[index].Name));
  ObjectMap.emplace_back(kPointCode, index);
}

// Removes the drawing points at the path's points and empties the path's point list.
void TPlotFrame::ToolButton7Click(QObject*) {
  if (!IsBound()) {
    return;
  }
  bool removed = false;
  for (int i = 0; i < NowPlot->Points.Count; ++i) {
    const int index = FindPointAt(NowCal->Points, NowPlot->Points.Data[i]);
    if (index >= 0) {
      NowCal->DeletePoint(index);
      removed = true;
    }
  }
  NowPlot->Points.Clear();
  if (removed && PushCalHistory) {
    PushCalHistory();
  }
  RefreshAll();
}

// The path's first point becomes its start point and leaves the path.
void TPlotFrame::ToolButton22Click(QObject*) {
  if (!IsBound() || NowPlot->Points.Count == 0) {
    return;
  }
  const LPoint first = NowPlot->Points.Data[0];
  AssignPoint(NowPlot->StarPoint, first);
  RemovePathPoint(first);
  DrawAll(0);
}

// Every end point of the drawing's segments, then of its arcs, as a drawing point.
void TPlotFrame::TBLinePointClick(QObject*) {
  if (!IsBound()) {
    return;
  }
  const int before = NowCal->Points.Count;
  std::vector<LPoint> ends;
  for (int i = 0; i < NowCal->Lines.Count; ++i) {
    const MLine& line = NowCal->Lines.Data[i];
    if (line.Segment) {
      ends.insert(ends.end(), {line.Ps, line.Pe});
    }
  }
  for (int i = 0; i < NowCal->Circles.Count; ++i) {
    const MCircle& arc = NowCal->Circles.Data[i];
    if (arc.Arc) {
      ends.insert(ends.end(), {arc.Ps, arc.Pe});
    }
  }
  AddPoints(ends);
  if (NowCal->Points.Count != before && PushCalHistory) {
    PushCalHistory();
  }
  DrawAll(0);
}
