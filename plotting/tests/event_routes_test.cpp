// Which pressed button a click or a mouse move on the drawing reaches.
#include "plotting/event_routes.h"

#include <gtest/gtest.h>

namespace {

using enum PathButton;

// Each case presses a set of buttons and checks where one click goes: which tool takes it, and
// whether the click still finishes with the default pick, adds an edge loop root or places stroke
// text. Exclusive tools such as ChanferMake clear Finish and ignore TBFindEdgeMode. Sharing tools
// such as COrg keep Finish and the loop adder.
TEST(EventRoutes, Clicks) {
  const struct {
    const char* Case;
    PathButtons Down;
    PathButton Tool;
    bool Finish, AddEdgeRoot, StrokeTextPosition;
  } cases[] = {
      {"nothing down: default pick, then redraw", {}, None, true, false, false},
      {"exclusive tool before a sharing one", {SLpp, LineMakeSl}, LineMakeSl, false, false, false},
      {"exclusive order",
       {LineExtend, PointMakeOnMouse, ChanferMake},
       ChanferMake,
       false,
       false,
       false},
      {"exclusive tool ignores the loop mode",
       {PointMakeSpp, TBFindEdgeMode},
       PointMakeSpp,
       false,
       false,
       false},
      {"sharing tool then the loop adder", {COrg, TBFindEdgeMode}, COrg, true, true, false},
      {"sharing order",
       {TextToVectorTextBuild, AraButton, PointMakeOnLineY},
       PointMakeOnLineY,
       true,
       false,
       false},
      {"start corner change alone",
       {TB_NomChangeRoots, TBFindEdgeMode, VectorTextBuild},
       TB_NomChangeRoots,
       false,
       false,
       false},
      {"sharing tool before the start corner change",
       {TB_NomChangeRoots, AraButton},
       AraButton,
       true,
       false,
       false},
      {"default pick, loop adder and stroke position",
       {TBFindEdgeMode, VectorTextBuild},
       None,
       true,
       true,
       true},
      {"approach buttons do not take the click", {TBAprochR}, None, true, false, false},
  };
  for (const auto& c : cases) {
    // TB_NomChangeRoots alone takes the click and clears all three flags. A sharing tool pressed
    // with it wins instead.
    const ClickRoute route = RouteClick(c.Down);
    EXPECT_EQ(route.Tool, c.Tool) << c.Case;
    EXPECT_EQ(route.Finish, c.Finish) << c.Case;
    EXPECT_EQ(route.AddEdgeRoot, c.AddEdgeRoot) << c.Case;
    EXPECT_EQ(route.StrokeTextPosition, c.StrokeTextPosition) << c.Case;
  }
}

// A mouse move may preview a button other than the one pressed: PointMakeOnLineY previews as
// PointMakeOnLineX and PointMakeOnCircle as COrg, while PointMakeOnMouse previews nothing.
// Approach buttons preview even though they never take a click, TBAprochR before TBAprochL, but
// AraButton outranks them and SLpp outranks AraButton.
TEST(EventRoutes, Previews) {
  const struct {
    PathButtons Down;
    PathButton Preview;
  } cases[] = {
      {{}, None},
      {{PointMakeOnMouse}, None},
      {{PointMakeSlp, ChanferMake}, ChanferMake},
      {{PointMakeOnLineY}, PointMakeOnLineX},
      {{PointMakeOnCircle}, COrg},
      {{LineExtend, TBAprochL}, TBAprochL},
      {{TBAprochL, TBAprochR}, TBAprochR},
      {{AraButton, TBAprochR}, AraButton},
      {{SLpp, AraButton}, SLpp},
      {{LineExtend}, LineExtend},
      {{TBFindEdgeMode, VectorTextBuild}, None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoutePreview(c.Down), c.Preview);
  }
}

}  // namespace
