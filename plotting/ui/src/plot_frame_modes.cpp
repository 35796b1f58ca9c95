// The path modes of the path tab: the mode buttons with their question, what each mode shows,
// and the fields of the mouse step and the tool diameter.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "platform_ui/check_list_box.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/edit.h"
#include "platform_ui/float_text.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/tool_bar.h"
#include "plotting/path_modes.h"
#include "plotting_ui/field_number.h"
#include "plotting_ui/plot_frame.h"
#include "view/draw_frame.h"

void TPlotFrame::ShowModeButtons(bool trimDown, bool araDown) {
  VextralMode->setChecked(trimDown);
  AraButton->setChecked(araDown);
}

// Both mode buttons route here, and the sender tells which one was pressed. PlanModeSwitch gives
// the target mode and whether the path must be erased first. If Ara is the target but the diameter
// cannot be read, the buttons go back to the current mode and nothing changes.
void TPlotFrame::VextralModeClick(QObject* sender) {
  if (!IsBound()) {
    return;
  }
  const bool ara = sender == AraButton;
  const bool nowDown = (ara ? AraButton : VextralMode)->isChecked();
  const ModeSwitch plan =
      PlanModeSwitch(ara ? ModeButton::Ara : ModeButton::Trim, nowDown, *NowPlot);
  const int mode = NowPlot->Mode;
  double diameter = 0;
  if (plan.Mode == PlotModeAra && !ReadFieldNumber(*Edit2, diameter)) {
    ShowModeButtons(mode == PlotModeTrim, mode == PlotModeAra || mode == PlotModeAraR);
    return;
  }
  // Declining the question sets the buttons as the plan says for No and keeps the path; accepting
  // clears the path before the new mode is set.
  if (plan.Ask) {
    if (MessageDlg(QStringLiteral("Change mode Erase Data OK?"), mtInformation, {mbYes, mbNo}) !=
        mrYes) {
      ShowModeButtons(plan.TrimDownOnNo, plan.AraDownOnNo);
      return;
    }
    NowPlot->Clear();
  }
  if (plan.Mode == PlotModeAra) {
    SetModeAra();
  } else if (plan.Mode == PlotModeTrim) {
    SetModeTrim();
  } else {
    SetModeNone();
  }
}

// Geometry mode: the object list and the mouse use come back, the tool bars hide and the lists are
// filled again.
void TPlotFrame::SetModeNone() {
  ShowModeButtons(false, false);
  GainR->setChecked(false);
  tlist->hide();
  olist->show();
  ToolBar4->hide();
  ToolBar5->hide();
  MClip->setChecked(false);
  NowPlot->Mode = PlotModeGeometry;
  FillLists();
  DrawFrame1->DrawBox1->SetMouseUse(true);
  StatusBar1->SetPanelText(0, QString());
  DrawAll(0);
}

// The tool radius is half the diameter field and stays as it was when the field cannot be read.
// This setup neither fills the lists nor redraws; callers that need the view redraw it themselves.
void TPlotFrame::SetModeAra() {
  ShowModeButtons(false, true);
  tlist->hide();
  olist->hide();
  double diameter = 0;
  if (ReadFieldNumber(*Edit2, diameter)) {
    ToolRadius = diameter * 0.5;
  }
  ToolBar4->show();
  ToolBar5->hide();
  MouseDraw->setChecked(false);
  NowPlot->Mode = PlotModeAra;
  GainR->setChecked(false);
  DrawFrame1->DrawBox1->SetMouseUse(false);
  StatusBar1->SetPanelText(0, QStringLiteral("mode Ara"));
}

// Builds on the Ara setup, shows the radius in Edit3, checks GainR and builds the rounds; its
// status text replaces the one SetModeAra wrote.
void TPlotFrame::SetModeAraR(double radius) {
  SetModeAra();
  Edit3->setText(FloatToStr(radius));
  GainR->setChecked(true);
  AraRoundBuild(radius);
  StatusBar1->SetPanelText(0, QStringLiteral("mode AraR"));
  DrawAll(0);
}

// Trim mode shows the block list and clears the path point list before the lists are filled.
void TPlotFrame::SetModeTrim() {
  ShowModeButtons(true, false);
  ToolBar4->hide();
  ToolBar5->show();
  MClip->setChecked(false);
  tlist->show();
  olist->hide();
  blist->clear();
  NowPlot->Mode = PlotModeTrim;
  FillLists();
  GainR->setChecked(false);
  DrawFrame1->DrawBox1->SetMouseUse(false);
  StatusBar1->SetPanelText(0, QStringLiteral("mode Trim"));
  DrawAll(0);
}

void TPlotFrame::MClipClick(QObject*) {
  ReadFieldNumber(*Edit1, MouseStep);
}

// Edit2 sets the tool radius to half its value only when it reads as a number; Edit1 sets the
// mouse step.
void TPlotFrame::EditChange(QObject* sender) {
  double value = 0;
  if (sender == Edit2 && ReadFieldNumber(*Edit2, value)) {
    ToolRadius = value * 0.5;
  } else if (sender == Edit1) {
    ReadFieldNumber(*Edit1, MouseStep);
  }
}
