#include "plotting/construction_picks.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "document/nearest_pick.h"
#include "tangrel/tangrel.h"

namespace {

// Whether the rule considers the entity at all: its visibility and kind.
bool Considers(const PickRule& rule, const MLine& line) {
  return (!rule.VisibleOnly || line.Visible != 0) && (!rule.EndedOnly || line.Segment);
}

bool Considers(const PickRule& rule, const MCircle& circle) {
  return (!rule.VisibleOnly || circle.Visible != 0) && (!rule.EndedOnly || circle.Arc);
}

// A segment or arc that the rule takes whole loses its extent in the working copy.
bool TakenWhole(const PickRule& rule, const LINE& line) {
  return rule.Unbounded && line.EndsSet && line.Segment;
}

bool TakenWhole(const PickRule& rule, const CIRCLE& circle) {
  return rule.Unbounded && circle.EndsSet && circle.Arc;
}

void MakeWhole(MLine& line) {
  line.Segment = 0;
}

void MakeWhole(MCircle& circle) {
  circle.Arc = 0;
}

// Whether a working copy passes the rule's tests.
bool Passes(const PickRule& rule, const MLine& line) {
  return (rule.SkipLine == nullptr || !SameLine(line, *rule.SkipLine)) &&
         (rule.Through == nullptr || _Onthisl(&line, rule.Through, 0.0)) &&
         _Onthisl(&line, &rule.Cursor, rule.Tolerance);
}

bool Passes(const PickRule& rule, const MCircle& circle) {
  return (rule.SkipCircle == nullptr || !SameCircle(circle, *rule.SkipCircle)) &&
         _Onthisc(&circle, &rule.Cursor, rule.Tolerance);
}

std::optional<double> PickDistance(const PickRule& rule, const MLine& line) {
  return LinePickDistance(line, rule.Cursor, rule.Tolerance);
}

std::optional<double> PickDistance(const PickRule& rule, const MCircle& circle) {
  return CirclePickDistance(circle, rule.Cursor, rule.Tolerance);
}

// How far the cursor lies from the entity's working copy (the entity itself, or the entity
// taken whole) when the rule takes it; no value when it does not.
template <typename Entity>
std::optional<double> TakenDistance(const PickRule& rule, const Entity& entity) {
  if (!Considers(rule, entity)) {
    return std::nullopt;
  }
  if (!TakenWhole(rule, entity)) {
    return Passes(rule, entity) ? PickDistance(rule, entity) : std::nullopt;
  }
  Entity whole = entity;
  MakeWhole(whole);
  return Passes(rule, whole) ? PickDistance(rule, whole) : std::nullopt;
}

// Fills table, index and distance with the working copies of the entities of the array that the
// rule takes, in array order; of more than kMaxPicks the nearest to the cursor (the earlier of
// equally near ones).
template <typename Entity>
int PickFrom(const MARRY<Entity>& entities, const PickRule& rule,
             std::array<Entity, kMaxPicks>& table, std::array<int, kMaxPicks>& index,
             std::array<double, kMaxPicks>& distance) {
  struct Taken {
    int Index;
    double Distance;
  };
  std::vector<Taken> taken;
  for (int i = 0; i < entities.Count; ++i) {
    if (const std::optional<double> d = TakenDistance(rule, entities.Data[i])) {
      taken.push_back({i, *d});
    }
  }
  if (taken.size() > kMaxPicks) {
    std::stable_sort(taken.begin(), taken.end(),
                     [](const Taken& a, const Taken& b) { return a.Distance < b.Distance; });
    taken.resize(kMaxPicks);
    std::sort(taken.begin(), taken.end(),
              [](const Taken& a, const Taken& b) { return a.Index < b.Index; });
  }
  int count = 0;
  for (const Taken& t : taken) {
    const Entity& entity = entities.Data[t.Index];
    table[count] = entity;
    if (TakenWhole(rule, entity)) {
      MakeWhole(table[count]);
    }
    index[count] = t.Index;
    distance[count++] = t.Distance;
  }
  return count;
}

}  // namespace

void PickEntities(const TCal& cal, const PickRule& rule, EntityPicks& picks) {
  const bool lines = rule.Kinds != PickKinds::Circles;
  picks.LineCount =
      lines ? PickFrom(cal.Lines, rule, picks.Lines, picks.LineIndex, picks.LineDistance) : 0;
  const bool circles = rule.Kinds == PickKinds::Circles ||
                       rule.Kinds == PickKinds::LinesAndCircles ||
                       (rule.Kinds == PickKinds::LinesElseCircles && picks.LineCount == 0);
  picks.CircleCount =
      circles ? PickFrom(cal.Circles, rule, picks.Circles, picks.CircleIndex, picks.CircleDistance)
              : 0;
}

bool SameLine(const LINE& a, const LINE& b) {
  return a.DeltaX == b.DeltaX && a.DeltaY == b.DeltaY && a.RefA == b.RefA && a.RefB == b.RefB &&
         a.A == b.A && a.B == b.B && a.C == b.C && a.Slope == b.Slope &&
         a.Intercept == b.Intercept && SamePoint(a.Ps, b.Ps) && SamePoint(a.Pe, b.Pe) &&
         a.Segment == b.Segment && a.Vertical == b.Vertical && a.EndsSet == b.EndsSet;
}

bool SameCircle(const CIRCLE& a, const CIRCLE& b) {
  return a.cx == b.cx && a.cy == b.cy && a.R == b.R && SamePoint(a.Org, b.Org) &&
         SamePoint(a.Ps, b.Ps) && SamePoint(a.Pe, b.Pe) && a.Arc == b.Arc && a.EndsSet == b.EndsSet;
}

int TakeFirstPick(const TCal& cal, const PickRule& rule, MLine& line, MCircle& circle) {
  PickRule first = rule;
  first.Kinds = PickKinds::LinesElseCircles;
  EntityPicks picks;
  PickEntities(cal, first, picks);
  const int nearestLine = NearestOf(picks.LineCount, [&](int i) { return picks.LineDistance[i]; });
  if (nearestLine >= 0) {
    line = picks.Lines[nearestLine];
    return kPickedLine;
  }
  const int nearestCircle =
      NearestOf(picks.CircleCount, [&](int i) { return picks.CircleDistance[i]; });
  if (nearestCircle >= 0) {
    circle = picks.Circles[nearestCircle];
    return kPickedCircle;
  }
  return 0;
}
