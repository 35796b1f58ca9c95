// Path loops as curve pieces.
#pragma once

#include <vector>

#include "curve_segments.h"
#include "path/trimline.h"

// G code 3 elements as counter-clockwise arcs, 2 as clockwise arcs, the rest straight.
CurvePiece ElementPiece(const TRIMLINE& e);
std::vector<CurvePiece> LoopPieces(const TrimLines& loop);
