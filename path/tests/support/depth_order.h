// The order of a path's depth actions: where they leave the tool as each block runs.
#pragma once

#include <string>

#include "document/marry.h"
#include "path/trimline.h"

// "" when every cut of the path (a block that is no rapid move) runs with the tool in the work and
// every rapid move with the tool in the air, as its depth actions take the tool (BlocksInWork),
// else the first block that does not, described.
std::string DepthOrderFault(const MARRY<TRIMLINE>& blocks);
