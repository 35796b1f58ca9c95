// The group-wide dimension refreshes used by the add family, registration and copies.
#pragma once

#include "document/group.h"

// RefreshAngles, RefreshMeasures and RefreshDrews, and the incremental state rebuilt.
void RefreshAllReferences(MGroup& group);

// After entities or records were appended, or items removed: the same result as
// RefreshAllReferences, touching only the records that appended entities (or the new records)
// can change while no item was removed. Skipped while NoRefresh is set.
void RefreshAfterChange(MGroup& group);
