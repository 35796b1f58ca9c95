/*
 * Builds the six depth-pass settings the tests run under: while loops, goto-if loops and
 * written-out passes, each inline and as a sub-program. It also computes the depths each form
 * should cut for a tool.
 */
#include "depth_pass_forms.h"

#include <cmath>

std::vector<PassForm> DepthPassForms() {
  std::vector<PassForm> forms;
  for (bool macro : {true, false}) {
    // Only macro forms take the loop kind, so there are 2 × 2 + 2 = 6 forms, in the order while,
    // goto-if, written-out, each inline and then as a sub-program.
    for (int loop : macro ? std::vector<int>{0, 1} : std::vector<int>{0}) {
      for (bool sub : {false, true}) {
        PassForm form;
        PostData& post = form.Post;
        post.FEnable = false;
        post.CEnable = false;
        post.PEnable = true;
        post.ProgNO = "O1";
        post.PStart = "";
        post.PEnd = "M30";
        post.PatEnable = true;
        post.UseMacro = macro;
        post.loop = loop;
        post.Sub = sub;
        form.Name = std::string(macro ? (loop == 0 ? "while" : "goto-if") : "written-out") +
                    (sub ? " sub-program" : "");
        forms.push_back(form);
      }
    }
  }
  return forms;
}

std::vector<double> PassDepths(const PostData& post, const TTOOLAT& tool) {
  std::vector<double> depths;
  if (post.UseMacro) {
    // For example, R 0, Q 1, Z -2 gives 0, -1, -2; the last already equals Z, so no finish pass is
    // added.
    for (double d = tool.R; d >= tool.Z; d -= tool.Q) {
      depths.push_back(d);
    }
  } else if (tool.Q > 0) {
    const double sign = tool.Z - tool.R > 0 ? 1.0 : -1.0;
    // For example, R 2, Z -5, Q 3 gives trunc(7 / 3) = 2 passes, at 2 and -1, then the finish at
    // -5; a Q of 0 or less gives only Z.
    const int count = static_cast<int>(std::trunc(std::fabs((tool.Z - tool.R) / tool.Q)));
    double d = tool.R;
    for (int i = 0; i < count; ++i, d += tool.Q * sign) {
      depths.push_back(d);
    }
  }
  // The finish pass at Z; the last of the macro loop's passes may already lie there.
  if (depths.empty() || depths.back() != tool.Z) {
    depths.push_back(tool.Z);
  }
  return depths;
}
