/*
 * The interpolation dialog for one spline. The constructor builds the controls, connects each
 * radio button, both buttons and the finished signal to the handlers, and hides the rows that
 * belong to a single kind. SetSpline binds a drawing and a spline and copies the spline's values
 * into the controls. OkClick converts all four number fields before anything is written, renames
 * the spline through the drawing, then unbinds it. FormClose runs on every way the dialog ends and
 * clears the binding; the weight button hands the spline to the global NURBS dialog and cancels
 * this one.
 */
#include "path_ui/interplot_form.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "path_ui/nurbs_form.h"
#include "platform/fixed_field.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"
#include "platform_ui/number_field.h"
#include "platform_ui/panel.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/text_convert.h"

TInterplotForm* InterplotForm = nullptr;

namespace {

// Function indexes with a field of their own.
constexpr int kBSpline = 3;
// The index of "NURBUS" in the function list; only this kind shows the weight button.
constexpr int kNurbs = 5;
// The kinds above this index (7, 8 and 9, the arc-and-line kinds) show the two tolerance rows.
constexpr int kLastPointKind = 6;
// The index of "spl円弧light". Clicking it resets the degree to 1, and it shows both the degree row
// and the tolerance rows.
constexpr int kLight = 8;

// A labelled edit in a row of its own, so that label and edit show and hide together.
QLineEdit* LabeledEdit(const QString& label, QGridLayout* grid, int row, QWidget* parent) {
  // The row widget is the edit's parent, and ShowRow hides it so that the label and the edit hide
  // together.
  auto* line = new QWidget(parent);
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* edit = new QLineEdit(line);
  layout->addWidget(new QLabel(label, line));
  layout->addWidget(edit);
  grid->addWidget(line, row, 0);
  return edit;
}

void ShowRow(QLineEdit* edit, bool visible) {
  edit->parentWidget()->setVisible(visible);
}

}  // namespace

TInterplotForm::TInterplotForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("補間"));
  BuildControls();
  // An index of -1 matches no kind, so the degree, weight and tolerance rows start hidden until a
  // spline is bound or a kind is clicked.
  ShowFieldsFor(-1);
  for (QRadioButton* button : RadioGroup1->findChildren<QRadioButton*>()) {
    // The handler is connected to each button's clicked signal, so only clicks run it. Setting the
    // index from code, as SetSpline does, does not reset the degree.
    connect(button, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
  }
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // finished is emitted on every done() call (OK, cancel and the weight button), so the binding is
  // dropped however the dialog ends.
  connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

void TInterplotForm::BuildControls() {
  auto* grid = new QGridLayout;
  Edit5 = LabeledEdit(QStringLiteral("Name"), grid, 0, this);
  Shape1 = new TPanel(this);
  Shape1->setMinimumSize(40, 20);
  Shape1->SetColor(clBlack);
  Button1 = new QPushButton(QStringLiteral("Color"), this);
  auto* colour = new QHBoxLayout;
  colour->addWidget(Shape1);
  colour->addWidget(Button1);
  grid->addLayout(colour, 1, 0);
  ColorDialog1 = new QColorDialog(this);
  ComboBox1 = new QComboBox(this);
  auto* layer = new QHBoxLayout;
  layer->addWidget(new QLabel(QStringLiteral("Layer"), this));
  layer->addWidget(ComboBox1);
  grid->addLayout(layer, 2, 0);
  RadioGroup1 = new TRadioGroup(
      QStringLiteral("Function"),
      {QStringLiteral("Lagrange"), QStringLiteral("spline"), QStringLiteral("Beze(test)"),
       QStringLiteral("BSpline(test)"), QStringLiteral("Bspline3(test)"), QStringLiteral("NURBUS"),
       QStringLiteral("NONE"), QStringLiteral("円弧と直線"), QStringLiteral("spl円弧light"),
       QStringLiteral("spl円弧")},
      this);
  grid->addWidget(RadioGroup1, 0, 1, 8, 1);
  Edit1 = LabeledEdit(QStringLiteral("Pit"), grid, 3, this);
  Edit2 = LabeledEdit(QStringLiteral("次数"), grid, 4, this);
  Button2 = new QPushButton(QStringLiteral("weight"), this);
  grid->addWidget(Button2, 5, 0);
  Edit3 = LabeledEdit(QStringLiteral("直線許容値"), grid, 6, this);
  Edit4 = LabeledEdit(QStringLiteral("円弧許容値"), grid, 7, this);
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void TInterplotForm::ShowFieldsFor(int index) {
  ShowRow(Edit2, index == kBSpline || index == kLight);
  Button2->setVisible(index == kNurbs);
  ShowRow(Edit3, index > kLastPointKind);
  ShowRow(Edit4, index > kLastPointKind);
}

void TInterplotForm::SetSpline(TCal* drawing, MSpline* spline) {
  Drawing = drawing;
  // Without a drawing, no spline is bound, because WriteSpline renames through Drawing.
  Spline = drawing != nullptr ? spline : nullptr;
  if (Spline == nullptr) {
    return;
  }
  RadioGroup1->SetItemIndex(spline->Kind);
  // Shows the rows for the stored kind. The degree field is then filled from the spline, so a
  // light spline keeps its own degree and is not set to 1.
  ShowFieldsFor(RadioGroup1->ItemIndex());
  Edit1->setText(FloatToStr(spline->Pitch));
  Edit2->setText(FloatToStr(spline->BDegree));
  Shape1->SetColor(spline->Color);
  Edit3->setText(FloatToStr(spline->LineTol));
  Edit4->setText(FloatToStr(spline->ArcTol));
  ComboBox1->clear();
  if (drawing != nullptr) {
    for (int i = 0; i < drawing->Layers.Count; ++i) {
      ComboBox1->addItem(ToUnicode(drawing->Layers.Data[i].Name));
    }
  }
  // A layer index past the drawing's layers selects nothing (-1), and WriteSpline then keeps the
  // spline's layer. For example, layer 1 in a drawing with three layers selects the second name.
  ComboBox1->setCurrentIndex(spline->Layer < ComboBox1->count() ? spline->Layer : -1);
  Edit5->setText(ToUnicode(FieldText(spline->Name)));
}

void TInterplotForm::RadioGroup1Click() {
  const int index = RadioGroup1->ItemIndex();
  ShowFieldsFor(index);
  if (index == kLight) {
    // Only a click on the light kind sets the degree to 1; it overwrites whatever the field held.
    Edit2->setText(QStringLiteral("1"));
  }
}

void TInterplotForm::Button1Click() {
  ColorDialog1->setCurrentColor(ToQColor(Shape1->Color()));
  // When the colour dialog is cancelled, the swatch keeps its colour.
  if (ShowModal(*ColorDialog1) == mrOk) {
    Shape1->SetColor(FromQColor(ColorDialog1->currentColor()));
  }
}

void TInterplotForm::OkClick() {
  // With no spline bound there is nothing to convert, so OK closes even when the fields hold no
  // number.
  if (Spline != nullptr && !WriteSpline()) {
    return;
  }
  done(mrOk);
}

bool TInterplotForm::WriteSpline() {
  double degree = 0;
  double pitch = 0;
  double lineTol = 0;
  double arcTol = 0;
  // All four fields are converted before any member of the spline is assigned, so a bad field
  // leaves the spline wholly as it was.
  if (!ReadNumberFields({{Edit2->text(), degree},
                         {Edit1->text(), pitch},
                         {Edit3->text(), lineTol},
                         {Edit4->text(), arcTol}})) {
    return false;
  }
  Spline->Kind = RadioGroup1->ItemIndex();
  Spline->BDegree = degree;
  Spline->Color = Shape1->Color();
  // With no layer chosen (a drawing without layers) the spline keeps its own.
  if (ComboBox1->currentIndex() >= 0) {
    Spline->Layer = ComboBox1->currentIndex();
  }
  // The name is changed through the drawing rather than written straight into the field, so that
  // the drawing's name lookup follows the rename.
  Drawing->RenameEntity(*Spline, FromUnicode(Edit5->text()));
  Spline->Pitch = pitch;
  Spline->LineTol = lineTol;
  Spline->ArcTol = arcTol;
  // Unbinds the spline so that no later handler writes into it.
  Spline = nullptr;
  return true;
}

void TInterplotForm::FormClose() {
  Spline = nullptr;
}

void TInterplotForm::Button2Click() {
  if (Spline != nullptr) {
    // The kind is set to NURBS before the NURBS dialog fills its grids. The other edited fields
    // are not written, because this dialog is cancelled; without a NURBS dialog, only the kind
    // changes.
    Spline->Kind = kNurbs;
    if (FormNurbs != nullptr) {
      FormNurbs->SetSpline(Spline);
      FormNurbs->show();
    }
  }
  done(mrCancel);
}
