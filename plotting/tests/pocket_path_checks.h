// Checks on the paths the pocket command builds round islands.
#pragma once

#include "path/trimline.h"
#include "pocket_corpus.h"

// Every feed move keeps the cutter radius from the walls and the islands of the case, inside the
// outer contour and outside every island.
void ExpectFeedsInThePocket(const TrimLines& path, const IslandCorpusCase& c);

// Every rapid move after the entry follows a lift; it goes down again where a cut follows, and
// the last block of all, the way back over the work, leaves the cutter up.
void ExpectLiftsAroundRapids(const TrimLines& path);
