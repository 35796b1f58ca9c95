// The pages of the settings dialog.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app_ui/form_set.h"
#include "platform_ui/edit.h"
#include "platform_ui/panel.h"
#include "platform_ui/radio_group.h"
#include "view/cal_edit.h"

namespace {

// A page of labelled rows added to the page control.
QFormLayout* AddPage(QTabWidget* pages, const QString& caption) {
  // Creates a page widget whose form layout belongs to it, and addTab makes the tab widget the
  // owner of both. Tabs appear in the order the Build*Page methods are called, and the caller
  // appends rows to the returned layout.
  auto* page = new QWidget;
  auto* rows = new QFormLayout(page);
  pages->addTab(page, caption);
  return rows;
}

// The box has no parent until a layout row takes it in and reparents it to the page.
QCheckBox* CheckWithHint(const QString& caption, const QString& hint) {
  auto* box = new QCheckBox(caption);
  box->setToolTip(hint);
  return box;
}

}  // namespace

// Two TCalEdit fields take the display and printer scale, and a plain TEdit with a tooltip hint
// takes the scale range. A grid of resolution labels follows them.
void TFormSet::BuildScallPage() {
  QFormLayout* rows = AddPage(PageControl1, QStringLiteral("Scall"));
  Edit1 = new TCalEdit;
  Edit2 = new TCalEdit;
  Edit6 = new TEdit;
  Edit6->setToolTip(QStringLiteral("+-ﾎﾞﾀﾝの倍率"));
  rows->addRow(QStringLiteral("Display Scall"), Edit1);
  rows->addRow(QStringLiteral("Printer Scall"), Edit2);
  rows->addRow(QStringLiteral("Scall Lenge"), Edit6);
  // Each label is created through a pointer to its member, so the member itself is assigned. This
  // must run before the grid below, which adds Label13 to Label18 and would otherwise add null
  // widgets.
  for (QLabel** label : {&Label13, &Label14, &Label15, &Label16, &Label17, &Label18}) {
    *label = new QLabel;
  }
  // Row 0 is the screen and row 1 the printer, and columns 1 to 3 hold values. The screen row
  // holds Label13, Label14 and Label17, and the printer row holds Label15, Label16 and Label18, so
  // the numbering does not follow the columns.
  auto* resolution = new QGridLayout;
  resolution->addWidget(new QLabel(QStringLiteral("Screen")), 0, 0);
  resolution->addWidget(Label13, 0, 1);
  resolution->addWidget(Label14, 0, 2);
  resolution->addWidget(Label17, 0, 3);
  resolution->addWidget(new QLabel(QStringLiteral("Printer")), 1, 0);
  resolution->addWidget(Label15, 1, 1);
  resolution->addWidget(Label16, 1, 2);
  resolution->addWidget(Label18, 1, 3);
  // A row made from a layout alone spans both columns of the form.
  rows->addRow(resolution);
}

void TFormSet::BuildPointPage() {
  QFormLayout* rows = AddPage(PageControl1, QStringLiteral("Point"));
  Edit3 = new TEdit;
  CheckBox1 = CheckWithHint(QStringLiteral("PointFill"), QStringLiteral("点の塗りつぶし"));
  rows->addRow(QStringLiteral("Radias"), Edit3);
  rows->addRow(CheckBox1);
}

void TFormSet::BuildColorPage() {
  QFormLayout* rows = AddPage(PageControl1, QStringLiteral("Color"));
  Image1 = new QLabel;
  // The preview takes Preview's current size, so Preview must already be sized when this page is
  // built, or the label ends up 0 by 0.
  Image1->setFixedSize(Preview.Width(), Preview.Height());
  ComboBox1 = new QComboBox;
  // Each entry's index is its position here, so reordering the list changes which index names
  // which colour.
  ComboBox1->addItems({QStringLiteral("BackGraund"), QStringLiteral("OriginLine"),
                       QStringLiteral("GageLine"), QStringLiteral("SelectObject"),
                       QStringLiteral("BufferObject"), QStringLiteral("Object")});
  Shape1 = new TPanel;
  Shape1->setMinimumSize(40, 20);
  Button1 = new QPushButton(QStringLiteral("Set"));
  // The dialog is parented to the settings form, which owns it. It is only created here and is not
  // shown.
  ColorDialog1 = new QColorDialog(this);
  auto* choice = new QHBoxLayout;
  choice->addWidget(ComboBox1);
  choice->addWidget(Shape1);
  choice->addWidget(Button1);
  rows->addRow(Image1);
  rows->addRow(choice);
}

void TFormSet::BuildElsePage() {
  QFormLayout* rows = AddPage(PageControl1, QStringLiteral("Else"));
  Edit4 = new TEdit;
  Edit5 = new TEdit;
  Edit7 = new TEdit;
  Edit8 = new TEdit;
  Edit9 = new TEdit;
  Edit10 = new TEdit;
  rows->addRow(QStringLiteral("ClipinngWidth"), Edit4);
  rows->addRow(QStringLiteral("Matorix Width"), Edit5);
  auto* letters = new QGridLayout;
  letters->addWidget(new QLabel(QStringLiteral("X")), 0, 0);
  letters->addWidget(new QLabel(QStringLiteral("Y")), 0, 1);
  letters->addWidget(Edit7, 1, 0);
  letters->addWidget(Edit8, 1, 1);
  rows->addRow(QStringLiteral("AxisChar"), letters);
  auto* scales = new QHBoxLayout;
  scales->addWidget(Edit9);
  scales->addWidget(Edit10);
  rows->addRow(QStringLiteral("AxisScall"), scales);
  // The eight orientations get indices 0 to 7 in this order.
  RadioGroup1 =
      new TRadioGroup(QStringLiteral("Axis"),
                      {QStringLiteral("xy"), QStringLiteral("yx"), QStringLiteral("x-y"),
                       QStringLiteral("y-x"), QStringLiteral("-xy"), QStringLiteral("-yx"),
                       QStringLiteral("-x-y"), QStringLiteral("-y-x")},
                      nullptr, 4);
  rows->addRow(RadioGroup1);
  // These two boxes are created and put in rows but hidden, so the members are set even though the
  // user never sees them.
  XYView = new QCheckBox(QStringLiteral("XYView"));
  XYView->setVisible(false);
  Angle_DIR = new QCheckBox(QStringLiteral("Angle_Direction"));
  Angle_DIR->setVisible(false);
  rows->addRow(XYView);
  rows->addRow(Angle_DIR);
}

void TFormSet::BuildFontPage() {
  QFormLayout* rows = AddPage(PageControl1, QStringLiteral("Font"));
  ComboBox2 = new QComboBox;
  // With NoInsert, a name typed into the box is not added to the list as a new item.
  ComboBox2->setEditable(true);
  ComboBox2->setInsertPolicy(QComboBox::NoInsert);
  rows->addRow(ComboBox2);
}

void TFormSet::BuildLoadPage() {
  QFormLayout* rows = AddPage(PageControl1, QStringLiteral("Load"));
  CheckBox6 = CheckWithHint(QStringLiteral("DXF_Point_In_Group_add"),
                            QStringLiteral("グループ内の点を追加する"));
  CheckBox2 = CheckWithHint(QStringLiteral("DXF_CircleOriginPoint_add"),
                            QStringLiteral("円の中心点を追加する"));
  CheckBox3 = CheckWithHint(QStringLiteral("DXF_Line_EdgePoint_add"),
                            QStringLiteral("線分の端点を追加する"));
  CheckBox4 = new QCheckBox(QStringLiteral("DXF_ViewPort_Enable"));
  CheckBox5 = new QCheckBox(QStringLiteral("DXF_すべてのブロックを読む"));
  rows->addRow(CheckBox6);
  rows->addRow(CheckBox2);
  rows->addRow(CheckBox3);
  rows->addRow(CheckBox4);
  // The note sits directly under the viewport option and above CheckBox5.
  rows->addRow(new QLabel(QStringLiteral("(拡大率が違うので座標値がおかしくなります)")));
  rows->addRow(CheckBox5);
}
