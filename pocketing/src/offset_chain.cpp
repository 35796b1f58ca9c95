// Offset chains: elements moved sideways and joined corner by corner.
#include "pocketing/offset_chain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "offset_chain_curves.h"
#include "platform/fixed_field.h"

using namespace pocketing;

namespace {

// Where the source turns away from the offset side, the crossing of the moved elements is kept
// only when a cutter standing there still reaches the source corner (the distance plus this
// much): a mitre reaching farther leaves the corner's wall unfinished wherever the clean-up of a
// closed offset cuts it back, and takes an offset path off the band beside its source (towards a
// wall, at a near reversal), so the cutter rolls round the corner on an arc instead.
constexpr double kReachSlack = 1e-4;

enum class JoinKind { Corner, Round, Bridge };

// One moved element while the chain is being joined.
struct Piece {
  int G = kFeedMotion;
  Curve Path;  // the moved element before joining: its raw ends are Path.Start and Path.End
  XY SourceStart;
  XY SourceEnd;
  XY TangentIn;   // direction of travel of the source element at its start
  XY TangentOut;  // and at its end
  double SourceSweep = 0;
  XY Start;  // ends after joining
  XY End;
  bool Alive = true;
  int Prev = -1;
  int Next = -1;
  JoinKind After = JoinKind::Corner;  // how it meets the next piece
  double Order = 0;                   // place in the chain, round pieces between their neighbours
  int Source = -1;                    // index of the source element, -1 for a round piece
  bool Vanished = false;              // an arc whose radius vanished (MoveThroughCentre)
  Curve SourceArc;                    // and that arc
  Curve Beside;  // what was moved: the source element, or the chord of a vanished arc
};

struct Join {
  JoinKind Kind = JoinKind::Corner;
  XY Point;
};

XY Offset(const XY& p, const XY& normal, double d) {
  return {p.x + d * normal.x, p.y + d * normal.y};
}

XY Unit(const XY& from, const XY& to) {
  const double length = Distance(from, to);
  return {(to.x - from.x) / length, (to.y - from.y) / length};
}

bool IsLine(int g, const OffsetChainOptions& options) {
  return g == kFeedMotion || (g == kRapidMotion && options.RapidsAsLines);
}

// The straight piece of the line from start to end moved sideways.
void MoveStraight(const XY& start, const XY& end, int side, double distance, Piece& piece) {
  const XY u = Unit(start, end);
  const XY left = {-u.y, u.x};
  const double d = side != 0 ? distance : -distance;
  piece.G = kFeedMotion;
  piece.Path = Curve{};
  piece.Path.Start = Offset(start, left, d);
  piece.Path.End = Offset(end, left, d);
  piece.Path.Length = Distance(start, end);
  piece.TangentIn = u;
  piece.TangentOut = u;
}

// The arc about the source's centre through the points at signed radius r on its radii (below
// 0 beyond the centre), run the same way round.
void MoveArc(const Curve& source, int g, double r, Piece& piece) {
  piece.G = g;
  piece.Path = source;
  piece.Path.R = std::fabs(r);
  piece.Path.Length = source.Sweep * std::fabs(r);
  piece.Path.Start = Offset(source.Center, Unit(source.Center, source.Start), r);
  piece.Path.End = Offset(source.Center, Unit(source.Center, source.End), r);
  if (r < 0) {
    piece.Path.A0 = source.A0 + std::numbers::pi;
  }
  piece.SourceSweep = source.Sweep;
  piece.TangentIn = TangentAt(source, 0);
  piece.TangentOut = TangentAt(source, 1);
}

// An arc whose radius vanishes on the offset side (to r, 0 or less), moved by the distance along
// its radii through its centre: the arc beyond the centre, or the centre alone where the radius
// and the distance are equal. Every point of it but its ends comes closer than the distance to
// the source arc, so the clean-up of a closed offset cuts it out; the arcs about the source arc's
// ends that join it to its neighbours reach into the corner the arc rounds as far as a cutter of
// the distance can.
void MoveThroughCentre(const Curve& source, int g, double r, Piece& piece) {
  MoveArc(source, g, r, piece);
  if (r >= -kPointTolerance) {
    piece.Path = Curve{};
    piece.Path.Start = source.Center;
    piece.Path.End = source.Center;
  }
  piece.Vanished = true;
  piece.SourceArc = source;
}

// The element moved sideways; false when it is left out. An arc whose radius vanishes on the
// offset side: OnBoth moves it through its centre (MoveThroughCentre) and leaves it out later
// (DropVanishedArcs) where its neighbours cross clear of it. Nearest leaves it out and cuts its
// neighbours against each other, unless it comes first and has no neighbour before it: then it is
// moved as its chord, which bulges away from the offset side and so keeps the distance from it. An
// arc without a positive radius (a damaged drawing's) is the line between its ends, as CurveOf
// makes it.
bool MakePiece(const TRIMLINE& e, const Curve& source, int side, double distance,
               const OffsetChainOptions& options, bool first, Piece& piece) {
  if (!source.Arc && !IsLine(e.G, options) && !IsArcCode(e.G)) {
    return false;
  }
  piece.SourceStart = source.Start;
  piece.SourceEnd = source.End;
  piece.Beside = source;
  // Left of travel lies towards the centre on a counter-clockwise arc.
  const bool shrinks = (side != 0) == (e.G == kCounterClockwiseArc);
  const double r = source.Arc ? e.R + (shrinks ? -distance : distance) : 0;
  if (r > kPointTolerance) {
    MoveArc(source, e.G, r, piece);
  } else if (SamePoint(e.Start, e.End) ||
             (source.Arc && !first && options.Overlaps == OverlapCorners::Nearest)) {
    return false;
  } else if (source.Arc && options.Overlaps == OverlapCorners::OnBoth) {
    MoveThroughCentre(source, e.G, r, piece);
  } else {
    MoveStraight(source.Start, source.End, side, distance, piece);
    piece.Beside = Curve{};
    piece.Beside.Start = source.Start;
    piece.Beside.End = source.End;
    piece.Beside.Length = Distance(source.Start, source.End);
  }
  piece.Start = piece.Path.Start;
  piece.End = piece.Path.End;
  return true;
}

double Cross(const XY& a, const XY& b) {
  return a.x * b.y - a.y * b.x;
}

double Dot(const XY& a, const XY& b) {
  return a.x * b.x + a.y * b.y;
}

// Whether the source turns away from the offset side between a and b (or doubles back), so
// that the moved elements leave a gap between them.
bool TurnsAway(const Piece& a, const Piece& b, int side) {
  const double turn = Cross(a.TangentOut, b.TangentIn);
  if (std::fabs(turn) <= 1e-12) {
    return Dot(a.TangentOut, b.TangentIn) < 0;
  }
  return side != 0 ? turn < 0 : turn > 0;
}

bool Adjacent(const Piece& a, const Piece& b) {
  return Near(a.SourceEnd, b.SourceStart);
}

bool SameDirectionLines(const Piece& a, const Piece& b) {
  return a.G == kFeedMotion && b.G == kFeedMotion &&
         std::fabs(Cross(a.TangentOut, b.TangentIn)) <= 1e-12 && Dot(a.TangentOut, b.TangentIn) > 0;
}

// Whether a crossing of the moved elements' lines and circles lies on both moved elements (at a
// corner where they overlap) or on both continuations (at a corner they leave a gap at).
bool OnBoth(const Piece& a, const Piece& b, const XY& x, bool away) {
  const double ta = PositionOf(a.Path, x);
  const double tb = PositionOf(b.Path, x);
  const double ea = kPointTolerance / a.Path.Length;
  const double eb = kPointTolerance / b.Path.Length;
  if (away) {
    return ta >= 1 - ea && tb <= eb;
  }
  return ta >= -ea && ta <= 1 + ea && tb >= -eb && tb <= 1 + eb;
}

// Whether x lies within reach of what the piece was moved from: a crossing farther away (of
// neighbours that turn back almost onto each other, or of nearly parallel ones) would take the
// offset far from its source.
bool Beside(const Piece& p, const XY& x, double reach) {
  return DistanceTo(p.Beside, x) <= reach;
}

// How a meets b: where the corner turns away, at the crossing of their lines and circles nearest
// their moved ends that lies on both continuations (OnBoth); where they overlap, at the crossing
// nearest the source corner that lies beside both (Nearest) or at the one nearest their moved ends
// that lies on both (OnBoth); else by an arc about their source corner, or, where they were no
// neighbours in the source, at the nearest crossing that lies beside both or by a straight bridge.
Join JoinPieces(const Piece& a, const Piece& b, int side, double distance,
                OverlapCorners overlaps) {
  const XY pa = a.Path.End;
  const XY pb = b.Path.Start;
  const bool adjacent = Adjacent(a, b);
  if (adjacent && Near(pa, pb)) {
    return {JoinKind::Corner, {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2}};
  }
  const bool away = adjacent && TurnsAway(a, b, side);
  CurveHit hits[2];
  const int n = LineCircleHits(a.Path, b.Path, hits);
  const bool nearest = overlaps == OverlapCorners::Nearest && !away;
  const XY mid = {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
  const XY from = nearest ? b.SourceStart : mid;
  if (n == 2 && Distance(hits[1].Point, from) < Distance(hits[0].Point, from)) {
    std::swap(hits[0], hits[1]);
  }
  const double reach = distance + kReachSlack;
  for (int k = 0; k < n; ++k) {
    const XY& x = hits[k].Point;
    const bool corner = nearest || !adjacent
                            ? Beside(a, x, reach) && Beside(b, x, reach)
                            : (!away || Distance(x, a.SourceEnd) <= reach) && OnBoth(a, b, x, away);
    if (corner) {
      return {JoinKind::Corner, x};
    }
  }
  return {adjacent ? JoinKind::Round : JoinKind::Bridge, {}};
}

void ApplyJoin(std::vector<Piece>& pieces, int i, int j, const Join& join) {
  Piece& a = pieces[i];
  Piece& b = pieces[j];
  a.After = join.Kind;
  a.End = join.Kind == JoinKind::Corner ? join.Point : a.Path.End;
  b.Start = join.Kind == JoinKind::Corner ? join.Point : b.Path.Start;
}

// The arc about the corner between a and b, with the offset distance as radius, from the moved
// end of a to the moved start of b, turning the way the source turns there.
Piece RoundPiece(const Piece& a, const Piece& b, int side, double distance) {
  TRIMLINE arc;
  arc.Start = ToPoint(a.Path.End);
  arc.End = ToPoint(b.Path.Start);
  arc.Center = ToPoint(a.SourceEnd);
  arc.R = distance;
  arc.G = TurnsAway(a, b, side) == (side != 0) ? kClockwiseArc : kCounterClockwiseArc;
  Piece round;
  round.G = arc.G;
  round.Path = CurveOf(arc);
  round.SourceStart = a.SourceEnd;
  round.SourceEnd = a.SourceEnd;
  round.Beside.Start = a.SourceEnd;
  round.Beside.End = a.SourceEnd;
  round.TangentIn = a.TangentOut;
  round.TangentOut = b.TangentIn;
  round.SourceSweep = round.Path.Sweep;
  round.Start = round.Path.Start;
  round.End = round.Path.End;
  return round;
}

// Angle an arc piece runs between its joined ends: below 0 when they have passed each other.
double RemainingRun(const Piece& p) {
  if (Near(p.Start, p.Path.Start) && Near(p.End, p.Path.End)) {
    return p.SourceSweep;
  }
  return (PositionOf(p.Path, p.End) - PositionOf(p.Path, p.Start)) * p.Path.Sweep;
}

// The chain of pieces being joined, linked in order.
class Chain {
 public:
  Chain(std::vector<Piece> pieces, bool closed, int side, double distance, OverlapCorners overlaps)
      : Pieces(std::move(pieces)),
        Closed(closed),
        Side(side),
        Distance(distance),
        Overlaps(overlaps) {
    const int n = Size();
    for (int i = 0; i < n; ++i) {
      Pieces[i].Order = i;
      Pieces[i].Prev = i > 0 ? i - 1 : (Closed ? n - 1 : -1);
      Pieces[i].Next = i + 1 < n ? i + 1 : (Closed ? 0 : -1);
    }
  }

  void JoinAll() {
    if (Overlaps == OverlapCorners::OnBoth) {
      DropVanishedArcs();
      MergeCollinear();
    }
    const int n = Size();
    for (int i = 0; i < n; ++i) {
      if (Pieces[i].Alive && Pieces[i].Next >= 0) {
        Connect(i, Pieces[i].Next);
      }
    }
  }

  // Every piece, dropped ones included, in chain order.
  std::vector<const Piece*> InOrder() const {
    std::vector<const Piece*> order;
    for (const Piece& p : Pieces) {
      order.push_back(&p);
    }
    const auto before = [](const Piece* a, const Piece* b) { return a->Order < b->Order; };
    // Without round pieces the pieces are in order already.
    if (!std::is_sorted(order.begin(), order.end(), before)) {
      std::sort(order.begin(), order.end(), before);
    }
    return order;
  }

  const Piece& At(int i) const { return Pieces[i]; }

 private:
  int Size() const { return static_cast<int>(Pieces.size()); }

  // An arc whose radius vanished is left out where its neighbours cross on both their moved
  // elements at a point that keeps the distance from it (a fillet smaller than the distance):
  // what runs between them and that crossing comes too close to the source. Elsewhere (a notch
  // narrower than twice the distance) it stays, for the clean-up.
  void DropVanishedArcs() {
    for (int i = 0; i < Size(); ++i) {
      const Piece& p = Pieces[i];
      if (!p.Vanished || p.Prev < 0 || p.Next < 0 || p.Prev == p.Next) {
        continue;
      }
      const Piece& before = Pieces[p.Prev];
      const Piece& after = Pieces[p.Next];
      const Join join = JoinPieces(before, after, Side, Distance, Overlaps);
      if (join.Kind == JoinKind::Corner && OnBoth(before, after, join.Point, false) &&
          DistanceTo(p.SourceArc, join.Point) >= Distance - kPointTolerance) {
        Remove(i);
      }
    }
  }

  // Collinear lines running on with coincident moved ends become one line.
  void MergeCollinear() {
    for (int i = 0; i < Size(); ++i) {
      Piece& a = Pieces[i];
      if (!a.Alive || a.Next < 0 || a.Next == i) {
        continue;
      }
      Piece& b = Pieces[a.Next];
      if (SameDirectionLines(a, b) && Adjacent(a, b) && Near(a.Path.End, b.Path.Start)) {
        b.Path.Start = a.Path.Start;
        b.Start = a.Path.Start;
        b.SourceStart = a.SourceStart;
        b.Beside.Start = a.Beside.Start;
        b.Beside.Length = pocketing::Distance(b.Beside.Start, b.Beside.End);
        Remove(i);
      }
    }
  }

  // Joins piece i to piece j; an arc about the corner becomes a piece of its own, which the
  // clean-up of the offset may cut like any other.
  void Connect(int i, int j) {
    const Join join = JoinPieces(Pieces[i], Pieces[j], Side, Distance, Overlaps);
    if (join.Kind != JoinKind::Round) {
      ApplyJoin(Pieces, i, j, join);
      return;
    }
    Piece round = RoundPiece(Pieces[i], Pieces[j], Side, Distance);
    const double after = Pieces[j].Order > Pieces[i].Order ? Pieces[j].Order : Size();
    round.Order = (Pieces[i].Order + after) / 2;
    round.Prev = i;
    round.Next = j;
    Pieces.push_back(round);
    const int r = Size() - 1;
    Pieces[i].Next = r;
    Pieces[j].Prev = r;
    ApplyJoin(Pieces, i, r, {JoinKind::Corner, Pieces[i].Path.End});
    ApplyJoin(Pieces, r, j, {JoinKind::Corner, Pieces[j].Path.Start});
  }

  void Remove(int i) {
    Piece& p = Pieces[i];
    if (p.Prev >= 0) {
      Pieces[p.Prev].Next = p.Next;
    }
    if (p.Next >= 0) {
      Pieces[p.Next].Prev = p.Prev;
    }
    p.Alive = false;
  }

  std::vector<Piece> Pieces;
  bool Closed;
  int Side;
  double Distance;
  OverlapCorners Overlaps;
};

// Labels of a base followed by a running number, as "%s%d" writes them, without a format to parse
// or a new string per element.
class Labels {
 public:
  explicit Labels(const char* base) : Text(base), Base(Text.size()) {}

  std::string_view Of(int number) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    Text.resize(Base);
    Text.append(digits, static_cast<size_t>(end - digits));
    return Text;
  }

 private:
  std::string Text;
  size_t Base;
};

// Sets p, a new point, to q as the element copy leaves it: snapped.
void SetPoint(LPoint& p, const XY& q) {
  p.x = ZeroSnap(q.x);
  p.y = ZeroSnap(q.y);
}

// Makes e, a new element, the move from start to end.
void SetElement(TRIMLINE& e, const XY& start, const XY& end, int g, std::string_view label) {
  SetPoint(e.Start, start);
  SetPoint(e.End, end);
  e.G = g;
  CopyField(e.Label, label);
}

// Whether the joined piece keeps a length as an element.
bool HasLength(const Piece& p) {
  if (p.G == kFeedMotion) {
    return !Near(p.Start, p.End);
  }
  // An arc moved onto its centre has none.
  return p.Path.Arc && std::fabs(RemainingRun(p)) * p.Path.R > kPointTolerance;
}

// Makes e, a new element, the joined piece, which has a length; an arc whose joins overlap runs
// the other way round.
void PieceElement(const Piece& p, std::string_view label, TRIMLINE& e) {
  if (p.G == kFeedMotion) {
    SetElement(e, p.Start, p.End, kFeedMotion, label);
    return;
  }
  SetElement(e, p.Start, p.End, RemainingRun(p) < 0 ? ReversedMotion(p.G) : p.G, label);
  SetPoint(e.Center, p.Path.Center);
  e.R = p.Path.R;
}

// OffsetChain, the curve of source element i given by curveOf(i).
template <typename CurveOfElement>
bool ChainOffset(const TrimLines& source, CurveOfElement curveOf, int side, double distance,
                 const char* base, const OffsetChainOptions& options, TrimLines& out,
                 std::vector<int>* origins) {
  out.Lines.Clear();
  if (origins != nullptr) {
    origins->clear();
  }
  // One piece for each element at most: the pieces, which are large, are never moved while made.
  std::vector<Piece> pieces;
  pieces.reserve(static_cast<size_t>(source.Lines.Count));
  for (int i = 0; i < source.Lines.Count; ++i) {
    Piece piece;
    if (MakePiece(source.Lines.Data[i], curveOf(i), side, distance, options, pieces.empty(),
                  piece)) {
      piece.Source = i;
      pieces.push_back(piece);
    }
  }
  if (pieces.empty()) {
    return false;
  }
  const bool closed = options.Closed && pieces.size() > 1;
  Chain chain(std::move(pieces), closed, side, distance, options.Overlaps);
  chain.JoinAll();
  // Merged pieces and pieces left without length keep their numbers, so that the labels show
  // where something was taken out. Elements are made in their slots.
  auto add = [&](int origin) -> TRIMLINE& {
    if (origins != nullptr) {
      origins->push_back(origin);
    }
    return out.Lines.AddNew();
  };
  const std::vector<const Piece*> order = chain.InOrder();
  // Room for one element a piece, bridges aside: no copies while the offset grows.
  out.Lines.GrowBy(static_cast<int>(order.size()));
  Labels labels(base);
  int number = 0;
  for (const Piece* p : order) {
    if (p->Alive && HasLength(*p)) {
      PieceElement(*p, labels.Of(number), add(p->Source));
    }
    ++number;
    if (p->Alive && p->Next >= 0 && p->After == JoinKind::Bridge) {
      const XY& to = chain.At(p->Next).Start;
      if (!Near(p->End, to)) {
        SetElement(add(-1), p->End, to, kFeedMotion, labels.Of(number));
      }
      ++number;
    }
  }
  return true;
}

}  // namespace

bool OffsetChain(const TrimLines& source, int side, double distance, const char* base,
                 const OffsetChainOptions& options, TrimLines& out, std::vector<int>* origins) {
  return ChainOffset(
      source, [&](int i) { return CurveOf(source.Lines.Data[i]); }, side, distance, base, options,
      out, origins);
}

bool OffsetChain(const TrimLines& source, const std::vector<Curve>& curves, int side,
                 double distance, const char* base, const OffsetChainOptions& options,
                 TrimLines& out) {
  return ChainOffset(
      source, [&](int i) -> const Curve& { return curves[i]; }, side, distance, base, options, out,
      nullptr);
}
