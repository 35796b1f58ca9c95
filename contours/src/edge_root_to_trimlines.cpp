// Conversion of contours into loops of path elements.
#include "contours/edge_root_to_trimlines.h"

#include "document/record_copy.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "root_entities.h"

namespace {

bool RootMatchesDrawing(const TCal& cal, const IEdgeRoot& root) {
  // Each entity needs its corner and must exist, so EntityElement can take the circle of a
  // non-line entity without a null check.
  if (root.Points.Count < root.Entities.Count) {
    return false;
  }
  for (int i = 0; i < root.Entities.Count; ++i) {
    if (!EntityExists(cal, root.Entities.Data[i])) {
      return false;
    }
  }
  return true;
}

// The element of one entity that starts at its corner point.
TRIMLINE EntityElement(const TCal& cal, const IEdgeIndex& entity, const LPoint& corner, int flag) {
  TRIMLINE element;
  if (const MLine* line = EntityLine(cal, entity)) {
    // The line runs backward when its end is the contour's corner; the element then starts at Pe
    // and ends at Ps.
    const bool backward = SamePoint(line->Pe, corner);
    AssignPoint(element.Start, backward ? line->Pe : line->Ps);
    AssignPoint(element.End, backward ? line->Ps : line->Pe);
    element.G = kFeedMotion;
  } else {
    const MCircle& circle = *EntityCircle(cal, entity);
    AssignPoint(element.Center, circle.Org);
    element.R = circle.R;
    if (circle.Arc != 0) {
      const bool backward = SamePoint(circle.Pe, corner);
      AssignPoint(element.Start, backward ? circle.Pe : circle.Ps);
      AssignPoint(element.End, backward ? circle.Ps : circle.Pe);
      // An arc taken from Pe runs clockwise, one taken from Ps counter-clockwise.
      element.G = backward ? kClockwiseArc : kCounterClockwiseArc;
    } else {
      // A whole circle starts and ends at the point R to the right of the centre, its x passed
      // through ZeroSnap; flag picks the direction.
      AssignPoint(element.Start, circle.Org);
      element.Start.x = ZeroSnap(element.Start.x + circle.R);
      AssignPoint(element.End, element.Start);
      element.G = flag != 0 ? kCounterClockwiseArc : kClockwiseArc;
    }
  }
  // Names are measured within their field sizes, so each copied name stays inside its field.
  const size_t startLength = FieldLength(element.Start.Name, sizeof element.Start.Name);
  const size_t endLength = FieldLength(element.End.Name, sizeof element.End.Name);
  // The label is "G", the code as a number, then the start and end names, written into the fixed
  // Label field.
  CopyField(element.Label, FormatText("G%d", element.G) +
                               std::string(element.Start.Name, startLength) +
                               std::string(element.End.Name, endLength));
  return element;
}

}  // namespace

bool EdgeRootToTrimLines(const TCal& cal, TrimLines& target, const IEdgeRoot& root, int flag) {
  // Cleared first so that a failed check leaves target empty; Mark is never touched.
  target.Lines.Clear();
  target.Failed = 0;
  if (!RootMatchesDrawing(cal, root)) {
    return false;
  }
  for (int i = 0; i < root.Entities.Count; ++i) {
    // Corner i is where entity i's element starts.
    target.Lines.Add(EntityElement(cal, root.Entities.Data[i], root.Points.Data[i], flag));
  }
  return true;
}
