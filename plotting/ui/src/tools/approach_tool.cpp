/*
 * Preview and building of the arc and line approaches. Preview finds the reference under the
 * cursor and stores it, the side and the approach point in the shared ToolState; Make reads them
 * back through Target, so it builds from what the last preview found. Each built approach
 * increments AprochCount, which is passed into the next build.
 */
#include "tools/approach_tool.h"

bool ApproachTool::StartPreview() {
  if (!Context.Bound()) {
    return false;
  }
  Context.Tolerance();
  // Each preview starts from side 1 and erases the last preview only when one is shown.
  Context.State().AprochSide = 1;
  if (Context.State().PreviewShown) {
    Context.Redraw();
  }
  return true;
}

void ApproachTool::ShowReference(const ApproachPreview& preview) {
  ToolState& state = Context.State();
  Context.PreviewPen(false);
  // Kind 0 takes the drawing's line at Index; any other kind its circle.
  if (preview.Kind == 0) {
    state.PickLine = Context.Drawing().Lines.Data[preview.Index];
    Context.DrawLine(state.PickLine);
  } else {
    state.PickCircle = Context.Drawing().Circles.Data[preview.Index];
    Context.DrawCircle(state.PickCircle);
  }
  state.AprochKind = preview.Kind;
  state.PreviewShown = true;
}

// The arc approach's preview draws the arcs from the reference; the line approach's the range
// on the reference, and only with a distance in the field.
void ApproachTool::Preview(const LPoint& cursor) {
  if (!StartPreview()) {
    return;
  }
  const std::optional<double> length = Context.ApproachLength();
  // The line approach needs a distance in the field; the arc approach can run without one.
  if (!Arc && !length) {
    return;
  }
  const double tolerance = Context.Tolerance();
  const ApproachPreview preview =
      Arc ? FindArcApproach(Context.Drawing(), Context.Path(), cursor, tolerance, length)
          : FindLineApproach(Context.Drawing(), Context.Path(), cursor, tolerance, *length);
  // A negative Kind means nothing was found, and the stored reference from the last find stays.
  if (preview.Kind < 0) {
    return;
  }
  ShowReference(preview);
  ToolState& state = Context.State();
  if (Arc) {
    state.AprochSide = preview.Side;
    if (preview.HasPoint) {
      state.PickPoint = preview.Point;
      state.MarkPoint = preview.Point;
      state.AprochCursor = cursor;
    }
    for (int i = 0; i < preview.ArcCount; ++i) {
      MCircle arc;
      // Only the CIRCLE part is copied into the drawable circle.
      static_cast<CIRCLE&>(arc) = preview.Arcs[i];
      Context.DrawCircle(arc);
    }
  } else if (preview.HasPoint) {
    state.PickPoint = preview.Point;
    // The line approach marks a point apart from the pick point and draws the range it allows on
    // the reference.
    state.MarkPoint = preview.Marker;
    Context.DrawSegment(preview.RangeFrom, preview.RangeTo);
  }
  Context.EndPreviewPen();
}

ApproachTarget ApproachTool::Target() {
  const ToolState& state = Context.State();
  ApproachTarget target;
  target.Kind = state.AprochKind;
  target.Line = state.PickLine;
  target.Circle = state.PickCircle;
  target.Side = state.AprochSide;
  target.Marker = state.MarkPoint;
  return target;
}

int ApproachTool::Make(int choice, TRIMLINE& segment, TRIMLINE& out1, TRIMLINE& out2, double length,
                       double cutterDiameter) {
  int& count = Context.State().AprochCount;
  const int built =
      Arc ? MakeArcAproch(Target(), count, choice, segment, out1, out2, length)
          : MakeLineAproch(Target(), count, choice, segment, out1, out2, length, cutterDiameter);
  // Only a built approach counts; a refusal returns 0 and leaves AprochCount unchanged.
  if (built != 0) {
    ++count;
  }
  return built;
}
