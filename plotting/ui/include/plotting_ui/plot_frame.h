// TPlotFrame: the path-editing tab. It shows the current drawing and the three toolpaths, builds
// the current path from picks on the drawing, and carries the construction tools, the approach
// tools, the loop and pocket commands and the path output. The drawing, the paths and the hole
// job are borrowed from the data module and never freed here.
//
// The implementation is split by concern: plot_frame.cpp (controls), plot_frame_binding.cpp
// (binding, lists, tool choice, view), plot_frame_events.cpp (all event routing),
// plot_frame_tools.cpp (the table of the routed buttons and their tools; the construction and
// approach tools themselves are one small class each in tools/), plot_frame_redraw.cpp and
// plot_frame_loops_view.cpp (redraw), plot_frame_lists.cpp (list handlers), plot_frame_modes.cpp
// (path modes), plot_frame_picking.cpp (snapping and picks), and one file per group of commands.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contours/edge_records.h"
#include "contours/edge_search.h"
#include "document/document.h"
#include "holes/hole_records.h"
#include "path/plot.h"
#include "platform_ui/events.h"
#include "platform_ui/file_dialog.h"
#include "platform_ui/pixel_types.h"
#include "plotting/approach_geometry.h"
#include "plotting/ara_walls.h"
#include "plotting/event_routes.h"
#include "plotting/hit_index.h"
#include "plotting/loop_picking.h"
#include "plotting/pocket_guard.h"
#include "plotting/trim_building.h"

class QCheckBox;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class PathTools;
class QToolButton;
class TApplicationEvents;
class TCheckListBox;
class TDrawFrame;
class TEdit;
class TStatusBar;
class TToolBar;

class TPlotFrame : public QWidget, public IEdgeSearchView {
 public:
  explicit TPlotFrame(QWidget* owner = nullptr);
  ~TPlotFrame() override;

  // Binding, lists, tool choice and view.

  // Binds the drawing, the current, stock and offset paths and the hole job (all borrowed), drops
  // the picks, resets the tab's controls to their start values and enters Trim mode.
  void InitFromData(TCal* cal, TPlot* nowPlot, TPlot* stockPlot, TPlot* offsetPlot, WORK* work);
  // The drawing, the three paths and the job are bound; until then every handler does nothing.
  bool IsBound() const;
  // Refills the lists and the tool choice and redraws.
  void RefreshAll();
  // The drawing was replaced, or moved as a whole, so that its lines and arcs may stand elsewhere
  // in its lists or in the plane: the picked loops, the pocket's contours and every mark go (the
  // current, stock and offset paths stay). The caller refreshes the tab.
  void DropPicks();
  // The tab became visible (or another page did).
  void ActivatePage();
  void FillLists();
  void ClearLists();
  void FillToolCombo();
  // The chosen machining's index in the job's machining list; -1 without a choice.
  int GetSelectedTool() const;
  void ComboBox1Select(QObject* sender);
  // ToolButton8: initial view, ToolButton9: zoom in, ToolButton10: zoom out.
  void PaintBoxDisp(QObject* sender);
  // Fits the drawing into the panel; nothing for an empty or flat drawing.
  void TBWindowFitClick(QObject* sender);
  // Zooms out for a negative delta, else in; the panel's repaint redraws.
  void WheelZoom(int delta);

  // Event routing.

  void DrawBox1Click(QObject* sender);
  void DrawBox1DblClick(QObject* sender);
  void DrowPanel1MouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void DrawBox1MouseMove(QObject* sender, TShiftState shift, int x, int y);
  void DrawBox1MouseUp(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void DrawBox1Paint(QObject* sender);
  void DrawFrame1DrawBox1HScroll(QObject* sender);
  // Every message of the application: Esc releases the tools, F1 to F4 are held in FKey.
  void ApplicationEvents1Message(const QEvent& message);
  // Releases the construction tools and hides the parameter bar, then redraws.
  void ReleaseTools();
  // Pressing one approach button releases the other.
  void TBAprochClick(QObject* sender);
  // The tool and mode buttons that are down.
  PathButtons DownButtons() const;

  // Redraw.

  // The whole tab when overlay is 0 (the panel cleared first), over what is there when 1.
  void DrawAll(int overlay);
  // The contour search's redraw: DrawAll(0).
  void DrawAll() override;
  void DrawBackdrop();
  void DrawPoint(const LPoint& point);
  void DrawPointLabel(const LPoint& point, const char* label);
  // Entities are drawn only when visible, in the colour in force.
  void DrawMCircle(const MCircle& circle);
  void DrawMLine(const MLine& line);
  void DrawMText(const MText& text);
  void DrawMSpline(MSpline& spline);
  void DrawMGroup(const MGroup& group);
  void BuildSplineCurve(MSpline& spline, double pitch);
  void DrawTrimLine(const TRIMLINE& block);
  // Every block of the list in the colour in force.
  void DrawTrimLines(const TrimLines& blocks);
  // Redraws, then the block in aqua.
  void ShowTrimLine(const TRIMLINE& block);
  // Every loop (index -1), or after a redraw the loop of that index; other indices draw nothing.
  void ShowTrimRoots(const TrimRoots& loops, int index = -1);
  // Every loop (index -1) over the picture, or the loop of that index alone on a cleared panel
  // with the picture drawn over it; other indices draw nothing.
  void ShowEdgeRoots(const IEdgeRoots& loops, int index, bool fill);
  void DrawEdgeRoot(const IEdgeRoot& loop, bool labels, bool fill);
  // Enables the tools that start from the path's only point.
  void UpdateStartTools();

  // List handlers.

  void listClick(QObject* sender);
  void listDblClick(QObject* sender);
  void olistClickCheck(QObject* sender);
  // TBPointMake: a point typed into the point dialog joins the drawing.
  void PointBill(QObject* sender);

  // Path modes.

  void VextralModeClick(QObject* sender);
  void SetModeNone();
  void SetModeAra();
  void SetModeAraR(double radius);
  void SetModeTrim();
  void MClipClick(QObject* sender);
  // Edit1 changed: the mouse step; Edit2 clicked: the tool radius.
  void EditChange(QObject* sender);

  // Snapping and picks.

  // The drawing coordinates of MousePos.
  LPoint CursorPoint() const;
  // The object under MousePos (a point, circle or line code) with point moved onto it; 0 for
  // none.
  int HitTest(LPoint& point);
  bool SnapCursor(LPoint& point);
  void ShowEntityInfo();
  // The default click: removes a picked path point outside Trim mode, else adds what lies under
  // the cursor; true when the path was offered a change.
  bool PickPathPoint();
  // The right-button release: removes the path point under the cursor.
  bool DropPathPoint();

  // Trim-mode path building and approaches.

  // Appends the picked point to the path; in Trim mode first the block that reaches it, with
  // the joining element chosen in the join dialog, the marks of the held keys and buttons and
  // a pending approach. A cancelled dialog or a refused approach changes nothing.
  void SelectPoint(const LPoint& point);
  // SelectPoint with the drawing's point of that name; nothing for another name.
  void SelectDrawingPoint(const char* name);
  // Takes the point out of the path, joining the path across it, and updates the lists.
  void RemovePathPoint(const LPoint& point);
  // RemovePathPoint with the path's point of that name; nothing for another name.
  void RemovePathPointByName(const char* name);
  // Takes the point out of the path; false when the choice of the joining element was cancelled.
  bool RemoveTrimPoint(const LPoint& point);
  // The approaches at the end of the segment from the last approach preview's reference; 2 or 3
  // blocks built (AprochCount counts them), 0 when refused.
  int MakeArcAproch(int choice, TRIMLINE& segment, TRIMLINE& out1, TRIMLINE& out2, double radius,
                    double cutterDiameter);
  int MakeLineAproch(int choice, TRIMLINE& segment, TRIMLINE& out1, TRIMLINE& out2, double distance,
                     double cutterDiameter);
  // The block dialog on a block of the current path.
  void ShowTrimForm(TRIMLINE& block);

  // Output, path files, stock and offset paths.

  // Reads a path file into the current path and enters its mode; a file that cannot be read is
  // reported.
  void OpenPassExecuteClick(QObject* sender);
  // Writes the current path to a path file; a failed write is reported.
  void SavePassExecuteClick(QObject* sender);
  // Writes the NC program of the current path (of the offset path while it is shown in Trim
  // mode) with the chosen machining's tool as the output dialog leaves it; the job's machining
  // stays as it was. Without a chosen machining only the message shows; an empty path is not
  // written and the message says so; a failed write is reported.
  void PlotExecuteClick(QObject* sender);
  // Empties the current path, the pocket's marks and contours and the approach count.
  void BufferClearExecuteClick(QObject* sender);
  void PostExecuteClick(QObject* sender);
  // Checked: the current path moves aside as the stock path; unchecked: it comes back.
  void StockClick(QObject* sender);
  // The offset path follows Offsetpath, the side and the distance.
  void LRClick(QObject* sender);
  // The stock path moved to the chosen side by the distance in Edit4 (shifted along the axes
  // by Turnoff, towards plus where XPlus and YPlus are checked) becomes the offset path; nothing
  // without a stock path or with a distance that is no number (the field is marked). The stock
  // path of the pocket the tab built last is held against that pocket (BuildPocketOffsetPath).
  void OffsetPassBuild();
  // Marks the places the guard refused (cuts too near the walls or islands, rapid moves in the
  // work), apart from the path's own marks, and says why the path was not made; shifted: also that
  // Turnoff moved the cuts.
  void ShowCutsTooNear(const MARRY<LPoint>& places, PocketRefusal why, bool shifted = false);
  void MouseDrawClick(QObject* sender);

  // Loop picking, pockets and trochoids.

  // Entering or leaving loop picking drops the picked loops.
  void TBFindEdgeModeClick(QObject* sender);
  void TB_NomChangeRootsClick(QObject* sender);
  // The loop under the point joins the picked loops (at most two, each once).
  void AddEdgeRoot(const LPoint& point);
  // The picked loop under the point starts at the corner under the point.
  void RestartEdgeRoot(const LPoint& point);
  // The contour search's choice among candidates in the loop dialog; -1 when cancelled.
  int SelectEdgeRoot(IEdgeRoots& candidates) override;
  // The pocket of the picked loops replaces the current path; a pocket without a kind, or one
  // that cannot be built, changes nothing.
  void TBPocketPassMakeClick(QObject* sender);
  // A trochoidal groove along the first picked loop, or without one along the stock path,
  // replaces the current path; a groove narrower than the cutter, or one that cannot be made
  // (the reason is shown), changes nothing.
  void TorokoidPassBuildClick(QObject* sender);

  // Stroke text. The font is KST32B.TXT in the program's folder; where it is missing each
  // command says so.

  // Shows the stroke-text dialog while VectorTextBuild is down.
  void VectorTextBuildClick(QObject* sender);
  // Every text entity under the point is engraved onto the current path.
  void TextToStrokeText(const LPoint& point);
  void SetStrokeTextPosition(const LPoint& point);
  // The text's stroke segments become the preview; false, with the preview empty, when the font
  // is missing or cannot be read or lacks a character of the text.
  bool LoadStrokeText(const MText& text);
  void PreviewStrokeText(MText& text);
  // The preview is appended to the current path.
  void CommitStrokeText();
  void CancelStrokeText();

  // The construction tools' buttons; the tools themselves take the clicks and previews.

  // What the parameter bar shows.
  enum class ToolParameterKind { TextWidth, Angle, Distance };
  void ShowToolParameter(ToolParameterKind kind);
  void SelectBtnEnabler(QObject* sender);
  void PointMakeSppClick(QObject* sender);
  void PointMakeOnCircleClick(QObject* sender);
  void PointMakeOnLineXClick(QObject* sender);
  void PointMakeOnLineYClick(QObject* sender);
  void ToolButton7Click(QObject* sender);
  void ToolButton22Click(QObject* sender);
  void TBLinePointClick(QObject* sender);
  // The clicks and previews of the construction and approach tools: each hands the point to
  // its button's tool, as the drawing's click and mouse move do while the button is down.
  void MakePerpendicularLines(const LPoint& point);
  void MakeParallels(const LPoint& point);
  void MakeChamferLine(const LPoint& point);
  void MakePerpendicularPoints(const LPoint& point);
  void MakePointsAlongLine(const LPoint& point);
  void MakePickedCrossPoints(const LPoint& point);
  void MakeCrossPoints(const LPoint& point);
  void MakePointAtCursor(const LPoint& point);
  void BuildLineExtend(const LPoint& point);
  void MakeEndPoints(const LPoint& point);
  void MakeCentrePoints(const LPoint& point);
  void MakeAnglePoints(const LPoint& point);
  void MakeAxisLinePoints(const LPoint& point);
  void PreviewLineSl(const LPoint& cursor);
  void PreviewLineSd(const LPoint& cursor);
  void PreviewChamfer(const LPoint& cursor);
  void PreviewPointSlp(const LPoint& cursor);
  void PreviewPointSpp(const LPoint& cursor);
  void PreviewPointLineSS(const LPoint& cursor);
  void PreviewPointLineCross(const LPoint& cursor);
  void PreviewPointOnLineXY(const LPoint& cursor);
  void PreviewSLpp(const LPoint& cursor);
  void PreviewCircleTools(const LPoint& cursor);
  void PreviewLineExtend(const LPoint& cursor);
  void PreviewArcAproch(const LPoint& cursor);
  void PreviewLineAproch(const LPoint& cursor);

  // Ara modes.

  // The tool circle at the cursor, with the band from the last Ara point while the manual chain
  // is on; with NotOver checked the cursor is first pushed out of the offset path's walls.
  void AraMove(LPoint& cursor);
  // With MouseDraw down, the centre of the tool circle as last drawn joins the path as "Ara%d".
  void AddAraPoint(const LPoint& point);
  // In the Ara modes: checked, the corners of the Ara points are rounded at Edit3's radius (AraR
  // mode); unchecked, back to the Ara mode.
  void GainRClick(QObject* sender);
  void AraRoundBuild(double radius);

  // Services of the main window and the data module, bound by the host.
  std::function<void()> PushCalHistory;
  // The drawing's box; 0 for an empty or flat drawing.
  std::function<int(double& minX, double& minY, double& maxX, double& maxY)> CalExtent;
  std::function<void(const MPoint& point)> ShowPointInfo;
  std::function<void(const MCircle& circle)> ShowCircleInfo;
  std::function<void(const MLine& line)> ShowLineInfo;
  // The spline's interpolation dialog; its modal result.
  std::function<int(TCal& cal, MSpline& spline)> ShowSplineInfo;
  // The point dialog on a point; true on OK.
  std::function<bool(LPoint& point)> AskPoint;
  // The value dialog with the caption on a number; true on OK.
  std::function<bool(double& value, const QString& caption)> AskValue;
  // The output settings read from the store into the data module's record; false when they
  // cannot be used (the reason was shown).
  std::function<bool()> LoadPostSettings;
  // The output settings dialog.
  std::function<void()> ShowPostSettings;

  // The tab's state.
  bool DrawBusy = false;
  bool PreviewShown = false;
  bool AraDrawing = false;
  double PickTolerance = 2.0;
  double MouseStep = 0;
  double ToolRadius = 0;
  double ToolValue = 0;
  int PickCount = 0;
  int FirstPickKind = 0;
  TPoint MousePos;
  TPoint DragStart;
  TCal* NowCal = nullptr;
  TPlot* NowPlot = nullptr;
  TPlot* StockPlot = nullptr;
  TPlot* OffsetPlot = nullptr;
  TrimLines TextLines;
  WORK* Work = nullptr;
  MLine HeldLine;
  MLine PickLine;
  MCircle PickCircle;
  ObjList* FirstPick = nullptr;
  LPoint PickPoint;
  LPoint MarkPoint;
  LPoint AprochCursor;
  TShiftState ShiftState;
  TPocketPass Pocket;
  // The pocket the last pocket path was built as: its offset path is held against it.
  GuardedPocket BuiltPocket;
  std::string ExeDir;
  int16_t FKey = 0;
  bool PocketDialogReady = false;
  int AprochSide = 0;
  int AprochKind = 0;
  int AprochCount = 0;
  // The picked loops and what the tab made of them: dropped with the drawing they were picked on.
  DrawingPicks Picks;
  // Entry i of ComboBox1 shows machining ToolMap[i].
  std::vector<int> ToolMap;
  // Entry i of olist shows the point or circle of this record code and index.
  std::vector<std::pair<int, int>> ObjectMap;
  // The grid of the hit test; it follows added and removed entities by itself and is rebuilt
  // at every binding and refresh, which follow every change of the drawing.
  HitIndex Hits;
  // The walls of the offset path as the Ara tool circle meets them.
  AraWalls Walls;
  // The Ara preview on the screen shows the band as well as the circle.
  bool AraBandShown = false;
  // The preview that the last mouse move drew.
  PathButton ShownPreview = PathButton::None;
  // The tools that take the drawing's clicks and previews, one per routed button.
  std::unique_ptr<PathTools> Tools;

  // Top bar.
  TToolBar* ToolBar1;
  TToolBar* ToolBar2;
  TToolBar* ToolBar6;
  QToolButton* ToolButton1;   // open a drawing: the host binds the data module's action
  QToolButton* ToolButton24;  // save the drawing: bound by the host
  QToolButton* ToolButton17;
  QToolButton* ToolButton16;
  QToolButton* ToolButton3;
  QToolButton* VextralMode;
  QToolButton* AraButton;
  QToolButton* ToolButton4;
  QToolButton* ToolButton13;
  QComboBox* ComboBox1;
  QToolButton* ToolButton8;
  QToolButton* ToolButton9;
  QToolButton* ToolButton10;
  QToolButton* TBWindowFit;
  QToolButton* ToolButton32;  // undo: bound by the host
  QToolButton* ToolButton7;
  QToolButton* ToolButton22;
  QToolButton* ToolButton21;  // the data module's origin commands: bound by the host
  QToolButton* ToolButton19;
  QToolButton* ToolButton20;
  QToolButton* ToolButton14;
  // Construction tools.
  TToolBar* ToolBar3;
  QToolButton* TBPointMake;
  QToolButton* PointMakeOnMouse;
  QToolButton* PointMakeLineCross;
  QToolButton* PointMakeLineSS;
  QToolButton* PointMakeSpp;
  QToolButton* PointMakeSlp;
  QToolButton* PointMakeOnCircle;
  QToolButton* PointMakeOnLineX;
  QToolButton* PointMakeOnLineY;
  QToolButton* LineMakeSd;
  QToolButton* LineMakeSl;
  QToolButton* ChanferMake;
  QToolButton* SLpp;
  QToolButton* COrg;
  QToolButton* LineExtend;
  QCheckBox* MPClip;
  QCheckBox* MClip;
  TEdit* Edit1;
  QToolButton* CircleClip;
  QToolButton* LineNoTrim;
  QToolButton* TBLinePoint;
  // Path options, shown in Trim mode.
  TToolBar* ToolBar5;
  QCheckBox* FOffset;
  QLineEdit* Edit4;
  QRadioButton* LeftButton;
  QRadioButton* RightButton;
  QCheckBox* Stock;
  QCheckBox* Turnoff;
  QCheckBox* XPlus;
  QCheckBox* YPlus;
  QToolButton* TBOffset;
  QToolButton* TBRappid;
  QToolButton* TBZMove;
  QToolButton* TBAprochR;
  QToolButton* TBAprochL;
  QLineEdit* Edit5;
  QToolButton* TBFindEdgeMode;
  QToolButton* TB_NomChangeRoots;
  QToolButton* TBPocketPassMake;
  QToolButton* TorokoidPassBuild;
  QToolButton* VectorTextBuild;
  QToolButton* TextToVectorTextBuild;
  // Ara bar.
  TToolBar* ToolBar4;
  QToolButton* MouseDraw;
  QLabel* Label2;
  TEdit* Edit2;
  QCheckBox* NotOver;
  QCheckBox* GainR;
  QLineEdit* Edit3;
  // Parameter bar.
  TToolBar* TBText;
  QLabel* Label1;
  QLineEdit* TextWidthEdit;
  QCheckBox* CKTextMono;
  // Drawing and lists.
  TDrawFrame* DrawFrame1;
  TCheckListBox* olist;
  QListWidget* blist;
  QListWidget* tlist;
  TStatusBar* StatusBar1;
  TOpenDialog OpenDialog1;
  TSaveDialog SaveDialog1;
  TApplicationEvents* ApplicationEvents1;

 private:
  friend class FrameToolContext;

  void BuildTopBar();
  void BuildToolBar3();
  void BuildToolBar5();
  void BuildToolBar4AndTBText();
  void BuildBody();
  void ConnectHandlers();
  void ShowScall();
  void UpdatePickTolerance();
  void DrawEntities();
  void DrawPaths();
  void DrawAraPaths();
  // The Ara preview as last drawn: the band when shown, the tool circle.
  void DrawAraPreview();
  void DrawPathPoints();
  // The path's marks as dots, the places of the last refusal as rings round them.
  void DrawMarks();
  void DrawHeldPick();
  // The buttons and bars of a path mode.
  void ShowModeButtons(bool trimDown, bool araDown);
  // Construction tools: the points they add, their parameter.
  void AddPoints(const std::vector<LPoint>& points);
  void ListPoint(int index);
  void AskToolValue(const QString& caption, ToolParameterKind kind);
  void AskAxisLine(bool vertical, const QString& caption);
  // The marks of the last refusal go, and off the screen, with the next build or pick.
  void DropTooNearMarks();
  // The machining chosen in ComboBox1 (the job's cursor set to it), with a tool step; null, with
  // the message shown, without one.
  const DRILLING* ChosenMachining();
  // Stroke text: the font file, found or reported; the preview emptied or appended to the path.
  std::string StrokeFontPath() const;
  bool StrokeFontFound() const;
  void EmptyStrokePreview();
  void AppendStrokePreview();
  // Whether the point lies in the text's box as the text is drawn.
  bool IsPointOnText(const MText& text, const LPoint& point);
  // Trim-mode building: the block that reaches the point, with its approach when one is
  // pending; what was appended goes to the lists. How the pick ended:
  enum class TrimStep { Dropped, Block, Approach };
  TrimStep AppendTrimBlocks(const LPoint& point, PathListAdditions& lists);
  bool AppendApproach(TRIMLINE& segment, PathListAdditions& lists);
  // The element joining two points: the first candidate, or with ask the one chosen in the join
  // dialog when there is a choice; false when that was cancelled.
  bool ChooseJoin(const LPoint& from, const LPoint& to, bool ask, TRIMLINE& joined);
  void AddToLists(const PathListAdditions& lists);
  // The olist row of that name; -1 when none.
  int ObjectRowNamed(const char* name) const;
};
