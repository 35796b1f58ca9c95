// Trim-mode path building: the picked point and the block that reaches it, taking points out of
// the path again, and the block dialog.
#include <QListWidget>
#include <QToolButton>

#include "platform/fixed_field.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/text_convert.h"
#include "plotting/trim_point_removal.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/select_form.h"
#include "plotting_ui/trim_form.h"
#include "tangrel/record_codes.h"

// With VextralMode unchecked no block is built and the step counts as Block, so only the point
// goes into the path; a Dropped step leaves the path and the lists untouched, and after an
// approach the point itself is not appended.
void TPlotFrame::SelectPoint(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  PathListAdditions lists;
  const TrimStep step = VextralMode->isChecked() ? AppendTrimBlocks(point, lists) : TrimStep::Block;
  if (step == TrimStep::Dropped) {
    return;
  }
  // After an approach the end of its last block stands for the point.
  if (step == TrimStep::Block) {
    AppendPathPoint(*NowPlot, point, lists);
  }
  // The list widgets are updated only after the path has taken its additions, from what the
  // appenders collected in lists.
  AddToLists(lists);
}

// The join starts at the path's last point, or at StarPoint while the path is still empty; each
// mark is set either by its held modifier key or by its toggle button.
TPlotFrame::TrimStep TPlotFrame::AppendTrimBlocks(const LPoint& point, PathListAdditions& lists) {
  const MARRY<LPoint>& points = NowPlot->Points;
  const LPoint* previous = points.Count > 0 ? &points.Data[points.Count - 1] : nullptr;
  const LPoint from = previous != nullptr ? *previous : NowPlot->StarPoint;
  const std::string base = BaseLabel(previous, point);
  BlockMarks marks;
  marks.Rapid = ShiftState.Contains(ssAlt) || TBRappid->isChecked();
  marks.ZMove = ShiftState.Contains(ssShift) || TBZMove->isChecked();
  marks.Compensation = ShiftState.Contains(ssCtrl) || TBOffset->isChecked();
  marks.HeldKey = FKey;
  TRIMLINE block;
  // A rapid block passes ask as false, so when several joins are listed the first candidate is
  // taken without showing the dialog.
  if (!ChooseJoin(from, point, !marks.Rapid, block)) {
    return TrimStep::Dropped;
  }
  // Read only after ChooseJoin, because the select dialog's choice and its OK set Curve and Pitch.
  MSpline* curve = SelectForm->Curve;
  const double pitch = SelectForm->Pitch;
  MarkBlock(block, base, marks);
  // The toggles apply to one block: they are cleared once a join is chosen, but stay checked when
  // the join is dropped.
  for (QToolButton* button : {TBZMove, TBOffset, TBRappid}) {
    button->setChecked(false);
  }
  if (TBAprochR->isChecked() || TBAprochL->isChecked()) {
    return AppendApproach(block, lists) ? TrimStep::Approach : TrimStep::Dropped;
  }
  // Blocks whose G is below kFollowSplineForward go in as one block; the rest follow the dialog's
  // curve at its pitch and are dropped when no curve was chosen.
  if (block.G < kFollowSplineForward) {
    AppendBlock(*NowPlot, block, lists);
    return TrimStep::Block;
  }
  const bool followed = curve != nullptr && FollowPoints(*NowPlot, block, *curve, pitch, lists);
  return followed ? TrimStep::Block : TrimStep::Dropped;
}

// False without a select dialog or when the dialog is cancelled; with a single candidate no dialog
// is shown and its block, already in Choice, is copied.
bool TPlotFrame::ChooseJoin(const LPoint& from, const LPoint& to, bool ask, TRIMLINE& joined) {
  if (SelectForm == nullptr) {
    return false;
  }
  if (SelectForm->ListJoinCandidates(*NowCal, from, to) && ask && ShowModal(*SelectForm) != mrOk) {
    return false;
  }
  ElementCopy(joined, SelectForm->Choice);
  return true;
}

// Each point name also checks its row in olist when the object list holds that name.
void TPlotFrame::AddToLists(const PathListAdditions& lists) {
  for (const std::string& label : lists.Labels) {
    tlist->addItem(ToUnicode(label));
  }
  for (const std::string& name : lists.Points) {
    const int row = ObjectRowNamed(name.c_str());
    if (row >= 0) {
      olist->SetChecked(row, true);
    }
    blist->addItem(ToUnicode(name));
  }
}

// Linear search returning the first row whose text matches; -1 for a null or empty name or when
// nothing matches.
int TPlotFrame::ObjectRowNamed(const char* name) const {
  if (name == nullptr || name[0] == 0) {
    return -1;
  }
  const QString text = ToUnicode(name);
  for (int row = 0; row < olist->Count(); ++row) {
    if (olist->ItemText(row) == text) {
      return row;
    }
  }
  return -1;
}

void TPlotFrame::SelectDrawingPoint(const char* name) {
  if (!IsBound() || name == nullptr || NowCal->GetNameKind(name) != kPointCode) {
    return;
  }
  LPoint point;
  CopyPoint(&point, &NowCal->Points.Data[NowCal->Points.Now]);
  SelectPoint(point);
}

bool TPlotFrame::RemoveTrimPoint(const LPoint& point) {
  if (!IsBound()) {
    return false;
  }
  // Rejoining the neighbours of the removed point always asks, so the dialog appears whenever
  // several joins are listed.
  return ::RemoveTrimPoint(*NowPlot, point,
                           [this](const LPoint& from, const LPoint& to, TRIMLINE& joined) {
                             return ChooseJoin(from, to, true, joined);
                           });
}

void TPlotFrame::RemovePathPoint(const LPoint& point) {
  if (!RemoveTrimPoint(point)) {
    return;
  }
  const QString name = ToUnicode(FieldText(point.Name));
  const QList<QListWidgetItem*> listed = blist->findItems(name, Qt::MatchExactly);
  if (!listed.isEmpty()) {
    // takeItem hands the item back to the caller, so it is deleted here; only the first exact
    // match is removed.
    delete blist->takeItem(blist->row(listed.first()));
  }
  const int row = ObjectRowNamed(point.Name);
  if (row >= 0) {
    olist->SetChecked(row, false);
  }
  // The labels are rebuilt from the path's lines, since the removal may have rejoined blocks.
  tlist->clear();
  for (int i = 0; i < NowPlot->Path.Lines.Count; ++i) {
    tlist->addItem(ToUnicode(FieldText(NowPlot->Path.Lines.Data[i].Label)));
  }
}

void TPlotFrame::RemovePathPointByName(const char* name) {
  if (!IsBound() || name == nullptr) {
    return;
  }
  const int index = FindPathPointNamed(*NowPlot, name);
  if (index < 0) {
    return;
  }
  LPoint point;
  // The point is copied out before removal, because the removal changes the path's points.
  CopyPoint(&point, &NowPlot->Points.Data[index]);
  RemovePathPoint(point);
}

void TPlotFrame::ShowTrimForm(TRIMLINE& block) {
  if (TrimForm == nullptr) {
    return;
  }
  TrimForm->SetTrimLine(block);
  ShowModal(*TrimForm);
}
