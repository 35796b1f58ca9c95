// The hole-position tab: positions by clicks on the drawing, and the position list.
#include <QListWidget>
#include <QToolButton>

#include "document/element_tests.h"
#include "document/nearest_pick.h"
#include "hole_picking.h"
#include "holes_ui/ana_frame.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/text_convert.h"
#include "settings/setting.h"
#include "view/cursor_text.h"
#include "view/draw_frame.h"

namespace {

// Colour that marks the position selected in the list.
constexpr TColor kYellow = 0x00FFFF;

// Index of the first position at the point's coordinates, -1 when none.
int FindHolePoint(const MARRY<LPoint>& points, const LPoint& point) {
  // Comparison goes through SamePosition, so positions whose differences vanish under the zero
  // snap count as the same position.
  for (int i = 0; i < points.Count; ++i) {
    if (SamePosition(points.Data[i], point)) {
      return i;
    }
  }
  return -1;
}

}  // namespace

// Converts the last mouse position on the draw box into drawing coordinates.
LPoint TAnaFrame::MousePoint() const {
  LPoint p;
  DrawFrame->DrawBox1->GetNowPoint(MousePos, &p);
  return p;
}

// Appends to the selected hole's positions and to the list together, so list rows stay in step
// with position indices. A point already present is ignored, so a hole never holds the same
// position twice.
void TAnaFrame::AddHolePoint(const LPoint& point) {
  const int index = SelectedHole();
  if (index < 0) {
    return;
  }
  MARRY<LPoint>& points = Work->Holes.Items.Data[index].Points;
  if (FindHolePoint(points, point) >= 0) {
    return;
  }
  LPoint copy;
  CopyPoint(&copy, &point);
  points.Add(copy);
  ListBox1->addItem(ToUnicode(copy.Name));
}

void TAnaFrame::RemoveHolePoint(const LPoint& point) {
  const int index = SelectedHole();
  if (index < 0) {
    return;
  }
  MARRY<LPoint>& points = Work->Holes.Items.Data[index].Points;
  const int found = FindHolePoint(points, point);
  if (found < 0) {
    return;
  }
  points.Delete(found);
  // The list shows the positions in order, so the entry has the position's index.
  delete ListBox1->takeItem(found);
}

// A click toggles: a pick that lands on an existing position (Position >= 0) removes it, and a
// drawing point or circle centre is added. Needs a selected hole and an open drawing. Returns
// whether anything was under the cursor; redraws in every case past the guard.
bool TAnaFrame::ToggleHoleAt() {
  const int index = SelectedHole();
  if (index < 0 || NowCal == nullptr) {
    return false;
  }
  // The tolerance is refreshed before PickTolerance is read by the pick.
  UpdatePickTolerance();
  const MARRY<LPoint>& points = Work->Holes.Items.Data[index].Points;
  const HolePickOptions options{CircleClip->isChecked(), GroupObjSelect->isChecked()};
  HolePick pick;
  const bool found = FindHolePick(*NowCal, points, MousePoint(), PickTolerance, options, pick);
  if (found && pick.Position >= 0) {
    const LPoint position = points.Data[pick.Position];
    // RemoveHolePoint searches by coordinates, so the first position equal to this one is the one
    // removed.
    RemoveHolePoint(position);
  } else if (found) {
    AddHolePoint(pick.Point);
  }
  DrawAll();
  return found;
}

// Right-click removal looks only among the selected hole's positions, not at the drawing, and
// takes the one nearest the cursor within the tolerance.
void TAnaFrame::RemoveHoleAt() {
  const int index = SelectedHole();
  if (index < 0) {
    return;
  }
  UpdatePickTolerance();
  const MARRY<LPoint>& points = Work->Holes.Items.Data[index].Points;
  const int near = NearestPointIn(points, MousePoint(), PickTolerance);
  if (near >= 0) {
    const LPoint position = points.Data[near];
    RemoveHolePoint(position);
  }
  DrawAll();
}

// Shows a point first, then a circle, then a line, each only when its callback is set. A point
// found while ShowPointInfo is unset shows nothing, even with a circle nearby, because
// FindEntityAt sets only one pointer.
void TAnaFrame::ShowEntityInfo() {
  if (NowCal == nullptr) {
    return;
  }
  UpdatePickTolerance();
  EntityAt entity;
  if (FindEntityAt(*NowCal, MousePoint(), PickTolerance, GroupObjSelect->isChecked(), entity)) {
    if (entity.Point != nullptr && ShowPointInfo) {
      ShowPointInfo(*entity.Point);
    } else if (entity.Circle != nullptr && ShowCircleInfo) {
      ShowCircleInfo(*entity.Circle);
    } else if (entity.Line != nullptr && ShowLineInfo) {
      ShowLineInfo(*entity.Line);
    }
  }
  DrawAll();
}

void TAnaFrame::DrowPanel1Click() {
  ToggleHoleAt();
}

void TAnaFrame::DrowPanel1DblClick() {
  ShowEntityInfo();
}

void TAnaFrame::DrawFrame1DrawBox1MouseDown(int x, int y) {
  // Start of a middle-button pan; each move then shifts the view by the distance from this anchor.
  PanAnchor = TPoint(x, y);
}

void TAnaFrame::DrowPanel1MouseMove(TShiftState shift, int x, int y) {
  // Each move shows the cursor coordinates in panel 1, and the hand cursor when an entity lies
  // within the tolerance.
  MousePos = TPoint(x, y);
  const LPoint p = MousePoint();
  StatusBar1->SetPanelText(1, QString::fromStdString(CursorPositionText(p)));
  if (NowCal != nullptr) {
    UpdatePickTolerance();
    LPoint picked;
    const bool over =
        PickEntityAt(*NowCal, p, PickTolerance, GroupObjSelect->isChecked(), picked) != 0;
    DrawFrame->DrawBox1->DrawBox->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  if (shift.Contains(ssMiddle)) {
    TDrowPanel* panel = DrawFrame->DrawBox1;
    const TPoint origin = panel->GetOrigin();
    // Example: origin (100,50), anchor (10,10) and mouse at (15,8) give origin (105,48). The
    // anchor then moves to (15,8), so the next move pans only by its own distance.
    panel->SetOrigin(TPoint(origin.x + x - PanAnchor.x, origin.y + y - PanAnchor.y));
    PanAnchor = MousePos;
    DrawAll();
  }
}

void TAnaFrame::DrowPanel1MouseUp(TMouseButton button) {
  // Only a right-button release removes a position; the scale display is refreshed after any
  // release.
  if (button == mbRight) {
    RemoveHoleAt();
  }
  ShowScall();
}

void TAnaFrame::ListBox1Click() {
  const int index = SelectedHole();
  const int entry = ListBox1->currentRow();
  // The list row is the position's index, so rows outside the selected hole's positions are
  // ignored.
  if (index < 0 || entry < 0 || entry >= Work->Holes.Items.Data[index].Points.Count) {
    return;
  }
  // The drawing is redrawn first, then the selected position is painted yellow over it, and the
  // colour is reset afterwards.
  DrawAll();
  TDrowPanel* panel = DrawFrame->DrawBox1;
  panel->SetColor(kYellow);
  panel->PSet(Work->Holes.Items.Data[index].Points.Data[entry], SysSetting.poinradus,
              SysSetting.pointfill);
  panel->InitColor();
}

void TAnaFrame::ListBox1DblClick() {
  const int index = SelectedHole();
  const int entry = ListBox1->currentRow();
  if (index < 0 || entry < 0 || entry >= Work->Holes.Items.Data[index].Points.Count) {
    return;
  }
  if (ShowPointInfo) {
    MPoint point;
    // The stored position is copied into an MPoint, the type the information callback takes.
    CopyPoint(&point, &Work->Holes.Items.Data[index].Points.Data[entry]);
    ShowPointInfo(point);
  }
  DrawAll();
}

void TAnaFrame::ToolButton16Click() {
  const int index = SelectedHole();
  if (index < 0) {
    return;
  }
  // The positions and the list are cleared together so they stay in step.
  Work->Holes.Items.Data[index].Points.Clear();
  ClearPointList();
  DrawAll();
}
