/*
 * Dialog for pocket machining: five edits and three radio groups are bound to Request once in the
 * constructor, and three exclusive kind buttons set Request.Kind. The path direction group is
 * shown only while the zigzag kind is picked. SetValues binds the caller's values and moves to
 * Request; OK refreshes the kind, validates the fields, writes them back and closes, and every
 * close unbinds them again.
 */
#include "plotting_ui/pocket_pass_form.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/edit.h"
#include "platform_ui/form_group.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/window_placement.h"
#include "plotting_ui/pocket_refusal_message.h"
#include "pocketing/steps.h"

TPocketPassForm* PocketPassForm = nullptr;

namespace {

// Side length in pixels of the square kind pictures.
constexpr int kPictureSize = 32;

// The picture of a pocket kind: the wall in black, the passes in blue, an island in grey.
QIcon KindPicture(PocketKind kind) {
  QPixmap pixmap(kPictureSize, kPictureSize);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  // The wall spans pixels 2 to 29 of the 32-pixel picture.
  painter.drawRect(2, 2, 27, 27);
  if (kind == PocketKind::Island) {
    painter.fillRect(13, 13, 6, 6, Qt::gray);
  }
  painter.setPen(Qt::blue);
  if (kind == PocketKind::Zigzag) {
    QPolygon zigzag;
    for (int y = 6; y <= 26; y += 4) {
      // For y = 6, 10, 14, 18, 22, 26, y / 4 gives 1 to 6, so rows 6, 14 and 22 run left to right
      // and the others back, giving a continuous zigzag.
      const bool leftToRight = (y / 4) % 2 == 1;
      zigzag << QPoint(leftToRight ? 6 : 25, y) << QPoint(leftToRight ? 25 : 6, y);
    }
    painter.drawPolyline(zigzag);
    return QIcon(pixmap);
  }
  // Contour and island draw concentric rings of passes instead; the island adds an inner ring
  // around the grey block.
  painter.drawRect(6, 6, 19, 19);
  if (kind == PocketKind::Island) {
    painter.drawRect(9, 9, 13, 13);
  }
  return QIcon(pixmap);
}

// The zigzag and the island pocket rough between rings or scan lines one step apart.
bool Roughs(std::optional<PocketKind> kind) {
  // An empty optional compares unequal to both, so no kind and the contour kind are false.
  return kind == PocketKind::Zigzag || kind == PocketKind::Island;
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
  // Hidden until the zigzag kind is picked.
  RadioGroup4->hide();

  KindButtons = new QButtonGroup(this);
  auto* kinds = new QHBoxLayout;
  for (const auto& [button, kind] :
       {std::pair{&SpeedButton1, PocketKind::Contour}, std::pair{&SpeedButton2, PocketKind::Zigzag},
        std::pair{&SpeedButton3, PocketKind::Island}}) {
    *button = new QToolButton(this);
    (*button)->setCheckable(true);
    (*button)->setIcon(KindPicture(kind));
    (*button)->setIconSize(QSize(kPictureSize, kPictureSize));
    KindButtons->addButton(*button);
    kinds->addWidget(*button);
    // Every kind button runs the same handler, which reads the three buttons rather than the
    // sender.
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
  // Request is filled before binding, because BindFields binds references into Request.Values.
  Request.Values = FirstPocketValues(10.0);
  BindFields();
}

void TPocketPassForm::BindFields() {
  PocketValues& values = Request.Values;
  Fields.Number(Edit4, values.Diameter);
  Fields.Number(Edit2, values.Allowance);
  Fields.Number(Edit1, values.Step);
  Fields.Number(Edit3, values.GainR);
  Fields.Integer(Edit5, values.MaximumCount);
  Fields.Choice(
      RadioGroup1, [&values] { return DirectionRow(values.Turn, values.Side); },
      [&values](int row) {
        // A negative row, with nothing picked, leaves both flags as they were; row 1, for example,
        // gives Side 1 and Turn 0, the inverse of DirectionRow.
        if (row >= 0) {
          values.Side = row < 2 ? 1 : 0;
          values.Turn = row % 2 == 0 ? 1 : 0;
        }
      });
  Fields.Choice(RadioGroup2, Request.FirstMove);
  Fields.Choice(RadioGroup3, Request.LastMove);
  Fields.Choice(RadioGroup4, values.PathDirection);
}

void TPocketPassForm::SetValues(PocketValues* values, PocketFirstMove* firstMove,
                                PocketLastMove* lastMove) {
  // Any earlier binding is dropped first, and done unbinds again, so these pointers are bound only
  // until the dialog closes.
  Fields.Unbind();
  Fields.Bind(values, Request.Values);
  Fields.Bind(firstMove, Request.FirstMove);
  Fields.Bind(lastMove, Request.LastMove);
}

void TPocketPassForm::FormShow() {
  Fields.Show();
  ShowPathDirection();
}

void TPocketPassForm::SpeedButton1Click(QObject*) {
  // Only the checked button counts, so a call with a null sender still refreshes Kind.
  Request.Kind = SpeedButton1->isChecked()   ? std::optional(PocketKind::Contour)
                 : SpeedButton2->isChecked() ? std::optional(PocketKind::Zigzag)
                 : SpeedButton3->isChecked() ? std::optional(PocketKind::Island)
                                             : std::nullopt;
  ShowPathDirection();
}

void TPocketPassForm::ShowPathDirection() {
  RadioGroup4->setVisible(Request.Kind == PocketKind::Zigzag);
  // The height is refitted only while the dialog is visible; before showing, showEvent sizes it.
  if (isVisible()) {
    FitHeightToContents(*this);
  }
}

void TPocketPassForm::OkBitBtnClick(QObject*) {
  const auto usable = [this] {
    // Kind is refreshed first, since the step check depends on it.
    SpeedButton1Click(nullptr);
    // The lengths first: the step is measured against the diameter.
    const PocketRefusal why =
        !HasUsableLengths(Request.Values) ? PocketRefusal::UnusableValue
        : Roughs(Request.Kind) && !IsClearingStep(Request.Values.Step, Request.Values.Diameter)
            ? PocketRefusal::UnclearedStep
            : PocketRefusal::None;
    if (why != PocketRefusal::None) {
      ShowPocketRefusal(why);
    }
    return why == PocketRefusal::None;
  };
  // Nothing is written back and the dialog stays open when any field or the check refuses.
  if (!Fields.Read(usable)) {
    return;
  }
  Fields.WriteBack();
  done(mrOk);
}

void TPocketPassForm::done(int result) {
  // Each close unbinds, whether by OK or cancel.
  Fields.Unbind();
  QDialog::done(result);
}

void TPocketPassForm::showEvent(QShowEvent* event) {
  FormShow();
  GrowToContents(*this);
  QDialog::showEvent(event);
}
