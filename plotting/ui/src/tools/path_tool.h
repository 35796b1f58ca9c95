// A tool of the path tab: it answers the mouse moves over the drawing with a preview, the clicks
// with its work, and drops whatever it holds when a tool button is pressed.
#pragma once

#include "tangrel/records.h"

class PathTool {
 public:
  virtual ~PathTool() = default;
  // The mouse rests at the cursor (snapped, in drawing coordinates).
  virtual void Preview(const LPoint& cursor) = 0;
  virtual void Click(const LPoint& point) = 0;
  // A tool button was pressed: a held pick is dropped.
  virtual void Release() = 0;
};
