// LineExtend, the line extension.
#pragma once

#include <memory>

#include "tools/path_tool.h"
#include "tools/tool_context.h"

std::unique_ptr<PathTool> MakeLineExtendTool(ToolContext& context);
