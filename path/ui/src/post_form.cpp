/*
 * The dialog of the output settings. BuildControls lays out four groups of checks, edits and radio
 * groups with their defaults; ReadControls and ShowValues copy between those controls and a
 * PostData. FormShow starts from the controls' current values, lays the registry's section over
 * them and shows the result, taking the file name and point pitch from the data module's record.
 * LoadSettings then reads the controls back into that record without showing the dialog. OK
 * converts first, then writes the registry and the bound record. Showing the dialog runs FormShow,
 * and a double click on the file label or the file field opens the save dialog.
 */
#include "path_ui/post_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/registry.h"
#include "platform_ui/float_text.h"
#include "platform_ui/form_group.h"
#include "platform_ui/number_field.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/window_placement.h"
#include "settings/setting_registry.h"

namespace {

std::string Text(const QLineEdit* edit) {
  return FromUnicode(edit->text());
}

}  // namespace

TPostForm::TPostForm(PostData& plotPost, QWidget* owner) : QDialog(owner), PlotPost(plotPost) {
  setWindowTitle(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾎﾟｽﾄ"));
  BuildControls();
  SaveDialog1.DefaultExt = QStringLiteral("PLT");
  // The filter offers plot and NC program files and all files; DefaultExt adds PLT to a name typed
  // without one.
  SaveDialog1.Filter =
      QStringLiteral("プロットﾌｧｲﾙ(*.plt)|*.plt|NCプログラム(*.ncd)|*.ncd|すべてのﾌｧｲﾙ(*.*)|*.*");
  // Only the name is picked here; the output asks "Update File?" before it replaces the file.
  SaveDialog1.AskBeforeReplacing = false;
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
  Label7->installEventFilter(this);
  FileName->installEventFilter(this);
}

void TPostForm::BuildControls() {
  FormGroup file(QStringLiteral("ﾌｧｲﾙ"), this);
  // These defaults are the values that FormShow reads from the controls as its starting point
  // before the registry section is read over them.
  CBFile = file.Check(QStringLiteral("有効"), false);
  CBPar = file.Check(QStringLiteral("%をつける"), true);
  FHeadEdit = file.Edit(QStringLiteral("ﾌｧｲﾙ先頭部分"), QStringLiteral("(PLOTOUT-BY-VEXTRAL)"));
  FFoodEdit = file.Edit(QStringLiteral("ﾌｧｲﾙ終了部分"), QString());
  file.Note(QStringLiteral(";(セミコロン)を改行に変換します"));

  FormGroup program(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ"), this);
  CBPlog = program.Check(QStringLiteral("有効"), false);
  ProgNo = program.Edit(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑNo with ｺﾒﾝﾄ"),
                        QStringLiteral("L50(PLOTOUT-BY-VEXTRAL)"));
  PHeadEdit = program.Edit(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ開始部"), QStringLiteral("G90G80G40G00"));
  PFoodEdit = program.Edit(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ終了部"), QStringLiteral("G91G28Y0Z0M5;M30"));

  FormGroup cycle(QStringLiteral("ｻｲｸﾙ"), this);
  CBCycle = cycle.Check(QStringLiteral("有効"), false);
  CHeadEdit = cycle.Edit(QStringLiteral("ｻｲｸﾙ先頭部分"),
                         QStringLiteral("G90G54X0Y0;G43Z100.0H10M1;S1000M3;M50;F100"));
  CFoodEdit = cycle.Edit(QStringLiteral("ｻｲｸﾙ終了部分"), QStringLiteral("G0Z100.0M9"));
  InitZ = cycle.Edit(QStringLiteral("InitialZ"), QStringLiteral("100"));
  RapZ = cycle.Edit(QStringLiteral("RapidZ"), QStringLiteral("10"));

  FormGroup pattern(QStringLiteral("パターン"), this);
  CBPatan = pattern.Check(QStringLiteral("有効"), false);
  CBMacro = pattern.Check(QStringLiteral("マクロで"), false);
  CBSub = pattern.Check(QStringLiteral("サブにする"), true);
  RBLoop = new TRadioGroup(QStringLiteral("Loop"),
                           {QStringLiteral("WHILE-END"), QStringLiteral("GOTO-IF")});
  RBRadi = new TRadioGroup(QStringLiteral("G2,G3の半径指定"),
                           {QStringLiteral("I,J"), QStringLiteral("R")});
  RBZMove = new TRadioGroup(QStringLiteral("Zの移動"),
                            {QStringLiteral("R点まで早送り"), QStringLiteral("加工深さまで早送り"),
                             QStringLiteral("ZIniから切削送り"), QStringLiteral("斜めに突っ込む")});
  RBZRMove = new TRadioGroup(QStringLiteral("Zの戻り"),
                             {QStringLiteral("ZRapidまで戻る"), QStringLiteral("R点まで戻る"),
                              QStringLiteral("ZIniまで戻る")});
  for (TRadioGroup* group : {RBLoop, RBRadi, RBZMove, RBZRMove}) {
    // Each radio group starts on its first choice.
    group->SetItemIndex(0);
    pattern.Add(group);
  }
  SubCall = pattern.Edit(QStringLiteral("SubNOCall"), QStringLiteral("G22H"));
  SubNomCode = pattern.Edit(QStringLiteral("SubNomCode"), QStringLiteral("N"));
  SubRet = pattern.Edit(QStringLiteral("SubRet"), QStringLiteral("G23"));

  Label7 = new QLabel(QStringLiteral("ﾌｧｲﾙ名"), this);
  FileName = new TEdit(this);
  FileName->setText(QStringLiteral("default.plt"));
  auto* pitchLabel = new QLabel(QStringLiteral("点群ﾋﾟｯﾁ"), this);
  SplinePit = new TEdit(this);
  SplinePit->setText(QStringLiteral("0.2"));
  // The pitch row stays hidden, but ReadControls still converts its text, so it carries PlotPost's
  // pitch through FormShow and OK.
  pitchLabel->hide();
  SplinePit->hide();
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);

  auto* name = new QHBoxLayout;
  name->addWidget(Label7);
  name->addWidget(FileName);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* left = new QVBoxLayout;
  left->addWidget(file.Box);
  left->addWidget(program.Box);
  left->addWidget(cycle.Box);
  left->addLayout(name);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(pattern.Box);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons);
}

bool TPostForm::ReadControls(PostData& values) const {
  // The three number fields are converted before any text, choice or flag is copied, so a field
  // without a number stops the copy at the start.
  if (!ReadNumberFields({{InitZ->text(), values.Initz},
                         {RapZ->text(), values.Rapz},
                         {SplinePit->text(), values.pitch}})) {
    return false;
  }
  values.FStart = Text(FHeadEdit);
  values.FEnd = Text(FFoodEdit);
  values.PStart = Text(PHeadEdit);
  values.PEnd = Text(PFoodEdit);
  values.CStart = Text(CHeadEdit);
  values.CEnd = Text(CFoodEdit);
  // The file name goes through UTF-8 rather than FromUnicode, matching the fromUtf8 in FormShow,
  // so the name round-trips unchanged.
  values.file = FileName->text().toUtf8().toStdString();
  values.ProgNO = Text(ProgNo);
  values.SubCall = Text(SubCall);
  values.SubNomCode = Text(SubNomCode);
  values.SubRet = Text(SubRet);
  values.loop = RBLoop->ItemIndex();
  values.zmove = RBZMove->ItemIndex();
  values.rzmove = RBZRMove->ItemIndex();
  values.r = RBRadi->ItemIndex();
  values.Sub = CBSub->isChecked();
  values.Par = CBPar->isChecked();
  values.UseMacro = CBMacro->isChecked();
  values.FEnable = CBFile->isChecked();
  values.PEnable = CBPlog->isChecked();
  values.CEnable = CBCycle->isChecked();
  values.PatEnable = CBPatan->isChecked();
  return true;
}

// Leaves out the file name and the pitch; FormShow sets those from PlotPost.
void TPostForm::ShowValues(const PostData& values) {
  ProgNo->setText(ToUnicode(values.ProgNO));
  SubCall->setText(ToUnicode(values.SubCall));
  SubNomCode->setText(ToUnicode(values.SubNomCode));
  SubRet->setText(ToUnicode(values.SubRet));
  InitZ->setText(FloatToStr(values.Initz));
  RapZ->setText(FloatToStr(values.Rapz));
  RBLoop->SetItemIndex(values.loop);
  RBZMove->SetItemIndex(values.zmove);
  RBZRMove->SetItemIndex(values.rzmove);
  RBRadi->SetItemIndex(values.r);
  CBSub->setChecked(values.Sub);
  CBPar->setChecked(values.Par);
  CBMacro->setChecked(values.UseMacro);
  CBFile->setChecked(values.FEnable);
  CBPlog->setChecked(values.PEnable);
  CBCycle->setChecked(values.CEnable);
  CBPatan->setChecked(values.PatEnable);
  FHeadEdit->setText(ToUnicode(values.FStart));
  FFoodEdit->setText(ToUnicode(values.FEnd));
  PHeadEdit->setText(ToUnicode(values.PStart));
  PFoodEdit->setText(ToUnicode(values.PEnd));
  CHeadEdit->setText(ToUnicode(values.CStart));
  CFoodEdit->setText(ToUnicode(values.CEnd));
}

bool TPostForm::FormShow() {
  Post = &PlotPost;
  // Set before ReadControls so the values read carry the record's file name; ShowValues never
  // touches FileName, so the dialog shows that name.
  FileName->setText(QString::fromUtf8(PlotPost.file));
  PostData values;
  // When InitZ, RapZ or the hidden pitch holds no number, the registry is not read and no control
  // changes.
  if (!ReadControls(values)) {
    return false;
  }
  // The registry's post section is read over the values taken from the controls.
  ReadPostSettings(TRegIniFile(ZunbelKey), values);
  ShowValues(values);
  // Shown after ShowValues, which leaves the pitch out; the pitch therefore always comes from
  // PlotPost.
  SplinePit->setText(FloatToStr(PlotPost.pitch));
  return true;
}

bool TPostForm::LoadSettings() {
  PostData values;
  // FormShow binds Post to PlotPost, so the assignment below replaces the data module's record.
  // The second ReadControls collects what FormShow put into the controls.
  if (!FormShow() || !ReadControls(values)) {
    return false;
  }
  *Post = values;
  return true;
}

void TPostForm::BitBtn1Click() {
  PostData values;
  if (!ReadControls(values)) {
    return;
  }
  TRegIniFile key(ZunbelKey);
  WritePostSettings(key, values);
  // Post stays null until FormShow or LoadSettings has run; until then OK writes only the
  // registry.
  if (Post != nullptr) {
    *Post = values;
  }
  accept();
}

void TPostForm::GetFileName() {
  // Starts from the current text, so the save dialog opens on the name already set.
  SaveDialog1.FileName = FileName->text();
  if (SaveDialog1.Execute()) {
    FileName->setText(SaveDialog1.FileName);
  }
}

void TPostForm::showEvent(QShowEvent* event) {
  // Filled before the dialog sizes and centres itself, so that it opens showing the values.
  FormShow();
  GrowToContents(*this);
  QDialog::showEvent(event);
}

bool TPostForm::eventFilter(QObject* watched, QEvent* event) {
  // A double click on either the label or the field opens the save dialog; other events pass on
  // unchanged.
  if (event->type() == QEvent::MouseButtonDblClick && (watched == Label7 || watched == FileName)) {
    GetFileName();
  }
  return QDialog::eventFilter(watched, event);
}
