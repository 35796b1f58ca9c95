// LineMakeSd: the parallels of the lines and the concentric circles of the circles under the
// cursor at the tool distance, on the cursor's side.
#include "plotting/construction_tools.h"
#include "tools/pick_tool.h"

namespace {

const PickToolSpec kParallels = {.Build = [](const ToolInput& in) {
  BuiltShapes built = Parallels(in.Picks, in.Cursor, in.Value);
  return ToolShapes{.Lines = std::move(built.Lines), .Circles = std::move(built.Circles)};
}};

}  // namespace

std::unique_ptr<PathTool> MakeParallelTool(ToolContext& context) {
  return std::make_unique<PickTool>(context, kParallels);
}
