// The drawing data file: the writer of the newest version and the reader of every version.
#pragma once

#include <string>
#include <string_view>

#include "document/cal_tokens.h"
#include "document/document.h"
#include "document/group.h"

// Newest version, the one the writer writes.
inline constexpr int kCalFileVersion = 9;

// Version 0 to 9 that a file's first word gives, -1 when it is no magic word.
int CalFileVersion(std::string_view firstWord);

// Writes the document to path in the newest version; the old file stays as it was unless every
// write succeeded. False without a path or when anything failed; also, with the reason in
// *reason when given, when a value to be written is not finite (no reader could take the file
// back). Leaves the cursor of each non-empty array it walks on its last item.
bool SaveCalFile(TCal* doc, const char* path, std::string* reason = nullptr);

// Reads the records that follow the magic word into doc, replacing (doc already emptied) or
// merging. 1 when the file ended cleanly between records; 0 when a record broke off, the records
// read so far being stored.
int ReadCalRecords(TCal* doc, CalTokens& input, int version, bool replace);

// Reads one group record after its type code into group (emptied first); its members are stored
// as read. 1 when its end line was read, 0 when it broke off.
int ReadCalGroup(CalTokens& input, MGroup* group, int version);
