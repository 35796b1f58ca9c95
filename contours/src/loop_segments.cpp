// Path loops as curve pieces.
#include "loop_segments.h"

std::vector<CurvePiece> LoopPieces(const TrimLines& loop) {
  std::vector<CurvePiece> pieces;
  pieces.reserve(static_cast<size_t>(loop.Lines.Count));
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const TRIMLINE& e = loop.Lines.Data[i];
    CurvePiece piece;
    piece.Start = e.Start;
    piece.End = e.End;
    piece.Center = e.Center;
    piece.R = e.R;
    piece.Sense = e.G == kCounterClockwiseArc ? 1 : (e.G == kClockwiseArc ? -1 : 0);
    pieces.push_back(piece);
  }
  return pieces;
}
