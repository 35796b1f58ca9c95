#include "hole_lines.h"

#include "holes/hole_program.h"
#include "holes/keyword_programs.h"
#include "holes/nc_template.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

// "S..M3" for a block's first step with a speed, or when the speed changed.
void WriteSpindleLine(HoleOutput& out, const TTOOLAT& step, const TTOOLAT* previous) {
  if (previous != nullptr ? step.S != previous->S : step.S != 0) {
    out.Line(FormatText("S%dM3", step.S));
  }
}

// Fills the slot, or appends the letter and number when the line has no such slot.
void FillOrAppendText(std::string& line, std::string_view slot, std::string_view text) {
  if (!FillSlotText(line, slot, text)) {
    line += slot.front();
    line += text;
  }
}

void FillOrAppendNumber(std::string& line, std::string_view slot, double value) {
  FillOrAppendText(line, slot, FormatNumber(value, 4));
}

// A step's explicit-move template with the slots that are the same for all its holes filled;
// the fills do not depend on each other's order, since no filled value holds a slot.
struct ExplicitTemplate {
  std::string Line;   // "X?" and "Y?" still open
  std::string ZWord;  // appended after X and Y when the template has no "Z?"
};

ExplicitTemplate PrepareExplicitLine(const TTOOLAT& step) {
  ExplicitTemplate prepared{step.Code, {}};
  if (!FillSlotNumber(prepared.Line, "Z?", step.Z)) {
    prepared.ZWord = 'Z';
    prepared.ZWord += FormatNumber(step.Z, 4);
  }
  FillSlotNumber(prepared.Line, "R?", step.R);
  FillSlotNumber(prepared.Line, "Q?", step.Q);
  FillSlot(prepared.Line, "P?", step.P);
  FillSlotNumber(prepared.Line, "F?", step.F);
  FillSlotNumber(prepared.Line, "D?", step.Diameter * 0.5);
  return prepared;
}

// The text of a zero-snapped coordinate, from the position's texts when snapping changes nothing.
std::string SnappedText(double value, const std::string& stored) {
  double snapped = ZeroSnap(value);
  return snapped == value ? stored : FormatNumber(snapped, 4);
}

std::string FilledExplicitLine(const ExplicitTemplate& prepared, const LPoint& point,
                               const PositionTexts& texts) {
  std::string line = prepared.Line;
  FillOrAppendText(line, "X?", SnappedText(point.x, texts.X));
  FillOrAppendText(line, "Y?", SnappedText(point.y, texts.Y));
  line += prepared.ZWord;
  return line;
}

std::string FilledCycleLine(const TTOOLAT& step) {
  std::string line = step.Code;
  FillOrAppendNumber(line, "Z?", step.Z);
  FillSlotNumber(line, "R?", step.R);
  FillSlotNumber(line, "Q?", step.Q);
  FillSlot(line, "P?", step.P);
  FillSlotNumber(line, "F?", step.F);
  FillSlot(line, "S?", step.S);
  return line;
}

// Only the values that differ from the previous step of the same template.
std::string ModalCycleLine(const TTOOLAT& step, const TTOOLAT& previous) {
  std::string line;
  auto number = [&](char letter, double value, double before) {
    if (value != before) {
      line += letter;
      line += FormatNumber(value, 4);
    }
  };
  auto integer = [&](char letter, int value, int before) {
    if (value != before) {
      line += FormatText("%c%d", letter, value);
    }
  };
  number('Z', step.Z, previous.Z);
  number('R', step.R, previous.R);
  number('Q', step.Q, previous.Q);
  integer('P', step.P, previous.P);
  integer('S', step.S, previous.S);
  number('F', step.F, previous.F);
  return line;
}

}  // namespace

bool WriteExplicitHoles(HoleOutput& out, StepIndex at, const TTOOLAT* previous) {
  const TTOOLAT& step = out.Step(at);
  const THOLE& hole = out.Hole(at.Hole);
  const POST& post = out.Work.Post;
  WriteSpindleLine(out, step, previous);
  ExplicitTemplate prepared = PrepareExplicitLine(step);
  const std::vector<PositionTexts>& texts = out.PositionsOf(at.Hole);
  for (int i = 0; i < hole.Points.Count; ++i) {
    std::string line = FilledExplicitLine(prepared, hole.Points.Data[i], texts[i]);
    if (post.macrodecode) {
      std::string error;
      KeywordResult result = WriteKeywordProgram(out.Text, line, post.Initz, post.dec3, &error);
      if (result == KeywordResult::Failed) {
        std::string name(FieldText(hole.Points.Data[i].Name));
        out.Error = FormatText("%s, %s, hole %s: %s", hole.Drilling.Name.c_str(), step.Name.c_str(),
                               name.c_str(), error.c_str());
        return false;
      }
      if (result == KeywordResult::Written) {
        continue;
      }
    }
    RemoveUnusedSlots(line);
    out.Line(line);
  }
  return true;
}

void WriteCannedCycleHoles(HoleOutput& out, StepIndex at, const TTOOLAT* previous) {
  const TTOOLAT& step = out.Step(at);
  const POST& post = out.Work.Post;
  if (!IsTapping(step.Code)) {
    WriteSpindleLine(out, step, previous);
  }
  if (previous != nullptr && previous->Code == step.Code) {
    std::string line = ModalCycleLine(step, *previous);
    if (!line.empty()) {
      line += post.NonCall;
    }
    out.Line(line);
  } else {
    std::string line = FilledCycleLine(step);
    if (previous == nullptr || !line.empty()) {
      line += post.NonCall;
    }
    if (step.M != -1) {
      line += FormatText("M%d", step.M);
    }
    if (step.AddR1) {
      line += ",R1";
    }
    RemoveUnusedSlots(line);
    out.Line(line);
  }
  out.Line(post.SubCall + FormatText("%d", out.Hole(at.Hole).Drilling.CallNo));
}
