// What loading a drawing tells beyond success or failure.
#pragma once

#include <cstdint>

struct DrawingLoadNotes {
  // What the readers' limits kept out of the drawing: its elements (points, lines, circles,
  // texts...) in block copies that were not made, and viewport views that were not mapped.
  uint64_t ElementsLeftOut = 0;
  uint64_t ViewsLeftOut = 0;
  // The file's view was put into the document's view point and scale.
  bool ViewSet = false;

  // The drawing was read only in part.
  bool Partial() const { return ElementsLeftOut > 0 || ViewsLeftOut > 0; }
};
