// The previews of the construction tools: at every mouse move the entities under the cursor are
// highlighted in red and what a click would build there is drawn in red.
#include <QCheckBox>
#include <QToolButton>

#include "platform_ui/canvas.h"
#include "platform_ui/color.h"
#include "plotting/chamfer.h"
#include "plotting/construction_registry.h"
#include "plotting/construction_tools.h"
#include "plotting/line_extend.h"
#include "plotting_ui/plot_frame.h"
#include "view/draw_frame.h"

namespace {

constexpr TColor kPreviewColor = clRed;

}  // namespace

// The aperture for this move, the last preview erased, the preview colour set.
void TPlotFrame::StartPreview() {
  UpdatePickTolerance();
  if (PreviewShown) {
    DrawAll(0);
  }
  DrawFrame1->DrawBox1->SetColor(kPreviewColor);
}

// Starts the preview and highlights what the rule takes of the visible entities: the working
// copies, or with asStored the drawing's own entities (a segment stays a segment when it is taken
// whole).
EntityPicks TPlotFrame::PreviewPicks(PickRule rule, bool asStored) {
  StartPreview();
  rule.Tolerance = PickTolerance;
  rule.VisibleOnly = true;
  EntityPicks picks;
  PickEntities(*NowCal, rule, picks);
  for (int i = 0; i < picks.LineCount; ++i) {
    DrawMLine(asStored ? NowCal->Lines.Data[picks.LineIndex[i]] : picks.Lines[i]);
  }
  for (int i = 0; i < picks.CircleCount; ++i) {
    DrawMCircle(asStored ? NowCal->Circles.Data[picks.CircleIndex[i]] : picks.Circles[i]);
  }
  PreviewShown = PreviewShown || !picks.Empty();
  return picks;
}

void TPlotFrame::DrawBuiltLines(const std::vector<LINE>& lines) {
  for (const LINE& line : lines) {
    DrawMLine(NewLineEntity(line));
  }
}

void TPlotFrame::DrawBuiltPoints(const std::vector<LPoint>& points) {
  for (const LPoint& point : points) {
    DrawPoint(point);
  }
}

void TPlotFrame::PreviewLineSl(const LPoint& cursor) {
  const EntityPicks picks = PreviewPicks(ToolPickRule(cursor, PickKinds::Lines));
  if (const LPoint* base = BasePoint()) {
    DrawBuiltLines(PerpendicularLines(picks, *base));
  }
}

void TPlotFrame::PreviewLineSd(const LPoint& cursor) {
  const EntityPicks picks = PreviewPicks(ToolPickRule(cursor, PickKinds::LinesAndCircles));
  const BuiltShapes built = Parallels(picks, cursor, ToolValue);
  DrawBuiltLines(built.Lines);
  for (const CIRCLE& circle : built.Circles) {
    DrawMCircle(NewCircleEntity(circle));
  }
}

// Before the first pick every line and circle under the cursor; after it the others, each with
// the chamfer a click would add.
void TPlotFrame::PreviewChamfer(const LPoint& cursor) {
  if (PickCount == 0) {
    PickRule rule = ToolPickRule(cursor, PickKinds::LinesAndCircles);
    rule.Unbounded = LineNoTrim->isChecked();
    PreviewPicks(rule, true);
    return;
  }
  const EntityPicks picks = PreviewPicks(SecondPickRule(cursor), true);
  const ChamferElement first = PickedElement(FirstPickKind, HeldLine, PickCircle);
  DrawBuiltLines(ChamfersWith(first, picks, cursor, ToolValue));
}

void TPlotFrame::PreviewPointSlp(const LPoint& cursor) {
  const EntityPicks picks = PreviewPicks(ToolPickRule(cursor, PickKinds::Lines));
  if (const LPoint* base = BasePoint()) {
    DrawBuiltPoints(PerpendicularPoints(picks, *base, cursor, ToolValue));
  }
}

// Only lines through the path's first point qualify; without one nothing does.
void TPlotFrame::PreviewPointSpp(const LPoint& cursor) {
  const LPoint* base = BasePoint();
  if (base == nullptr) {
    StartPreview();
    return;
  }
  PickRule rule = ToolPickRule(cursor, PickKinds::Lines);
  rule.Unbounded = LineNoTrim->isChecked();
  rule.Through = base;
  const EntityPicks picks = PreviewPicks(rule);
  DrawBuiltPoints(PointsAlongLines(picks, *base, cursor, ToolValue, PickTolerance));
}

void TPlotFrame::PreviewPointLineSS(const LPoint& cursor) {
  if (PickCount == 0) {
    PickRule rule = ToolPickRule(cursor, PickKinds::LinesAndCircles);
    rule.Unbounded = LineNoTrim->isChecked();
    PreviewPicks(rule);
    return;
  }
  const EntityPicks picks = PreviewPicks(SecondPickRule(cursor));
  DrawBuiltPoints(PickedCrossPoints(FirstPickKind, HeldLine, PickCircle, picks));
}

void TPlotFrame::PreviewPointLineCross(const LPoint& cursor) {
  const EntityPicks picks = PreviewPicks(ToolPickRule(cursor, PickKinds::LinesAndCircles));
  DrawBuiltPoints(CrossPoints(picks, cursor));
}

// The axis line and its crossings with the entities under the cursor.
void TPlotFrame::PreviewPointOnLineXY(const LPoint& cursor) {
  const EntityPicks picks = PreviewPicks(ToolPickRule(cursor, PickKinds::LinesAndCircles));
  DrawMLine(HeldLine);
  PreviewShown = true;
  DrawBuiltPoints(AxisLinePoints(HeldLine, picks, cursor));
}

void TPlotFrame::PreviewSLpp(const LPoint& cursor) {
  PickRule rule = ToolPickRule(cursor, PickKinds::LinesAndCircles);
  rule.EndedOnly = true;
  PreviewPicks(rule);
}

void TPlotFrame::PreviewCircleTools(const LPoint& cursor) {
  PreviewPicks(ToolPickRule(cursor, PickKinds::Circles));
}

// Before the pick: the line whose end the cursor rests on. After it: the extension segment, drawn
// in exclusive-or so that drawing the last one again erases it without a redraw. A redraw in
// between (a repaint of the panel) clears PreviewShown, so nothing is erased twice.
void TPlotFrame::PreviewLineExtend(const LPoint& cursor) {
  TDrowPanel* panel = DrawFrame1->DrawBox1;
  if (PickCount == 0) {
    DrawAll(0);
    LINE line;
    LPoint end;
    LPoint other;
    if (NearestLineAtCursor(*NowCal, cursor, PickTolerance, line) &&
        PickLineEnd(line, cursor, PickTolerance, end, other)) {
      panel->SetColor(kPreviewColor);
      DrawMLine(NewLineEntity(line));
      panel->InitColor();
    }
    return;
  }
  TCanvas& canvas = *panel->DrawBox->DrawCanvas;
  canvas.Pen.Mode = pmNotXor;
  panel->SetColor(kPreviewColor);
  if (PreviewShown) {
    DrawMLine(PickLine);
  }
  LINE segment;
  PreviewShown = ExtensionSegment(HeldLine, MarkPoint, cursor, ExtendStep(), segment);
  if (PreviewShown) {
    PickLine = NewLineEntity(segment);
    DrawMLine(PickLine);
  }
  canvas.Pen.Mode = pmCopy;
  panel->InitColor();
}
