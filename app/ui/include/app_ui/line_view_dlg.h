// TLineViewDlg: coefficients, slope, intercepts, angle and end points of one line, the end
// points in the axis naming of SysSetting.
#pragma once

#include <QDialog>

#include "tangrel/records.h"

class QLabel;

class TLineViewDlg : public QDialog {
 public:
  explicit TLineViewDlg(QWidget* owner = nullptr);

  // Fills the labels from the line; the caller then shows the dialog modally.
  void SetLine(const LINE* line);

  QLabel* Label6;   // slope
  QLabel* Label7;   // y intercept
  QLabel* Label8;   // a
  QLabel* Label9;   // b
  QLabel* Label10;  // c
  QLabel* Label13;  // direction angle, degrees
  QLabel* Label14;  // x intercept
  QLabel* Label19;  // start point: first axis name and value
  QLabel* Label21;
  QLabel* Label20;  // start point: second axis name and value
  QLabel* Label22;
  QLabel* Label15;  // end point: first axis name and value
  QLabel* Label17;
  QLabel* Label16;  // end point: second axis name and value
  QLabel* Label18;
};

// The dialog created at start-up.
extern TLineViewDlg* LineViewDlg;
