// How the program writes an arc element, for a control that reads it from the written, rounded
// points: where it stands, the written end and the centre or radius words.
#pragma once

#include <string>
#include <vector>

#include "plot_writer.h"

enum class ArcBlockKind {
  Arc,          // an arc to the written end
  WholeCircle,  // a whole turn back to where the control stands
  Straight,     // a straight feed to the written end
};

struct ArcBlock {
  ArcBlockKind Kind = ArcBlockKind::Arc;
  WrittenPoint End;   // where the block ends
  std::string Words;  // the centre words "I..J.." or the radius word "R.."; none for Straight
};

// The blocks of an arc element (G 2 or 3) that the control runs from `from`, where it stands, to
// the written end of the element: each runs within kBlockTolerance of its piece of the element's
// arc (about its centre, through its start) point for point, both ways (RunsAlong).
// A piece whose written ends are the same or neighbouring points of the resolution's grid (each
// word differs by a step at most) is a straight feed when it turns no more than a half turn and a
// whole circle when it turns more, for the control cannot tell its way round from so short a
// chord. Any other is an arc about a point of the grid whose distances from the two written ends
// differ by the resolution at most, the one nearest the centre first: written by that point
// relative to where the control stands, or by R (the larger of the two distances, up to half the
// chord where it rounds below; negative for more than a half turn) where the centre a control
// finds from it lies within the resolution of that point and runs along the piece too; a whole
// circle always by its centre.
// A piece no such block runs along is written as its two halves, the second from where the
// control stands after the first, or as a straight feed where it runs below the resolution.
std::vector<ArcBlock> ArcBlocksOf(const PlotWriter& w, const TRIMLINE& e, const WrittenPoint& from);

// The centre words (I, J: the centre less the element's start) or the radius word of an element
// of another arc code (4, or below 0), which names no sense of turning.
std::string UnturnedArcWords(const PlotWriter& w, const TRIMLINE& e);
