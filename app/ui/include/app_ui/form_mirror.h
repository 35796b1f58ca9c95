// TFormMirror ("Mirror"): which axes to mirror the drawing about.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

class TFormMirror : public QDialog {
 public:
  explicit TFormMirror(QWidget* owner = nullptr);

  // OK: stores the two check marks and ends with OK.
  void OkClick();

  bool MirrorX = false;
  bool MirrorY = false;

  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

// The dialog created at start-up.
extern TFormMirror* FormMirror;
