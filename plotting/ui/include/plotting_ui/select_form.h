// TSelectForm: the choice of the element that joins two points of a path (an arc of a circle, a
// spline or the straight line), each candidate previewed on the path tab when clicked.
#pragma once

#include <QDialog>
#include <functional>

#include "document/document.h"
#include "plotting/join_candidates.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TSelectForm : public QDialog {
 public:
  explicit TSelectForm(QWidget* owner = nullptr);

  // Lists the candidates from `from` to `to` in the drawing; the first becomes the choice. True
  // when there is more than the straight line, so that the user must choose: the caller then
  // shows the dialog and, after OK, reads Choice, Curve and Pitch.
  bool ListJoinCandidates(TCal& cal, const LPoint& from, const LPoint& to);
  // Previews the clicked candidate.
  void ListBox1Click(QObject* sender);
  // OK: the selected candidate becomes the choice, and with a spline listed the pitch is read;
  // a pitch that is no positive number is refused and the dialog stays open.
  void BitBtnOkClick(QObject* sender);

  ARRY<JoinCandidate> Candidates;
  TRIMLINE Choice;
  // The spline of the chosen candidate; null when it is no spline. Valid until the drawing
  // changes.
  MSpline* Curve = nullptr;
  double Pitch = 0.2;
  // Redraws the path tab with the block highlighted; bound by the workbench.
  std::function<void(const TRIMLINE& block)> ShowTrimLine;

  QListWidget* ListBox1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* BitBtnOk;
  QPushButton* BitBtn2;

 private:
  // Choice and Curve become the candidate of that position.
  void Choose(int index);

  TCal* Cal = nullptr;
};

// The dialog created at start-up.
extern TSelectForm* SelectForm;
