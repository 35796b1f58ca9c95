/*
 * Helpers shared by the entity information dialogs. Each row goes at the grid's current row count,
 * with a name label and a value label the user can select with the mouse. The dialog layout adds
 * an OK button that ends it with mrOk. SysSetting.XYMode picks the axis names and the factor for
 * the second coordinate.
 */
#include "info_rows.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/info_value_text.h"
#include "platform_ui/modal_result.h"
#include "settings/setting.h"

void AddInfoRow(QGridLayout* grid, const QString& name, QLabel*& nameLabel, QLabel*& valueLabel) {
  const int row = grid->rowCount();
  nameLabel = new QLabel(name);
  valueLabel = new QLabel;
  valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(nameLabel, row, 0);
  grid->addWidget(valueLabel, row, 1);
}

QLabel* AddInfoRow(QGridLayout* grid, const QString& name) {
  QLabel* nameLabel = nullptr;
  QLabel* valueLabel = nullptr;
  AddInfoRow(grid, name, nameLabel, valueLabel);
  return valueLabel;
}

void LayOutInfoDialog(QDialog* dialog, QGridLayout* grid) {
  auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->done(mrOk); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(dialog);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // SetFixedSize makes the dialog take its layout's size hint and stops the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SetInfoValue(QLabel* label, double value) {
  label->setText(QString::fromLatin1(InfoValueText(value).c_str()));
}

void SetAxisNames(QLabel* first, QLabel* second) {
  first->setText(SysSetting.XYMode ? QStringLiteral("X") : QStringLiteral("Z"));
  second->setText(SysSetting.XYMode ? QStringLiteral("Y") : QStringLiteral("X"));
}

double SecondAxisFactor() {
  // With XYMode off, a stored second coordinate of 10 is shown as 5.
  return SysSetting.XYMode ? 1.0 : 0.5;
}
