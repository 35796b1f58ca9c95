// Storage a deep copy of a group takes, for budgets of readers that copy groups.
#pragma once

#include <cstddef>

#include "document/group.h"

// Bytes of a deep copy of the group: the group itself, each of its arrays that holds items with
// the spare slot MARRY keeps, the splines' points and arcs, and the same for every member group.
size_t GroupCopyBytes(const MGroup& group);
