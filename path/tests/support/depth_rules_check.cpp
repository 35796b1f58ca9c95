/*
 * Runs one plot through every depth-pass form and entry kind. Each program is written to a file
 * and walked against the rules for its form and the first tool step, and the first fault, from the
 * writer or the walk, ends the search.
 */
#include "depth_rules_check.h"

#include "depth_pass_forms.h"
#include "nc_walk.h"
#include "path/plot_program.h"
#include "test_support/file_bytes.h"

namespace {

// The first fault of the program the settings write, "" when there is none.
std::string FaultOf(TPlot& plot, PostData& post) {
  plot.Post = &post;
  std::string error;
  // A writer failure is returned as the fault text itself.
  if (!WritePlotProgram(plot, true, &error)) {
    return error;
  }
  const TTOOLAT& tool = plot.Drilling.Steps.Data[0];
  return DepthFaults(WalkNcProgram(ReadBytes(post.file), post),
                     RulesFor(post, tool, PassDepths(post, tool)));
}

}  // namespace

std::string DepthFaultsInEveryForm(TPlot& plot, const std::string& file) {
  for (PassForm& form : DepthPassForms()) {
    for (int zmove = 0; zmove <= 3; ++zmove) {
      form.Post.file = file;
      form.Post.zmove = zmove;
      // zmove 3 pairs with retract kind 0, and the others with their own value.
      form.Post.rzmove = zmove % 3;
      const std::string fault = FaultOf(plot, form.Post);
      if (!fault.empty()) {
        // The forms vector dies with the loop, so Post is cleared before it can point at a
        // destroyed record.
        plot.Post = nullptr;
        return form.Name + ", zmove " + std::to_string(zmove) + ": " + fault;
      }
    }
  }
  plot.Post = nullptr;
  return {};
}
