// Radius marches behind the circles tangent to three entities (internal).
//
// Each march advances the radius *r by `step` and tests the candidate circle against the third
// entity. It reports a hit (centre written, *r the radius), a near miss (the next finer step
// continues from *r) or failure.
#pragma once

#include "tangrel/records.h"

namespace tangrel {

enum MarchResult : int { kMarchFail = -1, kMarchHit = 1, kMarchClose = 2 };

// Centres on the bisector `B` whose distance to l1 matches the radius, the circle touching c.
int MarchTwoLinesCircle(double* r, LPoint* centre, double step, const LINE* B, const CIRCLE* c,
                        const LINE* l1, bool firstCut);

// Centres on the cuts of the two offset circles whose distance to l matches the radius.
int MarchLineTwoCircles(double* r, LPoint* centre, double step, const LINE* l, const CIRCLE* c1,
                        const CIRCLE* c2, bool firstCut, bool noRefine);

// Fine steps 1e-5 .. 1e-19 after a coarse march came within half a unit.
int RefineLineTwoCircles(double* r, LPoint* centre, const LINE* l, const CIRCLE* c1,
                         const CIRCLE* c2, bool firstCut);

// Centres where the cuts of offset circle 1 with offset circles 2 and 3 meet.
int MarchThreeCircles(double* r, LPoint* centre, double step, const CIRCLE* c1, const CIRCLE* c2,
                      const CIRCLE* c3, bool w1, bool w2);

// Runs `march(step)` with step = sign / 10^j for j = 0 .. levels - 1 while it reports a near
// miss; true at a hit.
template <typename March>
bool MarchLevels(int levels, double sign, March march) {
  double scale = 1;
  for (int j = 0; j < levels; ++j) {
    const int result = march(sign / scale);
    if (result == kMarchHit) {
      return true;
    }
    if (result != kMarchClose) {
      return false;
    }
    scale *= 10;
  }
  return false;
}

}  // namespace tangrel
