/*
 * Hosts a TDrawBox in a grid with a horizontal scroll bar below and a vertical one to the right.
 * Bar positions are written into the box's Offset, while ShowOffset and ResetScrollBars move the
 * bars to match the box. ReadState copies the panel's event handlers onto the box, except
 * mouse-up, which the panel wraps so that the bars are resynced after each release. Init and both
 * zoom steps reset the bars to zero, and the range and position accessors read and write the bars
 * directly.
 */
#include "view/drow_panel.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

QScrollBar* NewScrollBar(Qt::Orientation orientation, QWidget* parent) {
  auto* bar = new QScrollBar(orientation, parent);
  // The range of 0 to 100 is only a starting value; the Set accessors below replace it.
  bar->setRange(0, 100);
  bar->setValue(0);
  return bar;
}

}  // namespace

TDrowPanel::TDrowPanel(QWidget* owner)
    : QFrame(owner),
      DrawBox(nullptr),
      ScrollBar1(NewScrollBar(Qt::Horizontal, this)),
      ScrollBar2(NewScrollBar(Qt::Vertical, this)) {
  DrawBox = new TDrawBox(this);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(DrawBox, 0, 0);
  layout->addWidget(ScrollBar2, 0, 1);
  layout->addWidget(ScrollBar1, 1, 0, 1, 2);
  connect(ScrollBar1, &QAbstractSlider::actionTriggered, this, [this](int action) {
    // When actionTriggered fires, Qt has already moved sliderPosition for the action but has not
    // yet set value, so the pending position is read here.
    int position = ScrollBar1->sliderPosition();
    ScrollBar1Scroll(ScrollBar1, ScrollCodeOf(action), position);
  });
  connect(ScrollBar2, &QAbstractSlider::actionTriggered, this, [this](int action) {
    int position = ScrollBar2->sliderPosition();
    ScrollBar2Scroll(ScrollBar2, ScrollCodeOf(action), position);
  });
}

TDrowPanel::~TDrowPanel() {
  delete ScrollBar1;
  delete ScrollBar2;
  delete DrawBox;
}

void TDrowPanel::ReadState() {
  DrawBox->OnMouseMove = OnMouseMove;
  DrawBox->OnMouseDown = OnMouseDown;
  DrawBox->OnClick = OnClick;
  DrawBox->OnDblClick = OnDblClick;
  DrawBox->OnPaint = OnPaint;
  // The box's mouse-up is routed through DrawBoxMouseUp so that the user handler receives the
  // panel as sender and the bars follow the box's Offset.
  DrawBox->OnMouseUp = [this](QObject* sender, TMouseButton button, TShiftState shift, int x,
                              int y) { DrawBoxMouseUp(sender, button, shift, x, y); };
}

void TDrowPanel::DrawBoxMouseUp(QObject*, TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) {
    OnMouseUp(this, button, shift, x, y);
  }
  ShowOffset();
}

void TDrowPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // The release first goes through the box's band and click-pan logic, then the bars are synced,
  // and only then is the user handler called.
  DrawBox->MUp(button, shift, x, y);
  ShowOffset();
  if (OnMouseUp) {
    OnMouseUp(this, button, shift, x, y);
  }
}

void TDrowPanel::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton button;
  // Buttons that MouseButtonOf cannot map are ignored.
  if (!MouseButtonOf(event->button(), button)) {
    return;
  }
  const QPoint at = event->position().toPoint();
  MouseUp(button, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
}

void TDrowPanel::ScrollBar1Scroll(QObject*, TScrollCode code, int& position) {
  // Only Offset.x follows the horizontal bar; the vertical part is kept.
  DrawBox->SetOffset(TPoint(position, DrawBox->Offset.y));
  if (OnHScroll) {
    OnHScroll(this, code, position);
  }
}

void TDrowPanel::ScrollBar2Scroll(QObject*, TScrollCode code, int& position) {
  DrawBox->SetOffset(TPoint(DrawBox->Offset.x, position));
  if (OnVScroll) {
    OnVScroll(this, code, position);
  }
}

void TDrowPanel::ShowOffset() {
  // setValue does not emit actionTriggered, so syncing the bars does not feed back into SetOffset.
  ScrollBar1->setValue(DrawBox->Offset.x);
  ScrollBar2->setValue(DrawBox->Offset.y);
}

void TDrowPanel::ResetScrollBars() {
  // TDrawBox::Init and Zoom both set Offset to zero, so the bars are reset to match.
  ScrollBar1->setValue(0);
  ScrollBar2->setValue(0);
}

void TDrowPanel::Init() {
  DrawBox->Init();
  ResetScrollBars();
}

void TDrowPanel::Zoomup() {
  DrawBox->Zoomup();
  ResetScrollBars();
}

void TDrowPanel::Zoomdown() {
  DrawBox->Zoomdown();
  ResetScrollBars();
}

void TDrowPanel::Pain() {
  if (OnPaint) {
    // Calls the panel's own OnPaint with the panel as sender, not the handler copied onto the box.
    OnPaint(this);
  }
}

int TDrowPanel::GetXMin() const {
  return ScrollBar1->minimum();
}

void TDrowPanel::SetXMin(int v) {
  ScrollBar1->setMinimum(v);
}

int TDrowPanel::GetXMax() const {
  return ScrollBar1->maximum();
}

void TDrowPanel::SetXMax(int v) {
  ScrollBar1->setMaximum(v);
}

int TDrowPanel::GetYMin() const {
  return ScrollBar2->minimum();
}

void TDrowPanel::SetYMin(int v) {
  ScrollBar2->setMinimum(v);
}

int TDrowPanel::GetYMax() const {
  return ScrollBar2->maximum();
}

void TDrowPanel::SetYMax(int v) {
  ScrollBar2->setMaximum(v);
}

int TDrowPanel::GetXPos() const {
  return ScrollBar1->value();
}

void TDrowPanel::SetXPos(int v) {
  ScrollBar1->setValue(v);
}

int TDrowPanel::GetYPos() const {
  return ScrollBar2->value();
}

void TDrowPanel::SetYPos(int v) {
  ScrollBar2->setValue(v);
}
