// Depth-first tracing of chains of joined segments and arcs.
#include "edge_tracer.h"

#include "contours/edge_root_ops.h"
#include "contours/edge_search.h"
#include "root_entities.h"

namespace {

// Removes the chain's last entity and point, as if the chain had not been extended.
void DropLast(IEdgeRoot& chain) {
  chain.Entities.Delete(chain.Entities.Count - 1);
  chain.Points.Delete(chain.Points.Count - 1);
  if (chain.Entities.Count > 0) {
    chain.Last = chain.Entities.Data[chain.Entities.Count - 1];
  }
}

// Whether one of the chain's first count points coincides with p.
bool HasPointBefore(const IEdgeRoot& chain, int count, const LPoint& p) {
  for (int i = 0; i < count; ++i) {
    if (SamePoint(chain.Points.Data[i], p)) {
      return true;
    }
  }
  return false;
}

}  // namespace

EdgeTracer::EdgeTracer(const TCal& cal, int& depth) : Cal(cal), Depth(depth), Index(cal) {}

void EdgeTracer::Record(IEdgeRoots& found, const IEdgeRoot& chain) {
  found.Roots.Add(chain);
  if (found.Roots.Count >= kMaxRecordedChains) {
    CutShort = true;
  }
}

int EdgeTracer::Trace(IEdgeRoots& found, IEdgeRoot& chain, const IEdgeIndex& from,
                      const LPoint& p) {
  Depth += 1;
  if (Depth > kMaxChainEntities - 1) {
    return 0;
  }
  if (CutShort || ++Calls > kMaxTraceCalls) {
    CutShort = true;
    return 0;
  }
  std::vector<IEdgeIndex> joined;
  Index.EntitiesAt(p, joined);
  // Records the chain where it ends (as a loop when closed) and takes its last entity back.
  auto recordEnd = [&](bool closed) {
    if (closed) {
      chain.Closed = 1;
      found.Found = 1;
    }
    Record(found, chain);
    chain.Closed = 0;
    DropLast(chain);
  };
  int count = 0;
  for (IEdgeIndex entity : joined) {
    if (CutShort) {
      break;
    }
    if (entity.Kind == from.Kind && entity.Index == from.Index) {
      continue;
    }
    LPoint ps;
    LPoint pe;
    EntityEnds(Cal, entity, ps, pe);
    entity.Reversed = SamePoint(p, pe) ? 1 : 0;
    const LPoint far = SamePoint(p, ps) ? pe : ps;
    const int before = chain.Points.Count;
    const bool closes = EdgeRootHasEntity(chain, entity.Kind, entity.Index);
    chain.Append(p, entity);
    if (closes) {
      recordEnd(true);
      return -1;
    }
    ++count;
    if (HasPointBefore(chain, before, far)) {
      recordEnd(SamePoint(far, chain.Points.Data[0]));
      return -1;
    }
    const int r = Trace(found, chain, entity, far);
    Depth -= 1;
    if (CutShort) {
      DropLast(chain);
      return 0;
    }
    if (r == 0) {
      Record(found, chain);
    }
    DropLast(chain);
  }
  return count;
}
