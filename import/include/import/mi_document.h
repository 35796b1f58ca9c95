// Turning the records of a read ".mi" file into layers, groups and entities of its document.
#pragma once

#include <string_view>
#include <unordered_map>

#include "document/entities.h"
#include "document/group.h"
#include "import/mi_file.h"

// Part states become layers, each part one group, and the assemblies number, place and nest
// the groups; the groups left at the top are appended to reader.Cal.
void BuildMiDocument(TMIFile& reader);

// Fills group with the part's name and elements (points too when reader.Option is not 0).
// Elements whose point numbers the part does not hold are left out. False, with group
// untouched, when the reader has no target document.
bool ConvertMiPart(const TMIFile& reader, const TMIPart& part, MGroup& group);

// The first point of each number within a part.
using MiPointIndex = std::unordered_map<int, const mi_point*>;
MiPointIndex IndexMiPoints(const TMIPart& part);

// Writes the coordinates of the part's point numbered no into out (z 0, head untouched); false,
// leaving out untouched, when there is none.
bool FindMiPoint(const MiPointIndex& points, LPoint& out, int no);

// Colour, line type, width and visibility of an element's head.
void SetMiAttributes(const mi_element& element, MObj& attributes);

// Attributes, first line, height, length along the baseline and the lower-left corner of the
// text's box.
void PlaceMiText(const mi_text& text, MText& out);

// Names the group, cut to the group's name field.
void SetMiGroupName(MGroup& group, std::string_view name);
