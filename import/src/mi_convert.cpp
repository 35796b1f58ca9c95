// One part of a ".mi" file into one group.
#include <cmath>

#include "import/line_from_points.h"
#include "import/mi_document.h"
#include "platform/fixed_field.h"

namespace {

// Above this many lines or circles a part's array is allocated at once.
constexpr int kPresizeAbove = 1000;

// COLORREF values (0x00BBGGRR) of the colour codes 0 to 7.
constexpr int kMiColors[] = {0x000000, 0x0000FF, 0x008000, 0x00FFFF,
                             0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Codes 1 to 3 pass unchanged, 4 to 10 all become 4, and anything else becomes 0. For example, 7
// gives 4, while 11 or -1 gives 0.
unsigned char MiLineType(int code) {
  if (code >= 1 && code <= 3) {
    return static_cast<unsigned char>(code);
  }
  return code >= 4 && code <= 10 ? 4 : 0;
}

void AddLine(MGroup& group, const mi_element& element, const LPoint& s, const LPoint& e) {
  MLine line;
  SetLineFromPoints(line, s, e);
  SetMiAttributes(element, line);
  group.Lines.Add(line);
}

// Lines and chamfers: segments between their two points.
template <typename Record>
void AddSegments(MGroup& group, const MiPointIndex& points, const MARRY<Record>& records) {
  for (int i = 0; i < records.Count; ++i) {
    const Record& record = records.Data[i];
    LPoint s;
    LPoint e;
    // A segment needs both of its point numbers in the part's index. If either is missing, the
    // record is dropped silently.
    if (FindMiPoint(points, s, record.P1) && FindMiPoint(points, e, record.P2)) {
      AddLine(group, record, s, e);
    }
  }
}

void AddConstructionLines(MGroup& group, const MiPointIndex& points,
                          const MARRY<mi_clin>& records) {
  for (int i = 0; i < records.Count; ++i) {
    const mi_clin& clin = records.Data[i];
    LPoint s;
    if (FindMiPoint(points, s, clin.P1)) {
      // The far end is the start moved by Dx and Dy. P1 at (2, 3) with Dx 5 and Dy 0 gives a
      // segment to (7, 3).
      AddLine(group, clin, s, LPoint(s.x + clin.Dx, s.y + clin.Dy));
    }
  }
}

void ConvertLines(const TMIPart& part, const MiPointIndex& points, MGroup& group) {
  // The sum is taken before any point is looked up, so records later dropped for missing points
  // still count toward presizing.
  int count = part.Lines.Count + part.CLines.Count + part.Chamfers.Count;
  if (count > kPresizeAbove) {
    group.Lines.GrowBy(count);
  }
  // Lines are appended first, then construction lines, then chamfers, so their positions in
  // group.Lines follow that order.
  AddSegments(group, points, part.Lines);
  AddConstructionLines(group, points, part.CLines);
  AddSegments(group, points, part.Chamfers);
}

// A full circle about c, or with ends the counter-clockwise arc from start to end.
void AddCircle(MGroup& group, const mi_element& element, const LPoint& c, double radius,
               const LPoint* start = nullptr, const LPoint* end = nullptr) {
  MCircle circle;
  circle.Org.x = c.x;
  circle.Org.y = c.y;
  circle.cx = c.x;
  circle.cy = c.y;
  circle.R = radius;
  circle.Dir = 1;
  // Callers pass both ends or neither, because end is dereferenced whenever start is set.
  if (start != nullptr) {
    circle.Ps.x = start->x;
    circle.Ps.y = start->y;
    circle.Pe.x = end->x;
    circle.Pe.y = end->y;
    circle.Arc = 1;
    circle.EndsSet = 1;
  }
  SetMiAttributes(element, circle);
  group.Circles.Add(circle);
}

// Without squaring the differences, so that far points give a finite distance.
double Distance(const LPoint& a, const LPoint& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

void AddArc(MGroup& group, const MiPointIndex& points, const mi_arc& arc) {
  LPoint c;
  LPoint q;
  LPoint t;
  if (!FindMiPoint(points, c, arc.P1) || !FindMiPoint(points, q, arc.P2) ||
      !FindMiPoint(points, t, arc.P3)) {
    return;
  }
  // Dir 0 stores the counter-clockwise arc from P2 to P3. Any other value swaps the ends, so the
  // stored counter-clockwise arc from P3 to P2 covers the same curve as a clockwise one from P2 to
  // P3. The radius always comes from P2.
  bool forward = arc.Dir == 0;
  AddCircle(group, arc, c, Distance(c, q), forward ? &q : &t, forward ? &t : &q);
}

void ConvertCircles(const TMIPart& part, const MiPointIndex& points, MGroup& group) {
  int count = part.Circles.Count + part.CCircles.Count + part.Arcs.Count + part.Fillets.Count;
  if (count > kPresizeAbove) {
    group.Circles.GrowBy(count);
  }
  for (int i = 0; i < part.Circles.Count; ++i) {
    const mi_cir& cir = part.Circles.Data[i];
    LPoint c;
    LPoint q;
    if (FindMiPoint(points, c, cir.P1) && FindMiPoint(points, q, cir.P2)) {
      // The radius is the distance from P1 to P2. Centre (0, 0) with P2 at (3, 4) gives radius 5.
      AddCircle(group, cir, c, Distance(c, q));
    }
  }
  for (int i = 0; i < part.CCircles.Count; ++i) {
    const mi_ccir& ccir = part.CCircles.Data[i];
    LPoint c;
    if (FindMiPoint(points, c, ccir.P1)) {
      // This kind carries its radius directly instead of a second point.
      AddCircle(group, ccir, c, ccir.Radius);
    }
  }
  for (int i = 0; i < part.Arcs.Count; ++i) {
    AddArc(group, points, part.Arcs.Data[i]);
  }
  for (int i = 0; i < part.Fillets.Count; ++i) {
    // Fillets take the same path as arcs: centre, two ends and a direction.
    AddArc(group, points, part.Fillets.Data[i]);
  }
}

void ConvertTexts(const TMIPart& part, MGroup& group) {
  for (int i = 0; i < part.Texts.Count; ++i) {
    MText text;
    PlaceMiText(part.Texts.Data[i], text);
    group.Texts.Add(text);
  }
}

// Only coordinates are copied; no colour or line type is set on these points.
void ConvertPoints(const TMIPart& part, MGroup& group) {
  for (int i = 0; i < part.Points.Count; ++i) {
    MPoint point;
    point.x = part.Points.Data[i].X;
    point.y = part.Points.Data[i].Y;
    group.Points.Add(point);
  }
}

}  // namespace

MiPointIndex IndexMiPoints(const TMIPart& part) {
  MiPointIndex index;
  for (int i = 0; i < part.Points.Count; ++i) {
    // For a duplicate point number, emplace keeps the first point and ignores later ones. The
    // index points into part.Points.Data, so it is valid only while that array is neither freed
    // nor grown.
    index.emplace(part.Points.Data[i].No, &part.Points.Data[i]);
  }
  return index;
}

bool FindMiPoint(const MiPointIndex& points, LPoint& out, int no) {
  auto found = points.find(no);
  if (found == points.end()) {
    return false;
  }
  out.x = found->second->X;
  out.y = found->second->Y;
  out.z = 0;
  return true;
}

void SetMiAttributes(const mi_element& element, MObj& attributes) {
  // Codes outside 0 to 7 get 0, the same value as code 0.
  bool known = element.Color >= 0 && element.Color <= 7;
  attributes.Color = known ? kMiColors[element.Color] : 0;
  attributes.LineType = MiLineType(element.LineType);
  attributes.Width = element.Width;
  // Hidden 0 means visible; any other value hides the element.
  attributes.Visible = element.Hidden == 0 ? 1 : 0;
}

void SetMiGroupName(MGroup& group, std::string_view name) {
  CopyField(group.Name, name);
}

bool ConvertMiPart(const TMIFile& reader, const TMIPart& part, MGroup& group) {
  // Without a target document, nothing is converted and the group is left untouched.
  if (reader.Cal == nullptr) {
    return false;
  }
  // The group is cleared first so a reused group carries nothing over. The point index must be
  // built before lines and circles, which look up point numbers.
  group.Clear();
  SetMiGroupName(group, part.Name);
  MiPointIndex points = IndexMiPoints(part);
  ConvertLines(part, points, group);
  ConvertCircles(part, points, group);
  ConvertTexts(part, group);
  // Part points become group points only when reader.Option is non-zero.
  if (reader.Option != 0) {
    ConvertPoints(part, group);
  }
  return true;
}
