// The path tab's event routing: which handler every control, mouse, key, scroll and paint event
// of the tab reaches, in the order the tools are tried.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "application_events.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/edit.h"
#include "platform_ui/key_codes.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/tool_bar.h"
#include "plotting_ui/field_number.h"
#include "plotting_ui/plot_frame.h"
#include "view/cursor_text.h"
#include "view/draw_frame.h"

namespace {

// F1 to F4 are held in FKey as 1 to 4.
constexpr int kHeldFunctionKeys = 4;

}  // namespace

void TPlotFrame::ConnectHandlers() {
  const auto onClick = [this](QAbstractButton* button, void (TPlotFrame::*handler)(QObject*)) {
    connect(button, &QAbstractButton::clicked, this,
            [this, button, handler] { (this->*handler)(button); });
  };
  // Check boxes run their handler whenever their state changes, also when the tab changes it.
  const auto onToggle = [this](QCheckBox* box, void (TPlotFrame::*handler)(QObject*)) {
    connect(box, &QCheckBox::toggled, this, [this, box, handler] { (this->*handler)(box); });
  };
  onClick(ToolButton17, &TPlotFrame::OpenPassExecuteClick);
  onClick(ToolButton16, &TPlotFrame::SavePassExecuteClick);
  onClick(ToolButton3, &TPlotFrame::PlotExecuteClick);
  onClick(VextralMode, &TPlotFrame::VextralModeClick);
  onClick(AraButton, &TPlotFrame::VextralModeClick);
  onClick(ToolButton4, &TPlotFrame::BufferClearExecuteClick);
  onClick(ToolButton13, &TPlotFrame::PostExecuteClick);
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Select(ComboBox1); });
  for (QToolButton* button : {ToolButton8, ToolButton9, ToolButton10}) {
    onClick(button, &TPlotFrame::PaintBoxDisp);
  }
  onClick(TBWindowFit, &TPlotFrame::TBWindowFitClick);
  onClick(ToolButton7, &TPlotFrame::ToolButton7Click);
  onClick(ToolButton22, &TPlotFrame::ToolButton22Click);

  onClick(TBPointMake, &TPlotFrame::PointBill);
  for (QToolButton* button : {PointMakeOnMouse, PointMakeLineCross, PointMakeLineSS, LineMakeSl,
                              SLpp, COrg, LineExtend, TextToVectorTextBuild}) {
    onClick(button, &TPlotFrame::SelectBtnEnabler);
  }
  for (QToolButton* button : {PointMakeSpp, PointMakeSlp, LineMakeSd, ChanferMake}) {
    onClick(button, &TPlotFrame::PointMakeSppClick);
  }
  onClick(PointMakeOnCircle, &TPlotFrame::PointMakeOnCircleClick);
  onClick(PointMakeOnLineX, &TPlotFrame::PointMakeOnLineXClick);
  onClick(PointMakeOnLineY, &TPlotFrame::PointMakeOnLineYClick);
  onToggle(MClip, &TPlotFrame::MClipClick);
  connect(Edit1, &QLineEdit::textChanged, this, [this] { EditChange(Edit1); });
  onClick(TBLinePoint, &TPlotFrame::TBLinePointClick);

  onToggle(FOffset, &TPlotFrame::LRClick);
  onClick(LeftButton, &TPlotFrame::LRClick);
  onClick(RightButton, &TPlotFrame::LRClick);
  onToggle(Stock, &TPlotFrame::StockClick);
  onClick(TBAprochR, &TPlotFrame::TBAprochClick);
  onClick(TBAprochL, &TPlotFrame::TBAprochClick);
  onClick(TBFindEdgeMode, &TPlotFrame::TBFindEdgeModeClick);
  onClick(TB_NomChangeRoots, &TPlotFrame::TB_NomChangeRootsClick);
  onClick(TBPocketPassMake, &TPlotFrame::TBPocketPassMakeClick);
  onClick(TorokoidPassBuild, &TPlotFrame::TorokoidPassBuildClick);
  onClick(VectorTextBuild, &TPlotFrame::VectorTextBuildClick);

  onClick(MouseDraw, &TPlotFrame::MouseDrawClick);
  Edit2->OnClick = [this](QObject*) { EditChange(Edit2); };
  onToggle(GainR, &TPlotFrame::GainRClick);

  olist->OnClick = [this](QObject*) { listClick(olist); };
  olist->OnClickCheck = [this](QObject*) { olistClickCheck(olist); };
  for (QListWidget* list : {static_cast<QListWidget*>(olist), blist, tlist}) {
    if (list != olist) {
      connect(list, &QListWidget::itemClicked, this, [this, list] { listClick(list); });
    }
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { listDblClick(list); });
  }

  TDrowPanel* panel = DrawFrame1->DrawBox1;
  panel->OnClick = [this](QObject* sender) { DrawBox1Click(sender); };
  panel->OnDblClick = [this](QObject* sender) { DrawBox1DblClick(sender); };
  panel->OnMouseDown = [this](QObject* sender, TMouseButton button, TShiftState shift, int x,
                              int y) { DrowPanel1MouseDown(sender, button, shift, x, y); };
  panel->OnMouseMove = [this](QObject* sender, TShiftState shift, int x, int y) {
    DrawBox1MouseMove(sender, shift, x, y);
  };
  panel->OnMouseUp = [this](QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    DrawBox1MouseUp(sender, button, shift, x, y);
  };
  panel->OnPaint = [this](QObject* sender) { DrawBox1Paint(sender); };
  panel->OnHScroll = [this](QObject* sender, TScrollCode, int&) {
    DrawFrame1DrawBox1HScroll(sender);
  };
  panel->OnVScroll = panel->OnHScroll;
  panel->ReadState();
  ApplicationEvents1->OnMessage = [this](const QEvent& message) {
    ApplicationEvents1Message(message);
  };
}

QToolButton* TPlotFrame::ButtonOf(PathButton button) const {
  switch (button) {
    case PathButton::LineMakeSl:
      return LineMakeSl;
    case PathButton::LineMakeSd:
      return LineMakeSd;
    case PathButton::ChanferMake:
      return ChanferMake;
    case PathButton::PointMakeSlp:
      return PointMakeSlp;
    case PathButton::PointMakeSpp:
      return PointMakeSpp;
    case PathButton::PointMakeLineSS:
      return PointMakeLineSS;
    case PathButton::PointMakeLineCross:
      return PointMakeLineCross;
    case PathButton::PointMakeOnMouse:
      return PointMakeOnMouse;
    case PathButton::LineExtend:
      return LineExtend;
    case PathButton::SLpp:
      return SLpp;
    case PathButton::COrg:
      return COrg;
    case PathButton::PointMakeOnCircle:
      return PointMakeOnCircle;
    case PathButton::PointMakeOnLineX:
      return PointMakeOnLineX;
    case PathButton::PointMakeOnLineY:
      return PointMakeOnLineY;
    case PathButton::AraButton:
      return AraButton;
    case PathButton::TextToVectorTextBuild:
      return TextToVectorTextBuild;
    case PathButton::TB_NomChangeRoots:
      return TB_NomChangeRoots;
    case PathButton::TBFindEdgeMode:
      return TBFindEdgeMode;
    case PathButton::VectorTextBuild:
      return VectorTextBuild;
    case PathButton::TBAprochR:
      return TBAprochR;
    case PathButton::TBAprochL:
      return TBAprochL;
    case PathButton::None:
    case PathButton::Count:
      break;
  }
  return nullptr;
}

PathButtons TPlotFrame::DownButtons() const {
  PathButtons down;
  for (int b = 1; b < static_cast<int>(PathButton::Count); ++b) {
    const auto button = static_cast<PathButton>(b);
    down.Set(button, ButtonOf(button)->isChecked());
  }
  return down;
}

void TPlotFrame::RunClickTool(PathButton tool, const LPoint& point) {
  switch (tool) {
    case PathButton::LineMakeSl:
      return MakePerpendicularLines(point);
    case PathButton::LineMakeSd:
      return MakeParallels(point);
    case PathButton::ChanferMake:
      return MakeChamferLine(point);
    case PathButton::PointMakeSlp:
      return MakePerpendicularPoints(point);
    case PathButton::PointMakeSpp:
      return MakePointsAlongLine(point);
    case PathButton::PointMakeLineSS:
      return MakePickedCrossPoints(point);
    case PathButton::PointMakeLineCross:
      return MakeCrossPoints(point);
    case PathButton::PointMakeOnMouse:
      return MakePointAtCursor(point);
    case PathButton::LineExtend:
      return BuildLineExtend(point);
    case PathButton::SLpp:
      return MakeEndPoints(point);
    case PathButton::COrg:
      return MakeCentrePoints(point);
    case PathButton::PointMakeOnCircle:
      return MakeAnglePoints(point);
    case PathButton::PointMakeOnLineX:
    case PathButton::PointMakeOnLineY:
      return MakeAxisLinePoints(point);
    case PathButton::AraButton:
      return AddAraPoint(point);
    case PathButton::TextToVectorTextBuild:
      return TextToStrokeText(point);
    case PathButton::TB_NomChangeRoots:
      return RestartEdgeRoot(point);
    default:
      PickPathPoint();
  }
}

void TPlotFrame::RunPreview(PathButton preview, LPoint& point) {
  switch (preview) {
    case PathButton::LineMakeSl:
      return PreviewLineSl(point);
    case PathButton::LineMakeSd:
      return PreviewLineSd(point);
    case PathButton::ChanferMake:
      return PreviewChamfer(point);
    case PathButton::PointMakeSlp:
      return PreviewPointSlp(point);
    case PathButton::PointMakeSpp:
      return PreviewPointSpp(point);
    case PathButton::PointMakeLineSS:
      return PreviewPointLineSS(point);
    case PathButton::PointMakeLineCross:
      return PreviewPointLineCross(point);
    case PathButton::PointMakeOnLineX:
      return PreviewPointOnLineXY(point);
    case PathButton::SLpp:
      return PreviewSLpp(point);
    case PathButton::COrg:
      return PreviewCircleTools(point);
    case PathButton::AraButton:
      return AraMove(point);
    case PathButton::TBAprochR:
      return PreviewArcAproch(point);
    case PathButton::TBAprochL:
      return PreviewLineAproch(point);
    case PathButton::LineExtend:
      return PreviewLineExtend(point);
    default: {
      // No tool: the hand cursor over an object under the cursor itself.
      LPoint hit;
      const bool over = HitTest(hit) != 0;
      DrawFrame1->DrawBox1->DrawBox->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
  }
}

void TPlotFrame::DrawBox1Click(QObject*) {
  if (!IsBound()) {
    return;
  }
  LPoint point = CursorPoint();
  ReadFieldNumber(*Edit1, MouseStep);
  SnapCursor(point);
  const ClickRoute route = RouteClick(DownButtons());
  RunClickTool(route.Tool, point);
  if (!route.Finish) {
    return;
  }
  if (route.AddEdgeRoot) {
    AddEdgeRoot(point);
  }
  if (route.StrokeTextPosition) {
    SetStrokeTextPosition(point);
  }
  DrawAll(0);
}

void TPlotFrame::DrawBox1DblClick(QObject*) {
  if (!IsBound()) {
    return;
  }
  if (AraButton->isChecked()) {
    AraDrawing = false;
    return;
  }
  ShowEntityInfo();
}

void TPlotFrame::DrowPanel1MouseDown(QObject*, TMouseButton, TShiftState shift, int x, int y) {
  ShiftState = shift;
  DragStart = TPoint(x, y);
}

void TPlotFrame::DrawBox1MouseMove(QObject*, TShiftState shift, int x, int y) {
  ShiftState = shift;
  MousePos = TPoint(x, y);
  if (!IsBound()) {
    return;
  }
  LPoint point = CursorPoint();
  SnapCursor(point);
  StatusBar1->SetPanelText(1, QString::fromStdString(CursorPositionText(point)));
  ReadFieldNumber(*TextWidthEdit, ToolValue);
  // A preview left on the screen by another tool is cleared before this one draws.
  const PathButton preview = RoutePreview(DownButtons());
  if (preview != ShownPreview && PreviewShown) {
    DrawAll(0);
  }
  ShownPreview = preview;
  RunPreview(preview, point);
  if (shift.Contains(ssMiddle)) {
    TDrowPanel* panel = DrawFrame1->DrawBox1;
    const TPoint origin = panel->GetOrigin();
    panel->SetOrigin(TPoint(origin.x + x - DragStart.x, origin.y + y - DragStart.y));
    DragStart = MousePos;
    DrawAll(0);
  }
}

void TPlotFrame::DrawBox1MouseUp(QObject*, TMouseButton button, TShiftState, int, int) {
  if (!IsBound()) {
    return;
  }
  if (button == mbRight) {
    DropPathPoint();
  }
  ShowScall();
  DrawAll(0);
}

void TPlotFrame::DrawBox1Paint(QObject*) {
  DrawAll(0);
}

void TPlotFrame::DrawFrame1DrawBox1HScroll(QObject*) {
  DrawAll(0);
}

void TPlotFrame::ApplicationEvents1Message(const QEvent& message) {
  if (!IsBound()) {
    return;
  }
  if (message.type() == QEvent::KeyPress) {
    const int key = VirtualKeyOf(static_cast<const QKeyEvent&>(message));
    if (key == VK_ESCAPE) {
      ReleaseTools();
    } else if (key >= VK_F1 && key < VK_F1 + kHeldFunctionKeys) {
      FKey = static_cast<int16_t>(key - VK_F1 + 1);
    }
  } else if (message.type() == QEvent::KeyRelease &&
             !static_cast<const QKeyEvent&>(message).isAutoRepeat()) {
    FKey = 0;
  }
}

void TPlotFrame::ReleaseTools() {
  for (QToolButton* button : {PointMakeSpp, PointMakeSlp, LineMakeSd, ChanferMake, SLpp, COrg,
                              LineMakeSl, PointMakeOnMouse, PointMakeLineCross, PointMakeLineSS,
                              TextToVectorTextBuild, PointMakeOnCircle, TBLinePoint,
                              TB_NomChangeRoots, PointMakeOnLineX, PointMakeOnLineY, LineExtend}) {
    button->setChecked(false);
  }
  TBText->hide();
  DrawAll(0);
}

void TPlotFrame::TBAprochClick(QObject* sender) {
  if (sender == TBAprochR && TBAprochR->isChecked()) {
    TBAprochL->setChecked(false);
  } else if (sender == TBAprochL && TBAprochL->isChecked()) {
    TBAprochR->setChecked(false);
  }
}
