// Building a spline entity's curve: the curve object of its function index, the generated
// points and pieces copied back into the entity, and the pitch a view draws it at.
#pragma once

#include <memory>

#include "curves/ipol.h"
#include "document/entities.h"

// Most points a view generates for one spline: the drawing pitch never goes below the length
// of the control polygon divided by this.
inline constexpr int kMaxDrawnSplinePoints = 20000;

// The curve object of a function index (0 to 9) with its set-up from the entity's degree;
// null for any other index.
std::unique_ptr<IPOL> CreateCurve(int kind, double degree);

// Recomputes the spline's generated points (and pieces for the arc-and-line kinds) at the pitch
// unless they are up to date; marks them up to date when the curve could be built.
void BuildSplineCurve(MSpline& spline, double pitch);

// The pitch at which a view of the given zoom draws the spline: 1 / zoom, but at least half a
// pixel and at least the control polygon's length / kMaxDrawnSplinePoints.
double SplineDrawPitch(const MSpline& spline, double zoom, double unitsPerPixel);
