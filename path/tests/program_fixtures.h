// Paths, settings and a writer call for the path NC program tests.
#pragma once

#include <string>

#include "path/plot.h"
#include "test_support/temp_folder.h"

// Every part and the depth passes off: the program is the body alone.
PostData BodyOnly();

// The first tool step: T 3, D 7, "EM6", S 1200, F 250.5, R 2, Q 3, Z -5.
void UseTool(TPlot& plot);

// A mode-1 path: a rapid to (10, 0) marked "+ZM", a feed to (10, 10), a counter-clockwise
// quarter arc about (5, 10) to (5, 15), a feed back to (0, 0) marked "+ZM".
void MakeContour(TPlot& plot);

TRIMLINE Straight(double sx, double sy, double ex, double ey, int g = kFeedMotion);
TRIMLINE Arc(int g, double sx, double sy, double ex, double ey, double cx, double cy, double r);
// The element with the depth action.
TRIMLINE Marked(TRIMLINE e, int zMove);

// Writes the path's program with the settings into the folder, axes X and Y when xyMode; the
// file's bytes, or "" when the writer failed (its error then in error when given).
std::string WriteProgram(TPlot& plot, PostData& post, const TempFolder& folder, bool xyMode,
                         std::string* error = nullptr);
