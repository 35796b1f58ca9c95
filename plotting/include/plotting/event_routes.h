// Which of the path tab's pressed buttons a click or a mouse move on the drawing goes to.
#pragma once

#include <bitset>
#include <initializer_list>

// The tool and mode buttons whose state routes the drawing's events.
enum class PathButton {
  None,
  LineMakeSl,
  LineMakeSd,
  ChanferMake,
  PointMakeSlp,
  PointMakeSpp,
  PointMakeLineSS,
  PointMakeLineCross,
  PointMakeOnMouse,
  LineExtend,
  SLpp,
  COrg,
  PointMakeOnCircle,
  PointMakeOnLineX,
  PointMakeOnLineY,
  AraButton,
  TextToVectorTextBuild,
  TB_NomChangeRoots,
  TBFindEdgeMode,
  VectorTextBuild,
  TBAprochR,
  TBAprochL,
  Count
};

// The buttons that are down.
class PathButtons {
 public:
  PathButtons() = default;
  PathButtons(std::initializer_list<PathButton> down);
  bool Down(PathButton button) const { return Bits.test(static_cast<size_t>(button)); }
  void Set(PathButton button, bool down) { Bits.set(static_cast<size_t>(button), down); }

 private:
  std::bitset<static_cast<size_t>(PathButton::Count)> Bits;
};

struct ClickRoute {
  // The tool that takes the click; None: the default pick of a path point.
  PathButton Tool = PathButton::None;
  // The loop adder and the stroke-text position follow (each when its button is down), then the
  // redraw; an exclusive tool ends the click by itself.
  bool Finish = true;
  bool AddEdgeRoot = false;
  bool StrokeTextPosition = false;
};

// The click on the drawing: the first exclusive tool that is down, else the first of the second
// group, else the default pick.
ClickRoute RouteClick(const PathButtons& down);

// The preview a mouse move runs: the first button of the preview order that is down (COrg and
// PointMakeOnCircle share a preview and answer COrg; PointMakeOnLineX and PointMakeOnLineY answer
// PointMakeOnLineX); None: the hit test that chooses the cursor shape.
PathButton RoutePreview(const PathButtons& down);
