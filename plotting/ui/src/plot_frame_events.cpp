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
#include "plot_frame_tools.h"
#include "plotting_ui/field_number.h"
#include "plotting_ui/plot_frame.h"
#include "view/cursor_text.h"
#include "view/draw_frame.h"

namespace {

// F1 to F4 are held in FKey as 1 to 4.
constexpr int kHeldFunctionKeys = 4;

}  // namespace

// Connects the tab's buttons, check boxes, edits, lists and drawing panel to their handlers. Each
// handler receives the control as its sender, so a handler shared by several controls, such as
// LRClick, PaintBoxDisp or listClick, tells them apart by that sender.
void TPlotFrame::ConnectHandlers() {
  // The lambda keeps the button and the member-function pointer, so one helper serves every button
  // and the handler is called with that button as sender.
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
  onClick(ToolButton4, &TPlotFrame::BufferClearExecuteClick);
  onClick(ToolButton13, &TPlotFrame::PostExecuteClick);
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Select(ComboBox1); });
  // The three view buttons share PaintBoxDisp, which receives the button that was clicked.
  for (QToolButton* button : {ToolButton8, ToolButton9, ToolButton10}) {
    onClick(button, &TPlotFrame::PaintBoxDisp);
  }
  onClick(TBWindowFit, &TPlotFrame::TBWindowFitClick);
  onClick(ToolButton7, &TPlotFrame::ToolButton7Click);
  onClick(ToolButton22, &TPlotFrame::ToolButton22Click);

  onClick(TBPointMake, &TPlotFrame::PointBill);
  onToggle(MClip, &TPlotFrame::MClipClick);
  connect(Edit1, &QLineEdit::textChanged, this, [this] { EditChange(Edit1); });
  onClick(TBLinePoint, &TPlotFrame::TBLinePointClick);

  // Toggling FOffset and clicking either side button all run LRClick, which rebuilds the offset
  // path or clears it.
  onToggle(FOffset, &TPlotFrame::LRClick);
  onClick(LeftButton, &TPlotFrame::LRClick);
  onClick(RightButton, &TPlotFrame::LRClick);
  onToggle(Stock, &TPlotFrame::StockClick);
  onClick(TBPocketPassMake, &TPlotFrame::TBPocketPassMakeClick);
  onClick(TorokoidPassBuild, &TPlotFrame::TorokoidPassBuildClick);

  ConnectPathButtons(*this);

  onClick(MouseDraw, &TPlotFrame::MouseDrawClick);
  // Edit2 is hooked through the platform edit's OnClick callback rather than a Qt signal, so the
  // tool radius is read again when the field is clicked.
  Edit2->OnClick = [this](QObject*) { EditChange(Edit2); };
  onToggle(GainR, &TPlotFrame::GainRClick);

  // olist is a check list box: its clicks and check marks come through its own callbacks rather
  // than Qt's item signals.
  olist->OnClick = [this](QObject*) { listClick(olist); };
  olist->OnClickCheck = [this](QObject*) { olistClickCheck(olist); };
  // The cast gives the initializer list one element type; all three lists get a double-click
  // connection.
  for (QListWidget* list : {static_cast<QListWidget*>(olist), blist, tlist}) {
    // olist already reaches listClick through OnClick, so only blist and tlist are connected to
    // itemClicked here.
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
  // Scrolling only needs a full redraw, so the scroll code and position are ignored.
  panel->OnHScroll = [this](QObject* sender, TScrollCode, int&) {
    DrawFrame1DrawBox1HScroll(sender);
  };
  // Vertical scrolling shares the horizontal handler.
  panel->OnVScroll = panel->OnHScroll;
  panel->ReadState();
  // Application-wide messages reach the key handling, so Escape and the function keys work
  // wherever the focus is.
  ApplicationEvents1->OnMessage = [this](const QEvent& message) {
    ApplicationEvents1Message(message);
  };
}

// Takes a snapshot of which path buttons are down, one entry per row of PathButtonRows keyed by
// its route. RouteClick and RoutePreview pick the tool from this snapshot.
PathButtons TPlotFrame::DownButtons() const {
  PathButtons down;
  for (const PathButtonRow& row : PathButtonRows()) {
    down.Set(row.Route, (this->*row.Button)->isChecked());
  }
  return down;
}

// The click goes to the tool that the down buttons route it to. Only a route marked Finish goes on
// to add a loop root, place the stroke text and redraw; otherwise the screen stays as the tool
// left it.
void TPlotFrame::DrawBox1Click(QObject*) {
  if (!IsBound()) {
    return;
  }
  LPoint point = CursorPoint();
  ReadFieldNumber(*Edit1, MouseStep);
  SnapCursor(point);
  const ClickRoute route = RouteClick(DownButtons());
  Tools->At(route.Tool).Click(point);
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

// In Ara mode a double click ends mouse drawing instead of showing the entity's info.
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

// The press position is the start of a middle-button pan, which DrawBox1MouseMove continues.
void TPlotFrame::DrowPanel1MouseDown(QObject*, TMouseButton, TShiftState shift, int x, int y) {
  ShiftState = shift;
  DragStart = TPoint(x, y);
}

// Shift state and position are stored even when the tab is unbound. Panel 1 shows the snapped
// position, and ToolValue is read again on each move, so the preview uses the field's current
// value.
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
  // ShownPreview remembers which tool drew last, so the next move can tell that the tool has
  // changed.
  ShownPreview = preview;
  Tools->At(preview).Preview(point);
  // With the middle button held, the origin moves by the mouse travel since the last event. For
  // example, DragStart (100,50) and a move to (110,45) shift the origin by (+10,-5). DragStart
  // then takes the new position, so the next move adds only its own travel.
  if (shift.Contains(ssMiddle)) {
    TDrowPanel* panel = DrawFrame1->DrawBox1;
    const TPoint origin = panel->GetOrigin();
    panel->SetOrigin(TPoint(origin.x + x - DragStart.x, origin.y + y - DragStart.y));
    DragStart = MousePos;
    DrawAll(0);
  }
}

// A right-button release drops a path point; after any release the scale is shown again and the
// view redrawn.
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

// Escape releases the tools. F1 to F4 are held in FKey while down: F3 gives VK_F3 - VK_F1 + 1 = 3.
// Any release that is not an auto-repeat clears FKey, including the release of another key, while
// auto-repeat releases leave it held.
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

// Unchecks every button of the escape group and the line-point button, then hides TBText and
// redraws.
void TPlotFrame::ReleaseTools() {
  for (QToolButton* button : GroupButtons(*this, kEscapeGroup)) {
    button->setChecked(false);
  }
  TBLinePoint->setChecked(false);
  TBText->hide();
  DrawAll(0);
}

// Checking one approach side unchecks the other. Unchecking a side leaves the other as it was, so
// both sides can be up.
void TPlotFrame::TBAprochClick(QObject* sender) {
  if (sender == TBAprochR && TBAprochR->isChecked()) {
    TBAprochL->setChecked(false);
  } else if (sender == TBAprochL && TBAprochL->isChecked()) {
    TBAprochR->setChecked(false);
  }
}
