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

PickRule TPlotFrame::ToolPickRule(const LPoint& cursor, PickKinds kinds) const {
  PickRule rule;
  rule.Kinds = kinds;
  rule.Cursor = cursor;
  return rule;
}

// The second pick of a two-pick tool leaves out the first pick.
PickRule TPlotFrame::SecondPickRule(const LPoint& cursor) const {
  PickRule rule = ToolPickRule(cursor, PickKinds::LinesElseCircles);
  rule.Unbounded = LineNoTrim->isChecked();
  rule.SkipLine = FirstPickKind == kPickedLine ? &HeldLine : nullptr;
  rule.SkipCircle = FirstPickKind == kPickedCircle ? &PickCircle : nullptr;
  return rule;
}

// The path's first point, from which the perpendicular tools build; null when it has none.
const LPoint* TPlotFrame::BasePoint() const {
  return NowPlot->Points.Count > 0 ? &NowPlot->Points.Data[0] : nullptr;
}

// What a click takes: hidden entities too, within the aperture at the click.
EntityPicks TPlotFrame::ClickPicks(PickRule rule) {
  UpdatePickTolerance();
  rule.Tolerance = PickTolerance;
  EntityPicks picks;
  PickEntities(*NowCal, rule, picks);
  return picks;
}

// The two-pick tools: a first pick is stored and ends the click (false); the second takes the
// entities under the cursor besides the first pick (true) and ends the sequence.
bool TPlotFrame::TakeSecondPick(const LPoint& point, EntityPicks& picks) {
  if (PickCount == 0) {
    PickRule rule = ToolPickRule(point, PickKinds::LinesElseCircles);
    rule.Unbounded = LineNoTrim->isChecked();
    UpdatePickTolerance();
    rule.Tolerance = PickTolerance;
    const int kind = TakeFirstPick(*NowCal, rule, HeldLine, PickCircle);
    if (kind != 0) {
      FirstPickKind = kind;
      FirstPick = kind == kPickedLine ? static_cast<ObjList*>(&HeldLine) : &PickCircle;
      PickCount = 1;
    }
    return false;
  }
  picks = ClickPicks(SecondPickRule(point));
  PickCount = 0;
  return true;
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
  const EntityPicks picks = ClickPicks(ToolPickRule(point, PickKinds::Lines));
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
  const EntityPicks picks = ClickPicks(ToolPickRule(point, PickKinds::LinesAndCircles));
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
  EntityPicks picks;
  if (!IsBound() || !TakeSecondPick(point, picks)) {
    return;
  }
  const ChamferElement first = PickedElement(FirstPickKind, HeldLine, PickCircle);
  for (const LINE& chamfer : ChamfersWith(first, picks, point, ToolValue)) {
    AddNewLine(*NowCal, chamfer);
  }
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakePerpendicularPoints(const LPoint& point) {
  const LPoint* base = IsBound() ? BasePoint() : nullptr;
  if (base == nullptr) {
    return;
  }
  const EntityPicks picks = ClickPicks(ToolPickRule(point, PickKinds::Lines));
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
  PickRule rule = ToolPickRule(point, PickKinds::Lines);
  rule.Unbounded = LineNoTrim->isChecked();
  rule.Through = base;
  const EntityPicks picks = ClickPicks(rule);
  if (picks.LineCount == 0) {
    return;
  }
  AddPoints(PointsAlongLines(picks, *base, point, ToolValue, PickTolerance));
  EndConstructionClick(PointMakeSpp);
}

void TPlotFrame::MakePickedCrossPoints(const LPoint& point) {
  EntityPicks picks;
  if (!IsBound() || !TakeSecondPick(point, picks)) {
    return;
  }
  AddPoints(PickedCrossPoints(FirstPickKind, HeldLine, PickCircle, picks));
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeCrossPoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  AddPoints(CrossPoints(ClickPicks(ToolPickRule(point, PickKinds::LinesAndCircles)), point));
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
  PickRule rule = ToolPickRule(point, PickKinds::LinesAndCircles);
  rule.EndedOnly = true;
  AddPoints(EndPoints(ClickPicks(rule)));
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeCentrePoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  AddPoints(CentrePoints(ClickPicks(ToolPickRule(point, PickKinds::Circles))));
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeAnglePoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  AddPoints(AnglePoints(ClickPicks(ToolPickRule(point, PickKinds::Circles)), ToolValue));
  EndConstructionClick(nullptr);
}

void TPlotFrame::MakeAxisLinePoints(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  const EntityPicks picks = ClickPicks(ToolPickRule(point, PickKinds::LinesAndCircles));
  AddPoints(AxisLinePoints(HeldLine, picks, point));
  EndConstructionClick(nullptr);
}
