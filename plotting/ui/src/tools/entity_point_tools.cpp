// The points an entity under the cursor carries: SLpp the ends of segments and arcs, COrg the
// centres of circles, PointMakeOnCircle the point at the tool angle on each circle. Their
// previews only highlight the entities.
#include "plotting/construction_tools.h"
#include "tools/pick_tool.h"

namespace {

const PickToolSpec kEndPoints = {
    .EndedOnly = true, .PreviewBuilds = false, .Build = [](const ToolInput& in) {
      return ToolShapes{.Points = EndPoints(in.Picks)};
    }};

const PickToolSpec kCentrePoints = {
    .Kinds = PickKinds::Circles, .PreviewBuilds = false, .Build = [](const ToolInput& in) {
      return ToolShapes{.Points = CentrePoints(in.Picks)};
    }};

const PickToolSpec kAnglePoints = {
    .Kinds = PickKinds::Circles, .PreviewBuilds = false, .Build = [](const ToolInput& in) {
      return ToolShapes{.Points = AnglePoints(in.Picks, in.Value)};
    }};

}  // namespace

std::unique_ptr<PathTool> MakeEndPointTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kEndPoints);
}

std::unique_ptr<PathTool> MakeCentrePointTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kCentrePoints);
}

std::unique_ptr<PathTool> MakeAnglePointTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kAnglePoints);
}
