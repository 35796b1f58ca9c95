// Taking a point out of a Trim-mode path.
#include "plotting/trim_point_removal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixtures.h"

namespace {

class TrimPointRemoval : public testing::Test {
 protected:
  // The chain A(0,0) - B(10,0) - C(10,10) - D(0,10): three blocks, four points.
  TrimPointRemoval() {
    const LPoint points[] = {Pt(0, 0, "A"), Pt(10, 0, "B"), Pt(10, 10, "C"), Pt(0, 10, "D")};
    for (int i = 0; i < 4; ++i) {
      Plot.Points.Add(points[i]);
      if (i > 0) {
        TRIMLINE block = Straight(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        CopyField(block.Label, std::string(points[i - 1].Name) + points[i].Name);
        Plot.AddTrimLine(block);
      }
    }
  }
  bool Remove(double x, double y) {
    return RemoveTrimPoint(Plot, Pt(x, y),
                           [this](const LPoint& from, const LPoint& to, TRIMLINE& joined) {
                             Asked.push_back({from.x, from.y, to.x, to.y});
                             if (Cancel) {
                               return false;
                             }
                             joined = Straight(from.x, from.y, to.x, to.y);
                             CopyField(joined.Label, "joined");
                             joined.G = kCounterClockwiseArc;
                             return true;
                           });
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (int i = 0; i < Plot.Path.Lines.Count; ++i) {
      labels.emplace_back(Plot.Path.Lines.Data[i].Label);
    }
    return labels;
  }
  std::vector<std::string> Points() const {
    std::vector<std::string> names;
    for (int i = 0; i < Plot.Points.Count; ++i) {
      names.emplace_back(Plot.Points.Data[i].Name);
    }
    return names;
  }

  TPlot Plot;
  bool Cancel = false;
  std::vector<std::vector<double>> Asked;
};

// The block that starts at a middle point goes; the block before it becomes the element chosen
// from its start to the dropped block's end.
TEST_F(TrimPointRemoval, AMiddlePointIsJoinedAcross) {
  EXPECT_TRUE(Remove(10, 10));
  EXPECT_EQ(Asked, (std::vector<std::vector<double>>{{10, 0, 0, 10}}));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"AB", "joined"}));
  EXPECT_EQ(Plot.Path.Lines.Data[1].G, kCounterClockwiseArc);
  EXPECT_EQ(Points(), (std::vector<std::string>{"A", "B", "D"}));
}

TEST_F(TrimPointRemoval, TheFirstAndLastPointsDropTheirBlockOnly) {
  EXPECT_TRUE(Remove(0, 0));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"BC", "CD"}));
  EXPECT_TRUE(Remove(0, 10));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"BC"}));
  EXPECT_TRUE(Asked.empty());
  EXPECT_EQ(Points(), (std::vector<std::string>{"B", "C"}));
}

// The start of the path's first block that lies elsewhere: the block that ends at the point is
// dropped and the next one joined from its start.
TEST_F(TrimPointRemoval, APointThatOnlyEndsABlockJoinsTheNextOne) {
  Plot.Path.Lines.Data[0].Start = Pt(-5, -5);
  Plot.Path.Lines.Delete(2);
  Plot.AddTrimLine(Straight(10, 10, 0, 10));
  Plot.Path.Lines.Data[1].Start = Pt(20, 20);
  EXPECT_TRUE(Remove(10, 0));
  EXPECT_EQ(Asked, (std::vector<std::vector<double>>{{-5, -5, 10, 10}}));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"joined", ""}));
}

TEST_F(TrimPointRemoval, ACancelledChoiceChangesNothing) {
  Cancel = true;
  EXPECT_FALSE(Remove(10, 0));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"AB", "BC", "CD"}));
  EXPECT_EQ(Points().size(), 4u);
}

TEST_F(TrimPointRemoval, APointOutsideTheBlocksIsOnlyTakenFromThePoints) {
  Plot.Points.Add(Pt(50, 50, "E"));
  EXPECT_TRUE(Remove(50, 50));
  EXPECT_EQ(Labels().size(), 3u);
  EXPECT_EQ(Points(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(Remove(70, 70));
  EXPECT_EQ(Points().size(), 4u);
}

}  // namespace
