// TLoopSelectForm: the choice among the loops that a click on the path tab could mean, each
// highlighted on the tab while its row is selected.
#pragma once

#include <QDialog>
#include <functional>

#include "contours/edge_records.h"

class QListWidget;
class QPushButton;

class TLoopSelectForm : public QDialog {
 public:
  explicit TLoopSelectForm(QWidget* owner = nullptr);

  // Lists the loops, "Root<position>Points<corner count>", with row 0 selected, and keeps them
  // until the dialog closes; 1.
  int SetEdgeRoots(IEdgeRoots& loops);
  // Highlights the loop of the selected row.
  void FormShow();
  void ListBox1Click(QObject* sender);
  // OK: the selected row becomes the choice.
  void BitBtnOkClick(QObject* sender);
  // Every close lets go of the loops.
  void done(int result) override;

  IEdgeRoots* Loops = nullptr;
  int ChosenIndex = 0;
  // Shows one loop of the list filled on the path tab; bound by the workbench.
  std::function<void(const IEdgeRoots& loops, int index)> ShowEdgeRoots;

  QListWidget* ListBox1;
  QPushButton* BitBtnOk;
  QPushButton* BitBtn2;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The dialog created at start-up.
extern TLoopSelectForm* LoopSelectForm;
