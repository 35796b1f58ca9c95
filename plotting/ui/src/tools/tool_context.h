// What the path tab's tools reach of the tab: the drawing and the path, the pick aperture, the
// preview drawing, the points they add and the end of a click, and the pick state the tab's tools
// share with its redraw, its path picks and its Ara mode.
#pragma once

#include <optional>
#include <vector>

#include "document/document.h"
#include "path/plot.h"
#include "plotting/construction_picks.h"
#include "plotting/event_routes.h"

// The tab's pick state, as the tools and the tab both use it.
struct ToolState {
  // The two-pick tools' first pick: the count, its kind, the pick itself.
  int& PickCount;
  int& FirstPickKind;
  ObjList*& FirstPick;
  MLine& HeldLine;
  MCircle& PickCircle;
  // The line extension's segment, the approaches' reference line.
  MLine& PickLine;
  LPoint& PickPoint;
  LPoint& MarkPoint;
  // The approach found by the last preview.
  LPoint& AprochCursor;
  int& AprochSide;
  int& AprochKind;
  int& AprochCount;
  // A preview is on the screen.
  bool& PreviewShown;
};

class ToolContext {
 public:
  virtual ~ToolContext() = default;

  // The drawing and the paths are bound.
  virtual bool Bound() const = 0;
  virtual TCal& Drawing() = 0;
  virtual const TPlot& Path() const = 0;
  // The path's first point, from which the perpendicular tools build; null when it has none.
  virtual const LPoint* BasePoint() const = 0;
  virtual ToolState& State() = 0;
  // The pick aperture at the present zoom.
  virtual double Tolerance() = 0;
  // "一時的に無限線": segments and arcs are picked whole.
  virtual bool Unbounded() const = 0;
  // The tool's parameter (distance or angle).
  virtual double Value() const = 0;
  // The mouse step a line extension snaps to; 0 when off.
  virtual double ExtendStep() const = 0;
  // The approach length; none, with its field marked, when the field holds no number.
  virtual std::optional<double> ApproachLength() = 0;

  // What a click takes: hidden entities too, within the aperture at the click.
  virtual EntityPicks ClickPicks(PickRule rule) = 0;
  // Each point that no drawing point lies at joins the drawing and the object list.
  virtual void AddPoints(const std::vector<LPoint>& points) = 0;
  // The click's end: the button released (None: it stays down), the undo snapshot, the redraw.
  virtual void EndClick(PathButton release) = 0;

  // The full redraw.
  virtual void Redraw() = 0;
  // The aperture for this move, the last preview erased, the preview colour set.
  virtual void StartPreview() = 0;
  // Starts the preview and highlights what the rule takes of the visible entities: the working
  // copies, or with asStored the drawing's own entities.
  virtual EntityPicks PreviewPicks(PickRule rule, bool asStored) = 0;
  // The preview colour, drawing over the picture or, with exclusiveOr, in not-XOR so that
  // drawing the same again erases it; EndPreviewPen returns to the drawing colour.
  virtual void PreviewPen(bool exclusiveOr) = 0;
  virtual void EndPreviewPen() = 0;
  virtual void DrawLine(const MLine& line) = 0;
  virtual void DrawCircle(const MCircle& circle) = 0;
  virtual void DrawPoint(const LPoint& point) = 0;
  virtual void DrawSegment(const LPoint& from, const LPoint& to) = 0;
};
