// Where two candidates of the kind a click takes lie within the aperture, the nearer one wins,
// also when the farther one comes first in the drawing or the path: every road of the path tab
// that picks under the cursor. The cursor is at (0, 0); the aperture is 4 mm.
#include <QCheckBox>
#include <QToolButton>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "drawing_fixtures.h"
#include "platform_ui/status_bar.h"
#include "trim_tab_fixture.h"

namespace {

// Declared ahead so that Road's function pointers can take the fixture by reference.
class NearestPicks;

// One way of picking under the cursor: Arrange builds the drawing and the mode, Act works at (0,
// 0) and returns text, and Nearer is the text expected when the nearer candidate wins.
struct Road {
  const char* Name;
  void (*Arrange)(NearestPicks&);
  // Moves, clicks or releases at (0, 0) and tells what was picked.
  std::string (*Act)(NearestPicks&);
  const char* Nearer;
};

// Lets gtest print a Road by its name in failure output instead of its raw bytes.
void PrintTo(const Road& road, std::ostream* out) {
  *out << road.Name;
}

class NearestPicks : public TrimTab, public testing::WithParamInterface<Road> {
 public:
  // The path's start point, which a click takes before anything else, lies out of the way.
  NearestPicks() { Now.StarPoint = Pt(-200, -200, "start"); }
  static std::vector<Road> Roads();

 protected:
  // Rounds to three decimals, then trims the zeros that std::to_string pads: -0.5 becomes
  // "-0.500000", then "-0.5"; 3 becomes "3.", then "3". Adding 0.0 turns a -0.0 into 0.0, so a
  // rounded zero prints as "0".
  static std::string Number(double v) {
    std::string text = std::to_string(std::round(v * 1000) / 1000 + 0.0);
    // std::to_string always writes a decimal point, so a non-zero digit or the point is found and
    // the erase never runs past it.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
      text.pop_back();
    }
    return text;
  }
  static std::string At(const LPoint& p) { return Number(p.x) + " " + Number(p.y); }
  std::string PathNames() const {
    std::string names;
    for (int i = 0; i < Now.Points.Count; ++i) {
      names += (i > 0 ? " " : "") + std::string(Now.Points.Data[i].Name);
    }
    return names;
  }
  // Empty when the path has no points, so a road that added nothing fails with a readable value.
  std::string LastPathPoint() const {
    return Now.Points.Count > 0 ? Now.Points.Data[Now.Points.Count - 1].Name : "";
  }
  // A drawing point and a path point of each name: "far" 3 mm right of the cursor, first, and
  // "near" 0.5 mm left of it.
  void FarAndNearPoints() {
    // "far" is added first, so a pick that took the first candidate in range would return "far".
    AddPoint(Cal, 3, 0, "far");
    AddPoint(Cal, -0.5, 0, "near");
  }
  void FarAndNearPathPoints() {
    Now.Points.Add(Pt(3, 0, "far"));
    Now.Points.Add(Pt(-0.5, 0, "near"));
  }
  // Two segments along x: "far" 3 mm above the cursor, first, and "near" 0.5 mm below it.
  void FarAndNearLines() {
    AddSegment(Cal, -50, 3, 50, 3, "far");
    AddSegment(Cal, -50, -0.5, 50, -0.5, "near");
  }
  // Checks AraButton and then runs its handler, the same order Modes::Toggle uses.
  void EnterAraMode() {
    Frame.AraButton->setChecked(true);
    Frame.VextralModeClick(Frame.AraButton);
  }
  // The corners of the picked loops, each loop from its first corner.
  std::string LoopCorners() const {
    std::string corners;
    for (int i = 0; i < Frame.Picks.EdgeRoots.Roots.Count; ++i) {
      const IEdgeRoot& loop = Frame.Picks.EdgeRoots.Roots.Data[i];
      for (int k = 0; k < loop.Points.Count; ++k) {
        // Loops are not separated: all corners of all picked loops join into one list.
        corners += (corners.empty() ? "" : ", ") + At(loop.Points.Data[k]);
      }
    }
    return corners;
  }
};

std::vector<Road> NearestPicks::Roads() {
  return {
      {"AClickOutsideTrimModeAddsADrawingPoint",
       [](NearestPicks& t) {
         t.FarAndNearPoints();
         t.Bind();
         t.Frame.SetModeNone();
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.LastPathPoint();
       },
       "near"},
      {"AClickOutsideTrimModeTakesOffAPathPoint",
       [](NearestPicks& t) {
         t.Bind();
         t.Frame.SetModeNone();
         t.FarAndNearPathPoints();
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.PathNames();
       },
       "far"},
      {"AClickInTrimModeAddsADrawingPoint",
       [](NearestPicks& t) {
         t.FarAndNearPoints();
         t.Bind();
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.LastPathPoint();
       },
       "near"},
      {"AClickInTrimModeAddsAPathPointAgain",
       [](NearestPicks& t) {
         t.Bind();
         t.FarAndNearPathPoints();
         // "away" lies out of the aperture; in Trim the click appends the nearer path point again.
         t.Now.Points.Add(Pt(30, 30, "away"));
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.PathNames();
       },
       "far near away near"},
      {"AClickInTrimModeTakesANearerDrawingPointOverAPathPoint",
       [](NearestPicks& t) {
         AddPoint(t.Cal, -0.5, 0, "near");
         t.Bind();
         t.Now.Points.Add(Pt(3, 0, "far"));
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.PathNames();
       },
       "far near"},
      {"AClickInTrimModeTakesANearerDrawingPointOverTheStartPoint",
       [](NearestPicks& t) {
         AddPoint(t.Cal, -0.5, 0, "near");
         t.Bind();
         // The start point at 3 mm would beat a drawing point if it were taken first regardless of
         // distance.
         t.Now.StarPoint = Pt(3, 0, "start");
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.LastPathPoint();
       },
       "near"},
      {"AClickWithCircleClipAddsACircleCentre",
       [](NearestPicks& t) {
         // Both circles have radius 10, so their outlines pass 3 mm above and 0.5 mm below the
         // cursor; the centre added takes the circle's name plus "Org".
         AddCircle(t.Cal, 0, 13, 10, "far");
         AddCircle(t.Cal, 0, -10.5, 10, "near");
         t.Bind();
         t.Frame.CircleClip->setChecked(true);
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.LastPathPoint();
       },
       "nearOrg"},
      {"ARightReleaseInTrimModeTakesOffAPathPoint",
       [](NearestPicks& t) {
         t.Bind();
         t.FarAndNearPathPoints();
       },
       [](NearestPicks& t) {
         t.RightClickAt(0, 0);
         return t.PathNames();
       },
       "far"},
      {"ARightReleaseInAraModeTakesOffAPathPoint",
       [](NearestPicks& t) {
         t.Bind();
         t.EnterAraMode();
         t.FarAndNearPathPoints();
       },
       [](NearestPicks& t) {
         t.RightClickAt(0, 0);
         // The point removed leaves MarkPoint at the remaining point "far", (3, 0).
         return t.PathNames() + " from " + t.At(t.Frame.MarkPoint);
       },
       "far from 3 0"},
      {"TheCursorSnapsOntoADrawingPoint",
       [](NearestPicks& t) {
         t.FarAndNearPoints();
         t.Bind();
         t.Frame.MPClip->setChecked(true);
       },
       [](NearestPicks& t) {
         t.MoveTo(0, 0);
         // Status panel 1 shows the snapped cursor with six decimals.
         return t.Frame.StatusBar1->PanelText(1).toStdString();
       },
       "x-0.500000 y0.000000"},
      {"TheCursorSnapsOntoADrawingPointNearerThanTheStartPoint",
       [](NearestPicks& t) {
         AddPoint(t.Cal, -0.5, 0, "near");
         t.Bind();
         t.Now.StarPoint = Pt(3, 0, "start");
         t.Frame.MPClip->setChecked(true);
       },
       [](NearestPicks& t) {
         t.MoveTo(0, 0);
         return t.Frame.StatusBar1->PanelText(1).toStdString();
       },
       "x-0.500000 y0.000000"},
      {"ADoubleClickShowsADrawingPoint",
       [](NearestPicks& t) {
         t.FarAndNearPoints();
         t.Bind();
       },
       [](NearestPicks& t) {
         std::string shown;
         // The sender is null, so the double click picks where the preceding MoveTo left the
         // cursor; ShowPointInfo is replaced to catch the name.
         t.Frame.ShowPointInfo = [&shown](const MPoint& p) { shown = p.Name; };
         t.MoveTo(0, 0);
         t.Frame.DrawBox1DblClick(nullptr);
         return shown;
       },
       "near"},
      {"TheArcApproachRunsFromALine",
       [](NearestPicks& t) {
         t.FarAndNearLines();
         t.Bind();
         t.Frame.TBAprochR->setChecked(true);
       },
       [](NearestPicks& t) {
         t.MoveTo(0, 0);
         // The pick is the foot of the perpendicular from the cursor on the near line: (0, -0.5).
         return t.At(t.Frame.PickPoint);
       },
       "0 -0.5"},
      {"TheLineApproachRunsFromADrawingPointOnTheLine",
       [](NearestPicks& t) {
         // Both points lie on this line through the cursor, so the approach must choose between
         // points on it.
         AddSegment(t.Cal, -50, 0, 50, 0, "edge");
         t.FarAndNearPoints();
         t.Bind();
         t.Frame.TBAprochL->setChecked(true);
       },
       [](NearestPicks& t) {
         t.MoveTo(0, 0);
         return std::string(t.Frame.PickPoint.Name);
       },
       "near"},
      {"TheCrossingToolTakesItsFirstLine",
       [](NearestPicks& t) {
         t.FarAndNearLines();
         AddSegment(t.Cal, 20, -50, 20, 50, "across");
         t.Bind();
         t.Frame.PointMakeLineSS->setChecked(true);
       },
       [](NearestPicks& t) {
         // The first click takes the near line at y = -0.5; the second, at (20, 20), finds only
         // "across" within 4 mm, and their crossing (20, -0.5) becomes the newest drawing point.
         t.ClickAt(0, 0);
         t.ClickAt(20, 20);
         return t.Cal.Points.Count > 0 ? t.At(t.Cal.Points.Data[t.Cal.Points.Count - 1]) : "";
       },
       "20 -0.5"},
      {"LoopPickingTakesTheLoopOfALine",
       [](NearestPicks& t) {
         // The upper loop's lower edge is 3 mm above the cursor and the lower loop's upper edge is
         // 0.5 mm below it; the lower loop must come back.
         AddPolygon(t.Cal, {{-40, 3}, {40, 3}, {40, 40}, {-40, 40}});
         AddPolygon(t.Cal, {{-40, -40}, {40, -40}, {40, -0.5}, {-40, -0.5}});
         t.Bind();
         t.Frame.TBFindEdgeMode->click();
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.LoopCorners();
       },
       "40 -0.5, 40 -40, -40 -40, -40 -0.5"},
      {"TheCornerToolRestartsALoopAtACorner",
       [](NearestPicks& t) {
         // The click at (-20, 2.5) picks the loop first. From the cursor, corner (0.5, -0.5) is
         // about 0.71 mm away and (0.5, 2.5) about 2.55 mm, so the loop must restart at the
         // former.
         AddPolygon(t.Cal, {{-40, -0.5}, {0.5, -0.5}, {0.5, 2.5}, {-40, 2.5}});
         t.Bind();
         t.Frame.TBFindEdgeMode->click();
         t.ClickAt(-20, 2.5);
         t.Frame.TB_NomChangeRoots->click();
       },
       [](NearestPicks& t) {
         t.ClickAt(0, 0);
         return t.LoopCorners();
       },
       "0.5 -0.5, -40 -0.5, -40 2.5, 0.5 2.5"},
  };
}

TEST_P(NearestPicks, TheNearerCandidateWins) {
  const Road& road = GetParam();
  road.Arrange(*this);
  EXPECT_EQ(road.Act(*this), road.Nearer);
}

// Each instance is named after its Road, so failures show which way of picking broke.
INSTANTIATE_TEST_SUITE_P(Roads, NearestPicks, testing::ValuesIn(NearestPicks::Roads()),
                         [](const testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
