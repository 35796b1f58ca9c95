// PointMakeLineCross: the crossings of the entities under the cursor with each other.
#include "plotting/construction_tools.h"
#include "tools/pick_tool.h"

namespace {

const PickToolSpec kCrossPoints = {.Build = [](const ToolInput& in) {
  return ToolShapes{.Points = CrossPoints(in.Picks, in.Cursor)};
}};

}  // namespace

std::unique_ptr<PathTool> MakeCrossPointTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kCrossPoints);
}
