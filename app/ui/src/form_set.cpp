/*
 * Edits the general settings on a copy. Each show copies SysSetting into WorkSetting and fills the
 * pages from it, and the colour controls change WorkSetting directly and redraw the preview. OK
 * parses the number fields, takes the other controls, and only then replaces SysSetting and saves
 * it. A cancel drops the copy, so colours picked since the show are lost.
 */
#include "app_ui/form_set.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iterator>

#include "platform_ui/device_info.h"
#include "platform_ui/dialog_buttons.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/number_field.h"
#include "platform_ui/panel.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/window_placement.h"
#include "settings/setting_registry.h"
#include "view/cal_edit.h"

TFormSet* FormSet = nullptr;

namespace {

// The preview image is square, this many pixels on a side; the fixed ellipse coordinates in
// PaintPreview fit this size.
constexpr int kPreviewSize = 100;
// Grid lines of the preview: the first offset and the step, in pixels.
constexpr int kPreviewGridStart = 3;
constexpr int kPreviewGridStep = 5;

// Paints the background, the grid, the two axes through the centre, two small points in the buf
// and sel colours, and an ellipse outlined in obj. With a 100-pixel image the grid lines fall at
// 3, 8, …, 98 and the axes at 50.
void PaintPreview(TCanvas& canvas, const Setting& colors, bool pointFill) {
  const int width = canvas.Width();
  const int height = canvas.Height();
  canvas.Pen = {colors.bkgrand};
  canvas.Brush = {colors.bkgrand, bsSolid};
  canvas.Rectangle(0, 0, width, height);
  canvas.Pen = {colors.gage};
  for (int x = kPreviewGridStart; x < width; x += kPreviewGridStep) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, height);
  }
  for (int y = kPreviewGridStart; y < height; y += kPreviewGridStep) {
    canvas.MoveTo(0, y);
    canvas.LineTo(width, y);
  }
  canvas.Pen = {colors.org};
  canvas.MoveTo(0, height / 2);
  canvas.LineTo(width, height / 2);
  canvas.MoveTo(width / 2, 0);
  canvas.LineTo(width / 2, height);
  // With pointFill the points are filled and the brush is left in obj, so the large ellipse is
  // filled too; otherwise they are outlines over bkgrand.
  if (pointFill) {
    canvas.Brush.Color = colors.buf;
    canvas.Pen = {colors.buf};
    canvas.Ellipse(30, 30, 36, 36);
    canvas.Brush.Color = colors.sel;
    canvas.Pen = {colors.sel};
    canvas.Ellipse(60, 60, 66, 66);
    canvas.Brush.Color = colors.obj;
  } else {
    canvas.Brush.Color = colors.bkgrand;
    canvas.Pen = {colors.buf};
    canvas.Ellipse(30, 30, 36, 36);
    canvas.Pen = {colors.sel};
    canvas.Ellipse(60, 60, 66, 66);
  }
  canvas.Pen = {colors.obj};
  canvas.Ellipse(30, 36, 66, 60);
}

QString PixelsPerMillimetreText(int pixelsPerInch) {
  return FloatToStr(DisplayScallOf(pixelsPerInch));
}

}  // namespace

// The connections and FormCreate use controls that the page builders set up, so they come after
// the builders.
TFormSet::TFormSet(QWidget* owner) : QDialog(owner), Preview(kPreviewSize, kPreviewSize) {
  setWindowTitle(QStringLiteral("設定"));
  PageControl1 = new QTabWidget(this);
  BuildScallPage();
  BuildPointPage();
  BuildColorPage();
  BuildElsePage();
  BuildFontPage();
  BuildLoadPage();
  PageControl1->setCurrentIndex(0);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2, QStringLiteral("ｷｬﾝｾﾙ")));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
  FormCreate();
}

void TFormSet::FormCreate() {
  LoadSetting(SysSetting, ScreenPixelsPerInch().X);
  ComboBox1->setCurrentIndex(0);
  ComboBox2->clear();
  ComboBox2->addItems(QFontDatabase::families());
}

// Each show starts again from SysSetting, so values given up by a cancel do not carry over.
void TFormSet::FormShow() {
  WorkSetting = SysSetting;
  Edit1->setText(FloatToStr(WorkSetting.DisplayScall));
  Edit2->setText(FloatToStr(WorkSetting.PrinterScall));
  Edit3->setText(FloatToStr(WorkSetting.poinradus));
  Edit5->setText(FloatToStr(WorkSetting.matorix));
  Edit6->setText(FloatToStr(WorkSetting.scallleng));
  Edit4->setText(QString::number(WorkSetting.clipwidth));
  CheckBox1->setChecked(WorkSetting.pointfill);
  // A font that is not installed is selected nowhere but stays in the edit, so that OK keeps it.
  const QString font = ToUnicode(WorkSetting.font);
  ComboBox2->setCurrentIndex(ComboBox2->findText(font, Qt::MatchExactly));
  ComboBox2->setEditText(font);
  // Axismode counts from 1 and the radio group from 0, so mode 1 selects the first button.
  RadioGroup1->SetItemIndex(WorkSetting.Axismode - 1);
  XYView->setChecked(WorkSetting.XYMode);
  CheckBox6->setChecked(WorkSetting.dxf_poi);
  CheckBox2->setChecked(WorkSetting.dxf_cir);
  CheckBox3->setChecked(WorkSetting.dxf_lin);
  CheckBox4->setChecked(WorkSetting.dxf_paperload);
  CheckBox5->setChecked(WorkSetting.dxf_allblock);
  Edit7->setText(ToUnicode(WorkSetting.xstring));
  Edit8->setText(ToUnicode(WorkSetting.ystring));
  Edit9->setText(FloatToStr(WorkSetting.xscallview));
  Edit10->setText(FloatToStr(WorkSetting.yscallview));
  ComboBox1Change();
  DrawPreview();
  // The screen and printer pixels per inch on both axes are shown, together with the scale text
  // derived from each X value.
  const TPixelsPerInch screen = ScreenPixelsPerInch();
  const TPixelsPerInch printer = PrinterPixelsPerInch();
  Label13->setText(QString::number(screen.X));
  Label14->setText(QString::number(screen.Y));
  Label15->setText(QString::number(printer.X));
  Label16->setText(QString::number(printer.Y));
  Label17->setText(PixelsPerMillimetreText(screen.X));
  Label18->setText(PixelsPerMillimetreText(printer.X));
}

// Works on a copy, so that a field holding no number leaves SysSetting as it was and keeps the
// dialog open; colours already picked come along in the copy.
void TFormSet::BitBtn1Click() {
  Setting values = WorkSetting;
  if (!ReadNumberFields({{Edit1->text(), values.DisplayScall},
                         {Edit2->text(), values.PrinterScall},
                         {Edit3->text(), values.poinradus},
                         {Edit4->text(), values.clipwidth},
                         {Edit5->text(), values.matorix},
                         {Edit6->text(), values.scallleng},
                         {Edit9->text(), values.xscallview},
                         {Edit10->text(), values.yscallview}})) {
    return;
  }
  values.font = FromUnicode(ComboBox2->currentText());
  values.pointfill = CheckBox1->isChecked();
  values.Axismode = RadioGroup1->ItemIndex() + 1;
  values.XYMode = XYView->isChecked();
  values.dxf_poi = CheckBox6->isChecked();
  values.dxf_cir = CheckBox2->isChecked();
  values.dxf_lin = CheckBox3->isChecked();
  values.dxf_paperload = CheckBox4->isChecked();
  values.dxf_allblock = CheckBox5->isChecked();
  values.xstring = FromUnicode(Edit7->text());
  values.ystring = FromUnicode(Edit8->text());
  SysSetting = values;
  SaveSetting(SysSetting);
  done(mrOk);
}

// Maps the colour entry to its field of WorkSetting in the list's order: bkgrand, org, gage, sel,
// buf and obj. No entry, or an index past the six, gives null, and both callers then do nothing.
int32_t* TFormSet::ChosenColor() {
  int32_t* const colors[] = {&WorkSetting.bkgrand, &WorkSetting.org, &WorkSetting.gage,
                             &WorkSetting.sel,     &WorkSetting.buf, &WorkSetting.obj};
  const int index = ComboBox1->currentIndex();
  return index >= 0 && index < int(std::size(colors)) ? colors[index] : nullptr;
}

void TFormSet::ComboBox1Change() {
  if (const int32_t* color = ChosenColor()) {
    Shape1->SetColor(*color);
  }
}

// The colour is stored only when the colour dialog ends with OK, but the swatch and the preview
// are refreshed either way.
void TFormSet::Button1Click() {
  int32_t* color = ChosenColor();
  if (color == nullptr) {
    return;
  }
  ColorDialog1->setCurrentColor(ToQColor(*color));
  if (ShowModal(*ColorDialog1) == mrOk) {
    *color = FromQColor(ColorDialog1->currentColor());
  }
  Shape1->SetColor(*color);
  DrawPreview();
}

// The point-fill box's current state is used rather than WorkSetting.pointfill, so the preview
// follows a check that has not yet been confirmed.
void TFormSet::DrawPreview() {
  PaintPreview(*Preview.Canvas(), WorkSetting, CheckBox1->isChecked());
  Image1->setPixmap(QPixmap::fromImage(Preview.Image()));
}

void TFormSet::showEvent(QShowEvent* event) {
  // Filled before the dialog sizes and centres itself, so that it opens showing the values.
  FormShow();
  GrowToContents(*this);
  QDialog::showEvent(event);
}
