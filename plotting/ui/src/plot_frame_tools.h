// The path tab's tool table: each routed button with its control, the handler its click runs,
// the lists it belongs to and the tool that takes its clicks and previews; and the tools built
// from it.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "plotting/event_routes.h"
#include "tools/approach_tool.h"
#include "tools/path_tool.h"

class QObject;
class QToolButton;
class TPlotFrame;

// The lists a button belongs to.
enum PathButtonGroup : unsigned {
  // Pressing one releases the others of the group, before the button's own handler runs.
  kExclusiveGroup = 1,
  // Released by SelectBtnEnabler when another tool button is pressed.
  kEnablerGroup = 2,
  // Released by Esc.
  kEscapeGroup = 4,
};

struct PathButtonRow {
  PathButton Route;
  QToolButton* TPlotFrame::*Button;
  // The handler of the button's click.
  void (TPlotFrame::*OnClick)(QObject* sender);
  unsigned Groups;
  // The tool that the routes hand the button's clicks and previews to; null for none.
  std::unique_ptr<PathTool> (*MakeTool)(TPlotFrame& frame, ToolContext& context);
};

// Every routed button, in the order of PathButton.
std::span<const PathButtonRow> PathButtonRows();

// The tab's tools, one per routed button, and the default pick for None.
class PathTools {
 public:
  explicit PathTools(TPlotFrame& frame);
  ~PathTools();
  PathTool& At(PathButton button);
  ApproachTool& Approach(bool arc);
  // A tool button was pressed: every held pick is dropped.
  void Release();

 private:
  std::unique_ptr<ToolContext> Context;
  std::array<std::unique_ptr<PathTool>, static_cast<size_t>(PathButton::Count)> Tools;
};

// Connects each row's button to its handler, the exclusive group first, so that pressing one of
// its buttons releases the others before the button's own handler runs.
void ConnectPathButtons(TPlotFrame& frame);
// The controls of the buttons of a group, in the table's order.
std::vector<QToolButton*> GroupButtons(const TPlotFrame& frame, PathButtonGroup group);
// The control of a routed button; null for None.
QToolButton* RoutedButton(const TPlotFrame& frame, PathButton button);
