/*
 * Checks a pocket path's feed moves against a corpus case: no sample outside the outer loop or
 * inside an island, and none nearer any loop than the cutter radius.
 */
#include "pocket_path_checks.h"

#include <gtest/gtest.h>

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
  // The 1e-6 slack lets a finishing pass that runs exactly at the radius, such as 5 for a cutter
  // of 10, still pass.
  EXPECT_GE(LeastDistance(feeds, ContourShapes(loops)), c.Values.Diameter / 2 - 1e-6);
  EXPECT_EQ(SamplesOutside(feeds, outer), 0);
  for (const TrimLines& island : islands) {
    EXPECT_EQ(SamplesInside(feeds, island), 0);
  }
}
