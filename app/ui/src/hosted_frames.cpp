/*
 * Gives a tab widget a body area above a status bar made of label panels. The drawing frame puts a
 * draw frame in that body and routes its paint event to Paint. InitFromData takes the data
 * module's current cal, and DrawAll then paints it and blits the result.
 */
#include "app_ui/hosted_frames.h"

#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app_ui/data_module.h"
#include "platform/number_text.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

TTabFrame::TTabFrame(QWidget* owner)
    : QWidget(owner), StatusBar1(new QStatusBar(this)), Body(new QWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Body, 1);
  layout->addWidget(StatusBar1);
  StatusBar1->setSizeGripEnabled(false);
  // One label is made per Panels slot, and each gets an equal stretch of the status bar.
  // SetPanelText and PanelText reach the slots through at().
  for (QLabel*& panel : Panels) {
    panel = new QLabel(StatusBar1);
    StatusBar1->addWidget(panel, 1);
  }
}

void TTabFrame::SetPanelText(int panel, const QString& text) {
  Panels.at(panel)->setText(text);
}

QString TTabFrame::PanelText(int panel) const {
  return Panels.at(panel)->text();
}

TDrawingTabFrame::TDrawingTabFrame(QWidget* owner)
    : TTabFrame(owner), DrawFrame(new TDrawFrame(Body)) {
  auto* layout = new QVBoxLayout(Body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(DrawFrame);
  // Each paint clears to the background colour from SysSetting, draws the background and, when a
  // cal is loaded, the whole group.
  DrawFrame->DrawBox1->OnPaint = [this](QObject*) { Paint(); };
  DrawFrame->DrawBox1->ReadState();
}

void TDrawingTabFrame::InitFromData() {
  Cal = DataModule1->NowCal;
  DrawFrame->InitDrawFrame();
  ++InitCount;
}

void TDrawingTabFrame::DrawAll() {
  DrawFrame->DrawBox1->Pain();
  DrawFrame->DrawBox1->DrawBox->Bilt();
}

void TDrawingTabFrame::WheelZoom(int delta) {
  if (delta < 0) {
    DrawFrame->ZoomOut();
  } else {
    DrawFrame->ZoomIn();
  }
  // Panel 2 shows the new scale to four decimals. For example, a scale of 1.5 shows as "scall
  // 1.5000".
  SetPanelText(2,
               QString::fromStdString(FormatText("scall %.04lf", DrawFrame->DrawBox1->GetScall())));
}

void TDrawingTabFrame::Paint() {
  DrawFrame->DrawBox1->Cls(TColor(SysSetting.bkgrand));
  DrawFrame->DrawBackground(3);
  if (Cal != nullptr) {
    DrawFrame->DrawGroup(Cal, -1);
  }
}
