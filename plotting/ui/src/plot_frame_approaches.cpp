// The arc and line approaches: their previews under the cursor and the blocks they add to a
// Trim-mode pick.
#include <QLineEdit>
#include <QToolButton>
#include <optional>

#include "platform_ui/color.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/modal_result.h"
#include "plotting_ui/aproch_form.h"
#include "plotting_ui/field_number.h"
#include "plotting_ui/plot_frame.h"
#include "view/draw_frame.h"

namespace {

constexpr TColor kPreviewColor = clRed;

// Edit5's number; none, with the field marked, when it holds none.
std::optional<double> ApproachLength(QLineEdit& field) {
  double value = 0;
  if (!ReadFieldNumber(field, value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

ApproachTarget TPlotFrame::AprochTarget() const {
  ApproachTarget target;
  target.Kind = AprochKind;
  target.Line = PickLine;
  target.Circle = PickCircle;
  target.Side = AprochSide;
  target.Marker = MarkPoint;
  return target;
}

void TPlotFrame::ShowAprochReference(const ApproachPreview& preview) {
  DrawFrame1->DrawBox1->SetColor(kPreviewColor);
  if (preview.Kind == 0) {
    PickLine = NowCal->Lines.Data[preview.Index];
    DrawMLine(PickLine);
  } else {
    PickCircle = NowCal->Circles.Data[preview.Index];
    DrawMCircle(PickCircle);
  }
  AprochKind = preview.Kind;
  PreviewShown = true;
}

bool TPlotFrame::StartAprochPreview() {
  if (!IsBound()) {
    return false;
  }
  UpdatePickTolerance();
  AprochSide = 1;
  if (PreviewShown) {
    DrawAll(0);
  }
  return true;
}

void TPlotFrame::PreviewArcAproch(const LPoint& cursor) {
  if (!StartAprochPreview()) {
    return;
  }
  const ApproachPreview preview =
      FindArcApproach(*NowCal, *NowPlot, cursor, PickTolerance, ApproachLength(*Edit5));
  if (preview.Kind < 0) {
    return;
  }
  ShowAprochReference(preview);
  AprochSide = preview.Side;
  if (preview.HasPoint) {
    PickPoint = preview.Point;
    MarkPoint = preview.Point;
    AprochCursor = cursor;
  }
  for (int i = 0; i < preview.ArcCount; ++i) {
    MCircle arc;
    static_cast<CIRCLE&>(arc) = preview.Arcs[i];
    DrawMCircle(arc);
  }
  DrawFrame1->DrawBox1->InitColor();
}

void TPlotFrame::PreviewLineAproch(const LPoint& cursor) {
  if (!StartAprochPreview()) {
    return;
  }
  const std::optional<double> distance = ApproachLength(*Edit5);
  if (!distance) {
    return;
  }
  const ApproachPreview preview =
      FindLineApproach(*NowCal, *NowPlot, cursor, PickTolerance, *distance);
  if (preview.Kind < 0) {
    return;
  }
  ShowAprochReference(preview);
  if (preview.HasPoint) {
    PickPoint = preview.Point;
    MarkPoint = preview.Marker;
    DrawFrame1->Line(preview.RangeFrom, preview.RangeTo);
  }
  DrawFrame1->DrawBox1->InitColor();
}

int TPlotFrame::MakeArcAproch(int choice, TRIMLINE& segment, TRIMLINE& out1, TRIMLINE& out2,
                              double radius, double) {
  const int built =
      ::MakeArcAproch(AprochTarget(), AprochCount, choice, segment, out1, out2, radius);
  if (built != 0) {
    ++AprochCount;
  }
  return built;
}

int TPlotFrame::MakeLineAproch(int choice, TRIMLINE& segment, TRIMLINE& out1, TRIMLINE& out2,
                               double distance, double cutterDiameter) {
  const int built = ::MakeLineAproch(AprochTarget(), AprochCount, choice, segment, out1, out2,
                                     distance, cutterDiameter);
  if (built != 0) {
    ++AprochCount;
  }
  return built;
}

bool TPlotFrame::AppendApproach(TRIMLINE& segment, PathListAdditions& lists) {
  const bool arc = TBAprochR->isChecked();
  double cutterDiameter = ToolRadius * 2;
  double distance = ApproachLength(*Edit5).value_or(0);
  int choice = -1;
  TBAprochR->setChecked(false);
  TBAprochL->setChecked(false);
  if (AprochForm == nullptr) {
    return false;
  }
  AprochForm->SetValues(&cutterDiameter, &distance, &choice, arc ? 0 : 1);
  if (ShowModal(*AprochForm) != mrOk) {
    return false;
  }
  TRIMLINE out1;
  TRIMLINE out2;
  const int built = arc ? MakeArcAproch(choice, segment, out1, out2, distance, cutterDiameter)
                        : MakeLineAproch(choice, segment, out1, out2, distance, cutterDiameter);
  if (built == 0) {
    return false;
  }
  MarkApproachBlock(segment);
  AppendApproachBlocks(*NowPlot, segment, out2, out1, built, lists);
  return true;
}
