#include "plotting_ui/pocket_pass_form.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/edit.h"
#include "platform_ui/float_text.h"
#include "platform_ui/form_group.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/number_field.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/window_placement.h"
#include "plotting_ui/pocket_refusal_message.h"
#include "pocketing/steps.h"

TPocketPassForm* PocketPassForm = nullptr;

namespace {

constexpr int kPictureSize = 32;

// The picture of a pocket kind: the wall in black, the passes in blue, an island in grey.
QIcon KindPicture(int kind) {
  QPixmap pixmap(kPictureSize, kPictureSize);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.drawRect(2, 2, 27, 27);
  if (kind == 3) {
    painter.fillRect(13, 13, 6, 6, Qt::gray);
  }
  painter.setPen(Qt::blue);
  if (kind == 2) {
    QPolygon zigzag;
    for (int y = 6; y <= 26; y += 4) {
      const bool leftToRight = (y / 4) % 2 == 1;
      zigzag << QPoint(leftToRight ? 6 : 25, y) << QPoint(leftToRight ? 25 : 6, y);
    }
    painter.drawPolyline(zigzag);
    return QIcon(pixmap);
  }
  painter.drawRect(6, 6, 19, 19);
  if (kind == 3) {
    painter.drawRect(9, 9, 13, 13);
  }
  return QIcon(pixmap);
}

// The zigzag and the island pocket rough between rings or scan lines one step apart.
bool Roughs(int kind) {
  return kind == 2 || kind == 3;
}

// The row of "方向" that stands for the two flags.
int DirectionRow(int counterClockwise, int leftOffset) {
  return (leftOffset != 0 ? 0 : 2) + (counterClockwise != 0 ? 0 : 1);
}

}  // namespace

TPocketPassForm::TPocketPassForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint) {
  setWindowTitle(QStringLiteral("ポケット加工"));
  FormGroup fields(QString(), this);
  Edit4 = fields.Edit(QStringLiteral("カッター直径"));
  Edit2 = fields.Edit(QStringLiteral("仕上げ代"));
  Edit1 = fields.Edit(QStringLiteral("ずらし分"));
  Edit3 = fields.Edit(QStringLiteral("粗挽き時の減速R"));
  Edit5 = fields.Edit(QStringLiteral("最大粗挽き分割回数     外周時無限ループ防止用"));
  RadioGroup1 = new TRadioGroup(
      QStringLiteral("方向"),
      {QStringLiteral("左回り　左オフセット"), QStringLiteral("右回り　左オフセット"),
       QStringLiteral("左回り　右オフセット"), QStringLiteral("右回り　右オフセット")},
      this);
  RadioGroup2 = new TRadioGroup(
      QStringLiteral("最初の移動"),
      {QStringLiteral("とりあえずそのまま"), QStringLiteral("start点から加工開始点に移動突っ込む"),
       QStringLiteral("最初のループの長そうなところから開始点に斜めに突っ込む")},
      this);
  RadioGroup3 =
      new TRadioGroup(QStringLiteral("最後の移動"),
                      {QStringLiteral("とりあえずそのまま"),
                       QStringLiteral("ポケット開始点にもどる"), QStringLiteral("Z軸をもちあげる")},
                      this);
  RadioGroup4 =
      new TRadioGroup(QStringLiteral("パス方向"),
                      {QStringLiteral("横下"), QStringLiteral("横上"), QStringLiteral("縦左"),
                       QStringLiteral("縦右"), QStringLiteral("縦中"), QStringLiteral("横中")},
                      this, 2);
  RadioGroup4->hide();

  KindButtons = new QButtonGroup(this);
  auto* kinds = new QHBoxLayout;
  int kind = 1;
  for (QToolButton** button : {&SpeedButton1, &SpeedButton2, &SpeedButton3}) {
    *button = new QToolButton(this);
    (*button)->setCheckable(true);
    (*button)->setIcon(KindPicture(kind++));
    (*button)->setIconSize(QSize(kPictureSize, kPictureSize));
    KindButtons->addButton(*button);
    kinds->addWidget(*button);
    connect(*button, &QToolButton::clicked, this, [this, button] { SpeedButton1Click(*button); });
  }
  kinds->addStretch();

  auto* groups = new QHBoxLayout;
  for (TRadioGroup* group : {RadioGroup1, RadioGroup2, RadioGroup3}) {
    groups->addWidget(group);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fields.Box);
  layout->addLayout(groups);
  layout->addLayout(kinds);
  layout->addWidget(RadioGroup4);
  layout->addLayout(OkCancelRow(this, OkBitBtn, BitBtn2));
  connect(OkBitBtn, &QPushButton::clicked, this, [this] { OkBitBtnClick(OkBitBtn); });
}

void TPocketPassForm::SetValues(double* diameter, double* allowance, double* shift,
                                int* counterClockwise, int* leftOffset, double* slowDown,
                                int* divisions, int* firstMove, int* lastMove, int* pathDirection) {
  DiameterTarget = diameter;
  AllowanceTarget = allowance;
  ShiftTarget = shift;
  CounterClockwiseTarget = counterClockwise;
  LeftOffsetTarget = leftOffset;
  SlowDownTarget = slowDown;
  DivisionsTarget = divisions;
  FirstMoveTarget = firstMove;
  LastMoveTarget = lastMove;
  PathDirectionTarget = pathDirection;
  Diameter = *diameter;
  Allowance = *allowance;
  Shift = *shift;
  CounterClockwise = *counterClockwise;
  LeftOffset = *leftOffset;
  SlowDown = *slowDown;
  Divisions = *divisions;
  FirstMove = *firstMove;
  LastMove = *lastMove;
  if (pathDirection != nullptr) {
    PathDirection = *pathDirection;
  }
}

void TPocketPassForm::FormShow() {
  Edit4->setText(FloatToStr(Diameter));
  Edit2->setText(FloatToStr(Allowance));
  Edit1->setText(FloatToStr(Shift));
  Edit3->setText(FloatToStr(SlowDown));
  Edit5->setText(QString::number(Divisions));
  RadioGroup1->SetItemIndex(DirectionRow(CounterClockwise, LeftOffset));
  RadioGroup2->SetItemIndex(FirstMove);
  RadioGroup3->SetItemIndex(LastMove);
  RadioGroup4->SetItemIndex(PathDirection);
  ShowPathDirection();
}

void TPocketPassForm::SpeedButton1Click(QObject*) {
  PocketKind = SpeedButton1->isChecked()   ? 1
               : SpeedButton2->isChecked() ? 2
               : SpeedButton3->isChecked() ? 3
                                           : 0;
  ShowPathDirection();
}

void TPocketPassForm::ShowPathDirection() {
  RadioGroup4->setVisible(PocketKind == 2);
  if (isVisible()) {
    FitHeightToContents(*this);
  }
}

void TPocketPassForm::OkBitBtnClick(QObject*) {
  double diameter = 0, allowance = 0, shift = 0, slowDown = 0;
  int32_t divisions = 0;
  if (!ReadNumberFields({{Edit4->text(), diameter},
                         {Edit2->text(), allowance},
                         {Edit1->text(), shift},
                         {Edit3->text(), slowDown},
                         {Edit5->text(), divisions}})) {
    return;
  }
  SpeedButton1Click(nullptr);
  if (Roughs(PocketKind) && !IsClearingStep(shift, diameter)) {
    ShowPocketRefusal(PocketRefusal::UnclearedStep);
    return;
  }
  Diameter = diameter;
  Allowance = allowance;
  Shift = shift;
  SlowDown = slowDown;
  Divisions = divisions;
  const int row = RadioGroup1->ItemIndex();
  if (row >= 0) {
    LeftOffset = row < 2 ? 1 : 0;
    CounterClockwise = row % 2 == 0 ? 1 : 0;
  }
  FirstMove = RadioGroup2->ItemIndex();
  LastMove = RadioGroup3->ItemIndex();
  PathDirection = RadioGroup4->ItemIndex();
  if (DiameterTarget != nullptr) {
    *DiameterTarget = Diameter;
    *AllowanceTarget = Allowance;
    *ShiftTarget = Shift;
    *CounterClockwiseTarget = CounterClockwise;
    *LeftOffsetTarget = LeftOffset;
    *SlowDownTarget = SlowDown;
    *DivisionsTarget = Divisions;
    *FirstMoveTarget = FirstMove;
    *LastMoveTarget = LastMove;
  }
  if (PathDirectionTarget != nullptr) {
    *PathDirectionTarget = PathDirection;
  }
  done(mrOk);
}

void TPocketPassForm::done(int result) {
  DiameterTarget = nullptr;
  AllowanceTarget = nullptr;
  ShiftTarget = nullptr;
  CounterClockwiseTarget = nullptr;
  LeftOffsetTarget = nullptr;
  SlowDownTarget = nullptr;
  DivisionsTarget = nullptr;
  FirstMoveTarget = nullptr;
  LastMoveTarget = nullptr;
  PathDirectionTarget = nullptr;
  QDialog::done(result);
}

void TPocketPassForm::showEvent(QShowEvent* event) {
  FormShow();
  GrowToContents(*this);
  QDialog::showEvent(event);
}
