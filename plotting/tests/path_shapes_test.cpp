// The figures of path blocks, of the Ara band and the fill probes of loops.
#include "plotting/path_shapes.h"

#include <gtest/gtest.h>

#include "drawing_fixtures.h"
#include "tangrel/tangrel.h"

namespace {

TEST(PathShapes, BlocksByTheirCode) {
  const struct {
    int G;
    bool Closed;
    BlockShape::Kind Type;
    bool Reversed;
  } cases[] = {
      {0, false, BlockShape::Segment, false},  {1, false, BlockShape::Segment, false},
      {41, false, BlockShape::Segment, false}, {3, false, BlockShape::Arc, false},
      {2, false, BlockShape::Arc, true},       {2, true, BlockShape::Circle, false},
      {3, true, BlockShape::Circle, false},    {6, false, BlockShape::None, false},
      {7, false, BlockShape::None, false},
  };
  for (const auto& c : cases) {
    // When Closed is set, the end repeats the start (10,0), so codes 2 and 3 give a full circle of
    // radius 10 about the origin. Otherwise the block runs from (10,0) to (0,10).
    TRIMLINE block = ArcElement(10, 0, c.Closed ? 10 : 0, c.Closed ? 0 : 10, 0, 0, 10, c.G);
    const BlockShape shape = ShapeOfBlock(block);
    EXPECT_EQ(shape.Type, c.Type) << c.G;
    // Code 2 yields an arc with From and To swapped, while code 3 keeps the block's own order.
    if (shape.Type == BlockShape::Segment || shape.Type == BlockShape::Arc) {
      EXPECT_EQ(shape.From.x, c.Reversed ? block.End.x : block.Start.x) << c.G;
      EXPECT_EQ(shape.To.y, c.Reversed ? block.Start.y : block.End.y) << c.G;
    }
    if (shape.Type == BlockShape::Arc || shape.Type == BlockShape::Circle) {
      EXPECT_EQ(shape.R, 10) << c.G;
    }
  }
}

TEST(PathShapes, AraBandKeepsTheToolRadiusOnBothSides) {
  // A band of radius 2 along the diagonal from (0,0) to (10,10). Each side must be parallel to the
  // middle, lie 2 from it at both ends, and match its length.
  const AraBand band = AraBandOf(Pt(0, 0), Pt(10, 10), 2);
  for (const LINE* side : {&band.Left, &band.Right}) {
    EXPECT_NEAR(_pllength(&side->Ps, &band.Middle), 2, 1e-9);
    EXPECT_NEAR(_pllength(&side->Pe, &band.Middle), 2, 1e-9);
    EXPECT_NEAR(_pplength(&side->Ps, &side->Pe), _pplength(&band.Middle.Ps, &band.Middle.Pe), 1e-9);
  }
  // For a direction up and to the right, the left side lies above. Its start is about
  // (-1.41,1.41), against (1.41,-1.41) for the right side.
  EXPECT_GT(band.Left.Ps.y - band.Right.Ps.y, 0);
}

TEST(PathShapes, FillProbesAroundTheFirstSide) {
  TCal cal;
  IEdgeRoot root;
  root.Append(Pt(0, 0), {1, 0, 0});
  root.Append(Pt(10, 0), {1, 1, 0});
  const std::vector<LPoint> probes = FillProbes(root, cal, 2.0);
  ASSERT_EQ(probes.size(), 4u);
  // The probes sit half the width of 2.0, that is 1, from the midpoint (5,0) of the first side.
  // They lie above, below, ahead of and behind it, in that order.
  const double expected[][2] = {{5, 1}, {5, -1}, {6, 0}, {4, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(probes[i].x, expected[i][0]);
    EXPECT_EQ(probes[i].y, expected[i][1]);
  }
}

TEST(PathShapes, AWholeCircleLoopIsFilledFromItsCentre) {
  TCal cal;
  AddCircle(cal, 3, 4, 5, "ring");
  IEdgeRoot root;
  // The single entity points at the circle added first, so the loop is that whole circle.
  root.Append(Pt(8, 4), {2, 0, 0});
  const std::vector<LPoint> probes = FillProbes(root, cal, 1.0);
  ASSERT_EQ(probes.size(), 1u);
  EXPECT_EQ(probes[0].x, 3);
  EXPECT_EQ(probes[0].y, 4);

  // Index 5 names no circle in the drawing, so no probe is made; an empty loop gives none either.
  root.Entities.Data[0].Index = 5;
  EXPECT_TRUE(FillProbes(root, cal, 1.0).empty());
  EXPECT_TRUE(FillProbes(IEdgeRoot(), cal, 1.0).empty());
}

}  // namespace
