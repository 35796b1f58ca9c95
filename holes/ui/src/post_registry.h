// The drilling output settings in "Software\Kv\Zunbel": sections "post" and "post2".
#pragma once

#include "holes/hole_records.h"

// Every stored value over the member's current value; FileName is not stored.
void LoadPost(POST& post);
// False when a write failed.
bool SavePost(const POST& post);
