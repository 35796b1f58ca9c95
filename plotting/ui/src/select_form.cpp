/*
 * Dialog that lists the candidate blocks joining two points and lets the user pick one.
 * ListJoinCandidates fills Candidates, preselects the first through Choose, and tells the caller
 * whether a choice is needed; clicking a row hands its block to ShowTrimLine for display. OK reads
 * and checks the spline pitch, then commits the row into Choice, Curve and Pitch.
 */
#include "plotting_ui/select_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fixed_field.h"
#include "platform_ui/dialog_buttons.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/number_field.h"
#include "platform_ui/text_convert.h"
#include "pocketing_ui/pitch_check.h"

TSelectForm* SelectForm = nullptr;

namespace {

// The designed client size.
constexpr int kClientWidth = 300;
constexpr int kClientHeight = 118;

}  // namespace

TSelectForm::TSelectForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint) {
  setWindowTitle(QStringLiteral("補間を選択"));
  ListBox1 = new QListWidget(this);
  Label1 = new QLabel(QStringLiteral("ｽﾌﾟﾗｲﾝﾋﾟｯﾁ"), this);
  Edit1 = new QLineEdit(QStringLiteral("0.2"), this);
  auto* pitch = new QHBoxLayout;
  pitch->addWidget(Label1);
  pitch->addWidget(Edit1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBox1);
  layout->addLayout(pitch);
  layout->addLayout(OkCancelRow(this, BitBtnOk, BitBtn2, QStringLiteral("ｷｬﾝｾﾙ")));
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(ListBox1); });
  connect(BitBtnOk, &QPushButton::clicked, this, [this] { BitBtnOkClick(BitBtnOk); });
  resize(kClientWidth, kClientHeight);
}

// False when exactly one candidate exists: the list stays empty and Choice already holds it. The
// pitch field is shown only when a curve was found.
bool TSelectForm::ListJoinCandidates(TCal& cal, const LPoint& from, const LPoint& to) {
  Cal = &cal;
  ListBox1->clear();
  const bool curveFound = ::ListJoinCandidates(cal, from, to, Candidates);
  Choose(0);
  if (Candidates.Count == 1) {
    return false;
  }
  for (auto* node = Candidates.First; node != nullptr; node = node->Next) {
    ListBox1->addItem(ToUnicode(FieldText(node->Data.Block.Label)));
  }
  ListBox1->setCurrentRow(0);
  Label1->setVisible(curveFound);
  Edit1->setVisible(curveFound);
  return true;
}

void TSelectForm::Choose(int index) {
  const JoinCandidate& candidate = Candidates.Index(index)->Data;
  ElementCopy(Choice, candidate.Block);
  // Curve is null when the candidate's spline index lies outside the drawing's splines, for
  // example -1.
  const bool spline =
      Cal != nullptr && candidate.Spline >= 0 && candidate.Spline < Cal->Splines.Count;
  Curve = spline ? &Cal->Splines.Data[candidate.Spline] : nullptr;
}

void TSelectForm::ListBox1Click(QObject*) {
  const int row = ListBox1->currentRow();
  // ShowTrimLine is optional; without it a click does nothing.
  if (row < 0 || row >= Candidates.Count || !ShowTrimLine) {
    return;
  }
  ShowTrimLine(Candidates.Index(row)->Data.Block);
}

void TSelectForm::BitBtnOkClick(QObject*) {
  const int row = ListBox1->currentRow();
  if (row >= 0 && row < Candidates.Count) {
    double pitch = Pitch;
    // The pitch is read from the field only while the field is shown; otherwise the earlier Pitch
    // is kept. A bad number or a pitch AcceptPitch refuses keeps the dialog open.
    if (Edit1->isVisibleTo(this) && !NumberOfField(Edit1->text(), pitch)) {
      return;
    }
    if (!AcceptPitch(pitch)) {
      return;
    }
    Choose(row);
    Pitch = pitch;
  }
  // Without a valid row the dialog still closes with OK, and the earlier choice stands.
  done(mrOk);
}
