// Linking pocket passes.
#include "pocketing/pass_linking.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "contours/loop_measures.h"
#include "curve_math.h"
#include "link_router.h"
#include "path/arc_resolution.h"
#include "path/depth_actions.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "pocketing/gain_r.h"
#include "pocketing/pass_names.h"

using namespace pocketing;

namespace {

const LPoint& FirstPoint(const TrimLines& pass) {
  return pass.Lines.Data[0].Start;
}

TRIMLINE RapidMove(const LPoint& from, const LPoint& to, const std::string& label) {
  TRIMLINE rapid;
  rapid.Start = from;
  rapid.End = to;
  rapid.G = kRapidMotion;
  CopyField(rapid.Label, label);
  return rapid;
}

std::string LiftLabel(int pass) {
  return FormatText("pass%dlift", pass);
}

// What a link does where no way inside the area joins its ends.
enum class Blocked {
  Refuse,  // the linking fails
  Lift,    // a rapid move "pass%dlift" above the work; the depth actions come later
};

// Appends to piece the passes at the list indices of order (each from its first element), from
// current on: a rapid move labelled entry to the first, links inside the area to the others.
// Once the last pass at or above roundingIndex is in, the corners of the piece so far are
// rounded with gainR. current ends where the piece ends. False when a link cannot stay inside
// and blocked refuses it.
bool LinkRun(TrimLines& piece, const MARRY<TrimLines>& passes, const std::vector<int>& order,
             double gainR, int roundingIndex, const LinkRouter& router, const std::string& entry,
             Blocked blocked, LPoint& current) {
  // Room for the passes, an arc of the rounding after each element and a few link moves before
  // each pass, so that the piece is not moved while it grows.
  constexpr size_t kLinkMoves = 4;
  size_t room = piece.Lines.Count;
  for (int b : order) {
    room += 2 * static_cast<size_t>(passes.Data[b].Lines.Count) + kLinkMoves;
  }
  piece.Lines.Reserve(static_cast<int>(std::min<size_t>(room, INT_MAX)));
  for (size_t k = 0; k < order.size(); ++k) {
    const int b = order[k];
    const TrimLines& pass = passes.Data[b];
    std::vector<TRIMLINE> pieces;
    if (k == 0) {
      piece.Lines.Add(RapidMove(current, FirstPoint(pass), entry));
    } else if (router.Route(ToXY(current), ToXY(FirstPoint(pass)), pieces)) {
      for (TRIMLINE& link : pieces) {
        CopyField(link.Label, kPassLinkWord + std::to_string(b) + kPassLinkEnd);
        piece.Lines.Add(link);
      }
    } else if (blocked == Blocked::Lift) {
      piece.Lines.Add(RapidMove(current, FirstPoint(pass), LiftLabel(b)));
    } else {
      return false;
    }
    piece.Lines.Append(pass.Lines);
    current = pass.Lines.Data[pass.Lines.Count - 1].End;
    const bool lastRounded =
        b >= roundingIndex && (k + 1 == order.size() || order[k + 1] < roundingIndex);
    if (roundingIndex >= 0 && lastRounded && gainR != 0.0) {
      // Every element came into the piece through Add or Append.
      AddGainRToCopies(piece, gainR);
    }
  }
  StraightenShortArcs(piece.Lines);
  return true;
}

// The smallest of the area's outer loops that holds p (inside or on it), -1 when none does.
int InnermostLoop(const MARRY<TrimLines>& loops, const LinkRouter& router, const LPoint& p) {
  int innermost = -1;
  double least = 0;
  for (int l = 0; l < loops.Count; ++l) {
    const double area = std::fabs(LoopSignedArea(loops.Data[l]));
    if (router.HeldByOuter(l, ToXY(p)) && (innermost < 0 || area < least)) {
      innermost = l;
      least = area;
    }
  }
  return innermost;
}

// The passes that hold elements, grouped by the part of the area whose outer loop holds their
// first point (the innermost where outer loops nest; all in one part unless there are several
// outer loops), each group from the last
// pass in the list to the first, the groups in the order of their last passes. False when a pass
// lies in no part.
bool SplitIntoParts(const MARRY<TrimLines>& passes, const LinkArea& area, const LinkRouter& router,
                    std::vector<std::vector<int>>& parts) {
  std::vector<int> partOfLoop(area.Outer.Count > 1 ? area.Outer.Count : 1, -1);
  for (int b = passes.Count - 1; b >= 0; --b) {
    if (passes.Data[b].Lines.Count == 0) {
      continue;
    }
    const int loop =
        area.Outer.Count > 1 ? InnermostLoop(area.Outer, router, FirstPoint(passes.Data[b])) : 0;
    if (loop < 0) {
      return false;
    }
    if (partOfLoop[loop] < 0) {
      partOfLoop[loop] = static_cast<int>(parts.size());
      parts.emplace_back();
    }
    parts[partOfLoop[loop]].push_back(b);
  }
  return true;
}

// Of the parts not yet cut, the one whose first cut lies nearest to from.
int NearestPart(const MARRY<TrimLines>& passes, const std::vector<std::vector<int>>& parts,
                const std::vector<char>& cut, const LPoint& from) {
  int nearest = -1;
  double best = 0;
  for (size_t p = 0; p < parts.size(); ++p) {
    const double d = Distance(ToXY(from), ToXY(FirstPoint(passes.Data[parts[p][0]])));
    if (!cut[p] && (nearest < 0 || d < best)) {
      nearest = static_cast<int>(p);
      best = d;
    }
  }
  return nearest;
}

std::vector<int> FromLastToFirst(const MARRY<TrimLines>& passes) {
  std::vector<int> order;
  for (int b = passes.Count - 1; b >= 0; --b) {
    if (passes.Data[b].Lines.Count > 0) {
      order.push_back(b);
    }
  }
  return order;
}

}  // namespace

bool LinkPocketPasses(TrimLines& result, const MARRY<TrimLines>& passes, double gainR,
                      int roundingIndex, const LPoint& start, const LinkArea& area) {
  result.Lines.Clear();
  result.Failed = 0;
  const LinkRouter router(area, passes);
  LPoint current = start;
  return LinkRun(result, passes, FromLastToFirst(passes), gainR, roundingIndex, router,
                 "Start_To_Pocket", Blocked::Refuse, current);
}

bool LinkPocketParts(TrimLines& result, const MARRY<TrimLines>& passes, double gainR,
                     int roundingIndex, const LPoint& start, const LinkArea& area) {
  result.Lines.Clear();
  result.Failed = 0;
  const LinkRouter router(area, passes);
  std::vector<std::vector<int>> parts;
  if (!SplitIntoParts(passes, area, router, parts)) {
    return false;
  }
  LPoint current = start;
  std::vector<char> cut(parts.size(), 0);
  for (size_t n = 0; n < parts.size(); ++n) {
    const int p = n == 0 ? 0 : NearestPart(passes, parts, cut, current);
    cut[p] = 1;
    const std::string entry = n == 0 ? std::string("Start_To_Pocket") : LiftLabel(parts[p][0]);
    TrimLines piece;
    // A link that finds no way inside lifts: the run always completes.
    LinkRun(piece, passes, parts[p], gainR, roundingIndex, router, entry, Blocked::Lift, current);
    result.Lines.AppendAndClear(piece.Lines);
  }
  EnterAndLeaveWork(result.Lines, start);
  return true;
}

bool RouteInArea(const LinkArea& area, const MARRY<TrimLines>& passes, const LPoint& a,
                 const LPoint& b, MARRY<TRIMLINE>& moves) {
  std::vector<TRIMLINE> pieces;
  if (!LinkRouter(area, passes).Route(ToXY(a), ToXY(b), pieces)) {
    return false;
  }
  for (TRIMLINE& piece : pieces) {
    StraightenShortArc(piece);
    moves.Add(piece);
  }
  return true;
}
