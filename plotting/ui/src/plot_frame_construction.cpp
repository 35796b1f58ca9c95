// The construction tools' buttons and their parameter, and the list commands that add or delete
// drawing points.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "document/record_copy.h"
#include "platform_ui/float_text.h"
#include "platform_ui/tool_bar.h"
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

// The tool bar keeps at most one of these down: pressing one releases the others, before the
// button's own handler runs.
void TPlotFrame::GroupConstructionTools() {
  const std::vector<QToolButton*> grouped = {PointMakeOnMouse,
                                             PointMakeLineCross,
                                             PointMakeLineSS,
                                             PointMakeSpp,
                                             PointMakeSlp,
                                             PointMakeOnCircle,
                                             PointMakeOnLineX,
                                             PointMakeOnLineY,
                                             LineMakeSd,
                                             LineMakeSl,
                                             ChanferMake,
                                             SLpp,
                                             COrg};
  for (QToolButton* button : grouped) {
    connect(button, &QAbstractButton::clicked, this, [button, grouped](bool down) {
      if (!down) {
        return;
      }
      for (QToolButton* other : grouped) {
        if (other != button) {
          other->setChecked(false);
        }
      }
    });
  }
}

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
  for (QToolButton* button :
       {SLpp, COrg, PointMakeOnMouse, LineMakeSl, PointMakeLineCross, PointMakeLineSS,
        TextToVectorTextBuild, PointMakeOnCircle, PointMakeOnLineX, PointMakeOnLineY, LineExtend}) {
    if (button != sender) {
      button->setChecked(false);
    }
  }
  if (sender == TextToVectorTextBuild) {
    ShowToolParameter(ToolParameterKind::TextWidth);
  }
  PickCount = 0;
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
  PickCount = 0;
  const auto* button = qobject_cast<const QToolButton*>(sender);
  if (button != nullptr && button->isChecked()) {
    AskToolValue(kDistanceCaption, ToolParameterKind::Distance);
  }
}

void TPlotFrame::PointMakeOnCircleClick(QObject*) {
  PickCount = 0;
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
  PickCount = 0;
  if (PointMakeOnLineX->isChecked()) {
    AskAxisLine(true, QStringLiteral("X値"));
  }
}

void TPlotFrame::PointMakeOnLineYClick(QObject*) {
  PickCount = 0;
  if (PointMakeOnLineY->isChecked()) {
    AskAxisLine(false, QStringLiteral("Y値"));
  }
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
