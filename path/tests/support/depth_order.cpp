/*
 * Finds the first block whose motion disagrees with where BlocksInWork says its depth actions
 * leave the tool: either a rapid move in the work or a cut in the air.
 */
#include "depth_order.h"

#include <vector>

#include "path/depth_actions.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

std::string DepthOrderFault(const MARRY<TRIMLINE>& blocks) {
  const std::vector<bool> inWork = BlocksInWork(blocks);
  for (int i = 0; i < blocks.Count; ++i) {
    const TRIMLINE& b = blocks.Data[i];
    // Equality means a mismatch: a rapid move with the tool in the work, or a cut with it out.
    if (IsRapid(b) == inWork[static_cast<size_t>(i)]) {
      return FormatText("block %d (%s) G%d (%.6g, %.6g) -> (%.6g, %.6g): ", i,
                        std::string(FieldText(b.Label)).c_str(), b.G, b.Start.x, b.Start.y, b.End.x,
                        b.End.y) +
             (IsRapid(b) ? "a rapid move with the tool in the work" : "a cut in the air");
    }
  }
  return "";
}
