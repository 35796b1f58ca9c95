// Depth actions made to agree with where a path must run in the work.
#include "pocketing/depth_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depth_order.h"
#include "loop_fixtures.h"

namespace {

// A path from its kinds of move ("r" rapid, "c" cut, each from x = its index to the next) and the
// depth action of each block.
MARRY<TRIMLINE> PathOf(const std::string& kinds, const std::string& zMoves) {
  MARRY<TRIMLINE> blocks;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const double x = static_cast<double>(i);
    TRIMLINE block = Straight(x, 0, x + 1, 0);
    block.G = kinds[i] == 'r' ? kRapidMotion : kFeedMotion;
    block.ZMove = zMoves[i] - '0';
    blocks.Add(block);
  }
  return blocks;
}

}  // namespace

// Actions that agree are kept (the pocket as built, its plunge, its ramp along the first cut, a
// path in the air); toggles out of turn are set right; a plunge after a cut that a rapid move
// follows becomes the retract; a descent along a block that must run in the air is dropped; and
// a first cut that descends along itself before a lift is halved, its second half retracting.
// Fitted to the motion codes alone, the path comes out the same.
TEST(FitDepthActions, EveryCutRunsInTheWorkAndEveryRapidMoveInTheAir) {
  const struct {
    const char* kinds;
    const char* zMoves;
    const char* fittedKinds;
    const char* fitted;
  } cases[] = {
      {"rcccc", "10001", "rcccc", "10001"},
      {"rccc", "3001", "rccc", "3001"},
      {"rccc", "4501", "rccc", "4501"},
      {"rcrcc", "45101", "rccrcc", "451101"},
      {"rccrcc", "100011", "rccrcc", "101101"},
      {"rcrc", "1030", "rcrc", "1131"},
      {"rrc", "050", "rrc", "011"},
      {"rcrcc", "11010", "rcrcc", "11101"},
  };
  for (const auto& c : cases) {
    MARRY<TRIMLINE> blocks = PathOf(c.kinds, c.zMoves);
    std::vector<bool> inWork;
    for (const char* k = c.kinds; *k != 0; ++k) {
      inWork.push_back(*k == 'c');
    }
    FitDepthActions(blocks, inWork, false);
    // The same fitted from the motion codes alone: the cuts in the work, the rapid moves not.
    MARRY<TRIMLINE> byMotions = PathOf(c.kinds, c.zMoves);
    FitDepthActionsToMotions(byMotions);
    for (const MARRY<TRIMLINE>* fitted : {&blocks, &byMotions}) {
      std::string kinds;
      std::string zMoves;
      for (int i = 0; i < fitted->Count; ++i) {
        kinds += fitted->Data[i].G == kRapidMotion ? 'r' : 'c';
        zMoves += static_cast<char>('0' + fitted->Data[i].ZMove);
      }
      EXPECT_EQ(kinds, c.fittedKinds) << c.kinds << " " << c.zMoves;
      EXPECT_EQ(zMoves, c.fitted) << c.kinds << " " << c.zMoves;
      EXPECT_EQ(DepthOrderFault(*fitted), "") << c.kinds << " " << c.zMoves;
    }
    EXPECT_EQ(inWork.size(), static_cast<size_t>(blocks.Count));
  }
}

// A path that must stay in the air (one without depth actions) gets none; one that must end in the
// work keeps the tool down after its last cut.
TEST(FitDepthActions, WhereThePathRunsInTheAirItGetsNoActions) {
  MARRY<TRIMLINE> blocks = PathOf("rcc", "000");
  std::vector<bool> inAir(3, false);
  FitDepthActions(blocks, inAir, false);
  EXPECT_EQ(blocks.Data[0].ZMove + blocks.Data[1].ZMove + blocks.Data[2].ZMove, 0);

  MARRY<TRIMLINE> down = PathOf("rcc", "101");
  std::vector<bool> inWork = {false, true, true};
  FitDepthActions(down, inWork, true);
  EXPECT_EQ(down.Data[2].ZMove, kDepthNone);
}

// The halves of a block that descends along itself before a lift run on from each other along
// the block.
TEST(FitDepthActions, TheHalvesOfACutRunAlongIt) {
  MARRY<TRIMLINE> blocks;
  blocks.Add(Straight(-10, 0, 0, 0));
  blocks.Data[0].G = kRapidMotion;
  blocks.Data[0].ZMove = kDepthRamp;
  blocks.Add(Straight(0, 0, 8, 6));
  blocks.Data[1].ZMove = kDepthAlongElement;
  blocks.Add(Straight(8, 6, 20, 6));
  blocks.Data[2].G = kRapidMotion;
  std::vector<bool> inWork = {false, true, false};
  FitDepthActions(blocks, inWork, false);
  ASSERT_EQ(blocks.Count, 4);
  EXPECT_DOUBLE_EQ(blocks.Data[1].End.x, 4);
  EXPECT_DOUBLE_EQ(blocks.Data[1].End.y, 3);
  EXPECT_DOUBLE_EQ(blocks.Data[2].Start.x, 4);
  EXPECT_DOUBLE_EQ(blocks.Data[2].End.x, 8);
  EXPECT_EQ(blocks.Data[1].ZMove, kDepthAlongElement);
  EXPECT_EQ(blocks.Data[2].ZMove, kDepthToggle);
}
