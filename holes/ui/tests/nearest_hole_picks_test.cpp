// Where two candidates of the kind a pick takes lie within the aperture, the nearer one wins, also
// when the farther one is listed first: every road of the hole tab that picks under the cursor.
// The candidates lie around the cursor at (-40, 40), away from the sample drawing; the aperture is
// 4 mm. "far" lies 3 mm from the cursor and is listed first, "near" 0.5 mm from it.
#include <QCheckBox>
#include <QToolButton>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "ana_frame_fixture.h"
#include "platform/fixed_field.h"

namespace {

constexpr double kX = -40;
constexpr double kY = 40;
constexpr double kGroupOffset = 10;

class HolePicks : public AnaFrame {
 public:
  HolePicks() {
    Start({Checked("A")});
    Frame.ShowPointInfo = [&](const MPoint& point) { Shown = point.Name; };
    Frame.ShowCircleInfo = [&](const MCircle& circle) { Shown = circle.Name; };
    Frame.ShowLineInfo = [&](const MLine& line) { Shown = line.Name; };
  }

  // The names of the selected machining's positions, in order.
  std::string PositionNames() const {
    std::string names;
    for (const std::string& name : Names(0)) {
      names += (names.empty() ? "" : " ") + name;
    }
    return names;
  }
  // Positions of the selected machining at dx from the cursor, listed as the tab lists them.
  void Positions(std::initializer_list<std::pair<const char*, double>> positions) {
    for (const auto& [name, dx] : positions) {
      Work.Holes.Items.Data[0].Points.Add(NamedPoint(name, kX + dx, kY));
    }
    Frame.ListBox2Click();
  }
  void DrawingPoints(std::initializer_list<std::pair<const char*, double>> points) {
    for (const auto& [name, dx] : points) {
      Cal.Points.Add(NamedPoint(name, kX + dx, kY));
    }
  }
  // Circles of radius 5 whose outline passes dx from the cursor, on the cursor's right for a
  // positive dx, else on its left.
  static MCircle CircleAt(const char* name, double dx) {
    return NamedCircle(name, dx > 0 ? kX + dx + 5 : kX + dx - 5, kY, 5);
  }
  void DrawingCircles(std::initializer_list<std::pair<const char*, double>> circles) {
    for (const auto& [name, dx] : circles) {
      Cal.Circles.Add(CircleAt(name, dx));
    }
  }
  // A member group with offset (10, 0): a click sees its entities 10 mm right of where they are
  // stored, the information dialog where they are stored.
  void Group(std::initializer_list<MPoint> points, std::initializer_list<MCircle> circles) {
    MGroup group;
    CopyField(group.Name, "members");
    group.Offset.x = kGroupOffset;
    for (const MPoint& point : points) {
      group.Points.Add(point);
    }
    for (const MCircle& circle : circles) {
      group.Circles.Add(circle);
    }
    Cal.Groups.Add(group);
    Frame.GroupObjSelect->setChecked(true);
  }
  // Segments along x, dy above the cursor.
  void DrawingLines(std::initializer_list<std::pair<const char*, double>> lines) {
    for (const auto& [name, dy] : lines) {
      Cal.Lines.Add(NamedSegment(name, kX - 20, kY + dy, kX + 20, kY + dy));
    }
  }

  std::string Click() {
    ClickAt(kX, kY);
    return PositionNames();
  }
  std::string RightRelease() {
    MoveTo(kX, kY);
    Frame.DrowPanel1MouseUp(mbRight);
    return PositionNames();
  }
  std::string DoubleClick() {
    MoveTo(kX, kY);
    Frame.DrowPanel1DblClick();
    return Shown;
  }

  std::string Shown;
};

struct Road {
  const char* Name;
  void (*Arrange)(HolePicks&);
  // Moves, clicks or releases at the cursor and tells what was picked.
  std::string (*Act)(HolePicks&);
  const char* Nearer;
};

void PrintTo(const Road& road, std::ostream* out) {
  *out << road.Name;
}

class NearestHolePicks : public HolePicks, public testing::WithParamInterface<Road> {
 public:
  static std::vector<Road> Roads();
};

std::vector<Road> NearestHolePicks::Roads() {
  const auto click = [](HolePicks& t) { return t.Click(); };
  const auto doubleClick = [](HolePicks& t) { return t.DoubleClick(); };
  return {
      {"AClickAddsTheNearerPoint",
       [](HolePicks& t) {
         t.DrawingPoints({{"far", 3}, {"near", -0.5}});
       },
       click, "near"},
      {"AClickAddsTheCentreOfTheNearerCircle",
       [](HolePicks& t) {
         t.DrawingCircles({{"far", 3}, {"near", -0.5}});
       },
       click, "nearOrg"},
      {"AClickAddsANearerGroupPointOverAFartherTopLevelPoint",
       [](HolePicks& t) {
         t.DrawingPoints({{"far", 3}});
         t.Group({NamedPoint("near", kX - 0.5 - kGroupOffset, kY)}, {});
       },
       click, "near"},
      {"AClickAddsTheCentreOfANearerGroupCircle",
       [](HolePicks& t) {
         t.DrawingCircles({{"far", 3}});
         t.Group({}, {NamedCircle("near", kX - 5.5 - kGroupOffset, kY, 5)});
       },
       click, "nearOrg"},
      {"AClickRemovesTheNearerPosition",
       [](HolePicks& t) {
         t.Positions({{"far", 3}, {"near", -0.5}});
       },
       click, "far"},
      {"AClickAddsANearerPointOverAFartherPosition",
       [](HolePicks& t) {
         t.Positions({{"far", 3}});
         t.DrawingPoints({{"near", -0.5}});
       },
       click, "far near"},
      {"ARightButtonReleaseRemovesTheNearerPosition",
       [](HolePicks& t) {
         t.Positions({{"far", 3}, {"near", -0.5}});
       },
       [](HolePicks& t) { return t.RightRelease(); }, "far"},
      {"ADoubleClickShowsTheNearerPoint",
       [](HolePicks& t) {
         t.DrawingPoints({{"far", 3}, {"near", -0.5}});
       },
       doubleClick, "near"},
      {"ADoubleClickShowsTheNearerCircle",
       [](HolePicks& t) {
         t.DrawingCircles({{"far", 3}, {"near", -0.5}});
       },
       doubleClick, "near"},
      {"ADoubleClickShowsTheNearerLine",
       [](HolePicks& t) {
         t.DrawingLines({{"far", 3}, {"near", -0.5}});
       },
       doubleClick, "near"},
      {"ADoubleClickShowsANearerGroupPointOverAFartherTopLevelPoint",
       [](HolePicks& t) {
         t.DrawingPoints({{"far", 3}});
         t.Group({NamedPoint("near", kX - 0.5, kY)}, {});
       },
       doubleClick, "near"},
  };
}

TEST_P(NearestHolePicks, TheNearerCandidateWins) {
  const Road& road = GetParam();
  road.Arrange(*this);
  EXPECT_EQ(road.Act(*this), road.Nearer);
}

INSTANTIATE_TEST_SUITE_P(Roads, NearestHolePicks, testing::ValuesIn(NearestHolePicks::Roads()),
                         [](const testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.Name);
                         });

// Kinds are tried in turn over the top level and the member groups alike: a member's point is a
// point, taken before a nearer circle, and of equally near points the top level's comes first.
TEST_F(HolePicks, MembersPointsAreTriedWithThePointsBeforeAnyCircle) {
  DrawingCircles({{"circle", -0.5}});
  Group({NamedPoint("member", kX + 3 - kGroupOffset, kY)}, {});
  EXPECT_EQ(Click(), "member");
}

TEST_F(HolePicks, OfEquallyNearPointsTheTopLevelOneComesFirst) {
  Group({NamedPoint("member", kX + 1 - kGroupOffset, kY)}, {});
  DrawingPoints({{"top", 1}});
  EXPECT_EQ(Click(), "top");
}

}  // namespace
