// Drawing a whole group: each entity placed as it is drawn.
#include "group_placement.h"
#include "view/draw_frame.h"

namespace {

bool OnLayer(const MObj& entity, int layer) {
  return layer == -1 || entity.Layer == layer;
}

// Dimension records follow their references to the entities of their group: they are drawn
// from a working copy of a group placed as a whole.
bool HoldsDimensions(const MGroup& group) {
  return group.Drews.Count > 0 || group.Measures.Count > 0 || group.Angles.Count > 0;
}

// Calls draw with each entity of the array on the layer as the group's working copy holds it.
template <typename T, typename Draw>
void ForEachPlaced(const MARRY<T>& array, const GroupPlacement& placement, int layer, Draw draw) {
  for (int i = 0; i < array.Count; ++i) {
    if (OnLayer(array.Data[i], layer)) {
      placement.Placed(array.Data[i], draw);
    }
  }
}

// Calls draw with the drawn copy of each entity of the array on the layer, placed in one scratch
// record.
template <typename T, typename Draw>
void ForEachPlacedInScratch(const MARRY<T>& array, const GroupPlacement& placement, int layer,
                            Draw draw) {
  T scratch;
  for (int i = 0; i < array.Count; ++i) {
    if (OnLayer(array.Data[i], layer)) {
      placement.PlacedInScratch(array.Data[i], scratch, draw);
    }
  }
}

}  // namespace

void TDrawFrame::DrawGroup(const MGroup* group, int layer) {
  DrawPlacedGroup(*group, GroupPlacement(), layer);
}

// Each level places its entities by its own placement after its parents', so a nested group's
// entities are scaled, moved and rotated by the parent's placement first, then by their own.
void TDrawFrame::DrawPlacedGroup(const MGroup& group, const GroupPlacement& outer, int layer) {
  const GroupPlacement placement = outer.Inside(group);
  if (HoldsDimensions(group)) {
    placement.Placed(group,
                     [&](const MGroup& copy) { DrawOwnEntities(copy, GroupPlacement(), layer); });
    return;
  }
  DrawOwnEntities(group, placement, layer);
}

// Points, circles, lines, texts and splines are drawn through a scratch copy of the placed
// entity, the other kinds straight from it.
void TDrawFrame::DrawOwnEntities(const MGroup& group, const GroupPlacement& placement, int layer) {
  ForEachPlacedInScratch(group.Points, placement, layer,
                         [this](const MPoint& point) { DrawMPoint(point); });
  ForEachPlacedInScratch(group.Circles, placement, layer,
                         [this](const MCircle& circle) { DrawMCircle(&circle); });
  ForEachPlacedInScratch(group.Lines, placement, layer,
                         [this](const MLine& line) { DrawMLine(&line); });
  ForEachPlaced(group.Texts, placement, layer, [this](const MText& placed) {
    const MText text = placed;
    DrawMText(&text);
  });
  ForEachPlaced(group.Splines, placement, layer, [this](const MSpline& placed) {
    MSpline spline = placed;
    DrawMSpline(&spline);
  });
  ForEachPlaced(group.Beziers, placement, layer,
                [this](const MBezier& placed) { DrawMBezier(&placed); });
  for (int i = 0; i < group.Groups.Count; ++i) {
    DrawPlacedGroup(group.Groups.Data[i], placement, layer);
  }
  for (int i = 0; i < group.Drews.Count; ++i) {
    if (OnLayer(group.Drews.Data[i], layer)) {
      DrawMDrew(group, group.Drews.Data[i]);
    }
  }
  for (int i = 0; i < group.Measures.Count; ++i) {
    if (OnLayer(group.Measures.Data[i], layer)) {
      DrawMMeasure(group, group.Measures.Data[i]);
    }
  }
  for (int i = 0; i < group.Angles.Count; ++i) {
    if (OnLayer(group.Angles.Data[i], layer)) {
      DrawMAngle(group, group.Angles.Data[i]);
    }
  }
  // Viewports are drawn whatever the layer.
  ForEachPlaced(group.ViewPorts, placement, -1,
                [this](const MViewPort& placed) { DrawMViewPort(&placed); });
}
