/*
 * Drives FindEntityAtPoint, which picks the entity under a click, and FindEdgeRoot, which chains
 * connected lines and arcs of a TCal drawing into edge roots starting from that entity. A scripted
 * view stands in for the path tab: it keeps a copy of every candidate list the search offers and
 * answers with queued indices. The Search fixture ties a drawing, an EdgeSearchState pointing at
 * it and the view together, and Click clears the held root before each search. The cases check the
 * held root's closure, entity count, sense relative to the click and continuity, and that
 * candidate lists stay bounded on dense or branching drawings.
 */
#include "contours/edge_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "contours/edge_root_queries.h"
#include "drawing_fixtures.h"

namespace {

// The path tab as the search sees it: answers the loop selection from a script.
class ScriptedView : public IEdgeSearchView {
 public:
  // Indices returned in turn by SelectEdgeRoot; once the queue is empty it returns -1, which
  // declines every candidate and leaves nothing held.
  std::deque<int> answers;
  // A copy of each offered candidate list, inspected after the search returns.
  std::vector<IEdgeRoots> offered;
  // Counts DrawAll calls: the lone rectangle expects one, the whole circle and the cases that
  // offer candidates none.
  int redraws = 0;

  int SelectEdgeRoot(IEdgeRoots& candidates) override {
    offered.push_back(candidates);
    const int answer = answers.empty() ? -1 : answers.front();
    if (!answers.empty()) {
      answers.pop_front();
    }
    return answer;
  }
  void DrawAll() override { ++redraws; }
};

// Kind 1 reads the line array and any other kind the circle array; callers pass only kinds 1 and
// 2.
void EntityEndsOf(const TCal& cal, const IEdgeIndex& e, LPoint& ps, LPoint& pe) {
  if (e.Kind == 1) {
    ps = cal.Lines.Data[e.Index].Ps;
    pe = cal.Lines.Data[e.Index].Pe;
  } else {
    ps = cal.Circles.Data[e.Index].Ps;
    pe = cal.Circles.Data[e.Index].Pe;
  }
}

// Every entity starts at its point and ends where the next starts (a closed contour ends at
// point 0); each entity appears once.
void ExpectContinuousChain(const TCal& cal, const IEdgeRoot& root) {
  const int n = root.Entities.Count;
  ASSERT_EQ(root.Points.Count, n);
  for (int i = 0; i < n; ++i) {
    const IEdgeIndex& e = root.Entities.Data[i];
    LPoint ps, pe;
    EntityEndsOf(cal, e, ps, pe);
    // A reversed entity is walked from Pe to Ps, so it starts at Pe.
    const LPoint& start = e.Reversed ? pe : ps;
    const LPoint& end = e.Reversed ? ps : pe;
    EXPECT_TRUE(SamePoint(start, root.Points.Data[i])) << "entity " << i;
    if (i + 1 < n) {
      EXPECT_TRUE(SamePoint(end, root.Points.Data[i + 1])) << "entity " << i;
    } else if (root.Closed) {
      EXPECT_TRUE(SamePoint(end, root.Points.Data[0]));
    }
    // Two entries repeat only if both kind and index match; a line and a circle may share an
    // index.
    for (int j = 0; j < i; ++j) {
      EXPECT_FALSE(root.Entities.Data[j].Kind == e.Kind && root.Entities.Data[j].Index == e.Index)
          << "entity " << i << " repeats " << j;
    }
  }
}

struct Search {
  TCal cal;
  EdgeSearchState state;
  ScriptedView view;

  // The state keeps the address of cal, so a Search must not be copied or moved once it is
  // searched.
  Search() { state.Cal = &cal; }
  void Click(double x, double y, double tolerance = 0.5) {
    // Clearing BuildRoot and RootHeld first lets one fixture take several clicks, each judged on
    // its own.
    state.BuildRoot.Reset();
    state.RootHeld = 0;
    FindEdgeRoot(state, view, Pt(x, y), tolerance);
  }
};

}  // namespace

TEST(FindEntityAtPoint, LinesWinThenTheNearestThenLowestIndex) {
  TCal cal;
  AddCircle(cal, 0, 0, 5);
  AddSegment(cal, 5, -5, 5, 5);
  AddSegment(cal, 5, -5, 5, 5);
  AddSegment(cal, 5.06, -5, 5.06, 5);
  int kind = 0, index = -1;
  EXPECT_EQ(FindEntityAtPoint(cal, Pt(5, 0), 0.1, kind, index), 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(FindEntityAtPoint(cal, Pt(5.05, 0), 0.1, kind, index), 1);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(FindEntityAtPoint(cal, Pt(0, -5.05), 0.1, kind, index), 2);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(FindEntityAtPoint(cal, Pt(1, 1), 0.1, kind, index), 0);
}

TEST(FindEdgeRoot, RectangleInsideAndOutside) {
  struct Case {
    double x, y;
    int direction;
  } cases[] = {{5, 0.1, 1}, {5, -0.1, 0}, {9.9, 5, 1}, {10.1, 5, 0}, {5, 10, 0}};
  for (const Case& c : cases) {
    Search s;
    AddPolygon(s.cal, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    s.Click(c.x, c.y);
    EXPECT_EQ(s.state.RootHeld, 1);
    EXPECT_EQ(s.state.BuildRoot.Closed, 1);
    EXPECT_EQ(s.state.BuildRoot.Entities.Count, 4);
    EXPECT_EQ(EdgeRootDirection(s.state.BuildRoot, s.cal), c.direction) << c.x << "," << c.y;
    // A single closed loop is taken without offering candidates, and the view is redrawn once.
    EXPECT_EQ(s.view.redraws, 1);
    EXPECT_TRUE(s.view.offered.empty());
    ExpectContinuousChain(s.cal, s.state.BuildRoot);
  }
}

TEST(FindEdgeRoot, WholeCircleAlone) {
  Search s;
  AddCircle(s.cal, 3, 4, 5);
  // The root's only point is (8,4), both the click and the circle's rightmost point; it is named
  // cOrg, no redraw happens and the pick tolerance is kept in the state.
  s.Click(8, 4);
  EXPECT_EQ(s.state.RootHeld, 1);
  ASSERT_EQ(s.state.BuildRoot.Points.Count, 1);
  EXPECT_EQ(s.state.BuildRoot.Points.Data[0].x, 8.0);
  EXPECT_EQ(s.state.BuildRoot.Points.Data[0].y, 4.0);
  EXPECT_STREQ(s.state.BuildRoot.Points.Data[0].Name, "cOrg");
  EXPECT_EQ(s.state.BuildRoot.Closed, 1);
  EXPECT_EQ(s.view.redraws, 0);
  EXPECT_EQ(s.state.PickTolerance, 0.5);
}

TEST(FindEdgeRoot, CircleOfTwoArcsAndSlot) {
  struct Case {
    const char* name;
    bool slot;
    double x, y;
    int direction;
  } cases[] = {{"circle inside", false, 0, 9.9, 1},        {"circle outside", false, 0, 10.1, 0},
               {"circle lower inside", false, 0, -9.9, 1}, {"slot arc inside", true, 24.9, 5, 1},
               {"slot arc outside", true, 25.1, 5, 0},     {"slot line inside", true, 10, 0.1, 1}};
  for (const Case& c : cases) {
    Search s;
    if (c.slot) {
      AddSegment(s.cal, 0, 0, 20, 0);
      AddSegment(s.cal, 20, 10, 0, 10);
      AddArc(s.cal, 20, 5, 5, Pt(20, 0), Pt(20, 10));
      AddArc(s.cal, 0, 5, 5, Pt(0, 10), Pt(0, 0));
    } else {
      AddArc(s.cal, 0, 0, 10, Pt(10, 0), Pt(-10, 0));
      AddArc(s.cal, 0, 0, 10, Pt(-10, 0), Pt(10, 0));
    }
    s.Click(c.x, c.y);
    EXPECT_EQ(s.state.RootHeld, 1) << c.name;
    EXPECT_EQ(s.state.BuildRoot.Closed, 1) << c.name;
    EXPECT_EQ(s.state.BuildRoot.Entities.Count, c.slot ? 4 : 2) << c.name;
    EXPECT_EQ(EdgeRootDirection(s.state.BuildRoot, s.cal), c.direction) << c.name;
    ExpectContinuousChain(s.cal, s.state.BuildRoot);
  }
}

TEST(FindEdgeRoot, RectangleWithDiagonalOffersTheLoops) {
  // Answers 0 and 1 pick a candidate; -1 declines it.
  for (int answer : {0, 1, -1}) {
    Search s;
    AddPolygon(s.cal, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    AddSegment(s.cal, 0, 0, 10, 10);
    s.view.answers.push_back(answer);
    s.Click(5, 0.1);
    ASSERT_EQ(s.view.offered.size(), 1u);
    const IEdgeRoots& offered = s.view.offered[0];
    ASSERT_EQ(offered.Roots.Count, 2);
    for (int i = 0; i < offered.Roots.Count; ++i) {
      EXPECT_EQ(offered.Roots.Data[i].Closed, 1);
      ExpectContinuousChain(s.cal, offered.Roots.Data[i]);
    }
    // The outline closes first (lines are tried in array order), then the loop over the
    // diagonal.
    EXPECT_EQ(offered.Roots.Data[0].Entities.Count, 4);
    EXPECT_EQ(offered.Roots.Data[1].Entities.Count, 3);
    // Offering candidates does not bring the redraw that a single loop gets.
    EXPECT_EQ(s.view.redraws, 0);
    if (answer < 0) {
      EXPECT_EQ(s.state.RootHeld, 0);
      EXPECT_EQ(s.state.BuildRoot.Entities.Count, 0);
    } else {
      EXPECT_EQ(s.state.RootHeld, 1);
      EXPECT_EQ(s.state.BuildRoot.Entities.Count, offered.Roots.Data[answer].Entities.Count);
    }
  }
}

TEST(FindEdgeRoot, OpenChainIsOneContinuousCandidate) {
  struct Case {
    double x, y;
  } clicks[] = {{15, 0}, {5, 0}, {20, 5}};
  for (const Case& c : clicks) {
    Search s;
    AddSegment(s.cal, 0, 0, 10, 0);
    AddSegment(s.cal, 20, 0, 10, 0);
    AddSegment(s.cal, 20, 0, 20, 10);
    s.Click(c.x, c.y);
    EXPECT_EQ(s.state.RootHeld, 1);
    EXPECT_EQ(s.state.BuildRoot.Closed, 0);
    EXPECT_EQ(s.state.BuildRoot.Entities.Count, 3);
    ExpectContinuousChain(s.cal, s.state.BuildRoot);
  }
}

TEST(FindEdgeRoot, IsolatedEntityAndEmptySpaceGiveNothing) {
  Search s;
  AddSegment(s.cal, 0, 0, 10, 0);
  // A lone segment joins nothing and yields no root, as does a click on empty space.
  s.Click(5, 0);
  EXPECT_EQ(s.state.RootHeld, 0);
  EXPECT_EQ(s.state.BuildRoot.Entities.Count, 0);
  s.Click(50, 50);
  EXPECT_EQ(s.state.RootHeld, 0);
}

TEST(FindEdgeRoot, LinesWithoutSegmentFlagTakeNoPart) {
  Search s;
  AddPolygon(s.cal, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const int unbounded = AddSegment(s.cal, 0, 0, -10, 0);
  // With Segment cleared, the line is neither picked at (-5,0) nor joined to the square at their
  // shared point (0,0).
  s.cal.Lines.Data[unbounded].Segment = 0;
  s.Click(-5, 0, 0.1);
  EXPECT_EQ(s.state.RootHeld, 0);
  s.Click(5, 0.1);
  EXPECT_EQ(s.state.RootHeld, 1);
  EXPECT_EQ(s.state.BuildRoot.Entities.Count, 4);
}

TEST(FindEdgeRoot, RingsAtTheDepthLimit) {
  struct Case {
    int sides;
    int entities;
    int closed;
  } cases[] = {{301, 301, 1}, {302, 601, 0}};
  for (const Case& c : cases) {
    Search s;
    for (int i = 0; i < c.sides; ++i) {
      const double a1 = 2 * PI * i / c.sides;
      const double a2 = 2 * PI * (i + 1) / c.sides;
      AddSegment(s.cal, 100 * std::cos(a1), 100 * std::sin(a1), 100 * std::cos(a2),
                 100 * std::sin(a2));
    }
    // Both end points of the last side are those of its neighbours, exactly.
    s.cal.Lines.Data[c.sides - 1].Pe = s.cal.Lines.Data[0].Ps;
    const LPoint mid((s.cal.Lines.Data[0].Ps.x + s.cal.Lines.Data[0].Pe.x) / 2,
                     (s.cal.Lines.Data[0].Ps.y + s.cal.Lines.Data[0].Pe.y) / 2);
    // The click is the midpoint of side 0 with a tolerance of 0.01, so only that side is picked.
    s.Click(mid.x, mid.y, 0.01);
    EXPECT_EQ(s.state.RootHeld, 1) << c.sides;
    EXPECT_EQ(s.state.BuildRoot.Entities.Count, c.entities) << c.sides;
    EXPECT_EQ(s.state.BuildRoot.Closed, c.closed) << c.sides;
  }
}

TEST(FindEdgeRoot, DenseGridEndsWithBoundedCandidates) {
  Search s;
  // With n = 12 the grid has 13 horizontal and 13 vertical lines of 12 unit segments each, 312
  // segments, giving very many loops through the clicked bottom edge of the corner cell.
  const int n = 12;
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j < n; ++j) {
      AddSegment(s.cal, j, i, j + 1, i);
      AddSegment(s.cal, i, j, i, j + 1);
    }
  }
  s.view.answers.push_back(0);
  s.Click(0.5, 0.01, 0.05);
  ASSERT_EQ(s.view.offered.size(), 1u);
  const IEdgeRoots& offered = s.view.offered[0];
  EXPECT_GT(offered.Roots.Count, 1);
  EXPECT_LE(offered.Roots.Count, kMaxRecordedChains);
  for (int i = 0; i < offered.Roots.Count; i += 25) {
    EXPECT_EQ(offered.Roots.Data[i].Closed, 1);
    ExpectContinuousChain(s.cal, offered.Roots.Data[i]);
  }
  // The chosen loop runs counter-clockwise exactly when the click lies inside it.
  EXPECT_EQ(s.state.RootHeld, 1);
  const bool inside = PointInEdgeRoot(s.state.BuildRoot, Pt(0.5, 0.01), s.cal) == 0;
  EXPECT_EQ(EdgeRootDirection(s.state.BuildRoot, s.cal), inside ? 1 : 0);
}

namespace {

// A binary tree of segments from (x, y): two branches per node, levels below.
void AddTree(TCal& cal, double x, double y, int levels) {
  if (levels == 0) {
    return;
  }
  // ldexp(1, levels) is 2^levels, so at 12 levels the first branches reach y = ±4096. Each subtree
  // spreads at most 2^levels − 2 from its root, so sibling subtrees never meet and each leaf ends
  // a separate open chain.
  const double spread = std::ldexp(1.0, levels);
  for (double side : {1.0, -1.0}) {
    AddSegment(cal, x, y, x + 1, y + side * spread);
    AddTree(cal, x + 1, y + side * spread, levels - 1);
  }
}

}  // namespace

TEST(FindEdgeRoot, BranchingOpenChainsAreBounded) {
  Search s;
  AddSegment(s.cal, -1, 0, 0, 0);
  // A lead-in segment with index 0 is followed by 8190 tree segments, so each full chain from the
  // click holds 13 entities.
  AddTree(s.cal, 0, 0, 12);
  s.view.answers.push_back(3);
  s.Click(-0.5, 0, 0.01);
  ASSERT_EQ(s.view.offered.size(), 1u);
  const IEdgeRoots& offered = s.view.offered[0];
  EXPECT_GT(offered.Roots.Count, 1);
  EXPECT_LE(offered.Roots.Count, kMaxRecordedChains);
  for (int i = 0; i < offered.Roots.Count; i += 50) {
    EXPECT_EQ(offered.Roots.Data[i].Closed, 0);
    EXPECT_EQ(offered.Roots.Data[i].Entities.Count, 13);
    ExpectContinuousChain(s.cal, offered.Roots.Data[i]);
  }
  EXPECT_EQ(s.state.RootHeld, 1);
  // Whichever candidate is chosen, it begins with the clicked lead-in segment.
  EXPECT_EQ(s.state.BuildRoot.Entities.Data[0].Index, 0);
}
