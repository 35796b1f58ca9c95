// TDataModule1: the holder of the workbench's working data: the current drawing with its undo
// history and crash backup, the hole job, the path output settings and the three toolpaths;
// opens, saves and transforms the drawing.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "app/cal_history.h"
#include "app/crash_backup_writer.h"
#include "app/drawing_transform.h"
#include "document/document.h"
#include "holes/hole_records.h"
#include "import/load_notes.h"
#include "path/plot.h"
#include "path/post_data.h"
#include "platform_ui/file_dialog.h"

class QAction;

class TDataModule1 : public QObject {
 public:
  explicit TDataModule1(QObject* owner = nullptr);
  // Deletes the crash backup (after a write in progress) unless it was kept, then frees the
  // paths and the drawings.
  ~TDataModule1() override;

  // The actions the menus and tool bars carry.
  QAction* OpenCal;
  QAction* SaveCal;
  QAction* Before;
  QAction* After;
  QAction* MoveOrg;
  QAction* RoundOrg;
  QAction* OrgMoveToPoint;
  QAction* Mirror;
  QAction* Setting;
  TOpenDialog OpenDialog1;

  // Created once and never replaced: opening, undo and redo change their contents in place.
  TCal* NowCal;
  TCalHistory History;
  CrashBackupWriter Backup;
  WORK Work;
  PostData PlotPost;
  TPlot* NowPlot;
  TPlot* StockPlot;
  TPlot* OffsetPlot;

  // The drawing named on the command line; empty when none.
  std::string CommandLineFile;

  // Sets up the tabs, then opens the drawing named on the command line, if any.
  void OpenCommandLineFile();
  // Opens a drawing into NowCal (a data file, DXF, ME10 or X/Y text), asking first to save
  // unsaved changes. A drawing that does not open (a file in which no reader finds a drawing
  // included) shows "失敗しました" with the reason and leaves the current drawing, its name, its
  // path, its undo history and the screen as they were. A DXF file's active view is fitted
  // to the drawing box and shown on both drawing tabs; a drawing read only in part is kept and
  // the message says what was left out. An opened drawing drops the path tab's picks on the one
  // before. True when the drawing was opened.
  bool OpenCalFile(const std::string& path);
  void OpenCalExecute();
  // Empties the drawing and the current path, drops the path tab's picks and redraws.
  void ClearCurrent();
  // Undo and redo: the previous or next snapshot (or the current one at either end) replaces
  // the drawing; the current path and the path tab's picks are emptied. Undoing or redoing a
  // whole-drawing transform moves the hole positions back or again with the drawing.
  void BeforeExecute();
  void AfterExecute();
  // The drawing, made by transform when given, becomes the newest snapshot and is marked
  // modified; the crash backup is written from the snapshot in the background.
  void PushCalHistory(const std::optional<DrawingTransform>& transform = std::nullopt);
  // Saves the drawing under its own name (an existing file only after Yes to the question); a
  // success clears the modified flag and deletes the crash backup.
  void SaveCalExecute();
  // Asks to save a changed drawing: true when the program may go on (saved or not wanted).
  bool QuerySaveCal();
  // The program is being ended from outside, without the save question: a changed drawing
  // keeps its crash backup, written up to its newest snapshot; an unchanged one's goes as at
  // every end.
  void KeepBackupOfChanges();
  // Deletes the crash backup unless KeepBackupOfChanges kept it.
  void DataModuleDestroy();
  // The settings dialog.
  void SettingExecute();

  // Whole-drawing transforms: kind 0 moves the origin, 1 rotates about (0, 0), 2 mirrors
  // (mirrorMode 0 in the X axis, 1 in the Y axis, 2 both). The hole positions of the job move
  // with the drawing; then the picked points of the path and the path tab's picks are emptied,
  // the tabs redrawn and a snapshot pushed.
  void TransformCal(int kind, int mirrorMode, LPoint origin, double angle);
  // Rotation about the origin by an angle asked for in DataDlg.
  void RoundOrgExecute();
  // The origin moves to a point asked for in PointDlg.
  void MoveOrgExecute();
  // Moves the origin to the first picked point of the path; nothing without one.
  void OrgMoveToPointExecute();
  // Mirror in the axes checked in FormMirror; nothing when none is checked.
  void MirrorExecute();
  // The box of the drawing's entities; 1 with the box written, 0 for a flat box.
  int CalExtent(double& minX, double& minY, double& maxX, double& maxY) const;

 private:
  // Every command that replaces the drawing or moves it as a whole ends here: the tabs drop what
  // they picked on it and show it.
  void ShowChangedDrawing();
  // What follows a drawing read whole: the names of its files, the view, a new undo history.
  void ShowOpenedDrawing(const std::string& name, const DrawingLoadNotes& notes);
  // Writes the drawing under its own name; false, after the failure box (with the reason the
  // writer gave), when it has none or the file could not be written (the old file kept).
  bool SaveUnderOwnName();
  // Dialogs bound to entities of the drawing let go of them.
  void ForgetEntities();
  // The snapshot replaces the drawing; the hole positions move as the step says.
  void RestoreSnapshot(const THistoryStep& step);
  void MoveHolePositions(const DrawingTransform& transform);

  std::unique_ptr<TCal> Cal;
  std::unique_ptr<TPlot> Plots[3];
  bool BackupKept = false;
};

extern TDataModule1* DataModule1;
