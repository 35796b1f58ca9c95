/*
 * Shows a modal dialog for a trochoid's groove width, pitch, cutter diameter and entry pattern
 * through a two-layer TFieldBinding. The constructor ties the edits and the radio group to the
 * form's own members, and SetValues ties those members to the caller's variables. On each showing
 * the dialog displays the members. OK converts the fields, checks the pitch with AcceptPitch, and
 * only then writes back and ends with mrOk. Because done always unbinds, the caller's variables
 * can be written only during the showing that followed SetValues.
 */
#include "pocketing_ui/trokoid_form.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/radio_group.h"
#include "pocketing_ui/pitch_check.h"

TTrokoidForm* TrokoidForm = nullptr;

namespace {

// The designed size.
constexpr int kWidth = 284;
constexpr int kHeight = 230;

}  // namespace

TTrokoidForm::TTrokoidForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("TrokoidForm"));
  LabeledEdit1 = new QLineEdit(this);
  LabeledEdit2 = new QLineEdit(this);
  LabeledEdit3 = new QLineEdit(this);
  RadioGroup1 = new TRadioGroup(QStringLiteral("パターン"),
                                {QStringLiteral("おしり"), QStringLiteral("よこ")}, this);
  // Item 0 stays selected until a binding shows another.
  RadioGroup1->SetItemIndex(0);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("溝幅"), LabeledEdit1);
  fields->addRow(QStringLiteral("ピッチ"), LabeledEdit2);
  fields->addRow(QStringLiteral("カッター径"), LabeledEdit3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(RadioGroup1);
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  resize(kWidth, kHeight);
  // These ties last for the dialog's life; SetValues changes only the outer layer.
  Fields.Number(LabeledEdit3, CutterDiameter);
  Fields.Number(LabeledEdit2, Pitch);
  Fields.Number(LabeledEdit1, GrooveWidth);
  Fields.Choice(RadioGroup1, Pattern);
}

void TTrokoidForm::SetValues(double* grooveWidth, double* cutterDiameter, double* pitch,
                             int* pattern) {
  // Drops any earlier binding first, so each call starts from these four variables alone.
  Fields.Unbind();
  Fields.Bind(grooveWidth, GrooveWidth);
  Fields.Bind(cutterDiameter, CutterDiameter);
  Fields.Bind(pitch, Pitch);
  Fields.Bind(pattern, Pattern);
}

void TTrokoidForm::FormShow() {
  Fields.Show();
}

void TTrokoidForm::BitBtn1Click() {
  // The check reads the pitch just converted from its edit. On a conversion failure or a refused
  // pitch this returns before WriteBack, so the caller's variables keep their values and no result
  // is set.
  if (!Fields.Read([this] { return AcceptPitch(Pitch); })) {
    return;
  }
  Fields.WriteBack();
  // Ends the modal call through the override below, which also unbinds.
  done(mrOk);
}

void TTrokoidForm::done(int result) {
  // After this, a further OK without a new SetValues updates only the form's members.
  Fields.Unbind();
  QDialog::done(result);
}

void TTrokoidForm::showEvent(QShowEvent* event) {
  // Shows the values bound by SetValues at every showing.
  FormShow();
  QDialog::showEvent(event);
}
