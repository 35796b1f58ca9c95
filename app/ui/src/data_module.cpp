/*
 * Holds the current drawing and the path plots, and carries the file, history and setting
 * commands. The constructor makes the actions, owns one TCal and the plots, and points NowCal,
 * NowPlot, StockPlot and OffsetPlot into them. Opening loads a file into NowCal, then
 * ShowOpenedDrawing resets the plot, names, view and history. Each change passes through
 * PushCalHistory, which writes the crash backup and sets Modified for QuerySaveCal to ask about. A
 * successful save deletes the backup, and destruction deletes it unless KeepBackupOfChanges kept
 * it.
 */
#include "app_ui/data_module.h"

#include <QAction>
#include <QFile>

#include "app/cal_file_names.h"
#include "app_ui/form_set.h"
#include "app_ui/main_form.h"
#include "document/calfile.h"
#include "import/load_drawing.h"
#include "path_ui/nurbs_form.h"
#include "platform/fixed_field.h"
#include "platform/paths.h"
#include "platform_ui/command_guard.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/failure_message.h"
#include "platform_ui/text_convert.h"

TDataModule1* DataModule1 = nullptr;

namespace {

// The tooltip falls back to the caption when hint is empty, while the status tip is hint as given;
// triggering calls handler on module.
QAction* MakeAction(QObject* owner, const QString& caption, const QString& hint,
                    void (TDataModule1::*handler)(), TDataModule1* module) {
  auto* action = new QAction(caption, owner);
  action->setToolTip(hint.isEmpty() ? caption : hint);
  action->setStatusTip(hint);
  QObject::connect(action, &QAction::triggered, owner, [module, handler] { (module->*handler)(); });
  return action;
}

}  // namespace

TDataModule1::TDataModule1(QObject* owner)
    : QObject(owner),
      OpenCal(MakeAction(this, QStringLiteral("開く"), QStringLiteral("Quorファイルを開く"),
                         &TDataModule1::OpenCalExecute, this)),
      SaveCal(MakeAction(this, QStringLiteral("SaveCal"), QStringLiteral("Calファイルを保存"),
                         &TDataModule1::SaveCalExecute, this)),
      Before(MakeAction(this, QStringLiteral("Before"), QString(), &TDataModule1::BeforeExecute,
                        this)),
      After(
          MakeAction(this, QStringLiteral("After"), QString(), &TDataModule1::AfterExecute, this)),
      MoveOrg(MakeAction(this, QStringLiteral("MoveOrg"),
                         QStringLiteral("原点移動(ダイアログ入力)"), &TDataModule1::MoveOrgExecute,
                         this)),
      RoundOrg(MakeAction(this, QStringLiteral("RoundOrg"), QStringLiteral("原点で回転"),
                          &TDataModule1::RoundOrgExecute, this)),
      OrgMoveToPoint(MakeAction(this, QStringLiteral("OrgMoveToPoint"),
                                QStringLiteral("選択点に原点を移動"),
                                &TDataModule1::OrgMoveToPointExecute, this)),
      Mirror(MakeAction(this, QStringLiteral("Mirror"), QStringLiteral("ミラー"),
                        &TDataModule1::MirrorExecute, this)),
      Setting(MakeAction(this, QStringLiteral("全般設定"), QStringLiteral("全般設定"),
                         &TDataModule1::SettingExecute, this)),
      Cal(std::make_unique<TCal>()) {
  // Every plot shares the single PlotPost, so the NC file name set in ShowOpenedDrawing reaches
  // all of them.
  OpenDialog1.InitialDir = QStringLiteral(".");
  NowCal = Cal.get();
  for (std::unique_ptr<TPlot>& plot : Plots) {
    plot = std::make_unique<TPlot>();
    plot->Post = &PlotPost;
  }
  NowPlot = Plots[0].get();
  StockPlot = Plots[1].get();
  OffsetPlot = Plots[2].get();
}

TDataModule1::~TDataModule1() {
  DataModuleDestroy();
}

void TDataModule1::ShowChangedDrawing() {
  if (MainForm != nullptr) {
    MainForm->ShowChangedDrawing();
  }
}

void TDataModule1::ForgetEntities() {
  if (FormNurbs != nullptr) {
    FormNurbs->ForgetSpline();
  }
}

// The frames are bound to the data before the command-line drawing opens, so that they show it; an
// empty CommandLineFile opens nothing.
void TDataModule1::OpenCommandLineFile() {
  if (MainForm != nullptr) {
    MainForm->InitFrames();
  }
  if (!CommandLineFile.empty()) {
    OpenCalFile(CommandLineFile);
  }
}

void TDataModule1::OpenCalExecute() {
  OpenDialog1.Filter = QStringLiteral(
      "座表計算ﾌｧｲﾙ(*.cal)|*.cal|DXF(*.dxf)|*.dxf|Me10 Ver7(*.mi)|*.mi|すべてのﾌｧｲﾙ(*.*)|*.*");
  OpenDialog1.DefaultExt = QStringLiteral("cal");
  OpenDialog1.FileMustExist = true;
  if (OpenDialog1.Execute()) {
    OpenCalFile(QFile::encodeName(OpenDialog1.FileName).toStdString());
  }
}

// The order matters: a changed drawing is offered for saving first, and a cancel ends here with
// false. The name must fit NowCal->FileName with its terminator, so a 256-byte field takes names
// of at most 255 bytes. The view size is taken from the shown tab before loading.
bool TDataModule1::OpenCalFile(const std::string& path) {
  if (!QuerySaveCal()) {
    return false;
  }
  const std::string name = CalNameOf(path);
  if (name.size() >= sizeof(NowCal->FileName)) {
    ShowFailureMessage("the path is too long");
    return false;
  }
  const int openFlag = NowCal->OpenFlag;
  NowCal->OpenFlag = 0;
  if (MainForm != nullptr) {
    const QSize box = MainForm->DrawingBoxSize();
    NowCal->ViewPixelWidth = box.width();
    NowCal->ViewPixelHeight = box.height();
  }
  DrawingLoadNotes notes;
  std::string reason;
  // The drawing is read aside and taken over only when read whole.
  int loaded = 0;
  const bool ran =
      RunCommand([&] { loaded = LoadDrawing(NowCal, path.c_str(), true, &notes, &reason); });
  // On failure OpenFlag gets its old value back, and the reason is shown only when RunCommand
  // reports that the load ran.
  if (!loaded) {
    NowCal->OpenFlag = openFlag;
    if (ran) {
      ShowFailureMessage(reason);
    }
    return false;
  }
  return RunCommand([&] { ShowOpenedDrawing(name, notes); });
}

void TDataModule1::ShowOpenedDrawing(const std::string& name, const DrawingLoadNotes& notes) {
  NowPlot->Clear();
  ForgetEntities();
  const std::string ncName = NcNameOf(name);
  Work.Post.FileName = ncName;
  PlotPost.file = ncName;
  CopyField(NowCal->FileName, name);
  if (MainForm != nullptr) {
    MainForm->setWindowTitle(QStringLiteral("Vextral3 - ") + QString::fromStdString(name));
  }
  Work.CalName = name;
  NowPlot->CalName = name;
  if (MainForm != nullptr && notes.ViewSet) {
    MainForm->ShowCalView(*NowCal);
  } else if (MainForm != nullptr) {
    MainForm->ForgetCalView();
  }
  ShowChangedDrawing();
  History.HistoryNo = 0;
  PushCalHistory();
  NowCal->Modified = 0;
  if (notes.Partial()) {
    MessageDlg(QString::fromStdString(PartialLoadText(notes)), mtWarning, {mbOK});
  }
}

// The snapshot, with the transform that made it if any, goes to History, and the result is written
// to the backup; the drawing then counts as changed.
void TDataModule1::PushCalHistory(const std::optional<DrawingTransform>& transform) {
  Backup.Write(History.Push(*NowCal, transform));
  NowCal->Modified = 1;
}

void TDataModule1::ClearCurrent() {
  NowCal->Clear();
  NowPlot->Clear();
  ForgetEntities();
  ShowChangedDrawing();
}

// Hole positions live in Work rather than in NowCal, so a step that recorded a move replays it on
// them.
void TDataModule1::RestoreSnapshot(const THistoryStep& step) {
  NowCal->Assign(step.Snapshot);
  if (step.Moved) {
    MoveHolePositions(*step.Moved);
  }
  ShowChangedDrawing();
}

void TDataModule1::BeforeExecute() {
  ClearCurrent();
  RestoreSnapshot(History.StepBack());
}

void TDataModule1::AfterExecute() {
  ClearCurrent();
  RestoreSnapshot(History.StepForward());
}

bool TDataModule1::SaveUnderOwnName() {
  const std::string name(FieldText(NowCal->FileName));
  std::string reason;
  if (!SaveCalFile(NowCal, name.c_str(), &reason)) {
    ShowFailureMessage(reason);
    return false;
  }
  return true;
}

void TDataModule1::SaveCalExecute() {
  // Only Yes replaces the file: a question ended without an answer (by a signal) keeps it.
  if (FileExists(std::string(FieldText(NowCal->FileName))) &&
      MessageDlg(QStringLiteral("上書きしますよ?"), mtConfirmation, {mbYes, mbNo}) != mrYes) {
    return;
  }
  // The backup is deleted and Modified is cleared only after a save that succeeded.
  if (!SaveUnderOwnName()) {
    return;
  }
  Backup.Delete();
  NowCal->Modified = 0;
}

// True when the drawing may be dropped: unchanged, No, or Yes followed by a save that succeeded.
// Cancel, a failed save or any other answer gives false.
bool TDataModule1::QuerySaveCal() {
  if (!NowCal->Modified) {
    return true;
  }
  const int answer =
      MessageDlg(QStringLiteral("CalFileが変更されているようです。\n上書きしますよ?"),
                 mtConfirmation, {mbYes, mbNo, mbCancel});
  if (answer == mrNo) {
    return true;
  }
  if (answer != mrYes) {
    return false;
  }
  if (!SaveUnderOwnName()) {
    return false;
  }
  NowCal->Modified = 0;
  return true;
}

void TDataModule1::SettingExecute() {
  ShowModal(*FormSet);
}

// For a changed drawing, the pending backup write is waited for and BackupKept stops
// DataModuleDestroy from deleting the file; an unchanged drawing's backup is still deleted.
void TDataModule1::KeepBackupOfChanges() {
  if (NowCal->Modified) {
    Backup.Wait();
    BackupKept = true;
  }
}

void TDataModule1::DataModuleDestroy() {
  if (!BackupKept) {
    Backup.Delete();
  }
}
