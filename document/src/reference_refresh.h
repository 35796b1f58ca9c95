// The group-wide dimension refreshes used by the add family, registration and copies.
#pragma once

#include "document/group.h"

// RefreshAngles, RefreshMeasures and RefreshDrews, and the incremental state rebuilt.
void RefreshAllReferences(MGroup& group);

// After entities or records were appended, or items removed: the same result as
// RefreshAllReferences, touching only the records that appended entities (or the new records)
// can change while no item was removed. Skipped while NoRefresh is set.
void RefreshAfterChange(MGroup& group);

// After copy's entity and dimension arrays were copied item for item from source: the same
// result as RefreshAllReferences. References that were up to date in source are carried over to
// the same indices instead of being looked up again.
void RefreshCopiedReferences(MGroup& copy, const MGroup& source);

// After copy's entity and dimension arrays were made replicas of source's: the references
// current in source refer to the same items of copy; the others stay as they are.
void CarryOverReferences(MGroup& copy, const MGroup& source);
