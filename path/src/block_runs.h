// The way a control runs a block written for an arc element, held point for point against the
// element's own arc.
#pragma once

#include "path/arc_resolution.h"
#include "path/trimline.h"
#include "plot_writer.h"

// How far a block may run from its element anywhere. Rounding alone moves a block up to some two
// steps from its element: the control starts and ends within half a step of each word of the
// element's ends (0.71 steps away) and turns about a grid point as far from the element's centre,
// which puts the far side of an arc near a whole turn twice that off again. Three steps leave room
// for a grid centre a step further out where the nearest cannot be used, and nothing near the
// millimetres a block about a far centre strays.
inline constexpr double kBlockTolerance = 3 * kProgramResolution;

// A block as the control runs it: from where it stands to the written end, straight, or about
// the centre in the sense of G (2 clockwise, 3 counter-clockwise), a whole turn where it ends
// where it starts; where its distances from the centre at the two ends differ, its radius goes
// from the one to the other evenly with the angle.
struct BlockRun {
  WrittenPoint From;
  WrittenPoint To;
  int G = kFeedMotion;  // kFeedMotion for a straight feed
  WrittenPoint Centre;
};

// Whether every point of the run lies within kBlockTolerance of the arc (an arc element or a
// piece of one: about Center with the radius R, from Start to End in the sense of G), and every
// point of the arc within kBlockTolerance of the run.
bool RunsAlong(const BlockRun& run, const TRIMLINE& arc);
