// TPlot: one toolpath: its tool steps and picked points (from the machining record), the path
// mode, the chain of path elements, the start point and the output settings it is written with.
#pragma once

#include <cstdint>
#include <string>

#include "holes/hole_records.h"
#include "path/post_data.h"
#include "path/trimline.h"

// Path modes.
inline constexpr int32_t PlotModeGeometry = 0;  // points only
inline constexpr int32_t PlotModeTrim = 1;      // a chain of elements
inline constexpr int32_t PlotModeAra = 2;       // a polyline of points
inline constexpr int32_t PlotModeAraR = 3;      // a polyline with rounded corners

struct TPlot : THOLE {
  int32_t Mode = PlotModeGeometry;
  char FileName[256] = {};  // the path file last read or written
  // Scratch of the NC writer, rewritten by every output.
  char ApproachWords[256] = {};
  char PlungeWord[256] = {};
  char RampWord[256] = {};
  char RetractWords[256] = {};
  char FirstAxis = 'X';
  char SecondAxis = 'Y';
  char DepthAxis = 'Z';
  double SecondAxisFactor = 1.0;
  std::string CalName;  // the drawing the path belongs to
  TrimLines Path;
  LPoint StarPoint;           // start point; fills the "X0" and "Y0" slots of the cycle start
  PostData* Post = nullptr;   // borrowed output settings
  double AraR = 0.0;          // corner radius of a mode-3 path
  int32_t UseUpperLevel = 0;  // 1: the macro depth loop defines "#10" before each pass

  // One default tool step, CallNo 100, Name "DRILLING".
  TPlot();
  TPlot(const TPlot&) = delete;
  TPlot& operator=(const TPlot&) = delete;

  // Empties tools, points and elements, resets Name, CallNo and UseUpperLevel; keeps the rest.
  void Clear();
  // Becomes a copy of other's tools, points, elements with their flags, Mode, StarPoint and
  // UseUpperLevel; keeps its own file names, scratch, axis letters, Post and AraR.
  void Assign(const TPlot& other);
  void AddTrimLine(const TRIMLINE& element);
  // 1 with the points' cursor on the last point equal to the given one, else 0.
  int FindPoint(const LPoint& point);
  // kPointCode when a point has the name, else kLineCode when an element has it as label, else 0.
  int GetNameKind(const char* name) const;
  // Removes the last point equal to the given one and returns the new count; 0 when none.
  int DeletePoint(const LPoint& point);
};
