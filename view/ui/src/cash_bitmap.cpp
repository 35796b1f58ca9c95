/*
 * Keeps a paint box's cache bitmap in step with the box: it is switched, copied across and resized
 * to match.
 */
#include "cash_bitmap.h"

TCanvas* SwitchCashBitmap(TPaintBox& box, bool on, std::unique_ptr<TBitmap>& bitmap) {
  // Dropped even when on, so an earlier bitmap's drawing is never kept.
  bitmap.reset();
  if (!on) {
    return box.Canvas();
  }
  bitmap = std::make_unique<TBitmap>(box.width(), box.height());
  return bitmap->Canvas();
}

void CopyCashBitmap(TPaintBox& box, TBitmap& bitmap) {
  box.Canvas()->CopyRect(TRect(0, 0, box.width(), box.height()), *bitmap.Canvas(),
                         TRect(0, 0, bitmap.Width(), bitmap.Height()));
}

void FitCashBitmap(const TPaintBox& box, TBitmap* bitmap) {
  if (bitmap != nullptr) {
    bitmap->SetSize(box.width(), box.height());
  }
}
