// TInterplotForm: the interpolation dialog ("補間") of one spline entity: name, colour, layer,
// curve function, pitch, degree and the two tolerances of the arc-and-line kinds.
#pragma once

#include <QDialog>

#include "document/document.h"
#include "platform_ui/color.h"

class QColorDialog;
class QComboBox;
class QLineEdit;
class QPushButton;
class TPanel;
class TRadioGroup;

class TInterplotForm : public QDialog {
 public:
  explicit TInterplotForm(QWidget* owner = nullptr);

  // Binds a spline of the drawing and fills the controls from it; the drawing gives the layer
  // names and renames the spline on OK. Without a drawing no spline is bound.
  void SetSpline(TCal* drawing, MSpline* spline);
  // The function choice: shows the fields the chosen kind uses; "spl円弧light" sets the degree
  // field to 1.
  void RadioGroup1Click();
  // Chooses the swatch colour.
  void Button1Click();
  // Writes the controls into the bound spline, unbinds it and closes with OK. A field without
  // a number shows the conversion error: nothing is written and the dialog stays open.
  void OkClick();
  // Unbinds the spline.
  void FormClose();
  // "weight": opens the NURBS dialog on the bound spline (made a NURBS) and closes this one.
  void Button2Click();

  TCal* Drawing = nullptr;
  MSpline* Spline = nullptr;

  QLineEdit* Edit5;
  TPanel* Shape1;
  QPushButton* Button1;
  QColorDialog* ColorDialog1;
  QComboBox* ComboBox1;
  TRadioGroup* RadioGroup1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QPushButton* Button2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 private:
  void BuildControls();
  // Converts the number fields, then writes every control into the bound spline and unbinds
  // it; false, with nothing written, when a field holds no number.
  bool WriteSpline();
  // Shows the degree, weight and tolerance fields that the function index uses.
  void ShowFieldsFor(int index);
};

// The dialog created at start-up.
extern TInterplotForm* InterplotForm;
