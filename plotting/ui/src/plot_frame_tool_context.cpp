/*
 * Adapts the path tab to the ToolContext interface its tools are built against. Through it, a tool
 * reads the drawing, the path, the aperture and the checkboxes, and draws its previews without
 * knowing the tab. The adapter keeps a reference to the tab and a ToolState set up from the tab's
 * pick fields. Previews draw in red. A drawn preview sets the tab's PreviewShown, so the next
 * StartPreview wipes it with a full redraw first.
 */
#include "plot_frame_tool_context.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "platform_ui/canvas.h"
#include "platform_ui/color.h"
#include "plot_frame_tools.h"
#include "plotting_ui/field_number.h"
#include "plotting_ui/plot_frame.h"
#include "view/draw_frame.h"

namespace {

constexpr TColor kPreviewColor = clRed;

}  // namespace

// The tab as its tools see it (a friend of the tab).
class FrameToolContext : public ToolContext {
 public:
  // The tab is held by reference, so it has to outlive the context.
  explicit FrameToolContext(TPlotFrame& frame)
      : Frame(frame), Shared{frame.PickCount,   frame.FirstPickKind, frame.FirstPick,
                             frame.HeldLine,    frame.PickCircle,    frame.PickLine,
                             frame.PickPoint,   frame.MarkPoint,     frame.AprochCursor,
                             frame.AprochSide,  frame.AprochKind,    frame.AprochCount,
                             frame.PreviewShown} {}

  bool Bound() const override { return Frame.IsBound(); }
  TCal& Drawing() override { return *Frame.NowCal; }
  const TPlot& Path() const override { return *Frame.NowPlot; }
  // Null when there is no path or the path has no points.
  const LPoint* BasePoint() const override {
    const TPlot* path = Frame.NowPlot;
    return path != nullptr && path->Points.Count > 0 ? &path->Points.Data[0] : nullptr;
  }
  ToolState& State() override { return Shared; }
  // The aperture is refreshed before it is returned, so tools get the current zoom's value.
  double Tolerance() override {
    Frame.UpdatePickTolerance();
    return Frame.PickTolerance;
  }
  bool Unbounded() const override { return Frame.LineNoTrim->isChecked(); }
  double Value() const override { return Frame.ToolValue; }
  // Zero when grid snapping is off; otherwise the mouse step.
  double ExtendStep() const override { return Frame.MClip->isChecked() ? Frame.MouseStep : 0; }
  // Empty when Edit5 does not hold a number, so the caller can tell a bad field from a zero value.
  std::optional<double> ApproachLength() override {
    double value = 0;
    if (!ReadFieldNumber(*Frame.Edit5, value)) {
      return std::nullopt;
    }
    return value;
  }

  EntityPicks ClickPicks(PickRule rule) override {
    rule.Tolerance = Tolerance();
    EntityPicks picks;
    PickEntities(*Frame.NowCal, rule, picks);
    return picks;
  }
  void AddPoints(const std::vector<LPoint>& points) override { Frame.AddPoints(points); }
  // A release that routes to no button only skips the uncheck; the history push also runs only
  // when a callback is set.
  void EndClick(PathButton release) override {
    if (QToolButton* button = RoutedButton(Frame, release)) {
      button->setChecked(false);
    }
    if (Frame.PushCalHistory) {
      Frame.PushCalHistory();
    }
    Frame.DrawAll(0);
  }

  void Redraw() override { Frame.DrawAll(0); }
  // A preview already on screen is wiped with a full redraw before the pen turns red for the new
  // one.
  void StartPreview() override {
    Frame.UpdatePickTolerance();
    if (Frame.PreviewShown) {
      Frame.DrawAll(0);
    }
    Frame.DrawFrame1->DrawBox1->SetColor(kPreviewColor);
  }
  // Only visible entities are picked; asStored draws the stored entity found by its index instead
  // of the pick's own copy.
  EntityPicks PreviewPicks(PickRule rule, bool asStored) override {
    StartPreview();
    rule.Tolerance = Frame.PickTolerance;
    rule.VisibleOnly = true;
    EntityPicks picks;
    const TCal& cal = *Frame.NowCal;
    PickEntities(cal, rule, picks);
    for (int i = 0; i < picks.LineCount; ++i) {
      Frame.DrawMLine(asStored ? cal.Lines.Data[picks.LineIndex[i]] : picks.Lines[i]);
    }
    for (int i = 0; i < picks.CircleCount; ++i) {
      Frame.DrawMCircle(asStored ? cal.Circles.Data[picks.CircleIndex[i]] : picks.Circles[i]);
    }
    // Once any preview has drawn something the flag stays set, until DrawAll clears it.
    Frame.PreviewShown = Frame.PreviewShown || !picks.Empty();
    return picks;
  }
  void PreviewPen(bool exclusiveOr) override {
    TDrowPanel* panel = Frame.DrawFrame1->DrawBox1;
    if (exclusiveOr) {
      // With not-xor, drawing the same preview twice erases it; EndPreviewPen restores copy mode.
      panel->DrawBox->DrawCanvas->Pen.Mode = pmNotXor;
    }
    panel->SetColor(kPreviewColor);
  }
  void EndPreviewPen() override {
    TDrowPanel* panel = Frame.DrawFrame1->DrawBox1;
    panel->DrawBox->DrawCanvas->Pen.Mode = pmCopy;
    panel->InitColor();
  }
  void DrawLine(const MLine& line) override { Frame.DrawMLine(line); }
  void DrawCircle(const MCircle& circle) override { Frame.DrawMCircle(circle); }
  void DrawPoint(const LPoint& point) override { Frame.DrawPoint(point); }
  void DrawSegment(const LPoint& from, const LPoint& to) override {
    Frame.DrawFrame1->Line(from, to);
  }

 private:
  TPlotFrame& Frame;
  ToolState Shared;
};

// The caller owns the returned context.
std::unique_ptr<ToolContext> MakeFrameToolContext(TPlotFrame& frame) {
  return std::make_unique<FrameToolContext>(frame);
}
