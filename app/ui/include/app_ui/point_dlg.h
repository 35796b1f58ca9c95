// TPointDlg ("Point"): asks for an X/Y point, bound to the caller's LPoint.
#pragma once

#include <QDialog>

#include "tangrel/records.h"

class QLineEdit;
class QPushButton;

class TPointDlg : public QDialog {
 public:
  explicit TPointDlg(QWidget* owner = nullptr);

  // Binds the caller's point and shows its x and y with "%lf"; the caller then shows the
  // dialog modally.
  void set(LPoint* point);
  // OK: stores both fields into the bound point's x and y (name, kind and z untouched) and
  // ends with OK; when either field holds no number, the conversion error is shown and the
  // dialog stays open with nothing stored.
  void ok();

  LPoint* Point = nullptr;

  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

// The dialog created at start-up.
extern TPointDlg* PointDlg;
