// Checks on the paths the pocket command builds round islands.
#pragma once

#include "path/trimline.h"
#include "pocket_corpus.h"

// Every feed move keeps the cutter radius from the walls and the islands of the case, inside the
// outer contour and outside every island.
void ExpectFeedsInThePocket(const TrimLines& path, const IslandCorpusCase& c);
