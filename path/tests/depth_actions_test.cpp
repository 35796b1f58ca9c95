// The depth actions that take a generated path into the work and out of it.
#include "path/depth_actions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fixed_field.h"
#include "program_fixtures.h"

namespace {

// A path from its kinds of move, "r" rapid and "c" cut, each from x = its index to the next.
MARRY<TRIMLINE> PathOf(const std::string& kinds) {
  MARRY<TRIMLINE> blocks;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const double x = static_cast<double>(i);
    TRIMLINE block = Straight(x, 0, x + 1, 0, kinds[i] == 'r' ? 0 : 1);
    block.ZMove = kDepthRamp;  // whatever the block carried before
    blocks.Add(block);
  }
  return blocks;
}

std::string KindsOf(const MARRY<TRIMLINE>& blocks) {
  std::string kinds;
  for (int i = 0; i < blocks.Count; ++i) {
    kinds += blocks.Data[i].G == kRapidMotion ? 'r' : 'c';
  }
  return kinds;
}

std::string ZMovesOf(const MARRY<TRIMLINE>& blocks) {
  std::string moves;
  for (int i = 0; i < blocks.Count; ++i) {
    moves += static_cast<char>('0' + blocks.Data[i].ZMove);
  }
  return moves;
}

}  // namespace

// Down after the rapid move that leads to a cut, up after the cut before a rapid move and after
// the last cut; a path that begins with a cut is first led to it from the start point.
TEST(DepthActions, EachRunOfCutsIsEnteredAndLeft) {
  const struct {
    const char* path;
    const char* kinds;
    const char* zMoves;
  } cases[] = {
      {"c", "rc", "11"},          {"ccc", "rccc", "1001"},
      {"rcc", "rcc", "101"},      {"ccrcc", "rccrcc", "101101"},
      {"crrc", "rcrrc", "11011"}, {"rcr", "rcr", "110"},
      {"rr", "rr", "00"},         {"", "", ""},
  };
  for (const auto& c : cases) {
    MARRY<TRIMLINE> blocks = PathOf(c.path);
    EnterAndLeaveWork(blocks, LPoint(-5, -6));
    EXPECT_EQ(KindsOf(blocks), c.kinds) << c.path;
    EXPECT_EQ(ZMovesOf(blocks), c.zMoves) << c.path;
  }
}

TEST(DepthActions, TheEntryRunsFromTheStartToTheFirstCut) {
  MARRY<TRIMLINE> blocks;
  blocks.Add(Straight(3, 4, 7, 4));
  EnterAndLeaveWork(blocks, LPoint(-5, -6));
  ASSERT_EQ(blocks.Count, 2);
  const TRIMLINE& entry = blocks.Data[0];
  EXPECT_STREQ(entry.Label, kStartToPath);
  EXPECT_EQ(entry.Start.x, -5);
  EXPECT_EQ(entry.Start.y, -6);
  EXPECT_EQ(entry.End.x, 3);
  EXPECT_EQ(entry.End.y, 4);
  EXPECT_EQ(blocks.Data[1].End.x, 7);
}

// The tool's height along each block, written entry, exit and after its depth action (A in the
// air, U at the upper level, P at the pass depth), and where it runs in the work: the pocket as
// built (entered plainly and by the ramp of the approach), plunged, ramped along its first cut,
// lifted between parts, without depth actions, descending along its first block, raised to the
// initial height, and toggles out of turn that leave a rapid move at the pass depth.
TEST(DepthActions, TheWalkFollowsTheDepthActions) {
  const struct {
    const char* kinds;   // "r" rapid, "c" cut
    const char* zMoves;  // the depth action of each block
    bool rampEntry;
    const char* heights;
    const char* inWork;  // "x" where the block runs in the work
  } cases[] = {
      {"rcccc", "10001", false, "AAP PPP PPP PPP PPA", ".xxxx"},
      {"rcccc", "10001", true, "AAU UPP PPP PPP PPA", ".xxxx"},
      {"rccc", "3001", false, "AAP PPP PPP PPA", ".xxx"},
      {"rccc", "4501", true, "AAU UPP PPP PPA", ".xxx"},
      {"rccrcc", "101101", false, "AAP PPP PPA AAP PPP PPA", ".xx.xx"},
      {"rcc", "000", false, "AAA AAA AAA", "..."},
      {"cc", "50", false, "APP PPP", "xx"},
      {"rccc", "1020", false, "AAP PPP PPA AAA", ".xx."},
      {"rcrc", "1000", false, "AAP PPP PPP PPP", ".xxx"},
  };
  const auto letter = [](ToolHeight h) {
    return h == ToolHeight::Air ? 'A' : h == ToolHeight::UpperLevel ? 'U' : 'P';
  };
  for (const auto& c : cases) {
    MARRY<TRIMLINE> blocks = PathOf(c.kinds);
    for (int i = 0; i < blocks.Count; ++i) {
      blocks.Data[i].ZMove = c.zMoves[i] - '0';
    }
    std::string heights;
    DepthWalk walk(c.rampEntry);
    for (int i = 0; i < blocks.Count; ++i) {
      const BlockDepth d = walk.Step(blocks.Data[i]);
      heights += std::string(heights.empty() ? "" : " ") + letter(d.Entry) + letter(d.Exit) +
                 letter(d.After);
    }
    std::string inWork;
    for (bool in : BlocksInWork(blocks)) {
      inWork += in ? 'x' : '.';
    }
    EXPECT_EQ(heights, c.heights) << c.kinds << " " << c.zMoves << " ramp " << c.rampEntry;
    EXPECT_EQ(inWork, c.inWork) << c.kinds << " " << c.zMoves;
  }
}
