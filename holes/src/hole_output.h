// State shared by the parts of the hole program writer.
#pragma once

#include <string>
#include <vector>

#include "holes/hole_records.h"

// A tool step: machining index and step index.
struct StepIndex {
  int Hole;
  int Step;
};

// Number texts of one hole position as stored.
struct PositionTexts {
  std::string X;
  std::string Y;
};

// The program being written: the job, its text ("\n" ends a line) and why writing stopped.
struct HoleOutput {
  WORK& Work;
  std::string Text;
  std::string Error;
  // Per machining, its positions' texts, formatted when first needed.
  std::vector<std::vector<PositionTexts>> Positions;

  const std::vector<PositionTexts>& PositionsOf(int hole);

  THOLE& Hole(int index) { return Work.Holes.Items.Data[index]; }
  TTOOLAT& Step(StepIndex at) { return Hole(at.Hole).Drilling.Steps.Data[at.Step]; }
  void Line(std::string_view line) {
    Text += line;
    Text += '\n';
  }
};
