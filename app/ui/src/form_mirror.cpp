/*
 * Asks which axes to mirror the drawing in. OK copies the two check boxes into MirrorX and MirrorY
 * and ends the dialog; any other ending leaves both fields as they were.
 */
#include "app_ui/form_mirror.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/modal_result.h"

TFormMirror* FormMirror = nullptr;

TFormMirror::TFormMirror(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint) {
  setWindowTitle(QStringLiteral("Mirror"));
  CheckBox1 = new QCheckBox(QStringLiteral("X軸ミラー"), this);
  CheckBox2 = new QCheckBox(QStringLiteral("Y軸ミラー"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CheckBox1);
  layout->addWidget(CheckBox2);
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2, QStringLiteral("ｷｬﾝｾﾙ")));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OkClick(); });
}

// The boxes are read only here, so after a cancel MirrorX and MirrorY still hold the last
// confirmed choice while the boxes keep their checks.
void TFormMirror::OkClick() {
  MirrorX = CheckBox1->isChecked();
  MirrorY = CheckBox2->isChecked();
  done(mrOk);
}
