/*
 * Builds the NC writer's plunge, approach, ramp and retract words on the path's depth axis, as the
 * entry and retract modes choose.
 */
#include <string>

#include "plot_writer.h"

int BuildApproachWords(PlotWriter& w, std::string_view a, std::string_view u, std::string_view t) {
  const char axis = w.Path.DepthAxis;
  const std::string depth = axis + std::string(a);
  std::string approach = depth;
  std::string retract = "G0" + (axis + std::string(t)) + "\n";
  // Entry 0 rapids to the tool's R value, then feeds to depth; 2 feeds straight to depth; any
  // other mode keeps the bare depth word.
  switch (w.Post.zmove) {
    case 0:
      approach = "G0" + (axis + Number(w.Tool.R)) + "\nG1" + depth;
      break;
    case 2:
      approach = "G1" + depth;
      break;
    default:
      break;
  }
  // A retract mode outside 0 to 2 keeps the rapid to t.
  switch (w.Post.rzmove) {
    case 0:
      retract = "G0" + (axis + Number(w.Post.Rapz)) + "\n";
      break;
    case 1:
      retract = "G0" + (axis + Number(w.Tool.R)) + "\n";
      break;
    case 2:
      retract = "G0" + (axis + Number(w.Post.Initz)) + "\n";
      break;
    default:
      break;
  }
  SetWords(w.Path.PlungeWord, depth);
  SetWords(w.Path.ApproachWords, approach);
  SetWords(w.Path.RampWord, axis + std::string(u));
  SetWords(w.Path.RetractWords, retract);
  return w.Post.zmove;
}
