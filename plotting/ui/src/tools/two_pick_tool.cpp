// The two-pick tools: the first click holds the first line (else circle) under the cursor, the
// second builds from it and the entities under the cursor besides it. ChanferMake adds the
// chamfer lines, PointMakeLineSS the crossings. The pick is the tab's shared two-pick state, so
// the redraw shows it and a tool button drops it.
#include "tools/two_pick_tool.h"
#include "plotting/chamfer.h"
#include "plotting/construction_tools.h"

namespace {

class TwoPickTool : public PathTool {
 public:
  using BuildFn = ToolShapes (*)(const ToolState& state, const EntityPicks& picks,
                                 const LPoint& cursor, double value);

  // With asStored the preview highlights the drawing's own entities, else the working copies.
  TwoPickTool(ToolContext& context, bool asStored, BuildFn build)
      : Context(context), AsStored(asStored), BuildShapes(build) {}

  void Preview(const LPoint& cursor) override {
    if (Context.State().PickCount == 0) {
      Context.PreviewPicks(FirstRule(cursor), AsStored);
      return;
    }
    const EntityPicks picks = Context.PreviewPicks(SecondRule(cursor), AsStored);
    DrawShapes(Context, BuildShapes(Context.State(), picks, cursor, Context.Value()));
  }

  void Click(const LPoint& point) override {
    if (!Context.Bound()) {
      return;
    }
    ToolState& state = Context.State();
    if (state.PickCount == 0) {
      TakeFirst(point);
      return;
    }
    const EntityPicks picks = Context.ClickPicks(SecondRule(point));
    state.PickCount = 0;
    AddShapes(Context, BuildShapes(state, picks, point, Context.Value()));
    Context.EndClick(PathButton::None);
  }

  void Release() override { Context.State().PickCount = 0; }

 private:
  PickRule FirstRule(const LPoint& cursor) const {
    PickRule rule;
    rule.Kinds = PickKinds::LinesAndCircles;
    rule.Cursor = cursor;
    rule.Unbounded = Context.Unbounded();
    return rule;
  }

  // The second pick leaves out the first.
  PickRule SecondRule(const LPoint& cursor) {
    const ToolState& state = Context.State();
    PickRule rule = FirstRule(cursor);
    rule.Kinds = PickKinds::LinesElseCircles;
    rule.SkipLine = state.FirstPickKind == kPickedLine ? &state.HeldLine : nullptr;
    rule.SkipCircle = state.FirstPickKind == kPickedCircle ? &state.PickCircle : nullptr;
    return rule;
  }

  void TakeFirst(const LPoint& point) {
    ToolState& state = Context.State();
    PickRule rule = FirstRule(point);
    rule.Kinds = PickKinds::LinesElseCircles;
    rule.Tolerance = Context.Tolerance();
    const int kind = TakeFirstPick(Context.Drawing(), rule, state.HeldLine, state.PickCircle);
    if (kind != 0) {
      state.FirstPickKind = kind;
      state.FirstPick =
          kind == kPickedLine ? static_cast<ObjList*>(&state.HeldLine) : &state.PickCircle;
      state.PickCount = 1;
    }
  }

  ToolContext& Context;
  bool AsStored;
  BuildFn BuildShapes;
};

}  // namespace

std::unique_ptr<PathTool> MakeChamferTool(ToolContext& context) {
  return std::make_unique<TwoPickTool>(
      context, true,
      [](const ToolState& state, const EntityPicks& picks, const LPoint& cursor, double value) {
        const ChamferElement first =
            PickedElement(state.FirstPickKind, state.HeldLine, state.PickCircle);
        return ToolShapes{.Lines = ChamfersWith(first, picks, cursor, value)};
      });
}

std::unique_ptr<PathTool> MakePickedCrossTool(ToolContext& context) {
  return std::make_unique<TwoPickTool>(
      context, false, [](const ToolState& state, const EntityPicks& picks, const LPoint&, double) {
        return ToolShapes{.Points = PickedCrossPoints(state.FirstPickKind, state.HeldLine,
                                                      state.PickCircle, picks)};
      });
}
