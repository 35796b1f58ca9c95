// TAnaFrame: the hole-position tab. It shows the current drawing, lists the checked machinings
// and gives the selected one its hole positions by clicks on drawing points and circle centres;
// it saves and loads work lists and writes the drilling program.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "holes/hole_records.h"
#include "platform_ui/events.h"
#include "platform_ui/file_dialog.h"
#include "platform_ui/pixel_types.h"

class QLineEdit;
class QListWidget;
class QToolButton;
class TAnaPostForm;
class TDrawFrame;
class TStatusBar;

class TAnaFrame : public QWidget {
 public:
  explicit TAnaFrame(QWidget* owner = nullptr);

  // Binds the drawing and the job (borrowed, never freed) and resets the view.
  void InitFromData(TCal* cal, WORK* work);
  // The machining list from the check marks, the positions of the selected machining, redraw.
  void RefreshAll();
  // Redraws the drawing with the machining's positions and shows the zoom in the status bar.
  void DrawAll();
  // Zooms out for a negative wheel delta, else in.
  void ZoomStep(int delta);

  // The selected machining's index in Holes.Items, -1 when none.
  int SelectedHole() const;
  void FillHoleList();
  void FillPointList();
  void ClearPointList();
  // Appends a copy unless the selected machining has a position with the same coordinates.
  void AddHolePoint(const LPoint& point);
  // Removes the selected machining's first position with the point's coordinates.
  void RemoveHolePoint(const LPoint& point);
  // The drawing point under MousePos.
  LPoint MousePoint() const;
  // A left click: the nearest point under the cursor, a position (removed) or a drawing point
  // (added), else the nearest circle's centre (added); true when something was under it.
  bool ToggleHoleAt();
  // A right-button release: removes the nearest position under the cursor.
  void RemoveHoleAt();
  void ShowEntityInfo();

  void DrowPanel1Click();
  void DrowPanel1DblClick();
  void DrawFrame1DrawBox1MouseDown(int x, int y);
  void DrowPanel1MouseMove(TShiftState shift, int x, int y);
  void DrowPanel1MouseUp(TMouseButton button);
  void ListBox2Click();
  void ListBox1Click();
  void ListBox1DblClick();
  void Edit1Exit();
  // ToolButton4: initial view, ToolButton5: zoom in, ToolButton6: zoom out.
  void PaintBoxDisp(QObject* sender);
  // Fits the drawing into the panel; nothing for a drawing without a box.
  void ToolButton10Click();
  void ToolButton15Click();
  void ToolButton16Click();
  void ToolButton8Click();
  void ToolButton11Click();
  // Settings dialog, "Update File?" for an existing file, then the program; a program that
  // cannot be written is reported with the reason.
  void PlotOutButtonClick();

  // Services of the main window and the data module.
  TAnaPostForm* AnaPostForm = nullptr;
  // Opens a drawing (asking first to save a changed one; the current drawing stays when it
  // fails); true when opened.
  std::function<bool(const std::string& path)> OpenCalFile;
  // The drawing's box; 0 for a flat or empty drawing.
  std::function<int(double& minX, double& minY, double& maxX, double& maxY)> CalExtent;
  std::function<void(const MPoint& point)> ShowPointInfo;
  std::function<void(const MCircle& circle)> ShowCircleInfo;
  std::function<void(const MLine& line)> ShowLineInfo;

  TPoint PanAnchor;
  bool Drawing = false;
  double PickTolerance = 2.0;
  TPoint MousePos;
  TCal* NowCal = nullptr;
  WORK* Work = nullptr;
  // Entry i of ListBox2 shows machining HoleMap[i].
  std::vector<int> HoleMap;

  QToolButton* ToolButton1;  // open a drawing: the host binds the data module's action
  QToolButton* ToolButton8;
  QToolButton* ToolButton12;
  QToolButton* ToolButton2;
  QToolButton* ToolButton4;
  QToolButton* ToolButton5;
  QToolButton* ToolButton6;
  QToolButton* ToolButton10;
  QToolButton* CircleClip;
  QToolButton* GroupObjSelect;
  QToolButton* ToolButton15;
  QToolButton* ToolButton16;
  QListWidget* ListBox2;  // checked machinings
  QLineEdit* Edit1;       // sub-program number
  QListWidget* ListBox1;  // positions of the selected machining
  TDrawFrame* DrawFrame;
  TStatusBar* StatusBar1;
  TOpenDialog OpenDialog1;

 private:
  void BuildControls();
  void ConnectHandlers();
  void ShowScall();
  void UpdatePickTolerance();
  // Red hint text on the panel's canvas.
  void DrawHint(int y, const QString& text);
  void DrawEntities();
  // A dialog that loads takes only a file that exists, one that saves a new name too.
  bool AskWorkListFile(const QString& title, bool load);
};
