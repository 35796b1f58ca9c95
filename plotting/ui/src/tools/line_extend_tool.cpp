// LineExtend: the first click picks the end of a line under the cursor; the second adds the
// segment from that end to the click's projection on the line.
#include "tools/line_extend_tool.h"
#include "plotting/construction_registry.h"
#include "plotting/line_extend.h"

namespace {

class LineExtendTool : public PathTool {
 public:
  explicit LineExtendTool(ToolContext& context) : Context(context) {}

  // Before the pick: the line whose end the cursor rests on. After it: the extension segment,
  // drawn in exclusive-or so that drawing the last one again erases it without a redraw. A redraw
  // in between (a repaint of the panel) clears PreviewShown, so nothing is erased twice.
  void Preview(const LPoint& cursor) override {
    ToolState& state = Context.State();
    if (state.PickCount == 0) {
      Context.Redraw();
      LINE line;
      LPoint end;
      LPoint other;
      if (NearestLineAtCursor(Context.Drawing(), cursor, Context.Tolerance(), line) &&
          PickLineEnd(line, cursor, Context.Tolerance(), end, other)) {
        Context.PreviewPen(false);
        Context.DrawLine(NewLineEntity(line));
        Context.EndPreviewPen();
      }
      return;
    }
    Context.PreviewPen(true);
    if (state.PreviewShown) {
      Context.DrawLine(state.PickLine);
    }
    LINE segment;
    state.PreviewShown =
        ExtensionSegment(state.HeldLine, state.MarkPoint, cursor, Context.ExtendStep(), segment);
    if (state.PreviewShown) {
      state.PickLine = NewLineEntity(segment);
      Context.DrawLine(state.PickLine);
    }
    Context.EndPreviewPen();
  }

  void Click(const LPoint& point) override {
    if (!Context.Bound()) {
      return;
    }
    ToolState& state = Context.State();
    if (state.PickCount == 0) {
      LINE line;
      if (NearestLineAtCursor(Context.Drawing(), point, Context.Tolerance(), line) &&
          PickLineEnd(line, point, Context.Tolerance(), state.MarkPoint, state.PickPoint)) {
        state.HeldLine = NewLineEntity(line);
        state.PickCount = 1;
      }
      return;
    }
    state.PreviewShown = false;
    LINE segment;
    if (ExtensionSegment(state.HeldLine, state.MarkPoint, point, Context.ExtendStep(), segment)) {
      AddNewLine(Context.Drawing(), segment);
    }
    state.PickCount = 0;
    Context.EndClick(PathButton::None);
  }

  void Release() override { Context.State().PickCount = 0; }

 private:
  ToolContext& Context;
};

}  // namespace

std::unique_ptr<PathTool> MakeLineExtendTool(ToolContext& context) {
  return std::make_unique<LineExtendTool>(context);
}
