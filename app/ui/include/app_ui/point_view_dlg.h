// TPointViewDlg: the numbers of one point, in the axis naming of SysSetting.
#pragma once

#include <QDialog>

#include "tangrel/records.h"

class QLabel;

class TPointViewDlg : public QDialog {
 public:
  explicit TPointViewDlg(QWidget* owner = nullptr);

  // Fills the labels from the point; the caller then shows the dialog modally.
  void SetPoint(const LPoint* point);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
};

// The dialog created at start-up.
extern TPointViewDlg* PointViewDlg;
