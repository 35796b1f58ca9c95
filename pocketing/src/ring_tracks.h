// The rings of a path as tracks its other elements may run along, as a pocket's links run along
// its finishing ring, forwards or back: such an element moves with the ring, to its side. Elements
// that run there and back along each other outside the rings enclose nothing: where the offset
// moves the rings into their areas, they have no room to move into.
#pragma once

#include <vector>

#include "loop_distance.h"
#include "path/trimline.h"

namespace pocketing {

// The side of an element that moves to nothing.
inline constexpr int kNoSide = -1;

class RingTracks {
 public:
  // The rings (closed loops, which the caller keeps while the tracks are asked) and the shapes of
  // the cuts (every element but the rapid moves) of a path offset to the left of its travel (side
  // not 0) or to the right (side 0); passes, the shapes of the passes of a pocket's path (none for
  // another path), which the links between them may run along.
  // areas: the rings' signed areas (LoopSignedArea), found as they were; ringShapes: the shapes
  // of the rings' elements one after another (ShapesOf the rings). With passesAreRings the passes
  // are the rings' elements, one for one and in their order (a pocket's passes that are each one
  // ring), and passes is left empty: the rings' grid serves for both.
  RingTracks(std::vector<const TrimLines*> rings, std::vector<double> areas, LoopShapes ringShapes,
             LoopShapes cuts, LoopShapes passes, bool passesAreRings, int side);

  // A piece of an element of a run: the index of the element in the run and the side the piece
  // moves to by itself.
  struct Piece {
    TRIMLINE Element;
    int Origin = 0;
    int Side = 0;
    bool Along = false;  // runs along an element of a ring it is measured against
  };

  // Pieces first to last - 1 that move to one side, or to nothing.
  struct Span {
    int First = 0;
    int Last = 0;
    int Side = 0;
  };

  // Elements first to last - 1 of a run, in order, each cut where it begins or stops running along
  // an element of a ring and its pieces move to different sides; an element that moves to one side
  // all its length stays whole. A piece moves to the offset side, unless it runs along elements of
  // rings and its other side is on the ring's side of more of them (inside a ring the offset moves
  // inward, outside one it moves outward). Pieces that run along no ring but back along other cuts
  // all their length, outside the rings, move to nothing while the offset moves the rings into
  // their areas (some ring, and every ring it moves outward lies within one it moves inward, as an
  // island's within its pocket's): what encloses no area shrinks to nothing. Elements of ring
  // ownRing (an index into the rings, -1 for none) are measured only against rings that enclose
  // more area, and never move to nothing. With alongPasses (the links of a pocket's path) a piece
  // that runs along no ring but along elements of the passes moves with them: to the offset side
  // where it runs their way, to the other where it runs back.
  std::vector<Piece> PiecesOf(const TrimLines& run, int first, int last, int ownRing = -1,
                              bool alongPasses = false) const;

  // Whether no element of a ring other than ownRing comes near elements first to last - 1 of the
  // run, so that none runs along a ring it is measured against: PiecesOf would make each of them
  // one piece moved to the offset side, and the ring moves as a closed loop. Told from the cells
  // of the rings' grid, without measuring.
  bool ApartFromOtherRings(const TrimLines& run, int first, int last, int ownRing) const;

  // Whether loop is ring ring (the very loop given for it); if so, known receives its shapes and
  // signed area (ShapesOf, LoopSignedArea), its length left as it was.
  bool KnownRing(int ring, const TrimLines& loop, KnownLoop& known) const;

  // The pieces cut into spans, in order, each as long as it can be. Pieces that move to nothing do
  // so only where their span begins or ends on a ring (a pass there and back joined to the rings,
  // such as a pocket's through a corridor as wide as the cutter); a pass there and back apart from
  // the rings moves to the offset side.
  std::vector<Span> SpansOf(const std::vector<Piece>& pieces) const;

 private:
  // The elements of the rings (indices into Near) that c may run along or end on, into found
  // (replaced).
  void MeetingRingElements(const Curve& c, std::vector<int>& found) const;
  // Where the curve begins or stops running along an element of a ring (or with alongPasses of a
  // pass): positions strictly between its ends, in order, into ends (replaced); meeting:
  // MeetingRingElements of c.
  void TrackEnds(const Curve& c, const std::vector<int>& meeting, bool alongPasses,
                 std::vector<double>& ends) const;
  // The side c moves to by itself: kNoSide for any pass there and back outside the rings that is
  // not part of ring ownRing; meeting: MeetingRingElements of c where c is longer than a point.
  int SideOf(const Curve& c, const std::vector<int>& meeting, int ownRing, bool alongPasses,
             bool& along) const;
  // The side of the passes c runs along, by their votes; -1 when it runs along none.
  int PassSide(const Curve& c) const;
  bool RunsBackAlongCuts(const Curve& c) const;
  bool InsideRing(const XY& p) const;
  // The grid of the passes.
  const LoopDistance& PassGrid() const { return PassesAreRings ? Near : Passes; }
  bool OnRing(const LPoint& p) const;

  std::vector<const TrimLines*> Rings;
  std::vector<int> RingOf;     // the ring of each element of Near
  std::vector<int> RingFirst;  // the first element of each ring in Near
  std::vector<char> Inward;    // whether the offset moves each ring into its area
  std::vector<double> Areas;   // the signed area of each ring
  std::vector<double> Sizes;   // the area each ring encloses
  int Side;
  LoopDistance Near;
  LoopDistance Cuts;
  LoopDistance Passes;
  bool PassesAreRings = false;
  bool IntoRings = false;  // the offset moves the rings into their areas
};

}  // namespace pocketing
