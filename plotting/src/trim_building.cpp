/*
 * Labels path blocks and appends blocks and path points to a plot, recording each new label and
 * point name in the list additions so the dialog lists follow the plot. AppendApproachBlocks
 * builds on AppendBlock and AppendPathPoint, adding each approach block followed by its end point.
 */
#include "plotting/trim_building.h"

#include "document/record_copy.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

// With no previous point, point b gives "Start,b"; after point a it gives "a,b".
std::string BaseLabel(const LPoint* previous, const LPoint& point) {
  const std::string name(FieldText(point.Name));
  if (previous == nullptr) {
    return "Start," + name;
  }
  return std::string(FieldText(previous->Name)) + "," + name;
}

void MarkBlock(TRIMLINE& block, std::string_view base, const BlockMarks& marks) {
  if (marks.Rapid) {
    block.G = kRapidMotion;
  }
  // The motion code is read after the rapid mark may have set it, so the label's G number always
  // matches block.G.
  std::string label = FormatText("G%d", block.G);
  label += base;
  // Marks join the label in a fixed order, "+ZM" before "+Of".
  if (marks.ZMove) {
    label += "+ZM";
    // F2 and F3 choose the depth action, any other key the toggle.
    block.ZMove = marks.HeldKey == 2   ? kDepthToInitialHeight
                  : marks.HeldKey == 3 ? kDepthPlunge
                                       : kDepthToggle;
  }
  if (marks.Compensation) {
    label += "+Of";
    block.Offset = 1;
  }
  CopyField(block.Label, label);
}

void MarkApproachBlock(TRIMLINE& block) {
  CopyField(block.Label, "Aprc+" + std::string(FieldText(block.Label)));
}

void AppendBlock(TPlot& plot, const TRIMLINE& block, PathListAdditions& lists) {
  plot.AddTrimLine(block);
  lists.Labels.emplace_back(FieldText(block.Label));
}

void AppendPathPoint(TPlot& plot, const LPoint& point, PathListAdditions& lists) {
  LPoint copy;
  AssignPoint(copy, point);
  plot.Points.Add(copy);
  lists.Points.emplace_back(FieldText(point.Name));
}

void AppendApproachBlocks(TPlot& plot, const TRIMLINE& segment, const TRIMLINE& out2,
                          const TRIMLINE& out1, int count, PathListAdditions& lists) {
  const TRIMLINE* blocks[] = {&segment, &out2, &out1};
  // Never more than three blocks, in the order segment, out2, out1, whatever count asks for.
  for (int i = 0; i < count && i < 3; ++i) {
    AppendBlock(plot, *blocks[i], lists);
    AppendPathPoint(plot, blocks[i]->End, lists);
  }
}

// The first of several points sharing the name wins; -1 when none has it.
int FindPathPointNamed(const TPlot& plot, std::string_view name) {
  for (int i = 0; i < plot.Points.Count; ++i) {
    if (FieldText(plot.Points.Data[i].Name) == name) {
      return i;
    }
  }
  return -1;
}
