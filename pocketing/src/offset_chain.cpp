// Offset chains: elements moved sideways, joined corner by corner, swallowed elements dropped.
#include "pocketing/offset_chain.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "curve_math.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

using namespace pocketing;

namespace {

// A corner point farther than this many offset distances from its source corner (a turn of
// about 179 degrees) is replaced by an arc about the corner: the crossing of two nearly opposite
// lines runs off far beyond the contour and, at the limit, loses all precision.
constexpr double kMiterLimit = 100;

enum class JoinKind { Corner, Round, Bridge };

// One moved element while the chain is being joined.
struct Piece {
  int G = 1;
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
  XY Vertex;                          // centre of a round join after it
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
  return g == 1 || (g == 0 && options.RapidsAsLines);
}

// The element moved sideways; false when it is left out.
bool MakePiece(const TRIMLINE& e, int side, double distance, const OffsetChainOptions& options,
               Piece& piece) {
  const Curve source = CurveOf(e);
  piece.SourceStart = source.Start;
  piece.SourceEnd = source.End;
  if (IsLine(e.G, options)) {
    if (SamePoint(e.Start, e.End)) {
      return false;
    }
    const XY u = Unit(source.Start, source.End);
    const XY left = {-u.y, u.x};
    const double d = side != 0 ? distance : -distance;
    piece.G = 1;
    piece.Path.Start = Offset(source.Start, left, d);
    piece.Path.End = Offset(source.End, left, d);
    piece.Path.Length = source.Length;
    piece.TangentIn = u;
    piece.TangentOut = u;
  } else if (source.Arc) {
    // Left of travel lies towards the centre on a counter-clockwise arc.
    const bool shrinks = (side != 0) == (e.G == 3);
    const double r = e.R + (shrinks ? -distance : distance);
    if (r <= kPointTolerance) {
      return false;
    }
    piece.G = e.G;
    piece.Path = source;
    piece.Path.R = r;
    piece.Path.Length = source.Sweep * r;
    piece.Path.Start = Offset(source.Center, Unit(source.Center, source.Start), r);
    piece.Path.End = Offset(source.Center, Unit(source.Center, source.End), r);
    piece.SourceSweep = source.Sweep;
    piece.TangentIn = TangentAt(source, 0);
    piece.TangentOut = TangentAt(source, 1);
  } else {
    return false;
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
  return a.G == 1 && b.G == 1 && std::fabs(Cross(a.TangentOut, b.TangentIn)) <= 1e-12 &&
         Dot(a.TangentOut, b.TangentIn) > 0;
}

Join JoinPieces(const Piece& a, const Piece& b, int side, double distance) {
  const XY pa = a.Path.End;
  const XY pb = b.Path.Start;
  const bool adjacent = Adjacent(a, b);
  if (adjacent && Near(pa, pb)) {
    return {JoinKind::Corner, {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2}};
  }
  const bool away = adjacent && TurnsAway(a, b, side);
  CurveHit hits[2];
  const int n = LineCircleHits(a.Path, b.Path, hits);
  if (n > 0) {
    const XY mid = {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
    const XY corner = n == 2 && Distance(hits[1].Point, mid) < Distance(hits[0].Point, mid)
                          ? hits[1].Point
                          : hits[0].Point;
    if (!away || Distance(corner, a.SourceEnd) <= kMiterLimit * distance) {
      return {JoinKind::Corner, corner};
    }
  }
  return {away ? JoinKind::Round : JoinKind::Bridge, {}};
}

void ApplyJoin(std::vector<Piece>& pieces, int i, int j, const Join& join) {
  Piece& a = pieces[i];
  Piece& b = pieces[j];
  a.After = join.Kind;
  a.Vertex = a.SourceEnd;
  a.End = join.Kind == JoinKind::Corner ? join.Point : a.Path.End;
  b.Start = join.Kind == JoinKind::Corner ? join.Point : b.Path.Start;
}

// Angle run from u to v about the centre in the arc's sense, in (-pi, pi].
double SignedRun(const Curve& arc, const XY& u, const XY& v) {
  const double a = std::atan2(u.y - arc.Center.y, u.x - arc.Center.x);
  const double b = std::atan2(v.y - arc.Center.y, v.x - arc.Center.x);
  double run = std::remainder(arc.Sense * (b - a), 2 * std::numbers::pi);
  return run == -std::numbers::pi ? std::numbers::pi : run;
}

// Whether the joins have cut the piece away: a line turned round or shrunk to a point, an arc
// whose remaining run is gone.
bool Swallowed(const Piece& p) {
  if (p.G == 1) {
    return Near(p.Start, p.End) ||
           Dot({p.End.x - p.Start.x, p.End.y - p.Start.y},
               {p.SourceEnd.x - p.SourceStart.x, p.SourceEnd.y - p.SourceStart.y}) <= 0;
  }
  const double run = p.SourceSweep - SignedRun(p.Path, p.Path.Start, p.Start) -
                     SignedRun(p.Path, p.End, p.Path.End);
  return run * p.Path.R <= kPointTolerance;
}

// The chain of pieces being joined, linked in order.
class Chain {
 public:
  Chain(std::vector<Piece> pieces, bool closed, int side, double distance)
      : pieces_(std::move(pieces)), closed_(closed), side_(side), distance_(distance) {
    const int n = static_cast<int>(pieces_.size());
    for (int i = 0; i < n; ++i) {
      pieces_[i].Prev = i > 0 ? i - 1 : (closed_ ? n - 1 : -1);
      pieces_[i].Next = i + 1 < n ? i + 1 : (closed_ ? 0 : -1);
    }
    alive_ = n;
  }

  void JoinAll() {
    MergeCollinear();
    for (int i = 0; i < Size(); ++i) {
      if (pieces_[i].Alive && pieces_[i].Next >= 0) {
        Rejoin(i);
      }
    }
    DropSwallowed();
  }

  int Size() const { return static_cast<int>(pieces_.size()); }
  int Alive() const { return alive_; }
  const Piece& At(int i) const { return pieces_[i]; }

 private:
  // Collinear lines running on with coincident moved ends become one line.
  void MergeCollinear() {
    for (int i = 0; i < Size() && alive_ > 1; ++i) {
      Piece& a = pieces_[i];
      if (!a.Alive || a.Next < 0) {
        continue;
      }
      Piece& b = pieces_[a.Next];
      if (SameDirectionLines(a, b) && Adjacent(a, b) && Near(a.Path.End, b.Path.Start)) {
        b.Path.Start = a.Path.Start;
        b.Start = a.Path.Start;
        b.SourceStart = a.SourceStart;
        Remove(i);
      }
    }
  }

  // Joins piece i to its next piece, starting from their moved ends.
  void Rejoin(int i) {
    const int j = pieces_[i].Next;
    pieces_[i].End = pieces_[i].Path.End;
    pieces_[j].Start = pieces_[j].Path.Start;
    ApplyJoin(pieces_, i, j, JoinPieces(pieces_[i], pieces_[j], side_, distance_));
  }

  void DropSwallowed() {
    std::vector<int> work;
    for (int i = Size() - 1; i >= 0; --i) {
      work.push_back(i);
    }
    while (!work.empty() && alive_ > 0) {
      const int i = work.back();
      work.pop_back();
      if (!pieces_[i].Alive || !Swallowed(pieces_[i])) {
        continue;
      }
      const int prev = pieces_[i].Prev;
      const int next = pieces_[i].Next;
      Remove(i);
      if (closed_ && alive_ < 2) {
        KillAll();
        return;
      }
      if (prev >= 0 && next >= 0) {
        Rejoin(prev);
      } else if (prev >= 0) {
        pieces_[prev].End = pieces_[prev].Path.End;
      } else if (next >= 0) {
        pieces_[next].Start = pieces_[next].Path.Start;
      }
      for (int k : {prev, next}) {
        if (k >= 0) {
          work.push_back(k);
        }
      }
    }
  }

  void Remove(int i) {
    Piece& p = pieces_[i];
    if (p.Prev >= 0) {
      pieces_[p.Prev].Next = p.Next;
    }
    if (p.Next >= 0) {
      pieces_[p.Next].Prev = p.Prev;
    }
    p.Alive = false;
    --alive_;
  }

  void KillAll() {
    for (Piece& p : pieces_) {
      p.Alive = false;
    }
    alive_ = 0;
  }

  std::vector<Piece> pieces_;
  bool closed_;
  int side_;
  double distance_;
  int alive_ = 0;
};

TRIMLINE Element(const XY& start, const XY& end, int g, const char* base, int number) {
  TRIMLINE e;
  e.Start = ToPoint(start);
  e.End = ToPoint(end);
  e.G = g;
  CopyField(e.Label, FormatText("%s%d", base, number));
  return e;
}

TRIMLINE PieceElement(const Piece& p, const char* base, int number) {
  TRIMLINE e = Element(p.Start, p.End, p.G, base, number);
  if (p.G != 1) {
    e.Center = ToPoint(p.Path.Center);
    e.R = p.Path.R;
  }
  return e;
}

// The element that fills the gap after piece p: an arc about the source corner or a bridge.
TRIMLINE JoinElement(const Piece& p, const Piece& next, int side, double distance, const char* base,
                     int number) {
  if (p.After == JoinKind::Bridge) {
    return Element(p.End, next.Start, 1, base, number);
  }
  TRIMLINE e = Element(p.End, next.Start, side != 0 ? 2 : 3, base, number);
  e.Center = ToPoint(p.Vertex);
  e.R = distance;
  return e;
}

}  // namespace

bool OffsetChain(const TrimLines& source, int side, double distance, const char* base,
                 const OffsetChainOptions& options, TrimLines& out) {
  out.Lines.Clear();
  std::vector<Piece> pieces;
  for (int i = 0; i < source.Lines.Count; ++i) {
    Piece piece;
    if (MakePiece(source.Lines.Data[i], side, distance, options, piece)) {
      pieces.push_back(piece);
    }
  }
  if (pieces.empty()) {
    return false;
  }
  const bool closed = options.Closed && pieces.size() > 1;
  Chain chain(std::move(pieces), closed, side, distance);
  chain.JoinAll();
  // Dropped pieces keep their numbers, so that the labels show where something was cut away.
  int number = 0;
  for (int k = 0; k < chain.Size(); ++k) {
    const Piece& p = chain.At(k);
    if (!p.Alive) {
      ++number;
      continue;
    }
    out.Lines.Add(PieceElement(p, base, number++));
    if (p.Next >= 0 && p.After != JoinKind::Corner) {
      out.Lines.Add(JoinElement(p, chain.At(p.Next), side, distance, base, number++));
    }
  }
  return true;
}
