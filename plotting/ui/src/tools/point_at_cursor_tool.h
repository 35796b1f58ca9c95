// PointMakeOnMouse, a point at the click.
#pragma once

#include <memory>

#include "tools/path_tool.h"
#include "tools/tool_context.h"

std::unique_ptr<PathTool> MakePointAtCursorTool(ToolContext& context);
