// PointMakeOnMouse: a drawing point at the click; the button is released after it. The cursor
// shows the point, so there is no preview.
#include "tools/point_at_cursor_tool.h"

namespace {

class PointAtCursorTool : public PathTool {
 public:
  explicit PointAtCursorTool(ToolContext& context) : Context(context) {}
  void Preview(const LPoint&) override {}
  void Click(const LPoint& point) override {
    if (!Context.Bound()) {
      return;
    }
    Context.AddPoints({point});
    Context.EndClick(PathButton::PointMakeOnMouse);
  }
  void Release() override {}

 private:
  ToolContext& Context;
};

}  // namespace

std::unique_ptr<PathTool> MakePointAtCursorTool(ToolContext& context) {
  return std::make_unique<PointAtCursorTool>(context);
}
