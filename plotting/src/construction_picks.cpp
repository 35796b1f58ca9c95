#include "plotting/construction_picks.h"

#include "tangrel/tangrel.h"

namespace {

// The working copy of a drawing line or circle under the rule.
MLine WorkingCopy(const MLine& line, const PickRule& rule) {
  MLine copy = line;
  if (rule.Unbounded && copy.EndsSet) {
    copy.Segment = 0;
  }
  return copy;
}

MCircle WorkingCopy(const MCircle& circle, const PickRule& rule) {
  MCircle copy = circle;
  if (rule.Unbounded && copy.EndsSet) {
    copy.Arc = 0;
  }
  return copy;
}

bool Takes(const PickRule& rule, const MLine& original, const MLine& copy) {
  if ((rule.VisibleOnly && original.Visible == 0) || (rule.EndedOnly && !original.Segment)) {
    return false;
  }
  if (rule.SkipLine != nullptr && SameLine(copy, *rule.SkipLine)) {
    return false;
  }
  if (rule.Through != nullptr && !_Onthisl(&copy, rule.Through, 0.0)) {
    return false;
  }
  return _Onthisl(&copy, &rule.Cursor, rule.Tolerance);
}

bool Takes(const PickRule& rule, const MCircle& original, const MCircle& copy) {
  if ((rule.VisibleOnly && original.Visible == 0) || (rule.EndedOnly && !original.Arc)) {
    return false;
  }
  if (rule.SkipCircle != nullptr && SameCircle(copy, *rule.SkipCircle)) {
    return false;
  }
  return _Onthisc(&copy, &rule.Cursor, rule.Tolerance);
}

// Fills table and index with the first kMaxPicks entities of the array that the rule takes.
template <typename Entity>
int PickFrom(const MARRY<Entity>& entities, const PickRule& rule,
             std::array<Entity, kMaxPicks>& table, std::array<int, kMaxPicks>& index) {
  int count = 0;
  for (int i = 0; i < entities.Count && count < kMaxPicks; ++i) {
    Entity copy = WorkingCopy(entities.Data[i], rule);
    if (Takes(rule, entities.Data[i], copy)) {
      table[count] = copy;
      index[count] = i;
      ++count;
    }
  }
  return count;
}

}  // namespace

void PickEntities(const TCal& cal, const PickRule& rule, EntityPicks& picks) {
  const bool lines = rule.Kinds != PickKinds::Circles;
  picks.LineCount = lines ? PickFrom(cal.Lines, rule, picks.Lines, picks.LineIndex) : 0;
  const bool circles = rule.Kinds == PickKinds::Circles ||
                       rule.Kinds == PickKinds::LinesAndCircles ||
                       (rule.Kinds == PickKinds::LinesElseCircles && picks.LineCount == 0);
  picks.CircleCount = circles ? PickFrom(cal.Circles, rule, picks.Circles, picks.CircleIndex) : 0;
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
  if (picks.LineCount > 0) {
    line = picks.Lines[0];
    return kPickedLine;
  }
  if (picks.CircleCount > 0) {
    circle = picks.Circles[0];
    return kPickedCircle;
  }
  return 0;
}
