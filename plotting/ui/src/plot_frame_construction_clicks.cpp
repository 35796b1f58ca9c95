// The construction tools' clicks on the drawing: what each takes from under the cursor, what it
// adds to the drawing and how the click ends.
#include <QCheckBox>
#include <QToolButton>

#include "platform_ui/check_list_box.h"
#include "platform_ui/text_convert.h"
#include "plotting/chamfer.h"
#include "plotting/construction_registry.h"
#include "plotting/construction_tools.h"
#include "plotting/line_extend.h"
#include "plotting_ui/plot_frame.h"

PickRule TPlotFrame::ToolPickRule(const LPoint& cursor, bool preview) const {
  PickRule rule;
  rule.Cursor = cursor;
  rule.Tolerance = PickTolerance;
  rule.VisibleOnly = preview;
  return rule;
}

// The second pick of a two-pick tool leaves out the first pick.
PickRule TPlotFrame::SecondPickRule(const LPoint& cursor, bool preview) const {
  PickRule rule = ToolPickRule(cursor, preview);
  rule.Unbounded = LineNoTrim->isChecked();
  rule.SkipLine = FirstPickKind == kPickedLine ? &HeldLine : nullptr;
  rule.SkipCircle = FirstPickKind == kPickedCircle ? &PickCircle : nullptr;
  return rule;
}

// The path's first point, from which the perpendicular tools build; null when it has none.
const LPoint* TPlotFrame::BasePoint() const {
  return NowPlot->Points.Count > 0 ? &NowPlot->Points.Data[0] : nullptr;
}

void TPlotFrame::TakeFirstPickAt(const LPoint& point) {
  PickRule rule = ToolPickRule(point, false);
  rule.Unbounded = LineNoTrim->isChecked();
  const int kind = TakeFirstPick(*NowCal, rule, HeldLine, PickCircle);
  if (kind != 0) {
    FirstPickKind = kind;
    FirstPick = kind == kPickedLine ? static_cast<ObjList*>(&HeldLine) : &PickCircle;
    PickCount = 1;
  }
}

// Each point that no drawing point lies at joins the drawing and the object list.
void TPlotFrame::AddPoints(const std::vector<LPoint>& points) {
  for (const LPoint& point : points) {
    const int index = AddNewPoint(*NowCal, point);
    if (index >= 0) {
      ListPoint(index);
    }
  }
}

void TPlotFrame::ListPoint(int index) {
  olist->AddItem(ToUnicode(NowCal->Points.Data[index].Name));
  ObjectMap.emplace_back(kPointCode, index);
}

void TPlotFrame::EndConstructionClick(QToolButton* release) {
  if (release != nullptr) {
    release->setChecked(false);
  }
  if (PushCalHistory) {
    PushCalHistory();
  }
  DrawAll(0);
}

void TPlotFrame::MakePerpendicularLines(const LPoint& point) {
  const LPoint* base = IsBound() ? BasePoint() : nullptr;
  if (base == nullptr) {
    return;
  }
  UpdatePickTolerance();
  EntityPicks picks;
  PickLines(*NowCal, ToolPickRule(point, false), picks);
  if (picks.LineCount == 0) {
    return;
  }
  for (const LINE& line : PerpendicularLines(picks, *base)) {
    AddNewLine(*NowCal, line);
  }
  EndConstructionClick(LineMakeSl);
}

void TPlotFrame::MakeParallels(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  UpdatePickTolerance();
  EntityPicks picks;
  PickLinesAndCircles(*NowCal, ToolPickRule(point, false), picks);
  const BuiltShapes built = Parallels(picks, point, ToolValue);
  for (const LINE& line : built.Lines) {
    AddNewLine(*NowCal, line);
  }
  for (const CIRCLE& circle : built.Circles) {
    AddNewCircle(*NowCal, circle);
  }
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeChamferLine(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  UpdatePickTolerance();
  if (PickCount == 0) {
    TakeFirstPickAt(point);
    return;
  }
  EntityPicks picks;
  PickLinesElseCircles(*NowCal, SecondPickRule(point, false), picks);
  const ChamferElement first =
      FirstPickKind == kPickedLine ? LineElement(HeldLine) : CircleElement(PickCircle);
  for (const LINE& chamfer : ChamfersWith(first, picks, point, ToolValue)) {
    AddNewLine(*NowCal, chamfer);
  }
  PickCount = 0;
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakePerpendicularPoints(const LPoint& point) {
  const LPoint* base = IsBound() ? BasePoint() : nullptr;
  if (base == nullptr) {
    return;
  }
  UpdatePickTolerance();
  EntityPicks picks;
  PickLines(*NowCal, ToolPickRule(point, false), picks);
  if (picks.LineCount == 0) {
    return;
  }
  AddPoints(PerpendicularPoints(picks, *base, point, ToolValue));
  EndConstructionClick(PointMakeSlp);
}

void TPlotFrame::MakePointsAlongLine(const LPoint& point) {
  const LPoint* base = IsBound() ? BasePoint() : nullptr;
  if (base == nullptr) {
    return;
  }
  UpdatePickTolerance();
  PickRule rule = ToolPickRule(point, false);
  rule.Unbounded = LineNoTrim->isChecked();
  rule.Through = base;
  EntityPicks picks;
  PickLines(*NowCal, rule, picks);
  if (picks.LineCount == 0) {
    return;
  }
  AddPoints(PointsAlongLines(picks, *base, point, ToolValue, PickTolerance));
  EndConstructionClick(PointMakeSpp);
}

void TPlotFrame::MakePickedCrossPoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  UpdatePickTolerance();
  if (PickCount == 0) {
    TakeFirstPickAt(point);
    return;
  }
  EntityPicks picks;
  PickLinesElseCircles(*NowCal, SecondPickRule(point, false), picks);
  AddPoints(PickedCrossPoints(FirstPickKind, HeldLine, PickCircle, picks));
  PickCount = 0;
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeCrossPoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  UpdatePickTolerance();
  EntityPicks picks;
  PickLinesAndCircles(*NowCal, ToolPickRule(point, false), picks);
  AddPoints(CrossPoints(picks, point));
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakePointAtCursor(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  AddPoints({point});
  EndConstructionClick(PointMakeOnMouse);
}

double TPlotFrame::ExtendStep() const {
  return MClip->isChecked() ? MouseStep : 0;
}

// The first click picks the end of a line; the second adds the segment from that end to the
// click's projection on the line.
void TPlotFrame::BuildLineExtend(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  if (PickCount == 0) {
    LINE line;
    if (NearestLineAtCursor(*NowCal, point, PickTolerance, line) &&
        PickLineEnd(line, point, PickTolerance, MarkPoint, PickPoint)) {
      HeldLine = NewLineEntity(line);
      PickCount = 1;
    }
    return;
  }
  PreviewShown = false;
  LINE segment;
  if (ExtensionSegment(HeldLine, MarkPoint, point, ExtendStep(), segment)) {
    AddNewLine(*NowCal, segment);
  }
  PickCount = 0;
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeEndPoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  UpdatePickTolerance();
  PickRule rule = ToolPickRule(point, false);
  rule.EndedOnly = true;
  EntityPicks picks;
  PickLinesAndCircles(*NowCal, rule, picks);
  AddPoints(EndPoints(picks));
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeCentrePoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  EntityPicks picks;
  PickCircles(*NowCal, ToolPickRule(point, false), picks);
  AddPoints(CentrePoints(picks));
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeAnglePoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  EntityPicks picks;
  PickCircles(*NowCal, ToolPickRule(point, false), picks);
  AddPoints(AnglePoints(picks, ToolValue));
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeAxisLinePoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  EntityPicks picks;
  PickLinesAndCircles(*NowCal, ToolPickRule(point, false), picks);
  AddPoints(AxisLinePoints(HeldLine, picks, point));
  EndConstructionClick(nullptr);
}
