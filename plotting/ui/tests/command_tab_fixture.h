// The path tab with its output, loop, pocket, trochoid and stroke-text dialogs, whose modal
// showings the tests answer, output settings for the three paths and a job whose machinings the
// tool choice lists.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "path_tab_fixture.h"
#include "plotting_ui/loop_select_form.h"
#include "plotting_ui/plot_out_form.h"
#include "plotting_ui/pocket_pass_form.h"
#include "pocketing_ui/strok_text_form.h"
#include "pocketing_ui/trokoid_form.h"
#include "test_support/temp_folder.h"

// A machining whose first tool step has the code and the diameter.
THOLE Machining(const char* name, const char* code, double diameter);

class CommandTab : public PathTab {
 protected:
  CommandTab();
  ~CommandTab() override;

  // Adds a milling machining of the diameter to the job and binds the tab.
  void BindWithMill(double diameter);
  // The next output dialog: the file and the depth, with OK.
  void AnswerOutput(const std::string& file, double depth);
  // The next pocket dialog: the kind button (0 none) and the last move, with OK.
  void AnswerPocket(int kind, int lastMove = 0);
  // The next pocket dialog as shown, then as fill sets it, with OK.
  void AnswerPocketWith(std::function<void(TPocketPassForm&)> fill);
  // The texts of the messages shown.
  std::vector<QString> MessageTexts() const;
  // The labels of the current path's blocks.
  std::vector<std::string> BlockLabels() const;

  TempFolder Folder{"plotting ui commands "};
  PostData Post;
  TPlotOutForm PlotOut{Post};
  TLoopSelectForm LoopSelect;
  TPocketPassForm PocketPass;
  TTrokoidForm Trokoid;
  TStrokTextForm StrokText;
  int SettingsLoads = 0;
};
