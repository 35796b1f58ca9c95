#include <cmath>
#include <numbers>
#include <string>

#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "plot_writer.h"

namespace {

// What the element loop carries from one element to the next.
struct ContourState {
  int Previous = 0;           // motion code last written
  bool Compensating = false;  // G41 written and not yet cancelled
  bool Down = false;          // the tool is at the pass depth
  bool Ramp = false;          // this element carries the ramp descent
};

// Elements that follow a spline's points are feed moves.
int MotionCode(int g) {
  return g == 6 || g == 7 ? 1 : g;
}

bool IsArc(int code) {
  return code == 2 || code == 3 || code == 4 || code < 0;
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
  return e.G == 2 ? -radius : radius;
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

// The depth passes of a sub-program run at preset heights and descend relatively.
bool RelativeDepth(const PlotWriter& w) {
  return !w.Post.UseMacro && w.Post.Sub;
}

// The element's line after its codes: the plane words, the depth words it carries, the arc
// words. The element after a ramp to the upper level descends to the pass depth along itself.
void WriteMove(PlotWriter& w, const TRIMLINE& e, std::string_view arcWords, ContourState& state) {
  if (state.Ramp && RelativeDepth(w)) {
    w.Out.Write("G91");
    w.Coordinates(e.End.x - e.Start.x, e.End.y - e.Start.y);
    w.Out.Write(FieldText(w.Path.ApproachWords));
    w.Out.Write(arcWords);
    w.Out.Write("\nG90");
    return;
  }
  w.Coordinates(e.End.x, e.End.y);
  if (state.Ramp) {
    w.Out.Write(FieldText(w.Path.ApproachWords));
  } else if (e.ZMove == 5 && w.Post.PatEnable) {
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
    w.Out.Write("G1");
  }
  WriteMove(w, e, "", state);
}

// The element's depth action after its line.
void WriteDepthAction(PlotWriter& w, const TRIMLINE& e, ContourState& state) {
  switch (e.ZMove) {
    case 1:
      if (state.Down) {
        w.Out.Write(FieldText(w.Path.RetractWords));
      } else if (w.Post.zmove == 3) {
        w.Out.Write(FieldText(w.Path.RampWord));
        w.Out.Write('\n');
        state.Ramp = true;
      } else {
        w.Out.Write(FieldText(w.Path.ApproachWords));
        w.Out.Write('\n');
      }
      state.Down = !state.Down;
      break;
    case 2:
      w.Out.Write("G0");
      w.Out.Write(w.Path.DepthAxis);
      w.Out.Write(Number(w.Post.Initz));
      w.Out.Write('\n');
      state.Down = true;
      break;
    case 3:
      w.Out.Write(FieldText(w.Path.PlungeWord));
      w.Out.Write('\n');
      state.Down = false;
      break;
    case 4:
      w.Out.Write(FieldText(w.Path.RampWord));
      w.Out.Write('\n');
      state.Down = true;
      break;
    default:
      break;
  }
}

}  // namespace

void WriteContourMoves(PlotWriter& w) {
  ContourState state;
  const MARRY<TRIMLINE>& lines = w.Path.Path.Lines;
  for (int i = 0; i < lines.Count; ++i) {
    const TRIMLINE& e = lines.Data[i];
    const int code = MotionCode(e.G);
    if (code != state.Previous) {
      w.Out.Write(FormatText("G%d", code));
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
}
