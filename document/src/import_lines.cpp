// Line reading and group merging for the drawing import.
#include "document/import_lines.h"

#include <algorithm>
#include <string>

#include "document/group_transforms.h"
#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"

namespace {

// Limits the bytes ReadLine255 writes, terminator included, whatever count the caller passes.
constexpr int kLineBufferSize = 255;

// The steps of AppendGroupToCal, with append(document array, group array) moving the items.
template <typename Group, typename AppendArray>
void AddGroupToCal(TCal& doc, Group& group, AppendArray append) {
  append(doc.Points, group.Points);
  append(doc.Circles, group.Circles);
  append(doc.Lines, group.Lines);
  append(doc.Texts, group.Texts);
  append(doc.Splines, group.Splines);
  append(doc.Beziers, group.Beziers);
  append(doc.SLines, group.SLines);
  append(doc.Drews, group.Drews);
  append(doc.Measures, group.Measures);
  append(doc.Angles, group.Angles);
  doc.RefreshAngles();
  doc.RefreshMeasures();
  doc.RefreshDrews();
  append(doc.Groups, group.Groups);
  append(doc.ViewPorts, group.ViewPorts);
  // The view point is set to the negated group offset, so merging a group at offset (5, 2, 7)
  // leaves the view at (-5, -2, 0).
  doc.ViewPoint.x = -group.Offset.x;
  doc.ViewPoint.y = -group.Offset.y;
  doc.ViewPoint.z = 0;
}

}  // namespace

// Returns buffer holding at most min(count, 255) - 1 read characters. Returns null for a null
// buffer or file, for a count below 1, or when the read fails. For example, count 1000 gives size
// 255, and at most 254 characters are read.
char* ReadLine255(char* buffer, int count, TextFileReader* file) {
  if (buffer == nullptr || file == nullptr || count < 1) {
    return nullptr;
  }
  // count is at least 1 here, so size - 1 cannot wrap below zero.
  const size_t size = static_cast<size_t>(std::min(count, kLineBufferSize));
  std::string line;
  if (!file->ReadLine(line, size - 1)) {
    return nullptr;
  }
  CopyField(buffer, size, line);
  return buffer;
}

// Copies source, clears the copy's offset, then hands the source's old offset to MoveOrgGroup as
// the origin for the copy.
void CopyGroupMoveOrg(MGroup& destination, const MGroup& source) {
  destination.Assign(source);
  LPoint origin(source.Offset.x, source.Offset.y, source.Offset.z);
  destination.Offset = XYZ{};
  MoveOrgGroup(origin, destination);
}

// Append leaves the group's arrays as they were; MoveGroupToCal uses AppendAndClear instead.
void AppendGroupToCal(TCal& doc, const MGroup& group) {
  AddGroupToCal(doc, group, [](auto& to, const auto& from) { to.Append(from); });
}

void MoveGroupToCal(TCal& doc, MGroup& group) {
  AddGroupToCal(doc, group, [](auto& to, auto& from) { to.AppendAndClear(from); });
}
