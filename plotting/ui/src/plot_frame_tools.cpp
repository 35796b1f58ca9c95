/*
 * Binds the path tab's tool buttons to their behaviour through one table. Each row names a route,
 * a button member, a click handler, group flags and an optional tool factory. ConnectPathButtons
 * wires each button's click to its handler and makes exclusive-group buttons uncheck each other,
 * and GroupButtons and RoutedButton search the same table. PathTools builds one tool per route
 * from the rows, with slot 0 holding the default pick. At falls back to that default for routes
 * with no tool. Every tool is built against one shared context owned by PathTools.
 */
#include "plot_frame_tools.h"

#include <QToolButton>
#include <functional>

#include "plot_frame_tool_context.h"
#include "plotting_ui/plot_frame.h"
#include "tools/line_extend_tool.h"
#include "tools/pick_tool.h"
#include "tools/point_at_cursor_tool.h"
#include "tools/two_pick_tool.h"
#include "view/draw_frame.h"

namespace {

using enum PathButton;
using Tool = std::unique_ptr<PathTool>;

// A tool of another mode of the tab, whose work is the tab's own handlers.
class HandlerTool : public PathTool {
 public:
  using Handler = std::function<void(const LPoint&)>;
  // A null preview handler is skipped; the click handler is called unchecked, so every HandlerTool
  // here is given one.
  HandlerTool(Handler preview, Handler click)
      : OnPreview(std::move(preview)), OnClick(std::move(click)) {}
  void Preview(const LPoint& cursor) override {
    if (OnPreview) {
      OnPreview(cursor);
    }
  }
  void Click(const LPoint& point) override { OnClick(point); }
  // Nothing is held between clicks, so there is nothing to reset.
  void Release() override {}

 private:
  Handler OnPreview;
  Handler OnClick;
};

// Adapts a factory that needs only the context to the row signature, which also takes the tab.
template <Tool (*Make)(ToolContext&)>
Tool Construction(TPlotFrame&, ToolContext& context) {
  return Make(context);
}

// Arc is true for TBAprochR's tool and false for TBAprochL's.
template <bool Arc>
Tool Approach(TPlotFrame&, ToolContext& context) {
  return std::make_unique<ApproachTool>(context, Arc);
}

Tool AraPoints(TPlotFrame& frame, ToolContext&) {
  return std::make_unique<HandlerTool>(
      [&frame](const LPoint& cursor) {
        // The cursor is copied because AraMove takes a non-const point.
        LPoint point = cursor;
        frame.AraMove(point);
      },
      [&frame](const LPoint& point) { frame.AddAraPoint(point); });
}

Tool StrokeTextOnText(TPlotFrame& frame, ToolContext&) {
  return std::make_unique<HandlerTool>(
      nullptr, [&frame](const LPoint& point) { frame.TextToStrokeText(point); });
}

Tool LoopRestart(TPlotFrame& frame, ToolContext&) {
  return std::make_unique<HandlerTool>(
      nullptr, [&frame](const LPoint& point) { frame.RestartEdgeRoot(point); });
}

// No tool: the click picks a path point; the hand cursor shows over an object under the cursor.
Tool DefaultPick(TPlotFrame& frame) {
  return std::make_unique<HandlerTool>(
      [&frame](const LPoint&) {
        LPoint hit;
        // HitTest returns 0 when the tab is unbound, so the arrow shows then.
        const bool over = frame.HitTest(hit) != 0;
        frame.DrawFrame1->DrawBox1->DrawBox->setCursor(over ? Qt::PointingHandCursor
                                                            : Qt::ArrowCursor);
      },
      [&frame](const LPoint&) { frame.PickPathPoint(); });
}

// The four kAsksValue rows leave out the enabler group, and all of them share PointMakeSppClick as
// their handler.
constexpr unsigned kGrouped = kExclusiveGroup | kEnablerGroup | kEscapeGroup;
constexpr unsigned kAsksValue = kExclusiveGroup | kEscapeGroup;

// Rows with a null factory (TBFindEdgeMode, VectorTextBuild) get no tool and fall back to the
// default pick. PointMakeOnLineX and PointMakeOnLineY each build a separate axis-point tool.
const PathButtonRow kRows[] = {
    {LineMakeSl, &TPlotFrame::LineMakeSl, &TPlotFrame::SelectBtnEnabler, kGrouped,
     Construction<MakePerpendicularLineTool>},
    {LineMakeSd, &TPlotFrame::LineMakeSd, &TPlotFrame::PointMakeSppClick, kAsksValue,
     Construction<MakeParallelTool>},
    {ChanferMake, &TPlotFrame::ChanferMake, &TPlotFrame::PointMakeSppClick, kAsksValue,
     Construction<MakeChamferTool>},
    {PointMakeSlp, &TPlotFrame::PointMakeSlp, &TPlotFrame::PointMakeSppClick, kAsksValue,
     Construction<MakePerpendicularPointTool>},
    {PointMakeSpp, &TPlotFrame::PointMakeSpp, &TPlotFrame::PointMakeSppClick, kAsksValue,
     Construction<MakePointsAlongLineTool>},
    {PointMakeLineSS, &TPlotFrame::PointMakeLineSS, &TPlotFrame::SelectBtnEnabler, kGrouped,
     Construction<MakePickedCrossTool>},
    {PointMakeLineCross, &TPlotFrame::PointMakeLineCross, &TPlotFrame::SelectBtnEnabler, kGrouped,
     Construction<MakeCrossPointTool>},
    {PointMakeOnMouse, &TPlotFrame::PointMakeOnMouse, &TPlotFrame::SelectBtnEnabler, kGrouped,
     Construction<MakePointAtCursorTool>},
    {LineExtend, &TPlotFrame::LineExtend, &TPlotFrame::SelectBtnEnabler,
     kEnablerGroup | kEscapeGroup, Construction<MakeLineExtendTool>},
    {SLpp, &TPlotFrame::SLpp, &TPlotFrame::SelectBtnEnabler, kGrouped,
     Construction<MakeEndPointTool>},
    {COrg, &TPlotFrame::COrg, &TPlotFrame::SelectBtnEnabler, kGrouped,
     Construction<MakeCentrePointTool>},
    {PointMakeOnCircle, &TPlotFrame::PointMakeOnCircle, &TPlotFrame::PointMakeOnCircleClick,
     kGrouped, Construction<MakeAnglePointTool>},
    {PointMakeOnLineX, &TPlotFrame::PointMakeOnLineX, &TPlotFrame::PointMakeOnLineXClick, kGrouped,
     Construction<MakeAxisPointTool>},
    {PointMakeOnLineY, &TPlotFrame::PointMakeOnLineY, &TPlotFrame::PointMakeOnLineYClick, kGrouped,
     Construction<MakeAxisPointTool>},
    {AraButton, &TPlotFrame::AraButton, &TPlotFrame::VextralModeClick, 0, AraPoints},
    {TextToVectorTextBuild, &TPlotFrame::TextToVectorTextBuild, &TPlotFrame::SelectBtnEnabler,
     kEnablerGroup | kEscapeGroup, StrokeTextOnText},
    {TB_NomChangeRoots, &TPlotFrame::TB_NomChangeRoots, &TPlotFrame::TB_NomChangeRootsClick,
     kEscapeGroup, LoopRestart},
    {TBFindEdgeMode, &TPlotFrame::TBFindEdgeMode, &TPlotFrame::TBFindEdgeModeClick, 0, nullptr},
    {VectorTextBuild, &TPlotFrame::VectorTextBuild, &TPlotFrame::VectorTextBuildClick, 0, nullptr},
    {TBAprochR, &TPlotFrame::TBAprochR, &TPlotFrame::TBAprochClick, 0, Approach<true>},
    {TBAprochL, &TPlotFrame::TBAprochL, &TPlotFrame::TBAprochClick, 0, Approach<false>},
};

// Slot 0 is the default pick, so the rows must number one fewer than Count. A route added without
// a row fails to compile, though the check is on the count only, not on each route appearing once.
static_assert(std::size(kRows) == static_cast<size_t>(Count) - 1,
              "every routed button has its row");

}  // namespace

std::span<const PathButtonRow> PathButtonRows() {
  return kRows;
}

void ConnectPathButtons(TPlotFrame& frame) {
  // The list is collected once, and each lambda keeps its own copy.
  const std::vector<QToolButton*> exclusive = GroupButtons(frame, kExclusiveGroup);
  for (QToolButton* button : exclusive) {
    QObject::connect(button, &QAbstractButton::clicked, &frame, [button, exclusive](bool down) {
      // Releasing a button leaves the others alone. Pressing one unchecks every other exclusive
      // button, and because these slots are connected first, this happens before the row's own
      // handler runs for the same click.
      if (!down) {
        return;
      }
      for (QToolButton* other : exclusive) {
        if (other != button) {
          other->setChecked(false);
        }
      }
    });
  }
  for (const PathButtonRow& row : kRows) {
    QToolButton* button = frame.*row.Button;
    // Using the tab as the context object disconnects these lambdas when the tab is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, &frame,
                     [&frame, button, handler = row.OnClick] { (frame.*handler)(button); });
  }
}

std::vector<QToolButton*> GroupButtons(const TPlotFrame& frame, PathButtonGroup group) {
  std::vector<QToolButton*> buttons;
  for (const PathButtonRow& row : kRows) {
    // A row is matched by any set flag of group, so a button in several groups appears in each
    // group's list.
    if (row.Groups & group) {
      buttons.push_back(frame.*row.Button);
    }
  }
  return buttons;
}

// Returns the first row with that route, or null when no row has it.
QToolButton* RoutedButton(const TPlotFrame& frame, PathButton button) {
  for (const PathButtonRow& row : kRows) {
    if (row.Route == button) {
      return frame.*row.Button;
    }
  }
  return nullptr;
}

// The context exists before the body runs, as each factory takes it by reference.
PathTools::PathTools(TPlotFrame& frame) : Context(MakeFrameToolContext(frame)) {
  Tools[0] = DefaultPick(frame);
  for (const PathButtonRow& row : kRows) {
    if (row.MakeTool != nullptr) {
      // Each route indexes Tools directly; slots of rows without a factory stay empty.
      Tools[static_cast<size_t>(row.Route)] = row.MakeTool(frame, *Context);
    }
  }
}

PathTools::~PathTools() = default;

// A button without a tool of its own hands its clicks and previews to the default.
PathTool& PathTools::At(PathButton button) {
  // An empty slot, such as TBFindEdgeMode's, yields the default pick.
  const auto& tool = Tools[static_cast<size_t>(button)];
  return tool ? *tool : *Tools[0];
}

ApproachTool& PathTools::Approach(bool arc) {
  // The cast holds because both approach routes are built by Approach and never fall back to the
  // default.
  return static_cast<ApproachTool&>(At(arc ? TBAprochR : TBAprochL));
}

// Every built tool gets Release, including the default pick, whose Release does nothing.
void PathTools::Release() {
  for (const auto& tool : Tools) {
    if (tool) {
      tool->Release();
    }
  }
}
