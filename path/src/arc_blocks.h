// How the program writes an arc element, for a control that reads it from the written, rounded
// points: where it stands, the written end and the centre or radius words.
#pragma once

#include <string>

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

// The block of an arc element (G 2 or 3) that the control runs from `from`, where it stands, with
// `to` its written end. Where the two are the same or neighbouring points of the resolution's grid
// (each word differs by a step at most), the element is a straight feed when it turns no more than
// a half turn and a whole circle when it turns more, for the control cannot tell its way round
// from so short a chord. Any other is an arc about the point of the grid nearest its centre whose
// distances from `from` and from `to` differ by the resolution at most, written by that centre
// relative to `from`, or by R: the larger of the two distances (up to half the chord where it
// rounds below), negative for more than a half turn, where the centre a control finds from it lies
// within the resolution of that point; else, as for a whole circle always, by the centre.
ArcBlock ArcBlockOf(const PlotWriter& w, const TRIMLINE& e, const WrittenPoint& from,
                    const WrittenPoint& to);

// The centre words (I, J: the centre less the element's start) or the radius word of an element
// of another arc code (4, or below 0), which names no sense of turning.
std::string UnturnedArcWords(const PlotWriter& w, const TRIMLINE& e);
