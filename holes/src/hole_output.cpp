/*
 * Caches the position texts of each machining, formatted with 4 decimals on the first request. The
 * sub-programs and the explicit hole lines then print the same texts.
 */
#include "hole_output.h"

#include "holes/nc_template.h"

const std::vector<PositionTexts>& HoleOutput::PositionsOf(int hole) {
  if (Positions.size() <= static_cast<size_t>(hole)) {
    // Growing the outer vector gives any machining index its own slot.
    Positions.resize(hole + 1);
  }
  std::vector<PositionTexts>& texts = Positions[hole];
  const MARRY<LPoint>& points = Hole(hole).Points;
  if (texts.empty()) {
    texts.reserve(points.Count);
    for (int i = 0; i < points.Count; ++i) {
      texts.push_back({FormatNumber(points.Data[i].x, 4), FormatNumber(points.Data[i].y, 4)});
    }
  }
  return texts;
}
