// ChanferMake and PointMakeLineSS, the two-pick tools.
#pragma once

#include <memory>

#include "tools/path_tool.h"
#include "tools/tool_shapes.h"

std::unique_ptr<PathTool> MakeChamferTool(ToolContext& context);
std::unique_ptr<PathTool> MakePickedCrossTool(ToolContext& context);
