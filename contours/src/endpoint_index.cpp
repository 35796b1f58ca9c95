// End-point index of the drawing's segments and arcs.
#include "endpoint_index.h"

#include <algorithm>
#include <cmath>

EndpointIndex::EndpointIndex(const TCal& cal) {
  Ends.reserve(2 * static_cast<size_t>(cal.Lines.Count + cal.Circles.Count));
  for (int i = 0; i < cal.Lines.Count; ++i) {
    const MLine& line = cal.Lines.Data[i];
    if (line.Segment != 0) {
      Ends.push_back({line.Ps.x, line.Ps, 1, i});
      Ends.push_back({line.Pe.x, line.Pe, 1, i});
    }
  }
  for (int i = 0; i < cal.Circles.Count; ++i) {
    const MCircle& arc = cal.Circles.Data[i];
    if (arc.Arc != 0) {
      Ends.push_back({arc.Ps.x, arc.Ps, 2, i});
      Ends.push_back({arc.Pe.x, arc.Pe, 2, i});
    }
  }
  // A point with a coordinate that is not finite coincides with nothing.
  std::erase_if(Ends, [](const End& e) { return !std::isfinite(e.x); });
  std::sort(Ends.begin(), Ends.end(), [](const End& a, const End& b) { return a.x < b.x; });
}

void EndpointIndex::EntitiesAt(const LPoint& p, std::vector<IEdgeIndex>& out) const {
  out.clear();
  // Coinciding points differ by less than 1e-8 in x; the wider window only bounds the scan.
  const double low = p.x - 2e-8;
  const double high = p.x + 2e-8;
  auto it = std::lower_bound(Ends.begin(), Ends.end(), low,
                             [](const End& e, double x) { return e.x < x; });
  for (; it != Ends.end() && it->x <= high; ++it) {
    if (SamePoint(it->point, p)) {
      out.push_back(IEdgeIndex{it->kind, it->index, 0});
    }
  }
  auto order = [](const IEdgeIndex& a, const IEdgeIndex& b) {
    return a.Kind != b.Kind ? a.Kind < b.Kind : a.Index < b.Index;
  };
  auto same = [](const IEdgeIndex& a, const IEdgeIndex& b) {
    return a.Kind == b.Kind && a.Index == b.Index;
  };
  std::sort(out.begin(), out.end(), order);
  out.erase(std::unique(out.begin(), out.end(), same), out.end());
}
