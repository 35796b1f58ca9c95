// A contour of drawing entities as a loop of path elements.
#pragma once

#include "contours/edge_records.h"
#include "document/document.h"
#include "path/trimline.h"

// Refills target with one element per entity of root, each run in the contour's direction
// (a whole circle counter-clockwise when flag is not 0, else clockwise), labelled
// "G<code><start name><end name>"; Failed becomes 0 and Mark is kept. Returns false, with the
// target emptied, when an entity does not exist in the drawing or a corner point is missing.
bool EdgeRootToTrimLines(const TCal& cal, TrimLines& target, const IEdgeRoot& root, int flag);
