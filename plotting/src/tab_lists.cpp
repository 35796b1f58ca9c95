/*
 * Turns a drawing's calculation and its plot into the rows and name lists a path dialog shows,
 * picks out the machinings that start by milling, and decides the state of the start tools. Each
 * function only reads its inputs and returns a new value.
 */
#include "plotting/tab_lists.h"

#include <unordered_set>

#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"

PathTabLists BuildPathTabLists(const TCal& cal, const TPlot& plot, bool circles) {
  PathTabLists lists;
  for (int i = 0; i < cal.Points.Count; ++i) {
    lists.Objects.push_back(
        {std::string(FieldText(cal.Points.Data[i].Name)), kPointCode, i, false});
  }
  if (circles) {
    for (int i = 0; i < cal.Circles.Count; ++i) {
      lists.Objects.push_back(
          {std::string(FieldText(cal.Circles.Data[i].Name)), kCircleCode, i, false});
    }
  }
  for (int i = 0; i < plot.Points.Count; ++i) {
    lists.PathPoints.emplace_back(FieldText(plot.Points.Data[i].Name));
  }
  // Only in geometry mode are rows ticked, and by name: any drawing object whose name matches some
  // path point's name is checked, so objects sharing a name are ticked together.
  if (plot.Mode == PlotModeGeometry) {
    const std::unordered_set<std::string> picked(lists.PathPoints.begin(), lists.PathPoints.end());
    for (ObjectRow& row : lists.Objects) {
      row.Checked = picked.contains(row.Name);
    }
  }
  for (int i = 0; i < plot.Path.Lines.Count; ++i) {
    lists.BlockLabels.emplace_back(FieldText(plot.Path.Lines.Data[i].Label));
  }
  return lists;
}

std::vector<int> MillingMachinings(const WORK& work) {
  std::vector<int> milling;
  for (int i = 0; i < work.Holes.Items.Count; ++i) {
    const DRILLING& machining = work.Holes.Items.Data[i].Drilling;
    // Machinings with no steps are skipped; the returned values index work.Holes.Items.
    if (machining.Steps.Count > 0 && machining.Steps.Data[0].Code == "MILL") {
      milling.push_back(i);
    }
  }
  return milling;
}

StartTools StartToolsState(const TCal& cal, const TPlot& plot) {
  StartTools tools;
  // With no path point or with several, the tools come back as default-constructed.
  if (plot.Points.Count != 1) {
    return tools;
  }
  tools.Enabled = true;
  // Stops at the first drawing line that _Onthisl reports the single path point lies on.
  for (int i = 0; i < cal.Lines.Count && !tools.AlongLine; ++i) {
    tools.AlongLine = _Onthisl(&cal.Lines.Data[i], &plot.Points.Data[0], 0.0);
  }
  return tools;
}
