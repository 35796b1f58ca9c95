// The path tab's binding to the data module, its lists, its tool choice and its view commands.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/edit.h"
#include "platform_ui/float_text.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/tool_bar.h"
#include "plotting/tab_lists.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "view/draw_frame.h"
#include "view/view_fit.h"

namespace {

// The zoom step of this tab's view.
constexpr double kZoomStep = 1.05;

}  // namespace

// Stores the five data pointers, all of which IsBound requires to be non-null, then resets the
// picks and hit cache before resetting the view and fields.
void TPlotFrame::InitFromData(TCal* cal, TPlot* nowPlot, TPlot* stockPlot, TPlot* offsetPlot,
                              WORK* work) {
  NowCal = cal;
  NowPlot = nowPlot;
  StockPlot = stockPlot;
  OffsetPlot = offsetPlot;
  Work = work;
  Picks.EdgeSearch.Cal = cal;
  DropPicks();
  Hits.Invalidate();
  tlist->hide();
  DrawFrame1->InitDrawFrame();
  ShowScall();
  // These defaults are written before ComboBox1Select, so a selected tool with steps overwrites
  // Edit2 and Edit4.
  Edit2->setText(QStringLiteral("10"));
  Edit4->setText(QStringLiteral("5"));
  Edit5->setText(QStringLiteral("5"));
  MouseStep = SysSetting.clipwidth;
  Edit1->setText(QString::number(SysSetting.clipwidth));
  Edit3->setText(QStringLiteral("1"));
  ToolBar4->hide();
  XPlus->setText(ToUnicode(SysSetting.xstring) + QStringLiteral("Plus"));
  YPlus->setText(ToUnicode(SysSetting.ystring) + QStringLiteral("Plus"));
  ExeDir = ProgramFolder() + "/";
  DrawFrame1->DrawBox1->SetScallLenge(kZoomStep);
  ComboBox1Select(nullptr);
  // Checks VextralMode and calls its click handler directly, so the mode is entered as if clicked,
  // but only once the data is bound.
  if (IsBound()) {
    VextralMode->setChecked(true);
    VextralModeClick(VextralMode);
  }
}

bool TPlotFrame::IsBound() const {
  return NowCal != nullptr && NowPlot != nullptr && StockPlot != nullptr && OffsetPlot != nullptr &&
         Work != nullptr;
}

void TPlotFrame::RefreshAll() {
  if (!IsBound()) {
    return;
  }
  // The hit cache is dropped before the lists are rebuilt and the view redrawn from the current
  // data.
  Hits.Invalidate();
  FillLists();
  FillToolCombo();
  // An opened drawing may bring its own view.
  ShowScall();
  DrawAll(0);
}

void TPlotFrame::ActivatePage() {
  RefreshAll();
}

void TPlotFrame::ClearLists() {
  olist->clear();
  blist->clear();
  tlist->clear();
  ObjectMap.clear();
}

void TPlotFrame::FillLists() {
  ClearLists();
  if (!IsBound()) {
    return;
  }
  const PathTabLists lists = BuildPathTabLists(*NowCal, *NowPlot, CircleClip->isChecked());
  for (const ObjectRow& row : lists.Objects) {
    olist->AddItem(ToUnicode(row.Name));
    if (row.Checked) {
      olist->SetChecked(olist->Count() - 1, true);
    }
    ObjectMap.emplace_back(row.Kind, row.Index);
  }
  for (const std::string& name : lists.PathPoints) {
    blist->addItem(ToUnicode(name));
  }
  for (const std::string& label : lists.BlockLabels) {
    tlist->addItem(ToUnicode(label));
  }
}

// The previous index survives the refill and is clamped: with 2 entries, index 3 becomes -1, and
// -1 becomes 0. The signal blocker keeps clear and addItem from firing a selection handler.
// ToolMap maps each combo row to its Holes item.
void TPlotFrame::FillToolCombo() {
  int index = ComboBox1->currentIndex();
  const QSignalBlocker block(ComboBox1);
  ComboBox1->clear();
  ToolMap = Work != nullptr ? MillingMachinings(*Work) : std::vector<int>();
  for (int machining : ToolMap) {
    ComboBox1->addItem(ToUnicode(Work->Holes.Items.Data[machining].Drilling.Name));
  }
  if (ComboBox1->count() > 0 && index == -1) {
    index = 0;
  }
  ComboBox1->setCurrentIndex(index < ComboBox1->count() ? index : -1);
}

// Returns -1 when there is no Work, no selection, or a ToolMap entry past the current Holes count.
int TPlotFrame::GetSelectedTool() const {
  const int entry = ComboBox1->currentIndex();
  if (Work == nullptr || entry < 0 || entry >= static_cast<int>(ToolMap.size()) ||
      ToolMap[entry] >= Work->Holes.Items.Count) {
    return -1;
  }
  return ToolMap[entry];
}

// Uses the first step's diameter: with a diameter of 10, Edit2 shows 10, Edit4 shows 5 and
// ToolRadius becomes 5.
void TPlotFrame::ComboBox1Select(QObject*) {
  const int index = GetSelectedTool();
  if (index < 0 || Work->Holes.Items.Data[index].Drilling.Steps.Count == 0) {
    return;
  }
  const double d = Work->Holes.Items.Data[index].Drilling.Steps.Data[0].Diameter;
  Edit2->setText(FloatToStr(d));
  Edit4->setText(FloatToStr(d * 0.5));
  ToolRadius = d * 0.5;
}

void TPlotFrame::ShowScall() {
  StatusBar1->SetPanelText(
      2, QString::fromStdString(FormatText("scall %.04lf", DrawFrame1->DrawBox1->GetScall())));
}

void TPlotFrame::PaintBoxDisp(QObject* sender) {
  if (sender == ToolButton8) {
    DrawFrame1->InitDrawFrame();
  } else if (sender == ToolButton9) {
    DrawFrame1->ZoomIn();
  } else if (sender == ToolButton10) {
    DrawFrame1->ZoomOut();
  }
  ShowScall();
  DrawAll(0);
}

// The view is left unchanged when no extent callback is set, when it returns 0, or when the fit
// fails.
void TPlotFrame::TBWindowFitClick(QObject*) {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  if (!CalExtent || CalExtent(minX, minY, maxX, maxY) == 0 ||
      !FitViewToBox(*DrawFrame1->DrawBox1, minX, minY, maxX, maxY)) {
    return;
  }
  ShowScall();
  DrawAll(0);
}

// Only the scale text is updated here; unlike PaintBoxDisp, this method calls no DrawAll.
void TPlotFrame::WheelZoom(int delta) {
  if (delta < 0) {
    DrawFrame1->ZoomOut();
  } else {
    DrawFrame1->ZoomIn();
  }
  ShowScall();
}
