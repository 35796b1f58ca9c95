// The cache bitmap of a paint box: drawing goes to it while the cache is on, and it is copied
// onto the box when asked.
#pragma once

#include <memory>

#include "platform_ui/bitmap.h"
#include "platform_ui/paint_box.h"

// Drops the cache bitmap and, when on, makes a fresh one of the box's size; the canvas that
// drawing goes to from now on.
TCanvas* SwitchCashBitmap(TPaintBox& box, bool on, std::unique_ptr<TBitmap>& bitmap);
// Copies the whole bitmap onto the whole box.
void CopyCashBitmap(TPaintBox& box, TBitmap& bitmap);
// Gives an existing cache bitmap the box's size.
void FitCashBitmap(const TPaintBox& box, TBitmap* bitmap);
