// LineMakeSl: the perpendiculars to the lines under the cursor through the path's first point.
// PointMakeSlp: the points at the tool distance from the path's first point on those
// perpendiculars. Both release their button after a click.
#include "plotting/construction_tools.h"
#include "tools/pick_tool.h"

namespace {

const PickToolSpec kPerpendicularLines = {
    .Kinds = PickKinds::Lines,
    .Base = BaseUse::Builds,
    .NeedsLine = true,
    .Release = PathButton::LineMakeSl,
    .Build = [](const ToolInput& in) {
      return ToolShapes{.Lines = PerpendicularLines(in.Picks, *in.Base)};
    }};

const PickToolSpec kPerpendicularPoints = {
    .Kinds = PickKinds::Lines,
    .Base = BaseUse::Builds,
    .NeedsLine = true,
    .Release = PathButton::PointMakeSlp,
    .Build = [](const ToolInput& in) {
      return ToolShapes{.Points = PerpendicularPoints(in.Picks, *in.Base, in.Cursor, in.Value)};
    }};

}  // namespace

std::unique_ptr<PathTool> MakePerpendicularLineTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kPerpendicularLines);
}

std::unique_ptr<PathTool> MakePerpendicularPointTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kPerpendicularPoints);
}
