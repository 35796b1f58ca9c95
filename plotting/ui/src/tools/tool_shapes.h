// What a construction tool builds at the cursor: the preview draws it, the click adds it.
#pragma once

#include <vector>

#include "tools/tool_context.h"

struct ToolShapes {
  std::vector<LINE> Lines{};
  std::vector<CIRCLE> Circles{};
  std::vector<LPoint> Points{};
};

// Lines, then circles, then points, each unless the drawing holds an equal one.
void AddShapes(ToolContext& context, const ToolShapes& shapes);
// Lines, then circles, then points, in the colour in force.
void DrawShapes(ToolContext& context, const ToolShapes& shapes);
