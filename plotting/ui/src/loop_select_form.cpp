/*
 * The loop choice lists each root of an edge-root set with its point count. It previews the
 * current row through ShowEdgeRoots when the dialog shows and whenever the row changes. On OK it
 * stores that row in ChosenIndex. SetEdgeRoots must run before the dialog shows, and Loops is held
 * only until it closes.
 */
#include "plotting_ui/loop_select_form.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/modal_result.h"

TLoopSelectForm* LoopSelectForm = nullptr;

TLoopSelectForm::TLoopSelectForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint) {
  setWindowTitle(QStringLiteral("枠を選択"));
  ListBox1 = new QListWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBox1);
  layout->addLayout(OkCancelRow(this, BitBtnOk, BitBtn2));
  // A row chosen by mouse or by keyboard.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(ListBox1); });
  connect(BitBtnOk, &QPushButton::clicked, this, [this] { BitBtnOkClick(BitBtnOk); });
}

int TLoopSelectForm::SetEdgeRoots(IEdgeRoots& loops) {
  Loops = &loops;
  // The list is filled before the dialog shows; showing highlights the selected row.
  const QSignalBlocker quiet(ListBox1);
  ListBox1->clear();
  for (int i = 0; i < loops.Roots.Count; ++i) {
    ListBox1->addItem(
        QStringLiteral("Root%1Points%2").arg(i).arg(loops.Roots.Data[i].Points.Count));
  }
  // With no roots the list stays without a current row (-1), which FormShow's range check skips.
  ListBox1->setCurrentRow(0);
  // The result is 1 whatever the number of roots.
  return 1;
}

void TLoopSelectForm::FormShow() {
  const int row = ListBox1->currentRow();
  // A preview needs the roots, a bound callback and a row inside the list.
  if (Loops != nullptr && ShowEdgeRoots && row >= 0 && row < Loops->Roots.Count) {
    ShowEdgeRoots(*Loops, row);
  }
}

void TLoopSelectForm::ListBox1Click(QObject*) {
  FormShow();
}

void TLoopSelectForm::BitBtnOkClick(QObject*) {
  // With an empty list this stores -1.
  ChosenIndex = ListBox1->currentRow();
  done(mrOk);
}

void TLoopSelectForm::done(int result) {
  Loops = nullptr;
  QDialog::done(result);
}

void TLoopSelectForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}
