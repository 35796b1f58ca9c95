// Following a spline of the drawing with path blocks.
#include <cmath>
#include <string>
#include <vector>

#include "curves/ipol_build.h"
#include "document/record_copy.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "plotting/trim_building.h"

namespace {

// One block of the walk and whether its end point joins the path's points.
struct FollowedBlock {
  TRIMLINE Block;
  bool ListEnd = true;
};

// The kinds whose curve is a chain of arc and line pieces.
bool HasPieces(int kind) {
  return kind >= 7 && kind <= 9;
}

LPoint NamedPoint(const LPoint& at, const std::string& spline, int number) {
  LPoint point;
  AssignPoint(point, at);
  CopyField(point.Name, FormatText("%sP%d", spline.c_str(), number));
  return point;
}

// A block of the walk from point number `from` to point number `to` of the spline.
TRIMLINE WalkBlock(const LPoint& start, int from, const LPoint& end, int to,
                   const std::string& spline) {
  TRIMLINE block;
  block.Start = NamedPoint(start, spline, from);
  block.End = NamedPoint(end, spline, to);
  CopyField(block.Label, std::string(FieldText(block.Start.Name)) +
                             std::string(FieldText(block.End.Name)) + spline);
  return block;
}

// Steps between the generated points, rebuilt at the pitch.
std::vector<FollowedBlock> PointSteps(MSpline& spline, double pitch, bool forward,
                                      const std::string& name) {
  spline.Points.Ready = 0;
  BuildSplineCurve(spline, pitch);
  const LPoints& points = spline.Points;
  // The drawing rebuilds the curve at its own pitch.
  spline.Points.Ready = 0;
  std::vector<FollowedBlock> blocks;
  const int n = points.Count;
  for (int k = 0; k + 1 < n; ++k) {
    const int i = forward ? k : n - 1 - k;
    const int j = forward ? i + 1 : i - 1;
    blocks.push_back({WalkBlock(points.Data[i], i, points.Data[j], j, name)});
  }
  return blocks;
}

// One block per piece, as the pieces were last built; empty when a piece has no end points.
std::vector<FollowedBlock> PieceSteps(MSpline& spline, double pitch, bool forward,
                                      const std::string& name) {
  if (spline.Points.Ready == 0) {
    BuildSplineCurve(spline, pitch);
  }
  const MARRY<CIRCLE>& pieces = spline.Arcs;
  const int m = pieces.Count;
  std::vector<FollowedBlock> blocks;
  for (int k = 0; k < m; ++k) {
    const int h = forward ? k : m - 1 - k;
    const CIRCLE& piece = pieces.Data[h];
    if (piece.EndsSet == 0) {
      return {};
    }
    FollowedBlock step;
    step.Block = forward ? WalkBlock(piece.Ps, h, piece.Pe, h + 1, name)
                         : WalkBlock(piece.Pe, h + 1, piece.Ps, h, name);
    TRIMLINE& block = step.Block;
    if (piece.R != 0) {
      const bool counterClockwise = (piece.R > 0) == forward;
      block.G = counterClockwise ? kCounterClockwiseArc : kClockwiseArc;
      AssignPoint(block.Center, piece.Org);
      block.R = std::abs(piece.R);
    }
    // The picked point stands for the end of the last piece followed forwards.
    step.ListEnd = !(forward && k == m - 1);
    blocks.push_back(step);
  }
  return blocks;
}

}  // namespace

bool FollowPoints(TPlot& plot, const TRIMLINE& block, MSpline& spline, double pitch,
                  PathListAdditions& lists) {
  if (!(pitch > 0) || !std::isfinite(pitch) || spline.Spline::Points.Count == 0) {
    return false;
  }
  const bool forward = SamePoint(block.Start, spline.Spline::Points.Data[0]);
  const std::string name(FieldText(spline.Name));
  std::vector<FollowedBlock> blocks = HasPieces(spline.Kind)
                                          ? PieceSteps(spline, pitch, forward, name)
                                          : PointSteps(spline, pitch, forward, name);
  if (blocks.empty()) {
    return false;
  }
  TRIMLINE& last = blocks.back().Block;
  last.ZMove = block.ZMove;
  last.Offset = block.Offset;
  for (const FollowedBlock& step : blocks) {
    AppendBlock(plot, step.Block, lists);
    if (step.ListEnd) {
      AppendPathPoint(plot, step.Block.End, lists);
    }
  }
  return true;
}
