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
  // A member point, or a member circle whose outline passes, dx from the cursor as a click sees
  // it (its group's offset taken off).
  static MPoint MemberPoint(const char* name, double dx) {
    return NamedPoint(name, kX + dx - kGroupOffset, kY);
  }
  static MCircle MemberCircle(const char* name, double dx) {
    MCircle circle = CircleAt(name, dx);
    circle.cx -= kGroupOffset;
    circle.Org.x -= kGroupOffset;
    return circle;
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
      {"AClickAddsTheNearerOfTwoGroupPoints",
       [](HolePicks& t) {
         t.Group({t.MemberPoint("far", 3), t.MemberPoint("near", -0.5)}, {});
       },
       click, "near"},
      {"AClickAddsTheCentreOfTheNearerOfTwoGroupCircles",
       [](HolePicks& t) {
         t.Group({}, {t.MemberCircle("far", 3), t.MemberCircle("near", -0.5)});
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
      {"ADoubleClickShowsTheNearerOfTwoGroupPoints",
       [](HolePicks& t) {
         t.Group({NamedPoint("far", kX + 3, kY), NamedPoint("near", kX - 0.5, kY)}, {});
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

// The classes are tried in turn, the nearest candidate winning only within one: the positions
// and the top level's points, its circles, its lines, then the member groups' points, circles and
// lines. A farther candidate of an earlier class wins over a nearer one of a later class.
class HolePickClasses : public NearestHolePicks {};

std::vector<Road> ClassRoads() {
  const auto click = [](HolePicks& t) { return t.Click(); };
  const auto doubleClick = [](HolePicks& t) { return t.DoubleClick(); };
  return {
      {"ATopLevelCircleOverANearerMemberPoint",
       [](HolePicks& t) {
         t.DrawingCircles({{"circle", 0.5}});
         t.Group({t.MemberPoint("member", 3)}, {});
       },
       click, "circleOrg"},
      {"ATopLevelPointOverANearerMemberPoint",
       [](HolePicks& t) {
         t.DrawingPoints({{"top", 3}});
         t.Group({t.MemberPoint("member", -0.5)}, {});
       },
       click, "top"},
      {"ATopLevelCircleOverANearerMemberCircle",
       [](HolePicks& t) {
         t.DrawingCircles({{"top", 3}});
         t.Group({}, {t.MemberCircle("member", -0.5)});
       },
       click, "topOrg"},
      {"APositionOverANearerMemberPoint",
       [](HolePicks& t) {
         t.Positions({{"position", 3}});
         t.Group({t.MemberPoint("member", -0.5)}, {});
       },
       click, ""},
      {"TheInformationOfATopLevelLineOverANearerMemberPoint",
       [](HolePicks& t) {
         t.DrawingLines({{"line", 3}});
         t.Group({NamedPoint("member", kX - 0.5, kY)}, {});
       },
       doubleClick, "line"},
      {"TheInformationOfATopLevelCircleOverANearerMemberPoint",
       [](HolePicks& t) {
         t.DrawingCircles({{"circle", 3}});
         t.Group({NamedPoint("member", kX - 0.5, kY)}, {});
       },
       doubleClick, "circle"},
  };
}

TEST_P(HolePickClasses, AnEarlierClassWinsOverANearerCandidateOfALaterOne) {
  const Road& road = GetParam();
  road.Arrange(*this);
  EXPECT_EQ(road.Act(*this), road.Nearer);
}

INSTANTIATE_TEST_SUITE_P(Roads, HolePickClasses, testing::ValuesIn(ClassRoads()),
                         [](const testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.Name);
                         });

TEST_F(HolePicks, OfEquallyNearPointsTheTopLevelOneComesFirst) {
  Group({NamedPoint("member", kX + 1 - kGroupOffset, kY)}, {});
  DrawingPoints({{"top", 1}});
  EXPECT_EQ(Click(), "top");
}

}  // namespace
