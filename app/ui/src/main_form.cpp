/*
 * The main window, with three tabs for hole positions, the tool list and the plot, and the file
 * and other menus. On its first show it either loads the macro paths or runs the setup dialog,
 * binds and initialises the tabs, and writes the version into each status bar. A tab not yet
 * visited is initialised on its first visit. A view area from ShowCalView is kept for each tab and
 * applied when that tab is current. The drawing calls are forwarded to the plot frame. Closing
 * asks the data module about saving only once.
 */
#include "app_ui/main_form.h"

#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QMenuBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/expander_start.h"
#include "app_ui/about_box.h"
#include "app_ui/data_module.h"
#include "app_ui/initalais_from.h"
#include "hole_tabs.h"
#include "holes_ui/ana_frame.h"
#include "holes_ui/tools_frame.h"
#include "path_tab.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform_ui/device_info.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/failure_message.h"
#include "platform_ui/file_drop.h"
#include "platform_ui/program_start.h"
#include "platform_ui/status_bar.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "settings/setting_registry.h"
#include "view/draw_frame.h"
#include "view/view_fit.h"

TMainForm* MainForm = nullptr;

namespace {

// These values must match the order of the addTab calls in BuildTabs.
constexpr int kHolePage = 0;
constexpr int kToolPage = 1;
constexpr int kPathPage = 2;

// The frame is reparented into a margin-free sheet that becomes one tab.
QWidget* TabSheet(QTabWidget* pages, QWidget* frame, const QString& caption) {
  auto* sheet = new QWidget(pages);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  frame->setParent(sheet);
  layout->addWidget(frame);
  pages->addTab(sheet, caption);
  return sheet;
}

}  // namespace

QString GetFileVersionText() {
  return ProgramVersionText();
}

TMainForm::TMainForm(QWidget* owner) : QMainWindow(owner), ProgramDir(ProgramFolder()) {
  setWindowTitle(QStringLiteral("Vextral3"));
  BuildTabs();
  BuildMenu();
}

void TMainForm::BuildTabs() {
  PageControl1 = new QTabWidget(this);
  setCentralWidget(PageControl1);
  FrameAna1 = new TAnaFrame;
  ToolsFrame1 = new TToolsFrame;
  PlotFrame1 = new TPlotFrame;
  TabSheet2 = TabSheet(PageControl1, FrameAna1, QStringLiteral("穴位置"));
  TabSheet3 = TabSheet(PageControl1, ToolsFrame1, QStringLiteral("工具リスト"));
  TabSheet1 = TabSheet(PageControl1, PlotFrame1, QStringLiteral("Vextral"));
  // The plot tab is made current before the signal is connected, so PageControl1Change does not
  // run for this selection.
  PageControl1->setCurrentIndex(kPathPage);
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int page) { PageControl1Change(page); });
  // The data module's actions on the tabs' tool bars.
  FrameAna1->ToolButton1->setDefaultAction(DataModule1->OpenCal);
  BindPathTab(*PlotFrame1);
}

void TMainForm::BuildMenu() {
  File1 = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
  // The Open and Setting actions belong to DataModule1, so it must exist before this form is
  // built.
  Open1 = DataModule1->OpenCal;
  File1->addAction(Open1);
  Macro1 = File1->addAction(QStringLiteral("マクロ変換"));
  Macro1->setVisible(false);
  connect(Macro1, &QAction::triggered, this, [this] { Macro1Click(); });
  N1 = menuBar()->addMenu(QStringLiteral("その他"));
  Setting1 = DataModule1->Setting;
  File1->addAction(Setting1);
  N3 = N1->addAction(QStringLiteral("バージョン情報"));
  connect(N3, &QAction::triggered, this, [this] { N3Click(); });
  AllClear = N1->addAction(QStringLiteral("Bye"));
  connect(AllClear, &QAction::triggered, this, [this] { AllClearClick(); });
  InitialSettingMenu = N1->addAction(QStringLiteral("初期設定"));
  connect(InitialSettingMenu, &QAction::triggered, this, [this] { InitialSettingMenuClick(); });
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // showEvent can run more than once, but the setup in FormShow runs only on the first show.
  if (!Shown) {
    Shown = true;
    FormShow();
  }
}

void TMainForm::FormShow() {
  // With no Zunbel key, the setup dialog runs modally before the tabs are bound. Its result is not
  // checked.
  if (TRegIniFile("Software\\Kv").KeyExists("Zunbel")) {
    LoadMacroPaths(SysSetting);
  } else {
    ShowModal(*InitalaisFrom);
  }
  BindHoleTabs(*FrameAna1, *ToolsFrame1);
  ToolsFrame1->InitFromData(&DataModule1->Work);
  InitFrames();
  // InitFrames has already initialised both drawing tabs, so the starting tab is marked as visited
  // and PageControl1Change will not initialise it again.
  if (PageControl1->currentIndex() == kPathPage) {
    PathTabVisited = true;
  } else if (PageControl1->currentIndex() == kHolePage) {
    HoleTabVisited = true;
  }
  RefreshFrames();
  DragAcceptFiles(*this, [this](const QStringList& files) { FilesDropped(files); });
  // The status text is the version, then a year range that ends at the current year.
  StatusText = QStringLiteral("Vextral3 ver") + GetFileVersionText() + QStringLiteral("  1997-") +
               QString::number(QDate::currentDate().year());
  FrameAna1->StatusBar1->SetPanelText(4, StatusText);
  ToolsFrame1->StatusBar1->SetPanelText(4, StatusText);
  PlotFrame1->StatusBar1->SetPanelText(4, StatusText);
}

void TMainForm::InitFrames() {
  FrameAna1->InitFromData(DataModule1->NowCal, &DataModule1->Work);
  InitPathTab(*PlotFrame1);
}

void TMainForm::RefreshFrames() {
  PlotFrame1->RefreshAll();
  FrameAna1->DrawAll();
}

void TMainForm::ShowChangedDrawing() {
  PlotFrame1->DropPicks();
  RefreshFrames();
}

QSize TMainForm::DrawingBoxSize() const {
  // The hole tab uses its own draw box. Every other page, the tool list included, reports the plot
  // frame's box.
  const TDrawFrame* frame =
      PageControl1->currentIndex() == kHolePage ? FrameAna1->DrawFrame : PlotFrame1->DrawFrame1;
  return frame->DrawBox1->GetDrawBox()->size();
}

// The stored view's upper-left point, its pixel size and its scale give a world rectangle. For
// example, ViewPoint (10, 50) with 400 by 300 pixels at scale 2 gives (10, -100) to (210, 50).
// Both tabs get the same area, and only the current tab applies it now. A scale that is not
// positive, including NaN, or an empty pixel size leaves no area pending.
void TMainForm::ShowCalView(const TCal& cal) {
  ForgetCalView();
  if (!(cal.ViewScale > 0) || cal.ViewPixelWidth <= 0 || cal.ViewPixelHeight <= 0) {
    return;
  }
  const LPoint lowerLeft(cal.ViewPoint.x, cal.ViewPoint.y - cal.ViewPixelHeight / cal.ViewScale);
  const LPoint upperRight(cal.ViewPoint.x + cal.ViewPixelWidth / cal.ViewScale, cal.ViewPoint.y);
  HoleTabArea = PathTabArea = std::make_pair(lowerLeft, upperRight);
  ShowPendingArea(PageControl1->currentIndex());
}

void TMainForm::ForgetCalView() {
  HoleTabArea.reset();
  PathTabArea.reset();
}

void TMainForm::ShowPendingArea(int page) {
  // An area is fitted once and then dropped, so a later visit keeps the user's own zoom.
  auto show = [](std::optional<std::pair<LPoint, LPoint>>& area, TDrowPanel& panel) {
    if (area) {
      FitViewToBox(panel, area->first.x, area->first.y, area->second.x, area->second.y);
      area.reset();
    }
  };
  if (page == kHolePage) {
    show(HoleTabArea, *FrameAna1->DrawFrame->DrawBox1);
  } else if (page == kPathPage) {
    show(PathTabArea, *PlotFrame1->DrawFrame1->DrawBox1);
  }
}

void TMainForm::FilesDropped(const QStringList& files) {
  for (const QString& file : files) {
    // encodeName gives the file name in the local 8-bit encoding expected by OpenCalFile.
    DataModule1->OpenCalFile(QFile::encodeName(file).toStdString());
  }
}

void TMainForm::PageControl1Change(int page) {
  // Leaving the tool list takes its check marks over and reports contradictions.
  if (ShownPage == kToolPage) {
    ToolsFrame1->CheckToolList();
  }
  ShownPage = page;
  // Each drawing tab is initialised from the data module on its first visit only.
  if (page == kHolePage && !HoleTabVisited) {
    FrameAna1->InitFromData(DataModule1->NowCal, &DataModule1->Work);
    HoleTabVisited = true;
  } else if (page == kPathPage && !PathTabVisited) {
    InitPathTab(*PlotFrame1);
    PathTabVisited = true;
  }
  // After the switch, the tab's pending area is applied and all three frames are refreshed or
  // notified, whichever page is now current.
  ShowPendingArea(page);
  FrameAna1->RefreshAll();
  ToolsFrame1->EnterPage();
  PlotFrame1->ActivatePage();
}

void TMainForm::ShowTrimLine(const TRIMLINE& block) {
  PlotFrame1->ShowTrimLine(block);
}

void TMainForm::ShowEdgeRoots(const IEdgeRoots& loops, int index) {
  PlotFrame1->ShowEdgeRoots(loops, index, true);
}

void TMainForm::ShowTrimRoots(const TrimRoots& loops, int index) {
  PlotFrame1->ShowTrimRoots(loops, index);
}

void TMainForm::PreviewStrokeText(MText& text) {
  PlotFrame1->PreviewStrokeText(text);
}

void TMainForm::CommitStrokeText() {
  PlotFrame1->CommitStrokeText();
}

void TMainForm::CancelStrokeText() {
  PlotFrame1->CancelStrokeText();
}

void TMainForm::wheelEvent(QWheelEvent* event) {
  // Only the vertical wheel delta is used. On the tool page, the wheel does nothing.
  FormMouseWheel(event->angleDelta().y());
}

void TMainForm::FormMouseWheel(int wheelDelta) {
  if (PageControl1->currentIndex() == kHolePage) {
    FrameAna1->ZoomStep(wheelDelta);
  } else if (PageControl1->currentIndex() == kPathPage) {
    PlotFrame1->WheelZoom(wheelDelta);
  }
}

bool TMainForm::FormCloseQuery() {
  // Once the save query has passed, it is not asked again. ExitProgram relies on this: its own
  // check is followed by close(), which runs closeEvent and this query a second time.
  if (!ExitConfirmed) {
    ExitConfirmed = DataModule1->QuerySaveCal();
  }
  return ExitConfirmed;
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainForm::N3Click() {
  ShowModal(*AboutBox);
}

void TMainForm::Macro1Click() {
  // The stored default file name, with "default.ncd" as the fallback, is passed to the expander.
  // An empty expander path or a failed start shows the failure message.
  const std::string source = TRegIniFile(ZunbelKey).ReadPath("post", "DefFileName", "default.ncd");
  const std::string program = ExpanderProgramPath(SysSetting.MacroDIR, ProgramDir);
  if (program.empty() || !StartProgram(program, ExpanderArguments(source, SysSetting.MacroDIR))) {
    ShowFailureMessage();
  }
}

bool TMainForm::ExitProgram(bool eraseSettings) {
  if (!FormCloseQuery()) {
    return false;
  }
  // The settings are erased only after the save query has passed, so cancelling it keeps them.
  if (eraseSettings) {
    TRegIniFile("Software\\Kv").EraseSection("Zunbel");
  }
  close();
  return true;
}

void TMainForm::InitialSettingMenuClick() {
  ShowModal(*InitalaisFrom);
}

void TMainForm::AllClearClick() {
  ExitProgram(true);
}
