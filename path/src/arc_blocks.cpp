#include "arc_blocks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "block_runs.h"
#include "path/arc_resolution.h"

namespace {

// A little more than the resolution, for the rounding of the difference of two written values.
constexpr double kStep = kProgramResolution * (1 + 1e-6);

// The radius word: negative for an arc that turns more than a half turn.
std::string RadiusWord(double radius, double sweep) {
  return std::string("R").append(Number(sweep > std::numbers::pi ? -radius : radius));
}

std::string CentreWords(double i, double j) {
  // Appended rather than "literal" + temporary, on which GCC 12 warns falsely (-Wrestrict).
  return std::string("I").append(Number(i)).append("J").append(Number(j));
}

// How far the distances of the centre at offsets o from `from` to `from` and to `to` differ.
double RadiusMiss(const WrittenPoint& from, const WrittenPoint& to, const WrittenPoint& o) {
  return std::fabs(std::hypot(o.x, o.y) - std::hypot(to.x - from.x - o.x, to.y - from.y - o.y));
}

// The written centre offsets from `from` nearest the offsets to (x, y), and the grid points around
// them.
std::vector<WrittenPoint> GridAround(const WrittenPoint& from, double x, double y) {
  std::vector<WrittenPoint> offsets;
  const double i0 = Written(x - from.x);
  const double j0 = Written(y - from.y);
  for (int di = -1; di <= 1; ++di) {
    for (int dj = -1; dj <= 1; ++dj) {
      offsets.push_back(
          {Written(i0 + di * kProgramResolution), Written(j0 + dj * kProgramResolution)});
    }
  }
  return offsets;
}

// The centre offsets from `from` for the arc the control runs to `to`, whose distances from both
// ends differ by the resolution at most: of the grid points around the element's centre and
// around its foot on the bisector of the written ends (where one is always near enough to it), the
// one nearest the centre first, then the others by their distance from the centre.
std::vector<WrittenPoint> CentreOffsets(const TRIMLINE& e, const WrittenPoint& from,
                                        const WrittenPoint& to) {
  const double cx = e.Center.x;
  const double cy = e.Center.y;
  const double mx = (from.x + to.x) / 2;
  const double my = (from.y + to.y) / 2;
  const double ux = to.x - from.x;
  const double uy = to.y - from.y;
  const double along = ((cx - mx) * ux + (cy - my) * uy) / (ux * ux + uy * uy);
  std::vector<WrittenPoint> offsets = GridAround(from, cx, cy);
  for (const WrittenPoint& o : GridAround(from, cx - along * ux, cy - along * uy)) {
    offsets.push_back(o);
  }
  std::erase_if(offsets,
                [&](const WrittenPoint& o) { return !(RadiusMiss(from, to, o) <= kStep); });
  const WrittenPoint nearest{Written(cx - from.x), Written(cy - from.y)};
  const auto rank = [&](const WrittenPoint& o) {
    return std::pair(!(o == nearest), std::hypot(from.x + o.x - cx, from.y + o.y - cy));
  };
  std::stable_sort(offsets.begin(), offsets.end(),
                   [&](const WrittenPoint& a, const WrittenPoint& b) { return rank(a) < rank(b); });
  return offsets;
}

// The centre a control finds for the arc by R from `from` to `to`: on the bisector of the two, left
// of the way from `from` to `to` for a counter-clockwise arc the short way round.
WrittenPoint CentreOfRadius(const WrittenPoint& from, const WrittenPoint& to, double radius,
                            bool longWay, int g) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double chord = std::hypot(dx, dy);
  const double h = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4));
  const double side = (g == kCounterClockwiseArc) != longWay ? 1 : -1;
  return {from.x + dx / 2 - side * h * dy / chord, from.y + dy / 2 + side * h * dx / chord};
}

bool Neighbours(const PlotWriter& w, const WrittenPoint& a, const WrittenPoint& b) {
  return std::fabs(a.x - b.x) <= kStep && std::fabs((a.y - b.y) * w.Path.SecondAxisFactor) <= kStep;
}

WrittenPoint Plus(const WrittenPoint& a, const WrittenPoint& offset) {
  return {a.x + offset.x, a.y + offset.y};
}

// The radius word of the arc about the centre at offsets c from `from` to `to`, where the centre a
// control finds from it lies within the resolution of that one and runs along the piece; else "".
std::string RadiusWordAbout(const TRIMLINE& piece, const WrittenPoint& from, const WrittenPoint& to,
                            const WrittenPoint& c) {
  const double sweep = ArcSweep(piece);
  const double chord = std::hypot(to.x - from.x, to.y - from.y);
  double radius =
      Written(std::max(std::hypot(c.x, c.y), std::hypot(to.x - from.x - c.x, to.y - from.y - c.y)));
  // Rounded below half the chord, the radius would leave the control no centre.
  if (2 * radius < chord) {
    radius = Written(radius + kProgramResolution);
  }
  const WrittenPoint found = CentreOfRadius(from, to, radius, sweep > std::numbers::pi, piece.G);
  if (std::hypot(found.x - from.x - c.x, found.y - from.y - c.y) <= kStep &&
      RunsAlong({from, to, piece.G, found}, piece)) {
    return RadiusWord(radius, sweep);
  }
  return "";
}

// The block of a piece of an arc element from `from` to `to` that runs along it; false when none
// does.
bool BlockAlong(const PlotWriter& w, const TRIMLINE& piece, const WrittenPoint& from,
                const WrittenPoint& to, ArcBlock& block) {
  if (Neighbours(w, from, to)) {
    if (ArcSweep(piece) <= std::numbers::pi) {
      block = {ArcBlockKind::Straight, to, ""};
      return RunsAlong({from, to, kFeedMotion, {}}, piece);
    }
    const WrittenPoint c{Written(piece.Center.x - from.x), Written(piece.Center.y - from.y)};
    block = {ArcBlockKind::WholeCircle, from, CentreWords(c.x, c.y)};
    return RunsAlong({from, from, piece.G, Plus(from, c)}, piece);
  }
  for (const WrittenPoint& c : CentreOffsets(piece, from, to)) {
    if (RunsAlong({from, to, piece.G, Plus(from, c)}, piece)) {
      std::string words = w.Post.r != 0 ? RadiusWordAbout(piece, from, to, c) : "";
      block = {ArcBlockKind::Arc, to, words.empty() ? CentreWords(c.x, c.y) : words};
      return true;
    }
  }
  return false;
}

// Halving goes no deeper. The pieces of an arc come to one block each after a halving or two: a
// piece of a half turn or less runs along a grid centre once its written ends lie a few steps
// apart, and one shorter than that comes below the resolution in a few more. The bound stops an
// element no block can follow, such as one whose end lies far off its circle, from being halved
// without end.
constexpr int kMostHalvings = 8;

// The blocks of the piece from where the control stands, or of its halves.
void AddBlocks(const PlotWriter& w, const TRIMLINE& piece, int halvings,
               std::vector<ArcBlock>& blocks, WrittenPoint from) {
  const WrittenPoint to = w.WrittenAt(piece.End.x, piece.End.y);
  ArcBlock block;
  if (BlockAlong(w, piece, from, to, block)) {
    blocks.push_back(block);
    return;
  }
  if (RunsBelowResolution(piece) || halvings == kMostHalvings) {
    blocks.push_back({ArcBlockKind::Straight, to, ""});
    return;
  }
  const double half = ArcSweep(piece) / 2;
  const double a = std::atan2(piece.Start.y - piece.Center.y, piece.Start.x - piece.Center.x) +
                   (piece.G == kClockwiseArc ? -half : half);
  TRIMLINE first = piece;
  first.End =
      LPoint(piece.Center.x + piece.R * std::cos(a), piece.Center.y + piece.R * std::sin(a));
  TRIMLINE second = piece;
  second.Start = first.End;
  AddBlocks(w, first, halvings + 1, blocks, from);
  AddBlocks(w, second, halvings + 1, blocks, blocks.back().End);
}

}  // namespace

std::vector<ArcBlock> ArcBlocksOf(const PlotWriter& w, const TRIMLINE& e,
                                  const WrittenPoint& from) {
  // The element's own arc: about its centre, through its start.
  TRIMLINE arc = e;
  arc.R = std::hypot(e.Start.x - e.Center.x, e.Start.y - e.Center.y);
  std::vector<ArcBlock> blocks;
  AddBlocks(w, arc, 0, blocks, from);
  return blocks;
}

std::string UnturnedArcWords(const PlotWriter& w, const TRIMLINE& e) {
  if (w.Post.r == 0) {
    return CentreWords(e.Center.x - e.Start.x, e.Center.y - e.Start.y);
  }
  return RadiusWord(e.R, ArcSweep(e));
}
