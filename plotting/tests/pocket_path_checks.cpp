#include "pocket_path_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pass_checks.h"
#include "path/trimline.h"

void ExpectFeedsInThePocket(const TrimLines& path, const IslandCorpusCase& c) {
  const TrimLines outer = ShapeLoop(c.Outer);
  std::vector<TrimLines> islands;
  for (const CorpusShape& island : c.Islands) {
    islands.push_back(ShapeLoop(island));
  }
  std::vector<const TrimLines*> loops = {&outer};
  for (const TrimLines& island : islands) {
    loops.push_back(&island);
  }
  const TrimLines feeds = FeedMoves(path);
  EXPECT_GE(LeastDistance(feeds, ContourShapes(loops)), c.Values.Diameter / 2 - 1e-6);
  EXPECT_EQ(SamplesOutside(feeds, outer), 0);
  for (const TrimLines& island : islands) {
    EXPECT_EQ(SamplesInside(feeds, island), 0);
  }
}

void ExpectLiftsAroundRapids(const TrimLines& path) {
  for (int i = 1; i < path.Lines.Count; ++i) {
    const TRIMLINE& block = path.Lines.Data[i];
    if (block.G != kRapidMotion) {
      continue;
    }
    SCOPED_TRACE("block " + std::to_string(i) + " " + block.Label);
    EXPECT_EQ(path.Lines.Data[i - 1].ZMove, kDepthToggle);
    const bool last = i + 1 == path.Lines.Count;
    EXPECT_EQ(block.ZMove, last ? kDepthNone : kDepthToggle);
  }
}
