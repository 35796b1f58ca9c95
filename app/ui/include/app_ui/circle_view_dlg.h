// TCircleViewDlg: centre and radius of one circle or arc, in the axis naming of SysSetting.
#pragma once

#include <QDialog>

#include "tangrel/records.h"

class QLabel;

class TCircleViewDlg : public QDialog {
 public:
  explicit TCircleViewDlg(QWidget* owner = nullptr);

  // Fills the labels from the circle; the caller then shows the dialog modally.
  void SetCircle(const CIRCLE* circle);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
};

// The dialog created at start-up.
extern TCircleViewDlg* CircleViewDlg;
