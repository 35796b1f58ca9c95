// Loops cut where they meet and put together again: the runs between meeting points are judged
// one by one (kept or thrown away) and the kept runs joined end to start into closed loops.
// The offset rings are cleaned with it, and the regions of a pocket with islands are formed.
#pragma once

#include <utility>
#include <vector>

#include "curve_math.h"
#include "document/marry.h"
#include "loop_shapes.h"
#include "path/trimline.h"

namespace pocketing {

// The elements of a run: copies of its own where its loop was cut, else those of the whole loop,
// which it refers to without a copy (valid while the loop's elements are).
class ElementRun {
 public:
  ElementRun() = default;
  explicit ElementRun(std::vector<TRIMLINE> own) : Own(std::move(own)) {}
  ElementRun(const TRIMLINE* whole, int count) : Whole(count > 0 ? whole : nullptr), Count(count) {}

  const TRIMLINE* begin() const { return Whole != nullptr ? Whole : Own.data(); }
  const TRIMLINE* end() const { return begin() + size(); }
  size_t size() const { return Whole != nullptr ? static_cast<size_t>(Count) : Own.size(); }
  bool empty() const { return size() == 0; }
  const TRIMLINE& operator[](size_t i) const { return begin()[i]; }

 private:
  std::vector<TRIMLINE> Own;
  const TRIMLINE* Whole = nullptr;
  int Count = 0;
};

// One run of a loop from one meeting point to the next.
struct LoopSlice {
  int Loop = 0;        // index of the loop it belongs to
  int StartNode = -1;  // meeting points; -1 for a whole loop that meets nothing
  int EndNode = -1;
  double Order = 0;  // where along its loop it starts (element index + position)
  int Next = -1;     // the slice that follows it on its loop
  ElementRun Elements;
};

// Cuts every loop wherever two elements meet, those of one loop included (the end that
// neighbouring elements share excepted), and returns the runs between cuts in loop order. The run
// of a loop that meets nothing refers to the loop's elements.
std::vector<LoopSlice> SliceLoops(const std::vector<const TrimLines*>& loops);
// The same for loops whose shapes are known (one for each loop).
std::vector<LoopSlice> SliceLoops(const std::vector<const TrimLines*>& loops,
                                  const std::vector<const LoopShapes*>& shapes);

// Joins the runs marked in keep end to start into closed loops, appended to out. At a point
// where more than one kept run goes on, the run of another loop or of another part of the same
// loop is taken, so that loops that touch come apart. Runs that close no loop are dropped.
void StitchSlices(const std::vector<LoopSlice>& slices, const std::vector<char>& keep,
                  MARRY<TrimLines>& out);

// Makes to what from was, its elements taken over without a copy (from is left without any).
void TakeLoop(TrimLines& to, TrimLines& from);
// Appends loop to the list, its elements taken over without a copy (loop is left without any).
void AddTaken(MARRY<TrimLines>& list, TrimLines& loop);
// Appends the loops to the list in order, each taken as AddTaken does.
void AppendTaken(MARRY<TrimLines>& list, MARRY<TrimLines>& loops);

// Whether the two loops meet anywhere (touching included).
bool LoopsMeet(const TrimLines& a, const TrimLines& b);

// Points at which a slice is judged: inside each of its elements.
std::vector<XY> SlicePoints(const LoopSlice& slice);
// Points at which a loop is judged: inside each of its elements.
std::vector<XY> LoopPoints(const TrimLines& loop);
// The same from the curves of a loop's elements.
std::vector<XY> CurvePoints(const std::vector<Curve>& curves);

}  // namespace pocketing
