// Drawing a whole group through a placed working copy.
#include "document/group_transforms.h"
#include "view/draw_frame.h"

namespace {

bool OnLayer(const MObj& entity, int layer) {
  return layer == -1 || entity.Layer == layer;
}

}  // namespace

// Each level places a copy that already carries its parent's placement, so a nested group's
// entities are scaled, moved and rotated by the parent's placement first, then by their own.
void TDrawFrame::DrawGroup(const MGroup* group, int layer) {
  MGroup copy;
  copy.Assign(*group);
  ScaleGroup(copy, group->Scale, group->Scale, group->Scale);
  MoveOrgGroup(LPoint(-group->Offset.x, -group->Offset.y, group->Offset.z), copy);
  RoundGroup(LPoint(0, 0, 0), copy, group->Rotation);
  DrawOwnEntities(copy, layer);
}

void TDrawFrame::DrawOwnEntities(const MGroup& group, int layer) {
  for (int i = 0; i < group.Points.Count; ++i) {
    const MPoint point = group.Points.Data[i];
    if (OnLayer(point, layer)) {
      DrawMPoint(point);
    }
  }
  for (int i = 0; i < group.Circles.Count; ++i) {
    const MCircle circle = group.Circles.Data[i];
    if (OnLayer(circle, layer)) {
      DrawMCircle(&circle);
    }
  }
  for (int i = 0; i < group.Lines.Count; ++i) {
    const MLine line = group.Lines.Data[i];
    if (OnLayer(line, layer)) {
      DrawMLine(&line);
    }
  }
  for (int i = 0; i < group.Texts.Count; ++i) {
    const MText text = group.Texts.Data[i];
    if (OnLayer(text, layer)) {
      DrawMText(&text);
    }
  }
  for (int i = 0; i < group.Splines.Count; ++i) {
    MSpline spline = group.Splines.Data[i];
    if (OnLayer(spline, layer)) {
      DrawMSpline(&spline);
    }
  }
  for (int i = 0; i < group.Beziers.Count; ++i) {
    if (OnLayer(group.Beziers.Data[i], layer)) {
      DrawMBezier(&group.Beziers.Data[i]);
    }
  }
  for (int i = 0; i < group.Groups.Count; ++i) {
    DrawGroup(&group.Groups.Data[i], layer);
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
  for (int i = 0; i < group.ViewPorts.Count; ++i) {
    DrawMViewPort(&group.ViewPorts.Data[i]);
  }
}
