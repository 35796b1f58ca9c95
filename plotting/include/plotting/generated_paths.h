// The paths the tab generates from a source path, the offset path and the trochoid groove, made
// to enter the work at their first cut and to leave it after their last.
#pragma once

#include <string>

#include "document/document.h"
#include "path/plot.h"
#include "plotting/pocket_guard.h"
#include "pocketing/pocket_refusal.h"

// The offset path of the stock path (MakeOffsetPlot) as a chain of elements (Trim mode). A stock
// path that carries no depth actions gives one that enters and leaves the work as a pocket does
// (EnterAndLeaveWork from the stock's start point); its cut from the start point (the first block
// of a Trim path) is taken as the rapid move that brings the cutter to the contour, so that it
// plunges at the first cut of the moved contour, unless the start point is a point of the contour
// (on a line or circle of cal, or where a later block begins or ends): then it is the contour's
// first side, moved like the others. A stock path with depth actions carries its own. Returns
// PocketRefusal::NoPass, with offset as it was, where the offset leaves no cut of a stock path that
// holds some (a pocket's path moved where its cutter fits nowhere); else PocketRefusal::None.
PocketRefusal BuildOffsetPath(const TPlot& stock, const TCal& cal, TPlot& offset, bool left,
                              double distance, bool shift, bool xPlus, bool yPlus);

// As BuildOffsetPath, for a stock path that is the path of pocket (IsPocketPath): the offset path
// is made as that pocket's (MakeOffsetPlot given pocket.Bounds: moved out, a slot as wide as the
// cutter is cut round its middle) aside and taken only when every cut of it lies in the area of
// the pocket moved by the distance and keeps from its walls and islands the clearance there
// (MovedPocket, CutsTooNear). Else offset keeps what it held, tooNear receives the places where the
// cuts come too near (or a rapid move runs in the work) and the result is the guard's refusal
// (GuardRefusal); NoPass as for BuildOffsetPath.
PocketRefusal BuildPocketOffsetPath(const TPlot& stock, const TCal& cal,
                                    const GuardedPocket& pocket, TPlot& offset, bool left,
                                    double distance, bool shift, bool xPlus, bool yPlus,
                                    MARRY<LPoint>& tooNear);

// Replaces the plot's path by the trochoid groove along source (MakeTrochoidPlot), entering and
// leaving the work as a pocket does (EnterAndLeaveWork from the plot's start point), in Trim
// mode. False, with the plot unchanged and the reason in *reason, when no groove is made.
bool BuildTrochoidPath(TPlot& plot, const TrimLines& source, double r, double pitch, int pattern,
                       std::string* reason = nullptr);
