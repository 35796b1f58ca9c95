// Document operations of the drawing import: line reading and group merging.
#pragma once

#include "document/document.h"
#include "document/group.h"
#include "platform/text_file.h"

// Reads the next line of file into buffer without its line end. A line longer than 254
// characters (or than count - 1, when count is smaller) is read whole and cut. Returns buffer,
// or null at the end of the file, when file is null or count is below 1.
char* ReadLine255(char* buffer, int count, TextFileReader* file);

// destination becomes a deep copy of source whose members are re-expressed relative to the
// source's offset, the offset itself becoming (0, 0, 0). SLines and dimension records stay.
void CopyGroupMoveOrg(MGroup& destination, const MGroup& source);

// Appends every array of group to the document's array of the same kind, unchanged, re-links the
// document's dimension records and sets the view point to minus the group's offset.
void AppendGroupToCal(TCal& doc, const MGroup& group);
// The same for a group that is not needed afterwards: the group is left empty, and the arrays
// the document does not hold yet are taken instead of copied.
void MoveGroupToCal(TCal& doc, MGroup& group);
