#include "pocketing_ui/trokoid_form.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/float_text.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/number_field.h"
#include "platform_ui/radio_group.h"
#include "pocketing_ui/pitch_check.h"

TTrokoidForm* TrokoidForm = nullptr;

namespace {

// The designed size.
constexpr int kWidth = 284;
constexpr int kHeight = 230;

// Keeps the binding and takes its value; a null binding keeps the form's value.
template <typename T>
void Bind(T*& target, double& value, T* source) {
  target = source;
  if (source != nullptr) {
    value = *source;
  }
}

template <typename T>
void WriteBack(T* target, double value) {
  if (target != nullptr) {
    *target = static_cast<T>(value);
  }
}

}  // namespace

TTrokoidForm::TTrokoidForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("TrokoidForm"));
  LabeledEdit1 = new QLineEdit(this);
  LabeledEdit2 = new QLineEdit(this);
  LabeledEdit3 = new QLineEdit(this);
  RadioGroup1 = new TRadioGroup(QStringLiteral("パターン"),
                                {QStringLiteral("おしり"), QStringLiteral("よこ")}, this);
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
}

void TTrokoidForm::SetValues(double* grooveWidth, double* cutterDiameter, double* pitch,
                             int* pattern) {
  Bind(GrooveWidthTarget, GrooveWidth, grooveWidth);
  Bind(CutterDiameterTarget, CutterDiameter, cutterDiameter);
  Bind(PitchTarget, Pitch, pitch);
  Bind(PatternTarget, Pattern, pattern);
}

void TTrokoidForm::FormShow() {
  LabeledEdit3->setText(FloatToStr(CutterDiameter));
  LabeledEdit2->setText(FloatToStr(Pitch));
  LabeledEdit1->setText(FloatToStr(GrooveWidth));
  RadioGroup1->SetItemIndex(static_cast<int>(Pattern));
}

void TTrokoidForm::BitBtn1Click() {
  double cutterDiameter = 0;
  double pitch = 0;
  double grooveWidth = 0;
  if (!ReadNumberFields({{LabeledEdit3->text(), cutterDiameter},
                         {LabeledEdit2->text(), pitch},
                         {LabeledEdit1->text(), grooveWidth}})) {
    return;
  }
  if (!AcceptPitch(pitch)) {
    return;
  }
  CutterDiameter = cutterDiameter;
  Pitch = pitch;
  GrooveWidth = grooveWidth;
  Pattern = RadioGroup1->ItemIndex();
  WriteBack(CutterDiameterTarget, CutterDiameter);
  WriteBack(PitchTarget, Pitch);
  WriteBack(GrooveWidthTarget, GrooveWidth);
  WriteBack(PatternTarget, Pattern);
  done(mrOk);
}

void TTrokoidForm::done(int result) {
  PitchTarget = nullptr;
  CutterDiameterTarget = nullptr;
  GrooveWidthTarget = nullptr;
  PatternTarget = nullptr;
  QDialog::done(result);
}

void TTrokoidForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}
