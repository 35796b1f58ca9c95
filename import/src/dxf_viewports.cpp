// VIEWPORT entities and the port groups that show the model space on paper.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "document/element_tests.h"
#include "document/group_transforms.h"
#include "dxf_reader.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "tangrel/tangrel.h"

namespace {

// Paper length per model length; 0 when the viewport has no usable height or view height.
double ViewportScale(const TdxfViewPort& v) {
  // The division runs before the check; a ViewHeight of 0 gives infinity or NaN, and either one
  // ends up as 0. Example: Height 10 and ViewHeight 100 give 0.1.
  double scale = v.Height / v.ViewHeight;
  return v.ViewHeight != 0 && std::isfinite(scale) ? scale : 0;
}

void ReadViewPortPairs(TDxfFile* reader, TdxfViewPort& v) {
  // Maps a group code to a double member through a pointer to member. Code 41 is listed twice, so
  // it sets both Height and ViewHeight, and a later 45 pair then overrides ViewHeight.
  struct Field {
    int code;
    double TdxfViewPort::*value;
  };
  static constexpr Field kFields[] = {
      {10, &TdxfViewPort::X},           {20, &TdxfViewPort::Y},
      {30, &TdxfViewPort::Z},           {40, &TdxfViewPort::Width},
      {41, &TdxfViewPort::Height},      {41, &TdxfViewPort::ViewHeight},
      {45, &TdxfViewPort::ViewHeight},  {12, &TdxfViewPort::ViewCenterX},
      {22, &TdxfViewPort::ViewCenterY}, {32, &TdxfViewPort::ViewCenterZ},
      {16, &TdxfViewPort::ViewDirX},    {26, &TdxfViewPort::ViewDirY},
      {36, &TdxfViewPort::ViewDirZ},    {50, &TdxfViewPort::SnapAngle},
      {51, &TdxfViewPort::TwistAngle}};
  while (ReadDxfPair(reader) && reader->Code != 0) {
    switch (reader->Code) {
      case 1:
        CopyField(v.PlotStyle, DxfText(reader));
        break;
      case 2:
        CopyField(v.Name, DxfText(reader));
        break;
      case 5:
        v.Handle = ParseDxfHandle(reader->Line);
        break;
      case 8:
        v.Layer = DxfLayerNumber(reader, DxfText(reader));
        break;
      case 68:
        v.Status = DxfInt(reader);
        break;
      case 69:
        v.Id = DxfInt(reader);
        break;
      case 330:
        v.Owner = ParseDxfHandle(reader->Line);
        break;
    }
    // Runs for every pair after the switch. Each matching entry is assigned, not just the first
    // one.
    for (const Field& field : kFields) {
      if (field.code == reader->Code) {
        v.*field.value = DxfDouble(reader);
      }
    }
  }
}

// Adds to group the port group of viewport v: the model space inside its window, placed and
// scaled onto the paper. Nothing for a viewport without a usable scale; a view left out once the
// port groups have looked at as many records as their budget allows, or once the copy budget
// is spent.
void AddPortGroup(TDxfFile* reader, const TdxfViewPort& v, MGroup& group) {
  double s = ViewportScale(v);
  if (s == 0) {
    return;
  }
  MGroup& model = LayoutBlockAt(reader, 0);
  size_t records = DxfGroupRecords(model);
  // Once a viewport overruns, the scan budget is zeroed, so every later viewport with any records
  // is left out too. With a budget of 1000 and 400 records, two ports take 800, and the third
  // finds 400 > 200 and is counted as left out.
  if (records > reader->PortScanBudget || reader->CopyBudget == 0) {
    reader->PortScanBudget = 0;
    ++reader->Notes.ViewsLeftOut;
    return;
  }
  reader->PortScanBudget -= records;
  MGroup port;
  port.Scale = s;
  port.Offset = XYZ{v.X, v.Y, 0};
  // An unnamed viewport is named from its Id, for example Id 3 becomes "Port3".
  if (v.Name[0] == '\0') {
    CopyField(port.Name, FormatText("Port%d", v.Id));
  } else {
    CopyField(port.Name, FieldText(v.Name));
  }
  LPoint centre(v.ViewCenterX, v.ViewCenterY);
  // The window's half size in model units is the paper size divided by the scale. Width 20 at
  // scale 0.1 gives a half width of 100 around the view centre.
  double halfWidth = v.Width * 0.5 / s;
  double halfHeight = v.Height * 0.5 / s;
  LPoint lower(centre.x - halfWidth, centre.y - halfHeight);
  LPoint upper(centre.x + halfWidth, centre.y + halfHeight);
  // Copies are moved with the view centre as origin; port.Offset and port.Scale then place them on
  // the paper.
  CopyGroupInRect(port, model, centre, lower, upper);
  // When the copy budget refuses the port, the built group is dropped and counted as a left-out
  // view.
  if (TakeDxfCopyBudget(reader, port)) {
    group.AddGroup(port);
  } else {
    ++reader->Notes.ViewsLeftOut;
  }
}

}  // namespace

// Returns the viewport's owner handle. The raw record is kept in reader->ViewPorts so that
// MapPaperViewports can build the port groups later.
int ReadViewPort(TDxfFile* reader, MViewPort& viewport) {
  TdxfViewPort v;
  ReadViewPortPairs(reader, v);
  // Resets viewport so every field not set below keeps its default; Scale keeps its default when
  // ViewportScale gives 0.
  viewport = MViewPort();
  CopyField(viewport.Name, FieldText(v.Name));
  viewport.x = v.X;
  viewport.y = v.Y;
  viewport.z = v.Z;
  viewport.Width = v.Width;
  viewport.Height = v.Height;
  double scale = ViewportScale(v);
  if (scale != 0) {
    viewport.Scale = scale;
  }
  viewport.ViewX = v.ViewCenterX;
  viewport.ViewY = v.ViewCenterY;
  viewport.ViewZ = v.ViewCenterZ;
  reader->ViewPorts.Add(v);
  return v.Owner;
}

// Returns 1 once port groups have been tried for a layout, and 0 when there are no viewports,
// paper loading is off, there are no layout blocks, or no layout is found.
int MapPaperViewports(TDxfFile* reader) {
  if (reader->ViewPorts.Count == 0 || reader->PaperLoad == 0 || reader->LayoutBlocks.Count == 0) {
    return 0;
  }
  const MARRY<TdxfViewPort>& ports = reader->ViewPorts;
  bool owned = false;
  for (int i = 0; i < ports.Count; ++i) {
    // Owners are used as soon as any viewport has an owner other than -1.
    owned = owned || ports.Data[i].Owner != -1;
  }
  if (owned) {
    // Layout by layout, each in the order of its viewports.
    std::vector<std::pair<int, int>> byLayout;  // entry of LayoutBlocks, viewport
    for (int i = 0; i < ports.Count; ++i) {
      // Viewports whose owner matches no layout entry are skipped.
      int entry = FindLayoutEntry(reader, ports.Data[i].Owner);
      if (entry >= 0) {
        byLayout.emplace_back(entry, i);
      }
    }
    // A stable sort keeps file order within one layout. Pairs (2,0),(1,1),(2,2) become
    // (1,1),(2,0),(2,2).
    std::stable_sort(byLayout.begin(), byLayout.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [entry, i] : byLayout) {
      AddPortGroup(reader, ports.Data[i], LayoutBlockAt(reader, entry));
    }
    return 1;
  }
  // Without owners, every viewport goes to layout block 1, so at least two blocks are needed;
  // block 0 is the model source in AddPortGroup.
  if (reader->LayoutBlocks.Count > 1) {
    for (int i = 0; i < ports.Count; ++i) {
      AddPortGroup(reader, ports.Data[i], LayoutBlockAt(reader, 1));
    }
    return 1;
  }
  return 0;
}

// Copies each point, line, circle, spline, text and visible member group of source that tests
// inside the rectangle a–b, moved relative to origin. Each copied group is taken whole, not
// filtered item by item.
void CopyGroupInRect(MGroup& destination, MGroup& source, const LPoint& origin, const LPoint& a,
                     const LPoint& b) {
  for (int i = 0; i < source.Points.Count; ++i) {
    if (IsPointInRect(a, b, source.Points.Data[i])) {
      MPoint point = source.Points.Data[i];
      _moveorgp(&origin, &point);
      destination.AddPoint(point);
    }
  }
  for (int i = 0; i < source.Lines.Count; ++i) {
    if (IsLineInRect(a, b, source.Lines.Data[i])) {
      MLine line = source.Lines.Data[i];
      _moveorgl(&origin, &line);
      destination.AddLine(line);
    }
  }
  for (int i = 0; i < source.Circles.Count; ++i) {
    if (IsCircleInRect(a, b, source.Circles.Data[i])) {
      MCircle circle = source.Circles.Data[i];
      _moveorgc(&origin, &circle);
      destination.AddCircle(circle);
    }
  }
  for (int i = 0; i < source.Splines.Count; ++i) {
    if (IsSplineInRect(a, b, source.Splines.Data[i])) {
      MSpline spline = source.Splines.Data[i];
      MoveOrgSpline(origin, spline);
      destination.AddSpline(spline);
    }
  }
  for (int i = 0; i < source.Texts.Count; ++i) {
    if (IsTextInRect(a, b, source.Texts.Data[i])) {
      MText text = source.Texts.Data[i];
      MoveOrgText(origin, text);
      destination.AddText(text);
    }
  }
  for (int i = 0; i < source.Groups.Count; ++i) {
    MGroup& member = source.Groups.Data[i];
    if (member.Visible && IsGroupInRect(a, b, member)) {
      MGroup copy(member);
      MoveOrgGroup(origin, copy);
      destination.AddGroup(copy);
    }
  }
}
