// PointMakeOnLineX and PointMakeOnLineY: the crossings of the axis line (HeldLine, set when the
// button goes down) with the entities under the cursor; the preview shows the axis line too.
#include "plotting/construction_tools.h"
#include "tools/pick_tool.h"

namespace {

const PickToolSpec kAxisPoints = {
    .ShowsAxis = true, .Build = [](const ToolInput& in) {
      return ToolShapes{.Points = AxisLinePoints(in.Axis, in.Picks, in.Cursor)};
    }};

}  // namespace

std::unique_ptr<PathTool> MakeAxisPointTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kAxisPoints);
}
