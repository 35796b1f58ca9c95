/*
 * The approach dialog edits a radius or distance, a cutter diameter and one of four direction
 * entries, labelled by the kind of approach. Fields ties each edit to the dialog's own Radius,
 * Diameter and Direction from construction on. SetValues then binds the caller's variables and
 * shows those that bind. OK reads every field, writes the values back into the bound variables and
 * closes. Every close drops the binding.
 */
#include "plotting_ui/aproch_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/radio_group.h"

TAprochForm* AprochForm = nullptr;

namespace {

// The designed client size.
constexpr int kClientWidth = 220;
constexpr int kClientHeight = 192;

}  // namespace

TAprochForm::TAprochForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("アプローチ"));
  RadioGroup1 = new TRadioGroup(QStringLiteral("方向"), {}, this);
  Edit1Label = new QLabel(this);
  Edit1 = new QLineEdit(this);
  Edit2Label = new QLabel(QStringLiteral("ｶｯﾀｰ直径"), this);
  Edit2 = new QLineEdit(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RadioGroup1);
  for (QWidget* field : {static_cast<QWidget*>(Edit1Label), static_cast<QWidget*>(Edit1),
                         static_cast<QWidget*>(Edit2Label), static_cast<QWidget*>(Edit2)}) {
    layout->addWidget(field);
  }
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
  SetKindLabels(0);
  resize(kClientWidth, kClientHeight);
  Fields.Number(Edit1, Radius);
  Fields.Number(Edit2, Diameter);
  Fields.Choice(RadioGroup1, Direction);
}

void TAprochForm::SetValues(double* diameter, double* radius, int* direction, int kind) {
  // The old choice is cleared first, so a direction from an earlier call is not left selected
  // under the new labels.
  ResetChoices();
  SetKindLabels(kind);
  // Drops the previous caller's variables, so OK never writes into them.
  Fields.Unbind();
  const std::pair<bool, const QObject*> bound[] = {
      {Fields.Bind(diameter, Diameter), Edit2},
      {Fields.Bind(radius, Radius), Edit1},
      {Fields.Bind(direction, Direction), RadioGroup1}};
  // Only fields whose binding took are shown again; the others keep their current text.
  for (const auto& [given, field] : bound) {
    if (given) {
      Fields.Show(field);
    }
  }
}

void TAprochForm::ResetChoices() {
  RadioGroup1->SetItemIndex(-1);
}

void TAprochForm::SetKindLabels(int kind) {
  // Any kind other than 0 or 1 leaves the labels and items as they were.
  if (kind == 0) {
    Edit1Label->setText(QStringLiteral("円弧半径"));
    RadioGroup1->SetItems({QStringLiteral("左回り入り"), QStringLiteral("左回り出"),
                           QStringLiteral("右回り入り"), QStringLiteral("右回り出")});
  } else if (kind == 1) {
    Edit1Label->setText(QStringLiteral("距離"));
    RadioGroup1->SetItems({QStringLiteral("入り"), QStringLiteral("出"),
                           QStringLiteral("径方向入り"), QStringLiteral("径方向出")});
  }
}

void TAprochForm::BitBtn1Click(QObject*) {
  // If any field holds no number, nothing is written back and the dialog stays open.
  if (!Fields.Read()) {
    return;
  }
  Fields.WriteBack();
  done(mrOk);
}

void TAprochForm::done(int result) {
  Fields.Unbind();
  QDialog::done(result);
}
