#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "plot_writer.h"

namespace {

// What the element loop carries from one element to the next.
struct ContourState {
  int Previous = kRapidMotion;  // motion code last written for an element or a move in depth
  bool Compensating = false;    // G41 written and not yet cancelled
  bool Down = false;            // the tool is at the pass depth (or on its way down to it)
  bool Ramp = false;            // this element carries the ramp descent
  double Height = 0;            // relative depth: the tool's height above the pass depth
};

// Elements that follow a spline's points are feed moves.
int MotionCode(int g) {
  return g == kFollowSplineForward || g == kFollowSplineBackward ? kFeedMotion : g;
}

bool IsArc(int code) {
  return IsArcCode(code) || code == 4 || code < 0;
}

// Angle of (dx, dy) in [0, 2π).
double ArcAngle(double dx, double dy) {
  double a;
  if (dx == 0) {
    a = dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  } else {
    a = std::atan(dy / dx);
    if (dx < 0) {
      a -= std::numbers::pi;
    }
  }
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

// The R word's value: negative for a sweep beyond a half turn, as the arc's direction sees it.
double SignedRadius(const TRIMLINE& e) {
  double a1 = ArcAngle(e.Start.x - e.Center.x, e.Start.y - e.Center.y);
  double a2 = ArcAngle(e.End.x - e.Center.x, e.End.y - e.Center.y);
  double sweep = a2 - a1;
  if (sweep < 0) {
    sweep += 2 * std::numbers::pi;
  } else if (sweep > 2 * std::numbers::pi) {
    sweep -= 2 * std::numbers::pi;
  }
  double radius = sweep > std::numbers::pi ? -e.R : e.R;
  return e.G == kClockwiseArc ? -radius : radius;
}

// The centre words (I, J) or the radius word (R) that end an arc's line.
std::string ArcWords(const PlotWriter& w, const TRIMLINE& e) {
  if (w.Post.r == 0) {
    // Appended rather than "literal" + temporary, on which GCC 12 warns falsely (-Wrestrict).
    return std::string("I")
        .append(Number(e.Center.x - e.Start.x))
        .append("J")
        .append(Number(e.Center.y - e.Start.y));
  }
  return std::string("R").append(Number(SignedRadius(e)));
}

// The depth letter and a number.
std::string DepthWord(const PlotWriter& w, double value) {
  return w.Path.DepthAxis + Number(value);
}

// The motion code (G0 to G3) in effect after the words, or previous when they name none; with
// leading, only the codes before the first other word count.
int MotionAfter(std::string_view words, int previous, bool leading) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] != 'G') {
      if (leading && std::isalpha(static_cast<unsigned char>(words[i])) != 0) {
        break;
      }
      continue;
    }
    size_t end = i + 1;
    int code = 0;
    while (end < words.size() && std::isdigit(static_cast<unsigned char>(words[end])) != 0) {
      code = std::min(code * 10 + (words[end] - '0'), 100);
      ++end;
    }
    if (end > i + 1 && code <= kCounterClockwiseArc) {
      previous = code;
    }
    i = end - 1;
  }
  return previous;
}

// Words that move in depth alone. Without a motion code of their own they run in the motion the
// control holds: never an arc's (nor one not known), and fed when the move plunges into the work.
void WriteDepthWords(PlotWriter& w, std::string_view words, bool plunge, ContourState& state) {
  if (MotionAfter(words, -1, true) < 0 &&
      (IsArc(w.Modal) || w.Modal == kUnknownMotion || (plunge && w.Modal != kFeedMotion))) {
    w.HoldMotion(kFeedMotion);
    state.Previous = kFeedMotion;
  }
  w.Out.Write(words);
  w.Modal = MotionAfter(words, w.Modal, false);
}

// A move in depth alone, with its motion code when it has one, to the height above the pass
// depth: the absolute words, or in relative depth the difference from the tool's height.
void WriteDepthMove(PlotWriter& w, const std::string& code, std::string_view absolute,
                    double height, bool plunge, ContourState& state) {
  if (RelativeDepth(w)) {
    WriteDepthWords(w, "G91" + code + DepthWord(w, height - state.Height) + "\nG90\n", plunge,
                    state);
  } else {
    WriteDepthWords(w, code + std::string(absolute) + "\n", plunge, state);
  }
  state.Height = height;
}

// The element's line after its codes: the plane words, the depth words it carries, the arc
// words. The element after a ramp to the upper level, or marked to descend, descends to the pass
// depth along itself.
void WriteMove(PlotWriter& w, const TRIMLINE& e, std::string_view arcWords, ContourState& state) {
  const bool descends = e.ZMove == kDepthAlongElement && w.Post.PatEnable;
  if ((state.Ramp || descends) && RelativeDepth(w)) {
    w.Out.Write("G91");
    w.Coordinates(e.End.x - e.Start.x, e.End.y - e.Start.y);
    w.Out.Write(state.Ramp ? std::string(FieldText(w.Path.ApproachWords))
                           : DepthWord(w, -state.Height));
    w.Out.Write(arcWords);
    w.Out.Write("\nG90");
    state.Height = 0;
    state.Down = true;
    return;
  }
  w.Coordinates(e.End.x, e.End.y);
  if (state.Ramp) {
    w.Out.Write(FieldText(w.Path.ApproachWords));
  } else if (descends) {
    w.Out.Write(FieldText(w.Path.PlungeWord));
    state.Down = true;
  }
  w.Out.Write(arcWords);
  w.Out.Write('\n');
}

void WriteStraight(PlotWriter& w, const TRIMLINE& e, int code, ContourState& state) {
  if (e.Offset == 1) {
    w.Out.Write(state.Compensating ? std::string("G40") : FormatText("G41D%d", w.Tool.D));
    state.Compensating = !state.Compensating;
  }
  if (code > 4) {
    w.HoldMotion(kFeedMotion, true);
  }
  WriteMove(w, e, "", state);
}

// The approach/retract toggle: down to the pass depth (or the ramp to the upper level, a plunge
// without a step) when the tool is up, else back up.
void WriteToggle(PlotWriter& w, ContourState& state) {
  if (state.Down) {
    WriteDepthWords(w, FieldText(w.Path.RetractWords), false, state);
    state.Height = w.Post.Initz;
  } else if (w.Post.zmove == 3) {
    WriteDepthWords(w, std::string(FieldText(w.Path.RampWord)) + "\n", DepthStep(w.Tool) == 0,
                    state);
    state.Ramp = true;
    state.Height = DepthStep(w.Tool);
  } else {
    WriteDepthWords(w, std::string(FieldText(w.Path.ApproachWords)) + "\n", false, state);
    state.Height = 0;
  }
  state.Down = !state.Down;
}

// The element's depth action after its line: the toggle, up to the initial height, the plunge to
// the pass depth, the ramp to the level one step above it (without a step, the pass depth: a
// plunge). The toggle follows where each leaves the tool. In relative depth the initial height
// is the preset height of the pass.
void WriteDepthAction(PlotWriter& w, const TRIMLINE& e, ContourState& state) {
  switch (e.ZMove) {
    case kDepthToggle:
      WriteToggle(w, state);
      break;
    case kDepthToInitialHeight:
      WriteDepthMove(w, "G0", DepthWord(w, w.Post.Initz), w.Post.Initz, false, state);
      state.Down = false;
      break;
    case kDepthPlunge:
      WriteDepthMove(w, "", FieldText(w.Path.PlungeWord), 0, true, state);
      state.Down = true;
      break;
    case kDepthRamp:
      WriteDepthMove(w, "", FieldText(w.Path.RampWord), DepthStep(w.Tool), DepthStep(w.Tool) == 0,
                     state);
      state.Down = true;
      break;
    default:
      break;
  }
}

// A path that begins with a cut is first positioned at its start, in the air: without it the
// tool would cut straight from wherever it stands to the first element's end.
void WriteStartPosition(PlotWriter& w, const TRIMLINE& first, ContourState& state) {
  if (MotionCode(first.G) == kRapidMotion) {
    return;
  }
  w.HoldMotion(kRapidMotion, true);
  w.Coordinates(first.Start.x, first.Start.y);
  w.Out.Write('\n');
  state.Previous = kRapidMotion;
}

}  // namespace

void WriteContourMoves(PlotWriter& w, const MARRY<TRIMLINE>& lines) {
  ContourState state;
  state.Height = w.Post.Initz;
  if (lines.Count > 0) {
    WriteStartPosition(w, lines.Data[0], state);
  }
  for (int i = 0; i < lines.Count; ++i) {
    const TRIMLINE& e = lines.Data[i];
    const int code = MotionCode(e.G);
    // The code is written on a change from the element before, and wherever the control holds
    // another motion: after depth words, and at the start of a pass that follows another. Codes
    // above 4 are named on a change only: their block moves in the "G1" that follows.
    if (code > 4) {
      if (code != state.Previous) {
        w.Out.Write(FormatText("G%d", code));
      }
    } else {
      w.HoldMotion(code, code != state.Previous);
    }
    if (IsArc(code)) {
      WriteMove(w, e, ArcWords(w, e), state);
    } else {
      WriteStraight(w, e, code, state);
    }
    state.Previous = code;
    state.Ramp = false;
    if (w.Post.PatEnable) {
      WriteDepthAction(w, e, state);
    }
  }
  // A pass never ends with the tool in the work: the next pass starts with a move in the air.
  if (w.Post.PatEnable && state.Down) {
    w.Out.EndLine();
    WriteToggle(w, state);
  }
}
