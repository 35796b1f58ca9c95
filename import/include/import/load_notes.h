// What loading a drawing tells beyond success or failure.
#pragma once

#include <cstdint>
#include <string>

struct DrawingLoadNotes {
  // What the readers' limits kept out of the drawing: its elements (points, lines, circles,
  // texts...) in block copies that were not made, and viewport views that were not mapped.
  uint64_t ElementsLeftOut = 0;
  uint64_t ViewsLeftOut = 0;
  // The file ended before its end marker, so what followed the cut is missing; EndedIn names
  // the section the cut fell in ("ENTITIES"), empty when it fell between sections.
  bool EndedEarly = false;
  std::string EndedIn;
  // The file's view was put into the document's view point and scale.
  bool ViewSet = false;

  // The drawing was read only in part.
  bool Partial() const { return ElementsLeftOut > 0 || ViewsLeftOut > 0 || EndedEarly; }
};

// The message that a drawing was read only in part, in Japanese (UTF-8): what the limits left out,
// and where the file ended early and what may be missing after it.
std::string PartialLoadText(const DrawingLoadNotes& notes);
