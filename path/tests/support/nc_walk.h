// Where the tool goes as a controller runs a path NC program, and the depth rules every program
// that cuts in depth passes must keep.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "holes/hole_records.h"
#include "path/post_data.h"

// One move of the tool (axes X, Y and Z).
struct NcMove {
  bool Rapid = false;
  int Motion = 0;  // the motion code it runs in: G0 to G3
  double FromX = 0, FromY = 0, FromZ = 0;
  double X = 0, Y = 0, Z = 0;
  // An arc (G2, G3): its centre and the angle it runs about it in its sense, in (0, 2π], a whole
  // turn where it ends where it starts; 0 for a straight move.
  double CenterX = 0, CenterY = 0;
  double Sweep = 0;
  // The pass that runs: #1 of a custom-macro loop, else the depth of the last pass label
  // ("N10(Z-2.0)", "N30(FINEZ-5.0)"); NaN before either.
  double PassDepth = 0;
  int Line = 0;  // counted from 1
};

struct NcWalk {
  std::vector<NcMove> Moves;
  std::string Fault;  // why the program could not be run to its end; "" when it could
};

// Runs the program as a controller would: modal motion codes, absolute and relative moves
// (G90, G91), variables #n with sums and differences, WHILE-END, IF-GOTO, GOTO and N labels, the
// sub-program call, head and return of the settings, and M30 or M2 ending it. The tool starts at
// (0, 0) above everything, in G0. Comments, tool, spindle, feed and compensation words are passed
// over. An arc runs about its start plus I and J (each 0 when not given), a whole circle where it
// ends where it starts, or by R about the centre that radius gives it, the short way round for a
// positive R, the long way for a negative one. As a controller refuses them, a move in G2 or G3
// without I, J or R, I, J or R on a move in G0 or G1, an arc whose radius at its end differs from
// that at its start by more than 0.0001, an arc by R that ends where it starts or whose chord is
// longer than twice its radius, and a jump to a label that no line or more than one line bears end
// the walk with a fault.
NcWalk WalkNcProgram(std::string_view program, const PostData& post);

// "" when no label is borne by two lines of the program, as the walk reads labels ("N" and a
// number at the start of a line, the sub-program head of the settings), else the first label
// borne twice and its lines.
std::string LabelBorneTwice(std::string_view program, const PostData& post);

// What a program that cuts in depth passes must keep.
struct DepthRules {
  double Retract = 0;          // rapid moves in the plane run at or above it
  double Step = 0;             // the upper level lies this far above the pass depth (Q, or 0)
  double Top = 0;              // the R height: the approach may rapid down to it
  bool RapidToDepth = false;   // the approach rapids down to the pass depth
  std::vector<double> Passes;  // the pass depths in their order
};

// The rules of the settings (the retract height of rzmove, or in a sub-program of written-out
// passes the preset height of the pass; the entry of zmove) and the tool's R and Q, for the given
// pass depths.
DepthRules RulesFor(const PostData& post, const TTOOLAT& tool, std::vector<double> passes);

// "" when the walk keeps the rules, else the first move that does not, described: every feed
// move in the plane (a whole circle too) ends at the pass depth, running at it or descending onto
// it from at most the upper level, or runs in the air, at or above the retract height (as the move
// that switches compensation off after the lift); every rapid move in the plane runs at or above
// the retract height; no rapid move descends below the upper level (or the R height where that is
// lower, or without a step), unless the approach rapids to the depth; the passes with feed moves in
// the plane are the rules' passes, in order.
std::string DepthFaults(const NcWalk& walk, const DepthRules& rules);
