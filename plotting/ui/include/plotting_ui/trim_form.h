// TTrimForm: the block dialog "移動ブロックの状態": one block of the current path with its end
// points and centre, its G code, tool-offset number D, arc radius and Z-move mark.
#pragma once

#include <QDialog>

#include "path/trimline.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

class TTrimForm : public QDialog {
 public:
  explicit TTrimForm(QWidget* owner = nullptr);

  // Shows the block; the dialog edits a copy, which OK writes back into it.
  void SetTrimLine(TRIMLINE& block);
  // OK: D, the G code (the block's own when none is chosen) and the Z-move mark join the copy,
  // which is written back; a D that is no number shows the conversion error and nothing is
  // stored.
  void Ok(QObject* sender);
  // The radius rule, on Enter and when the focus leaves the radius field: with G2 or G3 chosen,
  // the arc of the typed radius through the block's ends gives the copy its centre, radius and
  // code ("miss" when the ends lie too far apart); otherwise the field shows the radius again.
  void Edit2Exit(QObject* sender);

  TRIMLINE* Block = nullptr;  // the block shown
  TRIMLINE Edited;            // the copy the dialog edits

  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QGroupBox* GroupBox3;
  // Axis letters and values of the start (1 to 4), end (5 to 8) and centre (12 to 15).
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  TRadioGroup* RadioGroup1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QCheckBox* ChZmove;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 private:
  void ShowPoint(const LPoint& point, QLabel* x, QLabel* y);
  void ShowRadius();
};

// The dialog created at start-up.
extern TTrimForm* TrimForm;
