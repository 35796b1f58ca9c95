// Path loops as curve pieces.
#include "loop_segments.h"

CurvePiece ElementPiece(const TRIMLINE& e) {
  CurvePiece piece;
  piece.Start = e.Start;
  piece.End = e.End;
  piece.Center = e.Center;
  piece.R = e.R;
  // Sense is 1 for code 3, -1 for code 2 and 0 otherwise.
  piece.Sense = e.G == kCounterClockwiseArc ? 1 : (e.G == kClockwiseArc ? -1 : 0);
  return piece;
}

std::vector<CurvePiece> LoopPieces(const TrimLines& loop) {
  std::vector<CurvePiece> pieces;
  pieces.reserve(static_cast<size_t>(loop.Lines.Count));
  for (int i = 0; i < loop.Lines.Count; ++i) {
    // Pieces keep the loop's order, so piece i is element i.
    pieces.push_back(ElementPiece(loop.Lines.Data[i]));
  }
  return pieces;
}
