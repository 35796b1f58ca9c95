/*
 * A modal dialog that edits a work list's drilling-program settings (POST) together with the
 * macro-list, fixed-cycle-list and macro-folder paths kept in SysSetting. Execute first brings the
 * work's POST through LoadPost and the paths through LoadMacroPaths, fills the controls from them
 * and runs the dialog modally. OK reads the controls back into a copy of the POST. Only when both
 * number fields parse does it store that copy in the work, write the paths into SysSetting, save
 * both through SavePost and SaveMacroPaths, and close with mrOk. Double-clicks on three path
 * fields browse with the one shared open dialog, and the regclear button closes the dialog before
 * clearing stored settings.
 */
#include "holes_ui/ana_post_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/registry.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"
#include "platform_ui/form_group.h"
#include "platform_ui/number_field.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/window_placement.h"
#include "post_registry.h"
#include "settings/setting.h"
#include "settings/setting_registry.h"

namespace {

// Program text goes through FromUnicode, while PathText uses the plain std::string conversion for
// file paths, so the two kinds of field are encoded differently.
std::string Text(const TEdit* edit) {
  return FromUnicode(edit->text());
}

std::string PathText(const TEdit* edit) {
  return edit->text().toStdString();
}

// Filters are "caption|pattern" pairs; the program filter is restored by each program-name browse,
// since Browse overwrites the shared dialog's filter.
const QString kProgramFilter = QStringLiteral("ncd|*.ncd|すべてのﾌｧｲﾙ|*.*");
const QString kAnyFilter = QStringLiteral("すべてのﾌｧｲﾙ|*.*");

}  // namespace

TAnaPostForm::TAnaPostForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("穴あけプログラム　作成設定"));
  BuildControls();
  OpenDialog1.DefaultExt = QStringLiteral("ncd");
  OpenDialog1.Filter = kProgramFilter;
  // Only the name is picked here; the output asks "Update File?" before it replaces the file.
  OpenDialog1.AskBeforeReplacing = false;
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Ok(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  Edit5->OnDblClick = [this](QObject*) { BitBtn3Click(); };
  Edit9->OnDblClick = [this](QObject*) { Edit9DblClick(); };
  Edit16->OnDblClick = [this](QObject*) { Edit16DblClick(); };
}

void TAnaPostForm::BuildControls() {
  FormGroup program(QStringLiteral("プログラム"), this);
  Edit5 = program.Edit<TEdit>(QStringLiteral("プログラム名"));
  Edit6 = program.Edit<TEdit>(QStringLiteral("プログラムナンバー(コメント)"));
  Edit7 = program.Edit<TEdit>(QStringLiteral("ｼｰｹﾝｽｶｳﾝﾄ"));
  CheckBox1 = program.Check(QStringLiteral("先頭と最後に％を入れる"));
  CheckBox3 = program.Check(QStringLiteral("小数点以下３桁"));
  CheckBox4 = program.Check(QStringLiteral("同じ工具での加工をまとめる"));

  FormGroup templates(QStringLiteral("テンプレート"), this);
  templates.Note(QStringLiteral(";(セミコロン)を改行に変換"));
  Edit1 = templates.Edit<TEdit>(QStringLiteral("プログラム開始部分"));
  Edit2 = templates.Edit<TEdit>(QStringLiteral("プログラム終了部分"));
  Edit8 = templates.Edit<TEdit>(QStringLiteral("ｲﾆｼｬﾙＺ"));
  Edit12 = templates.Edit<TEdit>(QStringLiteral("Sub呼び出しｺｰﾄﾞ"));
  Edit17 = templates.Edit<TEdit>(QStringLiteral("Sub"));
  Edit13 = templates.Edit<TEdit>(QStringLiteral("Subﾘﾀｰﾝｺｰﾄﾞ"));
  Edit3 = templates.Edit<TEdit>(QStringLiteral("サイクル開始部分"));
  Edit4 = templates.Edit<TEdit>(QStringLiteral("サイクル終了部分"));

  FormGroup macro(QStringLiteral("マクロ呼出コード"), this);
  CheckBox2 = macro.Check(QStringLiteral("特殊なサイクルを展開する"));
  Edit14 = macro.Edit<TEdit>(QStringLiteral("マクロ呼出"));
  Edit15 = macro.Edit<TEdit>(QStringLiteral("マクロ戻"));
  Edit16 = macro.Edit<TEdit>(QStringLiteral("マクロList"));
  Edit10 = macro.Edit<TEdit>(QStringLiteral("マクロフォルダー"));

  FormGroup cycles(QStringLiteral("固定サイクル"), this);
  Edit9 = cycles.Edit<TEdit>(QStringLiteral("固定サイクルList"));
  Edit11 = cycles.Edit<TEdit>(QStringLiteral("固定サイクルスルー"));

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
  Button1 = new QPushButton(QStringLiteral("regclear"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(program.Box);
  left->addWidget(cycles.Box);
  auto* right = new QVBoxLayout;
  right->addWidget(templates.Box);
  right->addWidget(macro.Box);
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons);
}

// Without a work, the program controls keep whatever they showed last, and only the three path
// fields are refreshed.
void TAnaPostForm::FormShow(WORK* work) {
  Work = work;
  if (Work != nullptr) {
    LoadPost(Work->Post);
    ShowRecord(Work->Post);
  }
  LoadMacroPaths(SysSetting);
  Edit16->setText(QString::fromStdString(SysSetting.MacroListFilePath));
  Edit9->setText(QString::fromStdString(SysSetting.FixedCycleListFilePath));
  Edit10->setText(QString::fromStdString(SysSetting.MacroDIR));
}

void TAnaPostForm::showEvent(QShowEvent* event) {
  // The dialog is grown to fit its contents before the base class shows it.
  GrowToContents(*this);
  QDialog::showEvent(event);
}

int TAnaPostForm::Execute(WORK* work) {
  FormShow(work);
  // Clears any result left from an earlier run before the modal loop starts.
  setResult(0);
  return ShowModal(*this);
}

// The path fields Edit16, Edit9 and Edit10 are not filled here; FormShow fills them from
// SysSetting. The file name is shown through the plain path conversion, not ToUnicode.
void TAnaPostForm::ShowRecord(const POST& post) {
  Edit5->setText(QString::fromStdString(post.FileName));
  Edit6->setText(ToUnicode(post.ProgNO));
  Edit7->setText(QString::number(post.NCount));
  CheckBox1->setChecked(post.Par);
  CheckBox3->setChecked(post.dec3);
  Edit1->setText(ToUnicode(post.PStart));
  Edit2->setText(ToUnicode(post.PEnd));
  Edit8->setText(FloatToStr(post.Initz));
  Edit12->setText(ToUnicode(post.SubCall));
  Edit17->setText(ToUnicode(post.SubNomCode));
  Edit13->setText(ToUnicode(post.SubRet));
  Edit3->setText(ToUnicode(post.CStart));
  Edit4->setText(ToUnicode(post.CEnd));
  CheckBox2->setChecked(post.macrodecode);
  Edit14->setText(ToUnicode(post.MacCall));
  Edit15->setText(ToUnicode(post.MacReturn));
  CheckBox4->setChecked(post.sametoolpacking);
  Edit11->setText(ToUnicode(post.NonCall));
}

bool TAnaPostForm::ReadControls(POST& post) const {
  // If either number field fails to parse, false is returned and the text and check fields are not
  // read.
  if (!ReadNumberFields({{Edit8->text(), post.Initz}, {Edit7->text(), post.NCount}})) {
    return false;
  }
  post.FileName = PathText(Edit5);
  post.ProgNO = Text(Edit6);
  post.PStart = Text(Edit1);
  post.PEnd = Text(Edit2);
  post.CStart = Text(Edit3);
  post.CEnd = Text(Edit4);
  post.Par = CheckBox1->isChecked();
  post.macrodecode = CheckBox2->isChecked();
  post.dec3 = CheckBox3->isChecked();
  post.sametoolpacking = CheckBox4->isChecked();
  post.SubCall = Text(Edit12);
  post.SubRet = Text(Edit13);
  post.SubNomCode = Text(Edit17);
  post.MacCall = Text(Edit14);
  post.MacReturn = Text(Edit15);
  post.NonCall = Text(Edit11);
  return true;
}

void TAnaPostForm::Ok() {
  // Starting from the work's current POST keeps any fields the dialog does not show; without a
  // work, a default POST is used.
  POST post = Work != nullptr ? Work->Post : POST();
  if (!ReadControls(post)) {
    // A bad number leaves the dialog open, and nothing is stored or saved.
    return;
  }
  SysSetting.MacroListFilePath = PathText(Edit16);
  SysSetting.FixedCycleListFilePath = PathText(Edit9);
  SysSetting.MacroDIR = PathText(Edit10);
  if (Work != nullptr) {
    Work->Post = post;
  }
  // The POST is saved even when there is no work to hold it.
  SavePost(post);
  SaveMacroPaths(SysSetting);
  done(mrOk);
}

void TAnaPostForm::Button1Click() {
  done(mrCancel);
  // Queued, so that the modal run has returned before the program is asked to end.
  QTimer::singleShot(0, qApp, [regClear = OnRegClear] {
    if (regClear) {
      regClear(nullptr);
    } else {
      // Without a handler, the stored settings section is erased and every window is closed.
      TRegIniFile("Software\\Kv").EraseSection("Zunbel");
      QApplication::closeAllWindows();
    }
  });
}

// All browse calls share OpenDialog1, so the filter and the must-exist flag are set on each call;
// DefaultExt stays "ncd" from the constructor. Cancelling leaves the field unchanged.
void TAnaPostForm::Browse(TEdit* edit, const QString& filter, bool mustExist) {
  OpenDialog1.Filter = filter;
  OpenDialog1.FileMustExist = mustExist;
  OpenDialog1.FileName = edit->text();
  if (OpenDialog1.Execute()) {
    edit->setText(OpenDialog1.FileName);
  }
}

void TAnaPostForm::BitBtn3Click() {
  // A program file may not exist yet, so it is not required to.
  Browse(Edit5, kProgramFilter, /*mustExist=*/false);
}

void TAnaPostForm::Edit9DblClick() {
  Browse(Edit9, kAnyFilter, /*mustExist=*/true);
}

void TAnaPostForm::Edit16DblClick() {
  Browse(Edit16, kAnyFilter, /*mustExist=*/true);
}
