#include "tool_blocks.h"

#include "hole_lines.h"
#include "holes/hole_program.h"
#include "holes/nc_template.h"

namespace {

// Calls visit(step index) for every step of the active machinings from machining first on;
// stops when visit returns true.
template <typename Visit>
bool ForActiveSteps(HoleOutput& out, int first, Visit visit) {
  for (int i = first; i < out.Work.Holes.Items.Count; ++i) {
    const THOLE& hole = out.Hole(i);
    if (!hole.HasPoints) {
      continue;
    }
    for (int j = 0; j < hole.Drilling.Steps.Count; ++j) {
      if (visit(StepIndex{i, j})) {
        return true;
      }
    }
  }
  return false;
}

// An open step with the same tool in a later active machining.
bool HasLaterSameTool(HoleOutput& out, StepIndex at) {
  int tool = out.Step(at).T;
  return ForActiveSteps(out, at.Hole + 1, [&](StepIndex later) {
    const TTOOLAT& step = out.Step(later);
    return !step.Done && step.T == tool;
  });
}

// A step that same-tool packing leaves to the block of a later machining. Without packing no
// step is deferred, so that each is written at its own place.
bool IsDeferred(HoleOutput& out, StepIndex at) {
  return out.Work.Post.sametoolpacking && out.Step(at).Merge == 2 && HasLaterSameTool(out, at);
}

void WriteBlockStart(HoleOutput& out, StepIndex at) {
  const POST& post = out.Work.Post;
  const TTOOLAT& step = out.Step(at);
  std::string line = post.CStart;
  if (FillSlot(line, "N?", out.Work.CurrentN)) {
    out.Work.CurrentN += post.NCount;
  }
  FillSlotNumber(line, "ZINI", post.Initz);
  FillSlotString(line, "TOOL", step.Name, true);
  FillSlot(line, "H?", step.T);
  FillSlot(line, "T?", NextToolNumber(out, &at));
  RemoveUnusedSlots(line);
  WriteTemplateLines(out.Text, line);
}

void WriteBlockEnd(HoleOutput& out, bool canned) {
  std::string line = out.Work.Post.CEnd;
  if (canned) {
    line.insert(0, "G80");
  }
  FillSlotNumber(line, "ZINI", out.Work.Post.Initz);
  RemoveUnusedSlots(line);
  WriteTemplateLines(out.Text, line);
}

// Writes one step's holes and marks it done.
bool WriteStepHoles(HoleOutput& out, StepIndex at, const TTOOLAT* previous, bool& canned) {
  TTOOLAT& step = out.Step(at);
  step.Done = true;
  canned = IsCannedCycle(step.Code);
  if (canned) {
    WriteCannedCycleHoles(out, at, previous);
    return true;
  }
  return WriteExplicitHoles(out, at, previous);
}

// The holes of the block's step and, with packing, of every open step with its tool.
bool WriteToolHoles(HoleOutput& out, StepIndex at, bool& canned) {
  if (!out.Work.Post.sametoolpacking) {
    return WriteStepHoles(out, at, nullptr, canned);
  }
  int tool = out.Step(at).T;
  const TTOOLAT* previous = nullptr;
  bool failed = ForActiveSteps(out, 0, [&](StepIndex other) {
    TTOOLAT& step = out.Step(other);
    if (step.Done || step.T != tool) {
      return false;
    }
    if (!WriteStepHoles(out, other, previous, canned)) {
      return true;
    }
    previous = &step;
    return false;
  });
  return !failed;
}

}  // namespace

int NextToolNumber(HoleOutput& out, const StepIndex* current) {
  int tool = current != nullptr ? out.Step(*current).T : -1;
  int next = -1;
  ForActiveSteps(out, current != nullptr ? current->Hole : 0, [&](StepIndex at) {
    const TTOOLAT& step = out.Step(at);
    if (step.T == tool || step.Done || IsDeferred(out, at)) {
      return false;
    }
    next = step.T;
    return true;
  });
  return next;
}

bool WriteToolBlocks(HoleOutput& out) {
  return !ForActiveSteps(out, 0, [&](StepIndex at) {
    if (out.Step(at).Done || IsDeferred(out, at)) {
      return false;
    }
    WriteBlockStart(out, at);
    bool canned = false;
    if (!WriteToolHoles(out, at, canned)) {
      return true;
    }
    WriteBlockEnd(out, canned);
    return false;
  });
}
