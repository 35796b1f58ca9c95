// The offset path of a toolpath.
#include "pocketing/offset_plot.h"

#include <cmath>
#include <vector>

#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "pocketing/offset_chain.h"

namespace {

// An element of the offset path and the index of the source element it was made from (-1 for a
// corner arc or a bridge).
struct Made {
  TRIMLINE Element;
  int Origin = -1;
};

bool IsRapid(const TRIMLINE& e) {
  return e.G == 0;
}

// Appends the source's rapid move at index to the offset path: from where the path so far ends
// (its own start when nothing comes before) to its own end, until a moved run follows.
void AddRapid(const TrimLines& source, int index, std::vector<Made>& path) {
  const TRIMLINE& e = source.Lines.Data[index];
  Made rapid;
  rapid.Element.G = 0;
  rapid.Element.Start = path.empty() ? e.Start : path.back().Element.End;
  rapid.Element.End = e.End;
  rapid.Origin = index;
  path.push_back(rapid);
}

// Moves the source elements first to last - 1 (a run between rapid moves) and appends them; the
// rapid move before them now ends where they start.
void AddRun(const TrimLines& source, int first, int last, int side, double distance,
            std::vector<Made>& path) {
  TrimLines run;
  for (int i = first; i < last; ++i) {
    run.Lines.Add(source.Lines.Data[i]);
    // Blocks that follow a spline's points or switch compensation are straight feeds too.
    if (run.Lines.Data[i - first].G > 4) {
      run.Lines.Data[i - first].G = 1;
    }
  }
  OffsetChainOptions options;
  options.Closed = false;
  options.Overlaps = OverlapCorners::Nearest;
  TrimLines moved;
  std::vector<int> origins;
  if (!OffsetChain(run, side, distance, "", options, moved, &origins) || moved.Lines.Count == 0) {
    return;
  }
  if (!path.empty() && IsRapid(path.back().Element)) {
    path.back().Element.End = moved.Lines.Data[0].Start;
  }
  for (int k = 0; k < moved.Lines.Count; ++k) {
    path.push_back({moved.Lines.Data[k], origins[k] < 0 ? -1 : first + origins[k]});
  }
}

// Each source element's depth action goes with the element made from it; one that made none hands
// it to the element made last before it, else to the first made after it. Where two meet on one
// element the later one holds, and two approach/retract toggles (kind 1) cancel, so that the
// toggles after them still alternate as in the source.
void CarryDepthActions(const TrimLines& source, std::vector<Made>& path) {
  int firstMade = -1;
  for (size_t k = 0; k < path.size() && firstMade < 0; ++k) {
    firstMade = path[k].Origin >= 0 ? static_cast<int>(k) : -1;
  }
  size_t next = 0;
  int lastMade = -1;
  for (int s = 0; s < source.Lines.Count; ++s) {
    // Origins grow along the path.
    while (next < path.size() && path[next].Origin <= s) {
      if (path[next].Origin >= 0) {
        lastMade = static_cast<int>(next);
      }
      ++next;
    }
    const int kind = source.Lines.Data[s].ZMove;
    const int to = lastMade >= 0 ? lastMade : firstMade;
    if (kind == 0 || to < 0) {
      continue;
    }
    int32_t& held = path[to].Element.ZMove;
    held = held == 1 && kind == 1 ? 0 : kind;
  }
}

// The source path moved: runs of cuts between rapid moves each on its own, the rapid moves kept.
std::vector<Made> OffsetPath(const TrimLines& source, int side, double distance) {
  const int n = source.Lines.Count;
  std::vector<Made> path;
  for (int i = 0; i < n;) {
    if (IsRapid(source.Lines.Data[i])) {
      AddRapid(source, i++, path);
      continue;
    }
    int end = i;
    while (end < n && !IsRapid(source.Lines.Data[end])) {
      ++end;
    }
    AddRun(source, i, end, side, distance, path);
    i = end;
  }
  CarryDepthActions(source, path);
  return path;
}

void Shift(LPoint& p, double dx, double dy) {
  p.x += dx;
  p.y += dy;
}

}  // namespace

void MakeOffsetPlot(const TPlot& source, TPlot& target, bool left, double distance, bool shift,
                    bool xPlus, bool yPlus) {
  const double d = std::fabs(distance);
  std::vector<Made> path;
  if (std::isfinite(distance)) {
    path = OffsetPath(source.Path, left == (distance >= 0) ? 1 : 0, d);
  }
  const double dx = shift ? (xPlus ? d : -d) : 0;
  const double dy = shift ? (yPlus ? d : -d) : 0;
  // Made aside before the target is emptied: source and target may be one path, and a target
  // is left as it was when memory runs out on the way.
  MARRY<TRIMLINE> lines;
  for (size_t k = 0; k < path.size(); ++k) {
    TRIMLINE& e = path[k].Element;
    Shift(e.Start, dx, dy);
    Shift(e.End, dx, dy);
    if (e.G == 2 || e.G == 3) {
      Shift(e.Center, dx, dy);
    }
    CopyField(e.Label, FormatText("offset%d", static_cast<int>(k)));
    lines.Add(e);
  }
  const int32_t upperLevel = source.UseUpperLevel;
  target.Clear();
  // The depth actions carried may descend from the upper level.
  target.UseUpperLevel = upperLevel;
  target.Path.Lines.Swap(lines);
}
