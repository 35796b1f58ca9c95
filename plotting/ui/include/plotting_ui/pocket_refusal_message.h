// Telling the machinist why a pocket was not built.
#pragma once

#include <QString>

#include "pocketing/pocket_refusal.h"

// The reason as the tab says it.
QString PocketRefusalText(PocketRefusal why);
// The reason in an error box; the report of a pocket left uncleared in a warning box.
void ShowPocketRefusal(PocketRefusal why);
