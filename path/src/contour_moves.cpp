#include <algorithm>
#include <cctype>
#include <string>

#include "arc_blocks.h"
#include "path/depth_actions.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "plot_writer.h"

namespace {

// Where the control stands in the plane: the point of the words written last, made when it is
// asked for.
class Standing {
 public:
  // The point the words of (x, y) name.
  void Set(double x, double y) {
    At = {x, y};
    Made = false;
  }
  // The point itself, made already.
  void SetWritten(const WrittenPoint& p) {
    At = p;
    Made = true;
  }
  WrittenPoint Get(const PlotWriter& w) {
    if (!Made) {
      SetWritten(w.WrittenAt(At.x, At.y));
    }
    return At;
  }

 private:
  WrittenPoint At;
  bool Made = false;
};

// What the element loop carries from one element to the next.
struct ContourState {
  explicit ContourState(const PlotWriter& w) : Walk(w.Post.zmove == 3) {}

  int Previous = kRapidMotion;  // motion code last written for an element or a move in depth
  bool Compensating = false;    // G41 written and not yet cancelled
  DepthWalk Walk;               // the tool's height through the depth actions
  BlockDepth Depth;             // the tool's height along the element being written
  Standing At;                  // where the control stands in the plane
};

// Elements that follow a spline's points are feed moves.
int MotionCode(int g) {
  return g == kFollowSplineForward || g == kFollowSplineBackward ? kFeedMotion : g;
}

bool IsArc(int code) {
  return IsArcCode(code) || code == 4 || code < 0;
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

// The tool's height above the pass depth at a height of the depth walk, as relative depth counts
// it: in the air at the initial height (the preset height of the pass).
double HeightAbove(const PlotWriter& w, ToolHeight h) {
  switch (h) {
    case ToolHeight::Air:
      return w.Post.Initz;
    case ToolHeight::UpperLevel:
      return DepthStep(w.Tool);
    case ToolHeight::Pass:
      return 0;
  }
  return 0;
}

// A move in depth alone, with its motion code when it has one, from the height the tool stands at
// to another: the absolute words, or in relative depth the difference of the two.
void WriteDepthMove(PlotWriter& w, const std::string& code, std::string_view absolute,
                    ToolHeight from, ToolHeight to, bool plunge, ContourState& state) {
  if (RelativeDepth(w)) {
    const double difference = HeightAbove(w, to) - HeightAbove(w, from);
    WriteDepthWords(w, "G91" + code + DepthWord(w, difference) + "\nG90\n", plunge, state);
  } else {
    WriteDepthWords(w, code + std::string(absolute) + "\n", plunge, state);
  }
}

// The element's line after its codes, to (x, y): the plane words, the depth words it carries, the
// arc words. The element after a ramp to the upper level, or marked to descend, descends to the
// pass depth along itself, in relative depth by a relative line to the written point of (x, y).
void WriteMove(PlotWriter& w, double x, double y, std::string_view arcWords, ContourState& state) {
  const BlockDepth& depth = state.Depth;
  if (depth.Descends && RelativeDepth(w)) {
    const WrittenPoint from = state.At.Get(w);
    const WrittenPoint to = w.WrittenAt(x, y);
    w.Out.Write("G91");
    w.Coordinates(to.x - from.x, to.y - from.y);
    w.Out.Write(depth.AfterRamp ? std::string(FieldText(w.Path.ApproachWords))
                                : DepthWord(w, -HeightAbove(w, depth.Entry)));
    w.Out.Write(arcWords);
    w.Out.Write("\nG90");
    state.At.SetWritten(to);
    return;
  }
  w.Coordinates(x, y);
  state.At.Set(x, y);
  if (depth.AfterRamp) {
    w.Out.Write(FieldText(w.Path.ApproachWords));
  } else if (depth.Descends) {
    w.Out.Write(FieldText(w.Path.PlungeWord));
  }
  w.Out.Write(arcWords);
  w.Out.Write('\n');
}

// The element's motion code where the control needs it: on a change from the element before, and
// wherever the control holds another motion (after depth words, and at the start of a pass that
// follows another). Codes above 4 are named on a change only: their block moves in the "G1" that
// follows.
void NameMotion(PlotWriter& w, int code, ContourState& state) {
  if (code > 4) {
    if (code != state.Previous) {
      w.Out.Write(FormatText("G%d", code));
    }
  } else {
    w.HoldMotion(code, code != state.Previous);
  }
  state.Previous = code;
}

// An arc element as the control reads it from the written points, in one block or in pieces
// (ArcBlocksOf); a straight feed is left out where the control stands at its end already and its
// line carries nothing else. The element's depth words go with its first block. Other arc codes
// keep the words of the element's own centre and start.
void WriteArc(PlotWriter& w, const TRIMLINE& e, int code, ContourState& state) {
  if (!IsArcCode(code)) {
    NameMotion(w, code, state);
    WriteMove(w, e.End.x, e.End.y, UnturnedArcWords(w, e), state);
    return;
  }
  for (const ArcBlock& block : ArcBlocksOf(w, e, state.At.Get(w))) {
    if (block.Kind != ArcBlockKind::Straight) {
      NameMotion(w, code, state);
      WriteMove(w, block.End.x, block.End.y, block.Words, state);
    } else if (!(block.End == state.At.Get(w)) || state.Depth.Descends) {
      NameMotion(w, kFeedMotion, state);
      WriteMove(w, block.End.x, block.End.y, "", state);
    }
    // The pieces after the first run at the depth the first leaves the tool at.
    state.Depth.Descends = false;
    state.Depth.AfterRamp = false;
    state.Depth.Entry = state.Depth.Exit;
  }
}

void WriteStraight(PlotWriter& w, const TRIMLINE& e, int code, ContourState& state) {
  NameMotion(w, code, state);
  if (e.Offset == 1) {
    w.Out.Write(state.Compensating ? std::string("G40") : FormatText("G41D%d", w.Tool.D));
    state.Compensating = !state.Compensating;
  }
  if (code > 4) {
    w.HoldMotion(kFeedMotion, true);
  }
  WriteMove(w, e.End.x, e.End.y, "", state);
}

// The approach/retract toggle taken where the tool stands: down to the pass depth (or the ramp to
// the upper level, a plunge without a step) when the tool is in the air, else back up.
void WriteToggle(PlotWriter& w, ToolHeight from, ContourState& state) {
  if (from != ToolHeight::Air) {
    WriteDepthWords(w, FieldText(w.Path.RetractWords), false, state);
  } else if (w.Post.zmove == 3) {
    WriteDepthWords(w, std::string(FieldText(w.Path.RampWord)) + "\n", DepthStep(w.Tool) == 0,
                    state);
  } else {
    WriteDepthWords(w, std::string(FieldText(w.Path.ApproachWords)) + "\n", false, state);
  }
}

// The element's depth action after its line, from where its line leaves the tool to where the
// depth walk takes it: the toggle, up to the initial height, the plunge to the pass depth, the
// ramp to the level one step above it (without a step, the pass depth: a plunge). In relative
// depth the initial height is the preset height of the pass.
void WriteDepthAction(PlotWriter& w, const TRIMLINE& e, ContourState& state) {
  const BlockDepth& d = state.Depth;
  switch (e.ZMove) {
    case kDepthToggle:
      WriteToggle(w, d.Exit, state);
      break;
    case kDepthToInitialHeight:
      WriteDepthMove(w, "G0", DepthWord(w, w.Post.Initz), d.Exit, d.After, false, state);
      break;
    case kDepthPlunge:
      WriteDepthMove(w, "", FieldText(w.Path.PlungeWord), d.Exit, d.After, true, state);
      break;
    case kDepthRamp:
      WriteDepthMove(w, "", FieldText(w.Path.RampWord), d.Exit, d.After, DepthStep(w.Tool) == 0,
                     state);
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
  ContourState state(w);
  if (lines.Count > 0) {
    state.At.Set(lines.Data[0].Start.x, lines.Data[0].Start.y);
    WriteStartPosition(w, lines.Data[0], state);
  }
  for (int i = 0; i < lines.Count; ++i) {
    const TRIMLINE& e = lines.Data[i];
    const int code = MotionCode(e.G);
    // Without depth passes the tool moves in the plane alone.
    state.Depth = w.Post.PatEnable ? state.Walk.Step(e) : BlockDepth();
    if (IsArc(code)) {
      WriteArc(w, e, code, state);
    } else {
      WriteStraight(w, e, code, state);
    }
    if (w.Post.PatEnable) {
      WriteDepthAction(w, e, state);
    }
  }
  // A pass never ends with the tool in the work: the next pass starts with a move in the air.
  if (w.Post.PatEnable && state.Walk.Height() != ToolHeight::Air) {
    w.Out.EndLine();
    WriteToggle(w, state.Walk.Height(), state);
  }
}
