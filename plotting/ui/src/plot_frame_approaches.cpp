// The arc and line approaches: the blocks they add to a Trim-mode pick.
#include <QLineEdit>
#include <QToolButton>

#include "platform_ui/dialog_host.h"
#include "platform_ui/modal_result.h"
#include "plot_frame_tools.h"
#include "plotting_ui/aproch_form.h"
#include "plotting_ui/field_number.h"
#include "plotting_ui/plot_frame.h"

// Both wrappers differ only in Approach(true) or Approach(false). AppendApproach treats a result
// of 0 as nothing built and passes any other result on as the block count.
int TPlotFrame::MakeArcAproch(int choice, TRIMLINE& segment, TRIMLINE& out1, TRIMLINE& out2,
                              double radius, double cutterDiameter) {
  return Tools->Approach(true).Make(choice, segment, out1, out2, radius, cutterDiameter);
}

int TPlotFrame::MakeLineAproch(int choice, TRIMLINE& segment, TRIMLINE& out1, TRIMLINE& out2,
                               double distance, double cutterDiameter) {
  return Tools->Approach(false).Make(choice, segment, out1, out2, distance, cutterDiameter);
}

// Both approach buttons are unchecked before the dialog, so the tool acts once even if the form is
// missing or cancelled. The form can change the diameter, distance and choice; choice stays -1
// unless the form sets it. With ToolRadius 3, the form is offered a diameter of 6.
bool TPlotFrame::AppendApproach(TRIMLINE& segment, PathListAdditions& lists) {
  const bool arc = TBAprochR->isChecked();
  double cutterDiameter = ToolRadius * 2;
  // A field without a number leaves the distance 0 (and is marked).
  double distance = 0;
  ReadFieldNumber(*Edit5, distance);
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
