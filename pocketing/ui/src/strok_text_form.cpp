/*
 * Runs a modeless, always-on-top dialog that edits a stroke-text Record (text, height, spacing, a
 * check-box flag, position and angle) and previews it live. FormShow fills the edits from Record
 * with their signals blocked, then previews once. After that, any edit change or check-box click
 * goes through LabeledEdit1Change: ReadDialog converts every field into Record, and Record is
 * handed to PreviewStrokeText. OK reads with error reporting and calls CommitStrokeText but leaves
 * the dialog open; Cancel calls CancelStrokeText and closes it. Positions are shown in display
 * units, scaled by the SysSetting view factors and labelled with its axis letters. Each callback
 * is called only when set.
 */
#include "pocketing_ui/strok_text_form.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "platform/fixed_field.h"
#include "platform_ui/cp932_limit.h"
#include "platform_ui/dialog_buttons.h"
#include "platform_ui/float_text.h"
#include "platform_ui/number_field.h"
#include "platform_ui/text_convert.h"
#include "settings/setting.h"

TStrokTextForm* StrokTextForm = nullptr;

namespace {

constexpr int kTextWidth = 260;

}  // namespace

TStrokTextForm::TStrokTextForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("線文字"));
  setModal(false);
  LabeledEdit1 = new QLineEdit(this);
  // Caps the text, counted in CP932 bytes, at one byte less than Record.Text holds, so the typed
  // text is bounded by the record's field.
  LimitCp932Length(*LabeledEdit1, sizeof Record.Text - 1);
  // Room for a line of text.
  LabeledEdit1->setMinimumWidth(kTextWidth);
  LabeledEdit2 = new QLineEdit(this);
  LabeledEdit3 = new QLineEdit(this);
  CheckBox1 = new QCheckBox(QStringLiteral("等幅"), this);
  LabeledEdit4Label = new QLabel(QStringLiteral("X"), this);
  LabeledEdit4 = new QLineEdit(this);
  LabeledEdit5Label = new QLabel(QStringLiteral("Y"), this);
  LabeledEdit5 = new QLineEdit(this);
  LabeledEdit6 = new QLineEdit(this);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("テキスト"), LabeledEdit1);
  fields->addRow(QStringLiteral("高さ"), LabeledEdit2);
  fields->addRow(QStringLiteral("文字間隔"), LabeledEdit3);
  fields->addRow(QString(), CheckBox1);
  fields->addRow(LabeledEdit4Label, LabeledEdit4);
  fields->addRow(LabeledEdit5Label, LabeledEdit5);
  fields->addRow(QStringLiteral("角度"), LabeledEdit6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2));
  // Cancel drops the preview before it closes the dialog.
  BitBtn2->disconnect(this);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  // Connected after the disconnect, so on this dialog Cancel runs only BitBtn2Click.
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // Every edit, not just the text, previews through the same handler, so a change to any number
  // re-reads the whole dialog.
  for (QLineEdit* edit :
       {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5, LabeledEdit6}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { LabeledEdit1Change(); });
  }
  // clicked, unlike toggled, is not emitted by setChecked, so FormShow setting the box does not
  // start a preview of its own.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { LabeledEdit1Change(); });
}

void TStrokTextForm::Fill(QLineEdit* edit, const QString& text) {
  // Blocks textChanged while filling, so loading six fields does not preview six times from
  // half-loaded values; callers preview once afterwards.
  const QSignalBlocker quiet(edit);
  edit->setText(text);
}

void TStrokTextForm::FormShow() {
  Fill(LabeledEdit1, ToUnicode(FieldText(Record.Text)));
  Fill(LabeledEdit2, FixedFloatText(Record.Height));
  Fill(LabeledEdit3, FloatToStr(Record.Length));
  CheckBox1->setChecked(Record.Flag != 0);
  // Record holds the position in record units and the edit shows it times the view factor: y 20
  // with yscallview 0.5 shows 10.000000.
  Fill(LabeledEdit4, FixedFloatText(Record.x * SysSetting.xscallview));
  Fill(LabeledEdit5, FixedFloatText(Record.y * SysSetting.yscallview));
  Fill(LabeledEdit6, FixedFloatText(Record.Angle));
  LabeledEdit4Label->setText(ToUnicode(SysSetting.xstring));
  LabeledEdit5Label->setText(ToUnicode(SysSetting.ystring));
  LabeledEdit1Change();
}

bool TStrokTextForm::ReadDialog(bool report) {
  double x = 0;
  double y = 0;
  double angle = 0;
  double height = 0;
  double spacing = 0;
  // Converts all five fields before anything is stored, so one bad field leaves Record untouched,
  // including fields read before it; report decides whether the conversion error is shown.
  if (!ReadNumberFields({{LabeledEdit4->text(), x},
                         {LabeledEdit5->text(), y},
                         {LabeledEdit6->text(), angle},
                         {LabeledEdit2->text(), height},
                         {LabeledEdit3->text(), spacing}},
                        report)) {
    return false;
  }
  // Back to record units. A view factor of 0 gives an infinite or NaN result, which the check
  // below refuses without any message, even when report is true.
  x /= SysSetting.xscallview;
  y /= SysSetting.yscallview;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return false;
  }
  Record.x = x;
  Record.y = y;
  Record.Angle = angle;
  Record.Height = height;
  CopyField(Record.Text, FromUnicode(LabeledEdit1->text()));
  Record.Length = spacing;
  Record.Flag = CheckBox1->isChecked() ? 1 : 0;
  return true;
}

void TStrokTextForm::LabeledEdit1Change() {
  // An empty text skips ReadDialog as well, so while the text is empty Record keeps its last
  // values and nothing previews.
  if (!LabeledEdit1->text().isEmpty() && ReadDialog() && PreviewStrokeText) {
    PreviewStrokeText(Record);
  }
}

void TStrokTextForm::BitBtn1Click() {
  // Unlike the preview, this needs no text. A failed read shows its error and commits nothing, and
  // the dialog stays open either way.
  if (ReadDialog(true) && CommitStrokeText) {
    CommitStrokeText();
  }
}

void TStrokTextForm::BitBtn2Click() {
  if (CancelStrokeText) {
    CancelStrokeText();
  }
  // Only this path calls CancelStrokeText; closing the dialog any other way keeps the preview.
  close();
}

void TStrokTextForm::SetPosition(const LPoint& point) {
  // The point is in record units; it is shown in display units and read back by the preview, so y
  // 20 with yscallview 0.5 shows 10.000000 and stores 20 again.
  Fill(LabeledEdit4, FixedFloatText(point.x * SysSetting.xscallview));
  Fill(LabeledEdit5, FixedFloatText(point.y * SysSetting.yscallview));
  LabeledEdit1Change();
}

void TStrokTextForm::showEvent(QShowEvent* event) {
  // Reloads from Record before each showing, so a reopened dialog shows and previews the last
  // values.
  FormShow();
  QDialog::showEvent(event);
}
