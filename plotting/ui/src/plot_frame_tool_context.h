// The path tab as its tools see it: its drawing, path, pick aperture, preview drawing and pick
// state.
#pragma once

#include <memory>

#include "tools/tool_context.h"

class TPlotFrame;

std::unique_ptr<ToolContext> MakeFrameToolContext(TPlotFrame& frame);
