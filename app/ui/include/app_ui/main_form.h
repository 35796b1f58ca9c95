// TMainForm: the main window with the three tabs, the main menu, dropped files, the start of
// the macro expander and the way out.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <utility>

#include "document/document.h"

#include "contours/edge_records.h"

class QAction;
class QMenu;
class QTabWidget;
class TAnaFrame;
class TPlotFrame;
class TToolsFrame;

class TMainForm : public QMainWindow {
 public:
  explicit TMainForm(QWidget* owner = nullptr);

  // First show: the macro paths (or the first-run dialog when the settings key is missing),
  // the tabs, accepting dropped files and the version text of the status bars.
  void FormShow();
  // Opens each file of a drop in turn; the last one stays open.
  void FilesDropped(const QStringList& files);
  void PageControl1Change(int page);
  void FormMouseWheel(int wheelDelta);
  // True when the program may end: a changed drawing has been saved or given up. Once true,
  // closing asks nothing more.
  bool FormCloseQuery();
  void N3Click();
  // Starts ruvelant on the default NC file; a failed start is reported.
  void Macro1Click();
  // "Bye": once the way out is confirmed, erases the settings key and closes.
  void AllClearClick();
  void InitialSettingMenuClick();
  // Asks to save a changed drawing; when the exit goes ahead, erases the settings key
  // "Software\Kv\Zunbel" if asked to, and closes the window. False when the user stayed.
  bool ExitProgram(bool eraseSettings);

  void InitFrames();
  void RefreshFrames();
  // The drawing was replaced or moved as a whole: the path tab drops its picks, then the tabs
  // show the drawing.
  void ShowChangedDrawing();
  // Pixels of the drawing box on the tab shown (the path tab's while the tool list is shown).
  QSize DrawingBoxSize() const;
  // Both drawing tabs show the area that the drawing's view covers (ViewPoint is its top left
  // corner, ViewScale its pixels per unit in a box of ViewPixelWidth x ViewPixelHeight): the tab
  // shown at once, the other when it is next shown, once it has its size.
  void ShowCalView(const TCal& cal);
  // A tab not shown since ShowCalView keeps its own view.
  void ForgetCalView();

  // The path tab's services for the path dialogs, which reach the tab only through here.
  void ShowTrimLine(const TRIMLINE& block);
  void ShowEdgeRoots(const IEdgeRoots& loops, int index);
  void ShowTrimRoots(const TrimRoots& loops, int index);
  void PreviewStrokeText(MText& text);
  void CommitStrokeText();
  void CancelStrokeText();

  QTabWidget* PageControl1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;
  QWidget* TabSheet1;
  TAnaFrame* FrameAna1;
  TToolsFrame* ToolsFrame1;
  TPlotFrame* PlotFrame1;
  QMenu* File1;
  QAction* Open1;
  QAction* Macro1;
  QAction* Setting1;
  QMenu* N1;
  QAction* N3;
  QAction* AllClear;
  QAction* InitialSettingMenu;
  QString StatusText;
  bool PathTabVisited = false;
  bool HoleTabVisited = false;
  // Folder beside which ruvelant is looked for when the macro folder has none.
  std::string ProgramDir;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void BuildMenu();
  void BuildTabs();
  // The tab on page shows the area kept for it, if any.
  void ShowPendingArea(int page);

  // The areas (lower left and upper right corners) the drawing tabs show when next shown.
  std::optional<std::pair<LPoint, LPoint>> HoleTabArea;
  std::optional<std::pair<LPoint, LPoint>> PathTabArea;
  bool Shown = false;
  // The page shown before the current change, so that leaving the tool list can be seen.
  int ShownPage = 2;
  // The way out was confirmed; closing asks nothing more.
  bool ExitConfirmed = false;
};

extern TMainForm* MainForm;

// The running program's version, "-" when it has none.
QString GetFileVersionText();
