// The path tab with its join, block and approach dialogs, whose modal showings the tests answer.
#pragma once

#include <string>
#include <vector>

#include "path_tab_fixture.h"
#include "plotting_ui/aproch_form.h"
#include "plotting_ui/select_form.h"
#include "plotting_ui/trim_form.h"

class TrimTab : public PathTab {
 protected:
  TrimTab();
  ~TrimTab() override;

  // A click with keys held (the shift state of the move and the press).
  void ClickWith(double x, double y, TShiftState shift);
  // The next join dialog: the candidate of that row with OK.
  void ChooseJoin(int row, const QString& pitch = QString());
  // The next approach dialog: the direction and the radius or distance with OK.
  void AnswerApproach(int choice, double length);
  // The labels of the current path's blocks.
  std::vector<std::string> BlockLabels() const;
  std::vector<std::string> PointNames() const;

  TSelectForm Select;
  TTrimForm Trim;
  TAprochForm Aproch;
};
