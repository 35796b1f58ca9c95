// The line extension: a new segment that starts at one end of a drawing line and runs along it,
// normally beyond that end.
#pragma once

#include "document/document.h"

// The visible line under the cursor that lies nearest to it, the earliest of equally near ones;
// false when no visible line is under the cursor.
bool NearestLineAtCursor(const TCal& cal, const LPoint& cursor, double tolerance, LINE& out);

// The end of the line that the cursor rests on (the nearer one, the start of equally near ones)
// into picked, the other end into other; false when the cursor rests on neither.
bool PickLineEnd(const LINE& line, const LPoint& cursor, double tolerance, LPoint& picked,
                 LPoint& other);

// The segment from the picked end along the line to the cursor's projection on it (onto y where
// the line is steeper than 45 degrees, else onto x), its length rounded up to whole steps when
// step is positive. False when there is no such segment or it has no length.
bool ExtensionSegment(const LINE& line, const LPoint& from, const LPoint& cursor, double step,
                      LINE& segment);
