#include "import/load_notes.h"

std::string PartialLoadText(const DrawingLoadNotes& notes) {
  std::string leftOut;
  if (notes.ElementsLeftOut > 0) {
    leftOut = std::to_string(notes.ElementsLeftOut) + " elements";
  }
  if (notes.ViewsLeftOut > 0) {
    leftOut +=
        (leftOut.empty() ? "" : " and ") + std::to_string(notes.ViewsLeftOut) + " viewport views";
  }
  std::string text = "the drawing was read only in part";
  if (!leftOut.empty()) {
    text += " (" + leftOut + " left out)";
  }
  if (notes.EndedEarly && notes.EndedIn.empty()) {
    text += ": the file ended early, outside any section; what followed the cut may be missing";
  } else if (notes.EndedEarly) {
    text += ": the file ended early, inside its " + notes.EndedIn +
            " section; the rest of that section and the sections after it may be missing";
  }
  return text;
}
