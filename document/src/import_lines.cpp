// Line reading and group merging for the drawing import.
#include "document/import_lines.h"

#include <algorithm>
#include <string>

#include "document/group_transforms.h"
#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"

namespace {

constexpr int kLineBufferSize = 255;

}  // namespace

char* ReadLine255(char* buffer, int count, TextFileReader* file) {
  if (buffer == nullptr || file == nullptr || count < 1) {
    return nullptr;
  }
  const size_t size = static_cast<size_t>(std::min(count, kLineBufferSize));
  std::string line;
  if (!file->ReadLine(line, size - 1)) {
    return nullptr;
  }
  CopyField(buffer, size, line);
  return buffer;
}

void CopyGroupMoveOrg(MGroup& destination, const MGroup& source) {
  destination.Assign(source);
  LPoint origin(source.Offset.x, source.Offset.y, source.Offset.z);
  destination.Offset = XYZ{};
  MoveOrgGroup(origin, destination);
}

void AppendGroupToCal(TCal& doc, const MGroup& group) {
  doc.Points.Append(group.Points);
  doc.Circles.Append(group.Circles);
  doc.Lines.Append(group.Lines);
  doc.Texts.Append(group.Texts);
  doc.Splines.Append(group.Splines);
  doc.Beziers.Append(group.Beziers);
  doc.SLines.Append(group.SLines);
  doc.Drews.Append(group.Drews);
  doc.Measures.Append(group.Measures);
  doc.Angles.Append(group.Angles);
  doc.RefreshAngles();
  doc.RefreshMeasures();
  doc.RefreshDrews();
  doc.Groups.Append(group.Groups);
  doc.ViewPorts.Append(group.ViewPorts);
  doc.ViewPoint.x = -group.Offset.x;
  doc.ViewPoint.y = -group.Offset.y;
  doc.ViewPoint.z = 0;
}
