// NC output, path files, emptying the path, the stock and offset paths and the manual Ara
// switch.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "path/plot_file.h"
#include "path/plot_program.h"
#include "platform/paths.h"
#include "platform_ui/command_guard.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/failure_message.h"
#include "platform_ui/modal_result.h"
#include "plotting/generated_paths.h"
#include "plotting_ui/field_number.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/plot_out_form.h"
#include "plotting_ui/pocket_refusal_message.h"
#include "settings/setting.h"

// After a successful read, the mode stored in the file sets the tab's mode. A geometry path leaves
// the mode controls as they were, and RefreshAll then shows the path.
void TPlotFrame::OpenPassExecuteClick(QObject*) {
  if (!IsBound()) {
    return;
  }
  OpenDialog1.Filter = QStringLiteral("Vextralパスﾌｧｲﾙ|*.p2s|すべてのﾌｧｲﾙ(*.*)|*.*");
  OpenDialog1.DefaultExt = QStringLiteral("p2s");
  OpenDialog1.FileMustExist = true;
  if (!OpenDialog1.Execute()) {
    return;
  }
  const std::string fileName = OpenDialog1.FileName.toStdString();
  RunCommand([&] {
    // The reader reads aside and takes the path over only when it read the file whole.
    std::string reason;
    if (ReadPlotFile(*NowPlot, fileName.c_str(), &reason) == 0) {
      ShowFailureMessage(reason);
      return;
    }
    switch (NowPlot->Mode) {
      case PlotModeAraR:
        SetModeAraR(NowPlot->AraR);
        break;
      case PlotModeAra:
        SetModeAra();
        break;
      case PlotModeTrim:
        SetModeTrim();
        break;
      default:
        break;
    }
    RefreshAll();
  });
}

// On success the open dialog takes the saved name, so the next open starts from it.
void TPlotFrame::SavePassExecuteClick(QObject*) {
  if (!IsBound() || !SaveDialog1.Execute()) {
    return;
  }
  std::string reason;
  if (WritePlotFile(*NowPlot, SaveDialog1.FileName.toStdString().c_str(), &reason) == 0) {
    ShowFailureMessage(reason);
    return;
  }
  OpenDialog1.FileName = SaveDialog1.FileName;
}

// Returns the selected tool's machining only when it has at least one step, and makes that tool
// the current hole item. Otherwise it shows an error and returns null, so callers can read the
// first step's diameter.
const DRILLING* TPlotFrame::ChosenMachining() {
  const int index = GetSelectedTool();
  if (index < 0 || Work->Holes.Items.Data[index].Drilling.Steps.Count == 0) {
    MessageDlg(QStringLiteral("工具が選択されていません"), mtError, {mbYes});
    return nullptr;
  }
  Work->Holes.Items.Now = index;
  return &Work->Holes.Items.Data[index].Drilling;
}

void TPlotFrame::PlotExecuteClick(QObject*) {
  if (!IsBound() || PlotOutForm == nullptr) {
    return;
  }
  const DRILLING* chosen = ChosenMachining();
  if (chosen == nullptr) {
    return;
  }
  // The offset path is written only in trim mode with the offset checked; otherwise the current
  // path is written.
  const bool offset = VextralMode->isChecked() && FOffset->isChecked();
  TPlot& target = offset ? *OffsetPlot : *NowPlot;
  // A program of empty passes would look written; nothing is.
  if (!PlotHasMoves(target)) {
    MessageDlg(offset ? QStringLiteral("オフセットパスが空のため、NCプログラムを出力しませんでした")
                      : QStringLiteral("パスが空のため、NCプログラムを出力しませんでした"),
               mtError, {mbOK});
    return;
  }
  // The output edits a copy; the job keeps its machining.
  DRILLING machining = *chosen;
  // Without a post loader, or when loading fails, nothing is output.
  if (!LoadPostSettings || !LoadPostSettings()) {
    return;
  }
  PlotOutForm->Machining = &machining;
  if (ShowModal(*PlotOutForm) != mrOk) {
    return;
  }
  // An existing output file is overwritten only on Yes. The target takes the edited machining only
  // after every question has passed.
  if (target.Post != nullptr && FileExists(target.Post->file) &&
      MessageDlg(QStringLiteral("Update File?"), mtConfirmation, {mbYes, mbNo}) != mrYes) {
    return;
  }
  target.Drilling = machining;
  std::string error;
  if (!WritePlotProgram(target, SysSetting.XYMode, &error)) {
    ShowFailureMessage(error);
  }
}

// Empties the path together with every mark and pocket loop drawn over it, and resets the approach
// count.
void TPlotFrame::BufferClearExecuteClick(QObject*) {
  if (!IsBound()) {
    return;
  }
  NowPlot->Clear();
  Picks.MarkPoints.Clear();
  Picks.TooNearMarks.Clear();
  Picks.PocketRoots.Loops.Clear();
  AprochCount = 0;
  RefreshAll();
}

void TPlotFrame::PostExecuteClick(QObject*) {
  if (ShowPostSettings) {
    ShowPostSettings();
  }
}

// Checking moves the current path into the stock and leaves an empty path for new work; unchecking
// brings it back and empties the stock. The offset and trochoid commands are enabled only while a
// stock path is held.
void TPlotFrame::StockClick(QObject*) {
  if (!IsBound()) {
    return;
  }
  if (Stock->isChecked()) {
    StockPlot->Assign(*NowPlot);
    NowPlot->Clear();
    ClearLists();
  } else {
    NowPlot->Assign(*StockPlot);
    StockPlot->Clear();
    FillLists();
  }
  FOffset->setEnabled(Stock->isChecked());
  TorokoidPassBuild->setEnabled(Stock->isChecked());
  DrawAll(0);
}

// With the offset on, the offset path is rebuilt for the side chosen; with it off the offset path
// is emptied.
void TPlotFrame::LRClick(QObject*) {
  if (!IsBound()) {
    return;
  }
  if (FOffset->isChecked()) {
    OffsetPassBuild();
    return;
  }
  OffsetPlot->Clear();
  DrawAll(0);
}

void TPlotFrame::OffsetPassBuild() {
  double distance = 0;
  // The distance comes from Edit4; an unreadable distance or an empty stock path builds nothing.
  if (!ReadFieldNumber(*Edit4, distance) || StockPlot->Path.Lines.Count == 0) {
    return;
  }
  // The offset of a pocket's path that the tab built is held against that pocket; a pocket's path
  // opened from a file, or changed since, is moved without it.
  RunCommand([&] {
    DropTooNearMarks();
    const bool left = LeftButton->isChecked();
    const bool shift = Turnoff->isChecked();
    MARRY<LPoint> tooNear;
    const PocketRefusal why =
        IsPocketPath(BuiltPocket, StockPlot->Path.Lines)
            ? BuildPocketOffsetPath(*StockPlot, *NowCal, BuiltPocket, *OffsetPlot, left, distance,
                                    shift, XPlus->isChecked(), YPlus->isChecked(), tooNear)
            : BuildOffsetPath(*StockPlot, *NowCal, *OffsetPlot, left, distance, shift,
                              XPlus->isChecked(), YPlus->isChecked());
    if (GuardRefused(why)) {
      ShowCutsTooNear(tooNear, why, shift);
      return;
    }
    if (why != PocketRefusal::None) {
      ShowPocketRefusal(why);
      return;
    }
    DrawAll(0);
  });
}

// The marks are drawn before the message box opens, so they stay visible behind it. A shifted
// offset adds a note about Turnoff to the message.
void TPlotFrame::ShowCutsTooNear(const MARRY<LPoint>& places, PocketRefusal why, bool shifted) {
  Picks.TooNearMarks = places;
  DrawAll(0);
  QString text = PocketRefusalText(why);
  if (shifted) {
    text += QStringLiteral("\nTurnoff（変なオフセット）が切削を軸方向にずらしています");
  }
  MessageDlg(text, mtError, {mbOK});
}

// The drawing flag follows the button, and the redraw shows the change.
void TPlotFrame::MouseDrawClick(QObject*) {
  AraDrawing = MouseDraw->isChecked();
  DrawAll(0);
}
