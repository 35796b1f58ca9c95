/*
 * Follows the tool position from block to block and checks arcs. Evaluate stores the block and
 * position pointers, and KeepPrevious, UpdatePosition and CheckArc all read through them, so
 * Evaluate must run first. The previous point is saved before the block's coordinates are applied
 * in absolute or incremental mode. Then, for G02/G03 outside a canned cycle, ArcCentre tests
 * whether the given radius can reach from the start to the end point in the active plane.
 */
#include "expander/nc_data.h"

#include <utility>

namespace {

// A square-root argument down to this is taken as 0: the radius just spans the chord.
constexpr double kRadiusTolerance = -0.01;

double Square(double x) {
  return x * x;
}

bool IsArc(int motion) {
  return motion == 2 || motion == 3;
}

}  // namespace

int NCDATA::Evaluate(const NCBLOCK& block, NCPOS& position) {
  Block = &block;
  Position = &position;
  KeepPrevious();
  if (UpdatePosition() == kBlockUnchecked) {
    return kBlockUnchecked;
  }
  return CheckArc() ? kBlockPassed : kBlockFailed;
}

void NCDATA::KeepPrevious() {
  PreviousX = Position->X;
  PreviousY = Position->Y;
  // Z is saved only while no canned cycle is active, so PreviousZ keeps the Z from the last G80
  // block.
  if (Block->CannedCycle == 80) {
    PreviousZ = Position->Z;
  }
}

int NCDATA::UpdatePosition() {
  const NCBLOCK& block = *Block;
  // A block with no X, Y or Z moves nothing. It passes only as an arc that has a centre offset or
  // radius; otherwise it stays unchecked.
  if (!block.XGiven && !block.YGiven && !block.ZGiven) {
    const bool hasCentre = block.I != 0 || block.J != 0 || block.K != 0 || block.R != 0;
    return IsArc(block.Motion) && hasCentre ? kBlockPassed : kBlockUnchecked;
  }
  // G28 and G30 take their coordinates as absolute even under G91.
  const bool absolute = block.DistanceMode == 90 || block.ReferenceReturn != 0;
  const auto move = [absolute](double& axis, bool given, double value) {
    if (given) {
      // Incremental example: X at 10 with X5 given under G91 gives 15.
      axis = absolute ? value : axis + value;
    }
  };
  move(Position->X, block.XGiven, block.X);
  move(Position->Y, block.YGiven, block.Y);
  move(Position->Z, block.ZGiven, block.Z);
  return kBlockPassed;
}

bool NCDATA::CheckArc() const {
  const NCBLOCK& block = *Block;
  if (block.CannedCycle != 80) {
    // Inside a canned cycle an arc motion fails the block, and any other motion passes.
    return !IsArc(block.Motion);
  }
  if (!IsArc(block.Motion)) {
    return true;
  }
  const NCPOS& end = *Position;
  int verdict = kArcOk;
  switch (block.Plane) {
    case 18:
      verdict = ArcCentre(block.Motion, {PreviousZ, PreviousX}, {end.Z, end.X}, {block.K, block.I},
                          block.R);
      break;
    case 19:
      verdict = ArcCentre(block.Motion, {PreviousY, PreviousZ}, {end.Y, end.Z}, {block.J, block.K},
                          block.R);
      break;
    default:
      verdict = ArcCentre(block.Motion, {PreviousX, PreviousY}, {end.X, end.Y}, {block.I, block.J},
                          block.R);
      break;
  }
  return verdict == kArcOk;
}

// The centre lies on the chord's perpendicular bisector at distance |r| from both ends; only
// whether it exists matters here.
int NCDATA::ArcCentre(int direction, ArcPoint start, ArcPoint end, ArcPoint offsets, double r) {
  if (r == 0) {
    // With no radius, an arc needs at least one centre offset; with none it gets
    // kArcWithoutRadius.
    return offsets.First == 0 && offsets.Second == 0 ? kArcWithoutRadius : kArcOk;
  }
  if (direction == 2) {
    std::swap(start, end);
  }
  const double halfFirst = (end.First - start.First) / 2;
  const double halfSecond = (end.Second - start.Second) / 2;
  // The square-root argument; slightly negative counts as 0.
  double argument = 0;
  if (start.Second == end.Second) {
    // This branch runs when the chord is parallel to the first axis, where the slope below would
    // divide by zero. Example: from (0,0) to (10,0), r 5 gives 25 − 25 = 0, which is accepted; r 4
    // gives 16 − 25 = −9, which is too short.
    argument = Square(r) - Square(halfFirst);
  } else {
    // Reduced discriminant of the quadratic for the centre's first coordinate.
    const double slope = halfFirst / halfSecond;
    // Example: from (0,0) to (6,8) with r 5 gives halves 3 and 4 and slope 0.75. That yields
    // 1.5625 × (25 − 9 − 16) = 0, so the radius just spans the chord.
    argument = (1 + Square(slope)) * (Square(r) - Square(halfFirst) - Square(halfSecond));
  }
  return argument <= kRadiusTolerance ? kArcRadiusTooShort : kArcOk;
}
