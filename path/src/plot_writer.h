// State shared by the parts of the path NC program writer.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "nc_text.h"
#include "path/plot.h"
#include "program_labels.h"

// The motion code the control holds where runs of the same text reach it holding different ones.
inline constexpr int kUnknownMotion = std::numeric_limits<int>::min();

// A point of the plane as the control holds it: the values of the two plane words written, in the
// drawing's units (the second divided by the axis factor again).
struct WrittenPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const WrittenPoint&, const WrittenPoint&) = default;
};

struct PlotWriter {
  TPlot& Path;
  const PostData& Post;
  const TTOOLAT& Tool;  // the path's first tool step
  NcText& Out;
  // The motion code the control holds after the text written so far: G0 at the start.
  int Modal = kRapidMotion;
  LoopLabels Labels = {};  // those of the program, for its custom-macro loop

  // The label and sub-program number.
  int64_t N() const { return Path.Drilling.CallNo; }
  // The two plane words of a point: first x, second y times the axis factor.
  void Coordinates(double x, double y);
  // The point the plane words of (x, y) name.
  WrittenPoint WrittenAt(double x, double y) const;
  // Writes "G<code>" where the control holds another motion code, or where forced; the control
  // holds the code from here on.
  void HoldMotion(int code, bool force = false);
  // A rapid move in depth to the value, on a line of its own.
  void RapidToHeight(double value);
  // A line of the prefix and the call number: the sub-program call or head.
  void NumberedLine(const std::string& prefix);
};

// NC number text with four decimals.
std::string Number(double value);
// The value the control reads from Number(value).
double Written(double value);
// Sets one of the writer's word buffers.
void SetWords(char (&field)[256], std::string_view words);

// The body of one pass by path mode.
void WritePlotMoves(PlotWriter& w);
void WritePointMoves(PlotWriter& w);
// The blocks of a chain of elements, with their depth actions.
void WriteContourMoves(PlotWriter& w, const MARRY<TRIMLINE>& lines);

// A pass body written apart, to be put into the program once or more.
struct PassText {
  std::string Text;
  int Exit = kUnknownMotion;  // the motion code the control holds after it
};
// The body as `body` writes it for a control that holds the motion code `entry` before it.
PassText PassTextFrom(const PlotWriter& w, int entry, void (*body)(PlotWriter&));
// The body of passes the program runs again and again (a loop, a sub-program), the control
// holding `entry` at the first run: written for that code when the body leaves it again, so that
// every run starts with it; else for a code not known.
PassText RepeatedPassText(const PlotWriter& w, int entry, void (*body)(PlotWriter&));
// Puts the body into the program, where the control then holds its exit code.
void WritePassText(PlotWriter& w, const PassText& pass);

// Fills the depth word buffers for depth text a, upper level u and retract text t; returns the
// approach kind.
int BuildApproachWords(PlotWriter& w, std::string_view a, std::string_view u, std::string_view t);

// Depth passes as a custom-macro loop or as written-out steps.
void WriteMacroLoop(PlotWriter& w);
void WriteDepthSteps(PlotWriter& w);
// The depth step of written-out passes: Q, or 0 when Q is not above 0 (the finish pass alone).
double DepthStep(const TTOOLAT& tool);
// Written-out passes called as a sub-program: the body moves in depth relative to the preset
// height of its pass.
bool RelativeDepth(const PlotWriter& w);
// Empty when the depth passes make a finite program, else why they do not.
std::string CheckDepthPasses(const PostData& post, const TTOOLAT& tool);

// The cycle end and the program end, as enabled.
void WriteCycleAndProgramEnd(PlotWriter& w);
