// The shape most construction tools share: a click takes the entities under the cursor by a
// pick rule and adds what a geometry function builds from them; the preview highlights the same
// entities and draws what a click would add.
#pragma once

#include <memory>

#include "tools/path_tool.h"
#include "tools/tool_shapes.h"

// What a tool builds from.
struct ToolInput {
  const EntityPicks& Picks;
  const LPoint& Cursor;
  // The path's first point; set whenever the tool uses it.
  const LPoint* Base;
  double Value;
  double Tolerance;
  // The axis line of the axis tools.
  const LINE& Axis;
};

// How a tool uses the path's first point.
enum class BaseUse {
  None,
  // Without it the click does nothing and the preview only highlights.
  Builds,
  // Only lines through it are taken (whole with LineNoTrim); without it nothing is.
  Filters,
};

struct PickToolSpec {
  PickKinds Kinds = PickKinds::LinesAndCircles;
  BaseUse Base = BaseUse::None;
  // Only segments and arcs are taken.
  bool EndedOnly = false;
  // Without a line under the cursor the click does nothing.
  bool NeedsLine = false;
  // The preview shows the axis line.
  bool ShowsAxis = false;
  // The preview draws what a click would add; else it only highlights.
  bool PreviewBuilds = true;
  // The button the click releases; None: it stays down.
  PathButton Release = PathButton::None;
  ToolShapes (*Build)(const ToolInput& input) = nullptr;
};

class PickTool : public PathTool {
 public:
  PickTool(ToolContext& context, const PickToolSpec& spec);
  void Preview(const LPoint& cursor) override;
  void Click(const LPoint& point) override;
  void Release() override {}

 private:
  PickRule RuleAt(const LPoint& cursor, const LPoint* base) const;
  ToolShapes Build(const EntityPicks& picks, const LPoint& cursor, const LPoint* base);

  ToolContext& Context;
  const PickToolSpec& Spec;
};

// The tools of this shape (pick_tools.cpp) and the others, each built on the tab's context.
std::unique_ptr<PathTool> MakePerpendicularLineTool(ToolContext& context);
std::unique_ptr<PathTool> MakePerpendicularPointTool(ToolContext& context);
std::unique_ptr<PathTool> MakePointsAlongLineTool(ToolContext& context);
std::unique_ptr<PathTool> MakeParallelTool(ToolContext& context);
std::unique_ptr<PathTool> MakeCrossPointTool(ToolContext& context);
std::unique_ptr<PathTool> MakeEndPointTool(ToolContext& context);
std::unique_ptr<PathTool> MakeCentrePointTool(ToolContext& context);
std::unique_ptr<PathTool> MakeAnglePointTool(ToolContext& context);
std::unique_ptr<PathTool> MakeAxisPointTool(ToolContext& context);
