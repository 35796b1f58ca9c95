/*
 * An initial-setup dialog with seventeen edits, all driven by kFields. The first fourteen are
 * post-program text templates and the last three are paths. On show, stored templates are read
 * from the ZunbelKey section when it has a "setting" section, and otherwise the paths default to
 * the current folder. Either radio button overwrites every edit with its preset. OK writes every
 * edit back and copies the paths into SysSetting. The third button erases the stored section and
 * asks the application to exit.
 */
#include "app_ui/initalais_from.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/registry.h"
#include "platform_ui/dialog_buttons.h"
#include "platform_ui/form_group.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/window_placement.h"
#include "settings/setting.h"
#include "settings/setting_registry.h"

TInitalaisFrom* InitalaisFrom = nullptr;

namespace {

// One edit: its label, where it is stored, its text at creation and its two presets.
struct TemplateField {
  // The caption shown beside the edit.
  const char* Label;
  // Section and Name together give where the value is read and written.
  const char* Section;
  const char* Name;
  // The edit's text when the dialog is created, before any preset is chosen.
  const char* FormText;
  // Meldas and Fanuc are the texts a click on the matching radio button puts into the edit.
  const char* Meldas;
  const char* Fanuc;
};

// LabeledEdit1 to LabeledEdit17; the last three hold paths and are stored as paths.
constexpr TemplateField kFields[17] = {
    {"FileName", "post", "DefFileName", "default.ncd", "default.ncd", "default.ncd"},
    {"File_Head", "post", "FStart", "(PLOTOUT-BY-VEXTRAL)", "(PLOT-BY-VEXTRAL);",
     "(PLOT-BY-VEXTRAL);"},
    {"File_Food", "post", "FEnd", "(THANKS-ZEMO)", "(THANKS-QUIBO);", "(THANKS-QUIBO);"},
    {"Program_Head", "post", "PStart", "G90G80G40G00;", "G90G80G40G00;T?", "G90G80G40G49G00;T?"},
    {"Program_Food", "post", "PEnd", "G91G28Y0Z0M5;M30;", "G91G28Y0Z0M5;M30;", "G91G28Y0Z0M5;M30;"},
    {"Cycle_Head", "post", "CStart", "N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);",
     "M6;N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);", "M6;N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);"},
    {"Cycle_Food", "post", "CEnd", "G0ZINIM9;", "G0ZINIM9;", "G0ZINIM9;"},
    {"Proglam_No", "post", "ProgNO", "L1(PLOTOUT-BY-VEXTRAL)", "L1(PLOGRAM-BY-QUIBO)",
     "O0001(PLOGRAM-BY-QUIBO)"},
    {"SubCall", "post", "SubCall", "G22H", "G22H", "M98P"},
    {"SubReturn", "post", "SubRet", "G23", "G23", "M99"},
    {"SubNomCode", "post", "SubNomCode", "N", "N", "O"},
    {"MacCall", "post2", "MacCall", "G65", "G65", "G65"},
    {"MacReturn", "post2", "MacReturn", "G23", "G23", "M99"},
    {"NonCall", "post2", "NonCall", "L0", "L0", "P0"},
    {"FixedCycleListFilePath", "setting", "FixedCycleListFilePath", "", "./info/fixcyclelist.txt",
     "./finfo/fixcyclelist.txt"},
    {"MacroListFilePath", "setting", "MacroListFilePath", "", "./info/macrolist.txt",
     "./finfo/macrolist.txt"},
    {"MacroFileDirectory", "setting", "MacroDIR", "", "./macro", "./macro_f"},
};
// Entries 0 to 13 are stored as strings through FromUnicode, and entries 14 to 16 (LabeledEdit15
// to 17) are written with WritePath. This number must match how kFields is split.
constexpr size_t kTemplateCount = 14;

std::string PathText(const QLineEdit* edit) {
  return edit->text().toUtf8().toStdString();
}

// The error_code overload does not throw, and on failure it yields an empty path. In that case the
// defaults built from it become "/fixcyclelist.txt" and so on.
std::string CurrentFolder() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

}  // namespace

TInitalaisFrom::TInitalaisFrom(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("初期設定"));
  FormGroup group(QStringLiteral("こんな感じ？"), this);
  // Position i pairs LabeledEdit(i+1) with kFields[i]. Every loop over Edits() depends on this
  // same order.
  QLineEdit** edits[] = {&LabeledEdit1,  &LabeledEdit2,  &LabeledEdit3,  &LabeledEdit4,
                         &LabeledEdit5,  &LabeledEdit6,  &LabeledEdit7,  &LabeledEdit8,
                         &LabeledEdit9,  &LabeledEdit10, &LabeledEdit11, &LabeledEdit12,
                         &LabeledEdit13, &LabeledEdit14, &LabeledEdit15, &LabeledEdit16,
                         &LabeledEdit17};
  for (size_t i = 0; i < std::size(kFields); ++i) {
    *edits[i] =
        group.Edit(QString::fromLatin1(kFields[i].Label), QString::fromLatin1(kFields[i].FormText));
  }
  group.Note(QStringLiteral("セミコロン；で改行です"));
  RadioButton2 = new QRadioButton(QStringLiteral("Meldasぽいかんじ"), this);
  // The Meldas button starts checked, but the edits keep their FormText until a radio button is
  // clicked.
  RadioButton2->setChecked(true);
  RadioButton1 = new QRadioButton(QStringLiteral("Fanucほいかんじ"), this);
  BitBtn3 = new QPushButton(QStringLiteral("設定を消して終了"), this);
  auto* presets = new QHBoxLayout;
  presets->addWidget(RadioButton2);
  presets->addWidget(RadioButton1);
  presets->addStretch();
  QHBoxLayout* buttons = OkCancelRow(this, BitBtn1, BitBtn2);
  buttons->insertWidget(0, BitBtn3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(presets);
  layout->addWidget(group.Box);
  layout->addLayout(buttons);
  // Both buttons share one handler, and it decides from RadioButton2's state alone.
  for (QRadioButton* button : {RadioButton2, RadioButton1}) {
    connect(button, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
  }
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  // The quit is queued, so done() returns and the modal loop unwinds before the application exits.
  Terminate = [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); };
}

std::array<QLineEdit*, 17> TInitalaisFrom::Edits() const {
  return {LabeledEdit1,  LabeledEdit2,  LabeledEdit3,  LabeledEdit4,  LabeledEdit5,  LabeledEdit6,
          LabeledEdit7,  LabeledEdit8,  LabeledEdit9,  LabeledEdit10, LabeledEdit11, LabeledEdit12,
          LabeledEdit13, LabeledEdit14, LabeledEdit15, LabeledEdit16, LabeledEdit17};
}

void TInitalaisFrom::FormShow() {
  const TRegIniFile zunbel(ZunbelKey);
  const std::array<QLineEdit*, 17> edits = Edits();
  // Each stored template is read with the edit's current text as the default, so a missing key
  // keeps what is already shown. Only the fourteen templates are read here; the paths come from
  // SysSetting after LoadMacroPaths.
  if (zunbel.SectionExists("setting")) {
    LoadMacroPaths(SysSetting);
    for (size_t i = 0; i < kTemplateCount; ++i) {
      const std::string stored =
          zunbel.ReadString(kFields[i].Section, kFields[i].Name, FromUnicode(edits[i]->text()));
      edits[i]->setText(ToUnicode(stored));
    }
  } else {
    // For example, a current folder of /work gives /work/fixcyclelist.txt,
    // /work/info/macrolist.txt and /work/macro.
    const std::string folder = CurrentFolder();
    SysSetting.FixedCycleListFilePath = folder + "/fixcyclelist.txt";
    SysSetting.MacroListFilePath = folder + "/info/macrolist.txt";
    SysSetting.MacroDIR = folder + "/macro";
  }
  // The path edits are filled from SysSetting in both branches.
  LabeledEdit15->setText(QString::fromStdString(SysSetting.FixedCycleListFilePath));
  LabeledEdit16->setText(QString::fromStdString(SysSetting.MacroListFilePath));
  LabeledEdit17->setText(QString::fromStdString(SysSetting.MacroDIR));
}

void TInitalaisFrom::RadioButton2Click() {
  const bool meldas = RadioButton2->isChecked();
  const std::array<QLineEdit*, 17> edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) {
    // The preset covers all seventeen edits, the paths included.
    edits[i]->setText(QString::fromLatin1(meldas ? kFields[i].Meldas : kFields[i].Fanuc));
  }
  GrowToContents(*this);
}

void TInitalaisFrom::BitBtn1Click() {
  TRegIniFile zunbel(ZunbelKey);
  const std::array<QLineEdit*, 17> edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) {
    if (i < kTemplateCount) {
      zunbel.WriteString(kFields[i].Section, kFields[i].Name, FromUnicode(edits[i]->text()));
    } else {
      zunbel.WritePath(kFields[i].Section, kFields[i].Name, PathText(edits[i]));
    }
  }
  // SysSetting takes the new paths right away, so the running program uses them without reading
  // them back.
  SysSetting.FixedCycleListFilePath = PathText(LabeledEdit15);
  SysSetting.MacroListFilePath = PathText(LabeledEdit16);
  SysSetting.MacroDIR = PathText(LabeledEdit17);
  done(mrOk);
}

void TInitalaisFrom::BitBtn3Click() {
  // When a confirmation callback is set and returns false, nothing is erased and the dialog stays
  // open.
  if (ConfirmExit && !ConfirmExit()) {
    return;
  }
  // With the Zunbel key gone, the main form's first show opens this dialog again on the next
  // start.
  TRegIniFile("Software\\Kv").EraseSection("Zunbel");
  done(mrCancel);
  if (Terminate) {
    Terminate();
  }
}

void TInitalaisFrom::showEvent(QShowEvent* event) {
  // Filled before the dialog sizes and centres itself, so that it opens showing the values.
  FormShow();
  GrowToContents(*this);
  QDialog::showEvent(event);
}
