// Telling the machinist why a pocket was not built.
#pragma once

#include <QString>

#include "pocketing/pocket_refusal.h"

// The reason as the tab says it.
QString PocketRefusalText(PocketRefusal why);
// The reason in an error box.
void ShowPocketRefusal(PocketRefusal why);
