/*
 * A fixed-size dialog for one path block: SetTrimLine copies the block into Edited and fills the
 * labels and fields, Edit2Exit recomputes the centre from a typed radius for arc codes, and Ok
 * writes D, the G code and the Z move into the block and closes. SetTrimLine must come before the
 * dialog is used; Block stays null until then, and the block itself changes only in Ok.
 */
#include "plotting_ui/trim_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "platform/number_text.h"
#include "platform_ui/dialog_buttons.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/number_field.h"
#include "platform_ui/radio_group.h"
#include "settings/setting.h"
#include "tangrel/tangrel.h"

TTrimForm* TrimForm = nullptr;

namespace {

// The G code of each entry of the code list.
constexpr int kCodes[] = {
    kRapidMotion, kFeedMotion, kClockwiseArc, kCounterClockwiseArc, 40, 41, 42,
};

// The entry of a G code; -1 for a code without one.
int EntryOfCode(int g) {
  // Linear search over kCodes; for example G41 sits at index 5, the same place its radio item has
  // in the constructor.
  for (int i = 0; i < static_cast<int>(std::size(kCodes)); ++i) {
    if (kCodes[i] == g) {
      return i;
    }
  }
  return -1;
}

QString Fixed(double value) {
  // The printf-style %lf gives six decimals, so 12.5 shows as 12.500000.
  return QString::fromStdString(FormatText("%lf", value));
}

// A group of two coordinates: a letter and a value each.
QGroupBox* PointGroup(const QString& caption, QWidget* parent, QLabel*& xLetter, QLabel*& x,
                      QLabel*& yLetter, QLabel*& y) {
  // Every label is parented to the box, so Qt deletes them with it; the out parameters hand them
  // to the dialog's fields.
  auto* box = new QGroupBox(caption, parent);
  auto* grid = new QGridLayout(box);
  xLetter = new QLabel(box);
  x = new QLabel(box);
  yLetter = new QLabel(box);
  y = new QLabel(box);
  grid->addWidget(xLetter, 0, 0);
  grid->addWidget(x, 0, 1);
  grid->addWidget(yLetter, 1, 0);
  grid->addWidget(y, 1, 1);
  return box;
}

}  // namespace

TTrimForm::TTrimForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("移動ブロックの状態"));
  // The arguments go letter, value, letter, value: Ps shows its first value in Label3 and its
  // second in Label4.
  GroupBox1 = PointGroup(QStringLiteral("Ps"), this, Label1, Label3, Label2, Label4);
  GroupBox2 = PointGroup(QStringLiteral("Pe"), this, Label5, Label6, Label7, Label8);
  GroupBox3 = PointGroup(QStringLiteral("Org"), this, Label12, Label13, Label14, Label15);
  // The captions follow kCodes, so an item index and a kCodes entry map to each other both ways.
  RadioGroup1 = new TRadioGroup(
      QStringLiteral("Code"),
      {QStringLiteral("G0"), QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G3"),
       QStringLiteral("G40"), QStringLiteral("G41"), QStringLiteral("G42")},
      this, 2);
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  ChZmove = new QCheckBox(QStringLiteral("Z軸移動"), this);
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("D"), this), 0, 0);
  fields->addWidget(Edit1, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("R"), this), 1, 0);
  fields->addWidget(Edit2, 1, 1);
  fields->addWidget(ChZmove, 2, 0, 1, 2);
  auto* points = new QHBoxLayout;
  for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3}) {
    points->addWidget(box);
  }
  auto* settings = new QHBoxLayout;
  settings->addWidget(RadioGroup1);
  settings->addLayout(fields);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(points);
  layout->addLayout(settings);
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2, QStringLiteral("ｷｬﾝｾﾙ")));
  // Enter confirms the radius in its field instead of closing the dialog.
  for (QPushButton* button : {BitBtn1, BitBtn2}) {
    button->setDefault(false);
    button->setAutoDefault(false);
  }
  // The dialog takes the layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // OK validates D before closing, so a D that is no integer keeps the dialog open.
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Ok(BitBtn1); });
  // editingFinished fires on Enter or on leaving the field, so the centre follows the radius
  // before OK.
  connect(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(Edit2); });
}

void TTrimForm::ShowPoint(const LPoint& point, QLabel* x, QLabel* y) {
  x->setText(Fixed(point.x));
  // Without XYMode the second value shown is y halved, for example y 40 shows as 20.000000, under
  // the letter X.
  y->setText(Fixed(SysSetting.XYMode ? point.y : point.y * 0.5));
}

void TTrimForm::ShowRadius() {
  Edit2->setText(Fixed(Edited.R));
}

// Block is kept by pointer; the widgets show Edited, the copy, not the block itself.
void TTrimForm::SetTrimLine(TRIMLINE& block) {
  Block = &block;
  ElementCopy(Edited, block);
  ShowPoint(Edited.Start, Label3, Label4);
  ShowPoint(Edited.End, Label6, Label8);
  ShowPoint(Edited.Center, Label13, Label15);
  ShowRadius();
  Edit1->setText(QString::number(Edited.D));
  // A G code outside kCodes gives -1.
  RadioGroup1->SetItemIndex(EntryOfCode(Edited.G));
  // Any ZMove other than kDepthNone checks the box; Ok writes back only kDepthToggle or
  // kDepthNone.
  ChZmove->setChecked(Edited.ZMove != kDepthNone);
  const QString first = SysSetting.XYMode ? QStringLiteral("X") : QStringLiteral("Z");
  const QString second = SysSetting.XYMode ? QStringLiteral("Y") : QStringLiteral("X");
  for (QLabel* letter : {Label1, Label5, Label12}) {
    letter->setText(first);
  }
  for (QLabel* letter : {Label2, Label7, Label14}) {
    letter->setText(second);
  }
}

void TTrimForm::Edit2Exit(QObject*) {
  const int entry = RadioGroup1->ItemIndex();
  // The radius is applied only for G2 and G3 (entries 2 and 3), with a block set and text present;
  // otherwise the field shows the stored radius again.
  if (Block == nullptr || Edit2->text().isEmpty() || (entry != 2 && entry != 3)) {
    ShowRadius();
    return;
  }
  double r = 0;
  if (!NumberOfField(Edit2->text(), r)) {
    return;
  }
  CIRCLE arc;
  // The centre comes from an arc through the start and end with radius r; on failure a message
  // shows and the centre and radius stay as they were.
  if (!_prpr(&arc, &Edited.Start, &Edited.End, r)) {
    MessageDlg(QStringLiteral("miss"), mtInformation, {mbOK});
    return;
  }
  SetPointXYZ(&Edited.Center, ZeroSnap(arc.Org.x), ZeroSnap(arc.Org.y), ZeroSnap(arc.Org.z));
  Edited.R = r;
  // The arc code is taken now, so the centre, radius and G of Edited agree even before OK.
  Edited.G = kCodes[entry];
  ShowPoint(Edited.Center, Label13, Label15);
}

void TTrimForm::Ok(QObject*) {
  if (Block == nullptr) {
    done(mrOk);
    return;
  }
  int32_t d = 0;
  if (!IntegerOfField(Edit1->text(), d)) {
    return;
  }
  Edited.D = d;
  const int entry = RadioGroup1->ItemIndex();
  // With no item selected the G code keeps its value.
  if (entry >= 0) {
    Edited.G = kCodes[entry];
  }
  Edited.ZMove = ChZmove->isChecked() ? kDepthToggle : kDepthNone;
  // Only here does the edited copy replace the block's contents.
  ElementCopy(*Block, Edited);
  done(mrOk);
}
