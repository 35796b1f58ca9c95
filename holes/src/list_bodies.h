// The machining body shared by the three list files, and the lists of bodies.
#pragma once

#include "holes/hole_records.h"
#include "list_text.h"

void WriteDrilling(ListWriter& out, const THOLE& hole);
// Fills a freshly constructed machining; false when the body does not read.
bool ReadDrilling(ListReader& in, THOLE& hole);

// Count and machinings without positions.
void WriteToolsList(ListWriter& out, const MARRY<THOLE>& holes);
// Appends the machinings read; false when the list does not read to its end.
bool ReadToolsList(ListReader& in, MARRY<THOLE>& holes);

// Count and machinings with their positions.
void WriteHoleList(ListWriter& out, const MARRY<THOLE>& holes);
bool ReadHoleList(ListReader& in, MARRY<THOLE>& holes);
