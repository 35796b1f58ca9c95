// The arc and line approaches (TBAprochR, TBAprochL): the preview finds the reference under the
// cursor and the approach point on it; the click goes on to the path pick, which builds the
// approach from what the last preview found.
#pragma once

#include "plotting/approach_geometry.h"
#include "plotting/approach_previews.h"
#include "tools/path_tool.h"
#include "tools/tool_context.h"

class ApproachTool : public PathTool {
 public:
  ApproachTool(ToolContext& context, bool arc) : Context(context), Arc(arc) {}
  void Preview(const LPoint& cursor) override;
  // The path pick that the click runs takes the approach.
  void Click(const LPoint&) override {}
  void Release() override {}
  // The approach at the end of the segment from the last preview's reference, at the radius
  // (arc) or distance (line); 2 or 3 blocks built and counted in AprochCount, 0 when refused.
  int Make(int choice, TRIMLINE& segment, TRIMLINE& out1, TRIMLINE& out2, double length,
           double cutterDiameter);

 private:
  // Clears the last preview; false when there is no drawing to preview on.
  bool StartPreview();
  // The reference found by a preview: stored and highlighted in red.
  void ShowReference(const ApproachPreview& preview);
  ApproachTarget Target();

  ToolContext& Context;
  bool Arc;
};
