// The consistency check of the checked machinings and the used-tool entries of the tool-list tab.
// Texts are CP932.
#pragma once

#include <string>

#include "holes/hole_records.h"

// Sets Merge of every step of the checked machinings (2 when its name holds "MENTORI", else 0)
// and returns the conflict text: one block per pair of steps of two checked machinings with the
// same tool number and different names. Empty when there is no conflict.
std::string CheckCheckedTools(THOLES& holes);

// "T" + tool number + blanks + name, the name starting in the same column for numbers up to 999.
std::string UsedToolEntry(const TTOOLAT& step);
