// PointMakeSpp: the points at the tool distance from the path's first point along the lines
// through it, those near the cursor; the button is released after a click.
#include "plotting/construction_tools.h"
#include "tools/pick_tool.h"

namespace {

const PickToolSpec kPointsAlongLine = {
    .Kinds = PickKinds::Lines,
    .Base = BaseUse::Filters,
    .NeedsLine = true,
    .Release = PathButton::PointMakeSpp,
    .Build = [](const ToolInput& in) {
      return ToolShapes{
          .Points = PointsAlongLines(in.Picks, *in.Base, in.Cursor, in.Value, in.Tolerance)};
    }};

}  // namespace

std::unique_ptr<PathTool> MakePointsAlongLineTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kPointsAlongLine);
}
