/*
 * Decides from the set of buttons held down which tool takes a mouse click and which tool's
 * preview runs. RouteClick checks the exclusive tools first, and the first one down takes the
 * click alone. If none is down, the first sharing tool is recorded while the click carries on.
 * TB_NomChangeRoots applies only when no tool of either table is down. RoutePreview scans a fixed
 * order, in which some buttons borrow another button's preview.
 */
#include "plotting/event_routes.h"

namespace {

using enum PathButton;

// Tools that take the click alone.
constexpr PathButton kExclusiveTools[] = {LineMakeSl,         LineMakeSd,       ChanferMake,
                                          PointMakeSlp,       PointMakeSpp,     PointMakeLineSS,
                                          PointMakeLineCross, PointMakeOnMouse, LineExtend};
// Tools after which the click goes on to the loop adder and the redraw.
constexpr PathButton kSharingTools[] = {SLpp,
                                        COrg,
                                        PointMakeOnCircle,
                                        PointMakeOnLineX,
                                        PointMakeOnLineY,
                                        AraButton,
                                        TextToVectorTextBuild};

// The preview order, with the button whose preview each one runs.
constexpr PathButton kPreviews[][2] = {
    {LineMakeSl, LineMakeSl},
    {LineMakeSd, LineMakeSd},
    {ChanferMake, ChanferMake},
    {PointMakeSlp, PointMakeSlp},
    {PointMakeSpp, PointMakeSpp},
    {PointMakeLineSS, PointMakeLineSS},
    {PointMakeLineCross, PointMakeLineCross},
    {PointMakeOnLineX, PointMakeOnLineX},
    {PointMakeOnLineY, PointMakeOnLineX},
    {SLpp, SLpp},
    {COrg, COrg},
    {PointMakeOnCircle, COrg},
    {AraButton, AraButton},
    {TBAprochR, TBAprochR},
    {TBAprochL, TBAprochL},
    {LineExtend, LineExtend},
};

}  // namespace

PathButtons::PathButtons(std::initializer_list<PathButton> down) {
  for (PathButton button : down) {
    Set(button, true);
  }
}

// Table order sets precedence: when several exclusive tools are down, the earliest listed wins.
ClickRoute RouteClick(const PathButtons& down) {
  ClickRoute route;
  for (PathButton tool : kExclusiveTools) {
    if (down.Down(tool)) {
      route.Tool = tool;
      route.Finish = false;
      return route;
    }
  }
  for (PathButton tool : kSharingTools) {
    if (down.Down(tool)) {
      route.Tool = tool;
      break;
    }
  }
  // Example: with COrg and TB_NomChangeRoots both down, COrg is chosen and this branch is skipped.
  if (route.Tool == None && down.Down(TB_NomChangeRoots)) {
    route.Tool = TB_NomChangeRoots;
    route.Finish = false;
    return route;
  }
  // These flags are set only when the click continues, that is when no exclusive tool and no
  // root-changing route was taken.
  route.AddEdgeRoot = down.Down(TBFindEdgeMode);
  route.StrokeTextPosition = down.Down(VectorTextBuild);
  return route;
}

PathButton RoutePreview(const PathButtons& down) {
  // The first button down in table order wins. Example: PointMakeOnLineY alone returns
  // PointMakeOnLineX, and PointMakeOnCircle returns COrg.
  for (const auto& [button, preview] : kPreviews) {
    if (down.Down(button)) {
      return preview;
    }
  }
  return None;
}
