// The offset chain of a source whose element curves are known.
#pragma once

#include <vector>

#include "curve_math.h"
#include "pocketing/offset_chain.h"

// OffsetChain of source, curves holding CurveOf each of its elements.
bool OffsetChain(const TrimLines& source, const std::vector<pocketing::Curve>& curves, int side,
                 double distance, const char* base, const OffsetChainOptions& options,
                 TrimLines& out);
