#include <cmath>

#include "platform/number_text.h"
#include "plot_writer.h"

namespace {

// More passes than any machining needs: a step this small is a slip of the keyboard, and the
// program would not end in any reasonable time.
constexpr double kMaxDepthPasses = 100000;

// The written-out passes from R towards Z by the step.
struct DepthPlan {
  int Count = 0;      // passes before the finish pass
  double Sign = 1.0;  // +1 when Z lies above R
  double Step = 0.0;  // a step of 0 or less makes the finish pass the only one
};

DepthPlan PlanOf(const TTOOLAT& tool) {
  DepthPlan plan;
  plan.Step = DepthStep(tool);
  if (plan.Step == 0) {
    return plan;
  }
  const double total = tool.Z - tool.R;
  plan.Sign = total > 0 ? 1.0 : -1.0;
  plan.Count = static_cast<int>(std::trunc(std::fabs(total / tool.Q)));
  return plan;
}

// One pass at depth d: its words and the body, or with a sub-program the rapid to its preset
// height and the call of the body.
void WritePass(PlotWriter& w, const DepthPlan& plan, double d, const PassText& sub) {
  if (w.Post.Sub) {
    w.RapidToHeight(w.Post.Initz + d);
    w.NumberedLine(w.Post.SubCall);
    w.Modal = sub.Exit;
  } else {
    BuildApproachWords(w, Number(d), Number(d - plan.Step * plan.Sign), Number(w.Post.Rapz));
    WritePlotMoves(w);
  }
}

// The words of a relative descent from the preset height, for the sub-program.
void SetRelativeWords(PlotWriter& w, double step) {
  const char axis = w.Path.DepthAxis;
  const double initz = w.Post.Initz;
  TPlot& path = w.Path;
  SetWords(path.ApproachWords, FormatText("G91%c%s\nG90", axis, Number(-initz).c_str()));
  switch (w.Post.zmove) {
    case 0:
      SetWords(path.ApproachWords,
               FormatText("G91%c%s\nG1%c%s\nG90", axis, Number(step - initz).c_str(), axis,
                          Number(-step).c_str()));
      break;
    case 2:
      SetWords(path.ApproachWords, FormatText("G91G1%c%s\nG90", axis, Number(-initz).c_str()));
      break;
    case 3:
      // Down to one step above the pass, then the next element's relative line descends the
      // step.
      SetWords(path.RampWord, FormatText("G91%c%s\nG90", axis, Number(step - initz).c_str()));
      SetWords(path.ApproachWords, axis + Number(-step));
      break;
    default:
      break;
  }
  SetWords(path.RetractWords, FormatText("G91G0%c%s\nG90\n", axis, Number(initz).c_str()));
}

}  // namespace

double DepthStep(const TTOOLAT& tool) {
  return tool.Q > 0 ? tool.Q : 0.0;
}

bool RelativeDepth(const PlotWriter& w) {
  return w.Post.PatEnable && !w.Post.UseMacro && w.Post.Sub;
}

std::string CheckDepthPasses(const PostData& post, const TTOOLAT& tool) {
  if (!post.PatEnable) {
    return {};
  }
  if (!std::isfinite(tool.R) || !std::isfinite(tool.Q) || !std::isfinite(tool.Z)) {
    return "the depth values R, Q and Z of the tool must be numbers";
  }
  if (post.UseMacro) {
    if (!(tool.Q > 0)) {
      return "the depth step Q must be greater than 0 for a macro loop";
    }
    return {};
  }
  if (tool.Q > 0 && !(std::fabs((tool.Z - tool.R) / tool.Q) < kMaxDepthPasses)) {
    return FormatText("the depth step Q gives more than %.0f depth passes", kMaxDepthPasses);
  }
  return {};
}

void WriteDepthSteps(PlotWriter& w) {
  const DepthPlan plan = PlanOf(w.Tool);
  // The sub-program's body, run after each rapid to a preset height: made first, so that the
  // main program knows the motion each call leaves.
  PassText sub;
  if (w.Post.Sub) {
    SetRelativeWords(w, plan.Step);
    sub = PassTextFrom(w, kRapidMotion, WritePlotMoves);
  }
  const char axis = w.Path.DepthAxis;
  double d = w.Tool.R;
  // The pass labels run N10, N20, ..., passing over the sub-program's head.
  LabelBook labels;
  if (w.Post.Sub && HeadIsNLabel(w.Post)) {
    labels.Hold(w.N());
  }
  long long label = 10;
  for (int i = 0; i < plan.Count; ++i) {
    label = labels.Take(label, 10);
    w.Out.Line(FormatText("N%lld(%c%s)", label, axis, Number(d).c_str()));
    WritePass(w, plan, d, sub);
    d += plan.Step * plan.Sign;
    label += 10;
  }
  label = labels.Take(label, 10);
  w.Out.Line(FormatText("N%lld(FINE%c%s)", label, axis, Number(w.Tool.Z).c_str()));
  WritePass(w, plan, w.Tool.Z, sub);
  if (w.Post.Sub) {
    WriteCycleAndProgramEnd(w);
    w.NumberedLine(w.Post.SubNomCode);
    WritePassText(w, sub);
    w.Out.Line(w.Post.SubRet);
  }
}
