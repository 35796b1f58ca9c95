// Elements that run along a path's rings, or there and back along each other.
#include "ring_tracks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contours/loop_measures.h"
#include "loop_booleans.h"
#include "path_stretches.h"

namespace pocketing {

namespace {

// How far beside an element its sides are tested.
constexpr double kSideStep = 1e-5;
// An element a curve runs along, or whose end lies within the reach of the curve, comes within this
// of its bounds with its own (twice the reach allows for their rounding).
constexpr double kTrackReach = 2 * kOnTrack;

double Dot(const XY& a, const XY& b) {
  return a.x * b.x + a.y * b.y;
}

// Whether some ring moves into its area and every ring that moves out of its area lies within one
// that moves into its area; areas holds the rings' signed areas.
bool MovesIntoRings(const std::vector<const TrimLines*>& rings, const std::vector<double>& areas,
                    const std::vector<char>& inward) {
  std::vector<size_t> holders;
  for (size_t r = 0; r < rings.size(); ++r) {
    if (inward[r]) {
      holders.push_back(r);
    }
  }
  // The largest first: it holds the most.
  std::sort(holders.begin(), holders.end(),
            [&](size_t a, size_t b) { return std::fabs(areas[a]) > std::fabs(areas[b]); });
  for (size_t r = 0; r < rings.size(); ++r) {
    if (!inward[r] && std::none_of(holders.begin(), holders.end(),
                                   [&](size_t q) { return LoopWithin(*rings[r], *rings[q]); })) {
      return false;
    }
  }
  return !holders.empty();
}

// Pieces cut into spans of one side each, in order; sides holds the side of each.
std::vector<RingTracks::Span> Spans(const std::vector<int>& sides) {
  std::vector<RingTracks::Span> spans;
  for (size_t from = 0; from < sides.size();) {
    size_t to = from + 1;
    while (to < sides.size() && sides[to] == sides[from]) {
      ++to;
    }
    spans.push_back({static_cast<int>(from), static_cast<int>(to), sides[from]});
    from = to;
  }
  return spans;
}

}  // namespace

RingTracks::RingTracks(std::vector<const TrimLines*> rings, std::vector<double> areas,
                       LoopShapes ringShapes, LoopShapes cuts, LoopShapes passes,
                       bool passesAreRings, int side)
    : Rings(std::move(rings)),
      Areas(std::move(areas)),
      Side(side),
      Near(std::move(ringShapes), kOnTrack),
      Cuts(std::move(cuts), kOnTrack),
      Passes(std::move(passes), kOnTrack),
      PassesAreRings(passesAreRings) {
  for (size_t r = 0; r < Rings.size(); ++r) {
    RingFirst.push_back(static_cast<int>(RingOf.size()));
    RingOf.insert(RingOf.end(), Rings[r]->Lines.Count, static_cast<int>(r));
    Sizes.push_back(std::fabs(Areas[r]));
    Inward.push_back((Areas[r] > 0) == (side != 0));
  }
  IntoRings = MovesIntoRings(Rings, Areas, Inward);
}

// Whether c runs back along cuts of the path all its length: at its ends and at points between
// them some cut passes that runs the other way there.
bool RingTracks::RunsBackAlongCuts(const Curve& c) const {
  for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const XY p = PointAt(c, t);
    const XY u = TangentAt(c, t);
    // A cut within the reach of p has bounds within it too (twice the reach allows for their
    // rounding).
    if (!Cuts.AnyMeeting({p.x, p.x, p.y, p.y}, 2 * kOnTrack, [&](const Curve& s) {
          return DistanceTo(s, p) <= kOnTrack && Dot(u, TangentAt(s, NearestPosition(s, p))) < 0;
        })) {
      return false;
    }
  }
  return true;
}

bool RingTracks::OnRing(const LPoint& p) const {
  return Near.Within(ToXY(p), kOnTrack);
}

bool RingTracks::InsideRing(const XY& p) const {
  return std::any_of(Rings.begin(), Rings.end(),
                     [&](const TrimLines* ring) { return PointInLoop(ToPoint(p), *ring) == 1; });
}

int RingTracks::PassSide(const Curve& c) const {
  int votes = 0;  // for the left side
  bool any = false;
  for (const Curve* track : PassGrid().Near(Widened(BoundsOf(c), kOnTrack))) {
    const int way = Along(c, *track);
    if (way != 0) {
      any = true;
      votes += ((way > 0) == (Side != 0)) ? 1 : -1;
    }
  }
  if (!any) {
    return -1;
  }
  return votes == 0 ? Side : (votes > 0 ? 1 : 0);
}

void RingTracks::MeetingRingElements(const Curve& c, std::vector<int>& found) const {
  Near.MeetingIndices(BoundsOf(c), kTrackReach, found);
}

bool RingTracks::KnownRing(int ring, const TrimLines& loop, KnownLoop& known) const {
  if (ring < 0 || ring >= static_cast<int>(Rings.size()) || Rings[ring] != &loop) {
    return false;
  }
  known.Shapes = Near.ShapesBetween(RingFirst[ring], RingFirst[ring] + loop.Lines.Count);
  known.Area = Areas[ring];
  return true;
}

bool RingTracks::ApartFromOtherRings(const TrimLines& run, int first, int last, int ownRing) const {
  if (ownRing < 0 || ownRing >= static_cast<int>(Rings.size())) {
    return false;
  }
  const int from = RingFirst[ownRing];
  const int to = from + Rings[ownRing]->Lines.Count;
  // Elements that are the ring's own, as a whole run is, have their shapes in the grid.
  const bool ownElements = Rings[ownRing] == &run && first == 0 && last == run.Lines.Count;
  for (int i = first; i < last; ++i) {
    // Where only the elements of its own ring meet an element (MeetingRingElements), it runs along
    // none measured against it (SideOf): pieces cut where it meets their ends move alike and join
    // again into the element.
    const Curve c = ownElements ? Near.Element(from + i) : CurveOf(run.Lines.Data[i]);
    const Box bounds = ownElements ? Near.ElementBounds(from + i) : BoundsOf(c);
    if (c.Length > kPointTolerance && !Near.ListsOnly(bounds, kTrackReach, from, to)) {
      return false;
    }
  }
  return true;
}

int RingTracks::SideOf(const Curve& c, const std::vector<int>& meeting, int ownRing,
                       bool alongPasses, bool& along) const {
  along = false;
  if (c.Length <= kPointTolerance) {
    return Side;
  }
  std::vector<int> rings;
  for (int i : meeting) {
    if ((ownRing < 0 || Sizes[RingOf[i]] > Sizes[ownRing]) && Along(c, Near.Element(i)) != 0) {
      rings.push_back(RingOf[i]);
    }
  }
  along = !rings.empty();
  if (rings.empty()) {
    const int passSide = alongPasses ? PassSide(c) : -1;
    if (passSide >= 0) {
      return passSide;
    }
    return ownRing < 0 && IntoRings && RunsBackAlongCuts(c) && !InsideRing(PointAt(c, 0.5))
               ? kNoSide
               : Side;
  }
  std::sort(rings.begin(), rings.end());
  rings.erase(std::unique(rings.begin(), rings.end()), rings.end());
  // The middle of c stepped a hair to its left and to its right: the area a ring encloses may be
  // narrower there than the distance.
  const XY middle = PointAt(c, 0.5);
  const XY t = TangentAt(c, 0.5);
  const LPoint left = ToPoint({middle.x - t.y * kSideStep, middle.y + t.x * kSideStep});
  const LPoint right = ToPoint({middle.x + t.y * kSideStep, middle.y - t.x * kSideStep});
  int votes = 0;  // for the left side
  for (int r : rings) {
    const bool leftInside = PointInLoop(left, *Rings[r]) == 1;
    const bool rightInside = PointInLoop(right, *Rings[r]) == 1;
    votes += (leftInside == Inward[r] ? 1 : 0) - (rightInside == Inward[r] ? 1 : 0);
  }
  if (votes == 0) {
    return Side;
  }
  return votes > 0 ? 1 : 0;
}

void RingTracks::TrackEnds(const Curve& c, const std::vector<int>& meeting, bool alongPasses,
                           std::vector<double>& ends) const {
  ends.clear();
  auto addEnds = [&](const Curve& track) {
    if (!SameCourse(c, track)) {
      return;
    }
    for (const XY& p : {track.Start, track.End}) {
      const double t = NearestPosition(c, p);
      if (DistanceTo(c, p) <= kOnTrack && t * c.Length > kOnTrack &&
          (1 - t) * c.Length > kOnTrack) {
        ends.push_back(t);
      }
    }
  };
  for (int i : meeting) {
    addEnds(Near.Element(i));
  }
  if (alongPasses) {
    const Box box = Widened(BoundsOf(c), kOnTrack);
    for (const Curve* track : PassGrid().Near(box)) {
      addEnds(*track);
    }
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end(),
                         [&](double a, double b) { return (b - a) * c.Length <= kOnTrack; }),
             ends.end());
}

std::vector<RingTracks::Piece> RingTracks::PiecesOf(const TrimLines& run, int first, int last,
                                                    int ownRing, bool alongPasses) const {
  std::vector<Piece> pieces;
  pieces.reserve(static_cast<size_t>(std::max(last - first, 0)));
  // Lists used for every element, so that they take storage once.
  std::vector<int> meeting;
  std::vector<int> pieceMeeting;
  std::vector<double> ends;
  // The ring elements that meet a curve longer than a point (none for a shorter one).
  auto findMeeting = [&](const Curve& c, std::vector<int>& found) {
    if (c.Length > kPointTolerance) {
      MeetingRingElements(c, found);
    } else {
      found.clear();
    }
  };
  for (int i = first; i < last; ++i) {
    const TRIMLINE& e = run.Lines.Data[i];
    const Curve c = CurveOf(e);
    findMeeting(c, meeting);
    ends.clear();
    if (c.Length > kPointTolerance) {
      TrackEnds(c, meeting, alongPasses, ends);
    }
    ends.push_back(1);
    const size_t own = pieces.size();
    double from = 0;
    for (double to : ends) {
      const TRIMLINE piece = ElementPiece(e, c, from, to);
      bool along = false;
      int side = 0;
      if (from == 0 && to == 1) {
        // The whole element: the piece meets what the element meets.
        side = SideOf(c, meeting, ownRing, alongPasses, along);
      } else {
        const Curve pc = CurveOf(piece);
        findMeeting(pc, pieceMeeting);
        side = SideOf(pc, pieceMeeting, ownRing, alongPasses, along);
      }
      if (pieces.size() > own && pieces.back().Side == side && pieces.back().Along == along) {
        pieces.back().Element.End = piece.End;
      } else {
        pieces.push_back({piece, i, side, along});
      }
      from = to;
    }
  }
  return pieces;
}

std::vector<RingTracks::Span> RingTracks::SpansOf(const std::vector<Piece>& pieces) const {
  std::vector<int> sides;
  for (const Piece& p : pieces) {
    sides.push_back(p.Side);
  }
  for (const Span& s : Spans(sides)) {
    if (s.Side == kNoSide && !OnRing(pieces[s.First].Element.Start) &&
        !OnRing(pieces[s.Last - 1].Element.End)) {
      std::fill(sides.begin() + s.First, sides.begin() + s.Last, Side);
    }
  }
  return Spans(sides);
}

}  // namespace pocketing
