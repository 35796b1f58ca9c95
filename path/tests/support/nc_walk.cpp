/*
 * Runs an NC program text as a controller would and records each tool move, then checks those
 * moves against depth-pass rules. The Controller splits the text into lines once, keeping each
 * line's comment-free text and its labels at the same index. Run then steps a line counter, and
 * each statement changes the variables, moves the counter for loops, jumps, calls and returns, or
 * reads a motion block into a move. The first fault recorded ends the walk. RulesFor builds the
 * rules from the settings and the tool, and DepthFaults checks the moves against them;
 * LabelBorneTwice reads labels the same way the walk does.
 */
#include "nc_walk.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/number_text.h"

namespace {

// Enough for any test program; more means the program loops for ever.
constexpr long kMaxSteps = 200000;
// Depths within this distance of each other count as equal in DepthFaults.
constexpr double kTolerance = 1e-6;
// How far an arc's radius at its end may stray from that at its start: the program's resolution,
// and the rounding of the numbers read.
constexpr double kRadiusTolerance = 1e-4 + 1e-9;
// Pass depth before any pass label or #1. NaN fails every comparison, so DepthFaults treats a feed
// move in the plane made before any pass as off the pass depth.
const double kNone = std::numeric_limits<double>::quiet_NaN();

// Splits on '\n' and drops one trailing '\r'. A final newline adds no empty line, since the loop
// stops once start reaches the size, so "a\nb\n" gives {"a", "b"}.
std::vector<std::string> SplitLines(std::string_view program) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < program.size()) {
    size_t end = program.find('\n', start);
    if (end == std::string_view::npos) {
      end = program.size();
    }
    std::string line(program.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The text without its comments in parentheses.
std::string WithoutComments(const std::string& line) {
  std::string out;
  // Counts nesting so that "(a(b)c)" is dropped whole. A stray ')' never takes depth below 0, so
  // "X1)Y2" keeps "X1Y2".
  int depth = 0;
  for (char c : line) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      depth = std::max(0, depth - 1);
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

// The labels the line bears: "N" and the number at its start, and the sub-program head letter of
// the settings and the number at its start.
std::vector<std::string> LabelsOf(const std::string& line, const PostData& post) {
  std::vector<std::string> labels;
  // A prefix bears a label only where the line starts with it and one or more digits follow, so
  // "N20X1" gives "N20" and "N" alone gives none.
  for (const std::string& prefix : {std::string("N"), post.SubNomCode}) {
    size_t end = prefix.size();
    while (StartsWith(line, prefix) && end < line.size() &&
           std::isdigit(static_cast<unsigned char>(line[end])) != 0) {
      ++end;
    }
    const std::string label = line.substr(0, end);
    // The find keeps only one copy of a label where the sub-program head is also "N".
    if (end > prefix.size() && std::find(labels.begin(), labels.end(), label) == labels.end()) {
      labels.push_back(label);
    }
  }
  return labels;
}

// The centre and radius words of an arc block.
struct ArcWords {
  bool Any = false;
  bool ByRadius = false;
  double I = 0, J = 0, R = 0;
};

// The angle from a0 to a1 in the sense of the motion code (G2 clockwise), in (0, 2π].
double SweepBetween(int motion, double a0, double a1) {
  // For example, G2 from a0 = 0 to a1 = π/2 gives -π/2, which becomes 3π/2. Equal angles give 2π
  // rather than 0.
  double sweep = motion == 2 ? a0 - a1 : a1 - a0;
  while (sweep <= 0) {
    sweep += 2 * std::numbers::pi;
  }
  while (sweep > 2 * std::numbers::pi) {
    sweep -= 2 * std::numbers::pi;
  }
  return sweep;
}

class Controller {
 public:
  // Labels are read from the raw line and texts from the comment-free one; both vectors stay
  // index-aligned with Lines.
  Controller(std::string_view program, const PostData& post)
      : Lines(SplitLines(program)), Post(post) {
    for (const std::string& line : Lines) {
      Texts.push_back(WithoutComments(line));
      Labels.push_back(LabelsOf(line, post));
    }
  }

  NcWalk Run() {
    long steps = 0;
    // Stops at the end of the text, at M2/M30 or a return with no call pending, or at the first
    // fault.
    while (Pc < Lines.size() && !Ended && Result.Fault.empty()) {
      if (++steps > kMaxSteps) {
        return Failed("the program does not end");
      }
      // Pc moves past the line before the statement runs. A call therefore pushes the line after
      // it, and jumps simply overwrite Pc.
      const size_t at = Pc++;
      Statement(at);
    }
    return Result;
  }

 private:
  // Keeps the first fault only, so later failures cannot hide the cause.
  NcWalk Failed(const std::string& why) {
    if (Result.Fault.empty()) {
      Result.Fault = why;
    }
    return Result;
  }
  void Fail(size_t at, const std::string& why) {
    Failed(FormatText("line %zu \"%s\": %s", at + 1, Lines[at].c_str(), why.c_str()));
  }

  void Statement(size_t at) {
    const std::string& text = Texts[at];
    size_t i = 0;
    // A lone "%" line is skipped.
    if (text.empty() || text == "%") {
      return;
    }
    if (text[0] == '#') {
      Assignment(at, text);
    } else if (StartsWith(text, "WHILE[")) {
      // Index 5 and index 2 below point at the '[' that Condition steps over.
      i = 5;
      const bool holds = Condition(at, text, i);
      if (!holds) {
        // For "WHILE[#1GT0]DO1", a false condition resumes after the first later line that is
        // exactly "END1".
        JumpPast(at, "END" + text.substr(text.find("]DO") + 3));
      }
    } else if (StartsWith(text, "END")) {
      // "END1" sends Pc back to the nearest earlier WHILE line ending in "]DO1", so its condition
      // is tested again.
      JumpBackTo(at, "]DO" + text.substr(3));
    } else if (StartsWith(text, "IF[")) {
      i = 2;
      const bool holds = Condition(at, text, i);
      if (holds && StartsWith(text.substr(i), "GOTO")) {
        GoTo(at, text.substr(i + 4));
      }
    } else if (StartsWith(text, "GOTO")) {
      GoTo(at, text.substr(4));
    } else if (IsCall(text)) {
      // The return index is the line after the call, because Pc has already advanced. The target
      // label is the head letter of the settings followed by the digits after the call prefix.
      Calls.push_back(Pc);
      Jump(at, Post.SubNomCode + text.substr(Post.SubCall.size()));
    } else if (Post.Sub && !Post.SubRet.empty() && text == Post.SubRet) {
      // A return with no call pending ends the main program.
      if (Calls.empty()) {
        Ended = true;
      } else {
        Pc = Calls.back();
        Calls.pop_back();
      }
    } else {
      // The raw line is used because the pass depth is written inside the comment.
      ReadLabel(Lines[at]);
      Motion(at, text);
    }
  }

  bool IsCall(const std::string& text) const {
    // The call prefix must be followed by one or more characters, all of them digits.
    if (!Post.Sub || Post.SubCall.empty() || !StartsWith(text, Post.SubCall) ||
        text.size() == Post.SubCall.size()) {
      return false;
    }
    return std::all_of(text.begin() + static_cast<long>(Post.SubCall.size()), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  }

  // A number, or a variable #n (negated by a leading "-").
  bool Value(size_t at, const std::string& text, size_t& i, double& value) {
    double sign = 1;
    // Only "-#" is read here as a negation; a signed number is read by the number branch below.
    if (i < text.size() && text[i] == '-' && i + 1 < text.size() && text[i + 1] == '#') {
      sign = -1;
      ++i;
    }
    if (i < text.size() && text[i] == '#') {
      size_t end = ++i;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        ++end;
      }
      int n = 0;
      if (!ParseInt(text.substr(i, end - i), n) || Vars.count(n) == 0) {
        Fail(at, "a variable that holds nothing");
        return false;
      }
      value = sign * Vars[n];
      i = end;
      return true;
    }
    // An optional sign, then digits and dots; ParseDouble decides whether that forms a number.
    size_t end = i;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) {
      ++end;
    }
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
      ++end;
    }
    if (!ParseDouble(text.substr(i, end - i), value)) {
      Fail(at, "no number where one belongs");
      return false;
    }
    i = end;
    return true;
  }

  // Terms joined by + and -.
  bool Expression(size_t at, const std::string& text, size_t& i, double& value) {
    // Terms are added left to right with no precedence, so "#1-2+#3" gives (#1 - 2) + #3.
    if (!Value(at, text, i, value)) {
      return false;
    }
    while (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      const double sign = text[i] == '+' ? 1 : -1;
      ++i;
      double term = 0;
      if (!Value(at, text, i, term)) {
        return false;
      }
      value += sign * term;
    }
    return true;
  }

  void Assignment(size_t at, const std::string& text) {
    const size_t equals = text.find('=');
    int n = 0;
    double value = 0;
    size_t i = equals + 1;
    // The variable number lies between '#' and '=', and the expression must use up the whole text,
    // so "#1=2X" fails.
    if (equals == std::string::npos || !ParseInt(text.substr(1, equals - 1), n) ||
        !Expression(at, text, i, value) || i != text.size()) {
      Fail(at, "not an assignment");
      return;
    }
    Vars[n] = value;
  }

  // "[a OP b]" from the bracket at i; i ends after the bracket.
  bool Condition(size_t at, const std::string& text, size_t& i) {
    // The codes index the results array below, in the same order.
    static const std::pair<const char*, int> kOps[] = {{"GE", 0}, {"GT", 1}, {"LE", 2},
                                                       {"LT", 3}, {"EQ", 4}, {"NE", 5}};
    ++i;
    double a = 0;
    double b = 0;
    if (!Expression(at, text, i, a)) {
      return false;
    }
    int op = -1;
    for (const auto& [name, code] : kOps) {
      if (text.compare(i, 2, name) == 0) {
        op = code;
      }
    }
    // i always steps over two characters; an unknown operator is caught by op < 0 just after.
    i += 2;
    if (op < 0 || !Expression(at, text, i, b) || i >= text.size() || text[i] != ']') {
      Fail(at, "not a condition");
      return false;
    }
    ++i;
    const bool results[] = {a >= b, a > b, a <= b, a < b, a == b, a != b};
    return results[op];
  }

  void GoTo(size_t at, const std::string& number) { Jump(at, "N" + number); }

  // To the one line that bears the label.
  void Jump(size_t at, const std::string& label) {
    // Every bearing line is collected so a duplicate label becomes a fault instead of silently
    // taking the first.
    std::vector<size_t> bearing;
    for (size_t k = 0; k < Lines.size(); ++k) {
      if (std::find(Labels[k].begin(), Labels[k].end(), label) != Labels[k].end()) {
        bearing.push_back(k);
      }
    }
    if (bearing.size() != 1) {
      Fail(at, bearing.empty()
                   ? "no line " + label
                   : FormatText("lines %zu and %zu both bear ", bearing[0] + 1, bearing[1] + 1) +
                         label);
      return;
    }
    // Pc is set to the labelled line itself, so a move on that line still runs.
    Pc = bearing[0];
  }

  void JumpPast(size_t at, const std::string& end) {
    // Looks forward only, and the first matching END wins.
    for (size_t k = at + 1; k < Lines.size(); ++k) {
      if (Lines[k] == end) {
        Pc = k + 1;
        return;
      }
    }
    Fail(at, "no " + end);
  }

  void JumpBackTo(size_t at, const std::string& tail) {
    // Counts k down from at - 1 to 0, so the nearest WHILE above is found.
    for (size_t k = at; k-- > 0;) {
      const std::string& line = Lines[k];
      if (StartsWith(line, "WHILE[") && line.size() >= tail.size() &&
          line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
        Pc = k;
        return;
      }
    }
    Fail(at, "no WHILE for this END");
  }

  // "N10(Z2.0)" and "N30(FINEZ-5.0)" name the depth of the written-out pass that follows.
  void ReadLabel(const std::string& line) {
    const size_t open = line.find('(');
    // Requires "N", one or more digits, then a comment that closes the line. "N10(Z2.0)" gives
    // "Z2.0", and then 2.0.
    if (open == std::string::npos || open < 2 || line[0] != 'N' || line.back() != ')' ||
        !std::all_of(line.begin() + 1, line.begin() + static_cast<long>(open),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
      return;
    }
    std::string_view depth(line.data() + open + 1, line.size() - open - 2);
    if (StartsWith(depth, "FINE")) {
      depth.remove_prefix(4);
    }
    double value = 0;
    // Any other comment leaves the previous label depth in force.
    if (StartsWith(depth, "Z") && ParseDouble(depth.substr(1), value)) {
      LabelDepth = value;
    }
  }

  // The arc of the move from its words; false, with the fault, where a controller refuses it.
  bool Arc(size_t at, const ArcWords& words, NcMove& m) {
    const double dx = m.X - m.FromX;
    const double dy = m.Y - m.FromY;
    // Only exact equality counts as a whole circle.
    const bool whole = dx == 0 && dy == 0;
    if (words.ByRadius) {
      const double chord = std::hypot(dx, dy);
      if (whole || chord / 2 > std::fabs(words.R) + 1e-9) {
        Fail(at, whole ? "an arc by R that ends where it starts"
                       : "an arc by R whose chord is longer than twice its radius");
        return false;
      }
      // The centre on the chord's normal, left of the chord for the short way counter-clockwise.
      const double h = std::sqrt(std::max(0.0, words.R * words.R - chord * chord / 4));
      // G2 or a negative R, but not both, moves the centre to the other side; a negative R gives
      // the long way.
      const double side = (m.Motion == 3) == (words.R > 0) ? 1 : -1;
      m.CenterX = m.FromX + dx / 2 - side * h * dy / chord;
      m.CenterY = m.FromY + dy / 2 + side * h * dx / chord;
    } else {
      m.CenterX = m.FromX + words.I;
      m.CenterY = m.FromY + words.J;
      const double r0 = std::hypot(words.I, words.J);
      const double r1 = std::hypot(m.X - m.CenterX, m.Y - m.CenterY);
      if (std::fabs(r1 - r0) > kRadiusTolerance) {
        Fail(at, FormatText("an arc whose radius at its end differs from that at its start by %g",
                            std::fabs(r1 - r0)));
        return false;
      }
    }
    m.Sweep = whole ? 2 * std::numbers::pi
                    : SweepBetween(m.Motion, std::atan2(m.FromY - m.CenterY, m.FromX - m.CenterX),
                                   std::atan2(m.Y - m.CenterY, m.X - m.CenterX));
    return true;
  }

  void Motion(size_t at, const std::string& text) {
    // Axes a block does not name keep the current position.
    double target[3] = {X, Y, Z};
    bool named[3] = {false, false, false};
    bool home = false;
    ArcWords arcWords;  // I, J or R: the centre or the radius of an arc
    size_t i = 0;
    while (i < text.size()) {
      // Each word is a letter followed by a value. Letters not handled below, such as F, S, T and
      // D, are read and then ignored.
      const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
      if (!std::isalpha(static_cast<unsigned char>(letter))) {
        Fail(at, "not a word");
        return;
      }
      double value = 0;
      if (!Value(at, text, i, value)) {
        return;
      }
      const int code = static_cast<int>(std::lround(value));
      const char* axis = std::char_traits<char>::find("XYZ", 3, letter);
      if (axis != nullptr) {
        const int a = static_cast<int>(axis - "XYZ");
        target[a] = value;
        named[a] = true;
      } else if (letter == 'G' && code >= 0 && code <= 3) {
        Modal = code;
      } else if (letter == 'G' && (code == 90 || code == 91)) {
        Relative = code == 91;
      } else if (letter == 'G' && code == 28) {
        home = true;
      } else if (letter == 'M' && (code == 30 || code == 2)) {
        // The rest of the block still runs, so a move on the M30 line is still recorded.
        Ended = true;
      } else if (letter == 'I' || letter == 'J' || letter == 'R') {
        arcWords.Any = true;
        arcWords.ByRadius = arcWords.ByRadius || letter == 'R';
        (letter == 'I' ? arcWords.I : letter == 'J' ? arcWords.J : arcWords.R) = value;
      }
    }
    // A block with no axis word changes only modal state; its I, J or R are dropped.
    if (!named[0] && !named[1] && !named[2]) {
      return;
    }
    if (home) {
      // Back to the reference point: the tool leaves upwards.
      Z = std::numeric_limits<double>::infinity();
      return;
    }
    const bool arc = Modal == 2 || Modal == 3;
    if (arc != arcWords.Any) {
      Fail(at, arc ? "a move in G2 or G3 without I, J or R" : "I, J or R on a straight move");
      return;
    }
    const double from[3] = {X, Y, Z};
    for (int a = 0; a < 3; ++a) {
      // Only named axes are offset in G91; an axis at infinity stays there.
      if (named[a] && Relative) {
        target[a] += from[a];
      }
    }
    NcMove move;
    move.Rapid = Modal == 0;
    move.Motion = Modal;
    move.FromX = X;
    move.FromY = Y;
    move.FromZ = Z;
    // The position moves before Arc runs; if Arc fails, the fault ends the walk anyway.
    X = move.X = target[0];
    Y = move.Y = target[1];
    Z = move.Z = target[2];
    // #1 takes precedence over the last pass label.
    move.PassDepth = Vars.count(1) != 0 ? Vars[1] : LabelDepth;
    move.Line = static_cast<int>(at + 1);
    if (arc && !Arc(at, arcWords, move)) {
      return;
    }
    Result.Moves.push_back(move);
  }

  std::vector<std::string> Lines;
  std::vector<std::string> Texts;                // the lines without their comments
  std::vector<std::vector<std::string>> Labels;  // the labels each line bears
  const PostData& Post;
  // Index of the next line to run.
  size_t Pc = 0;
  bool Ended = false;
  // Return line indices of pending calls, innermost last.
  std::vector<size_t> Calls;
  std::map<int, double> Vars;
  double X = 0;
  double Y = 0;
  // The tool starts above everything, so the first rapid down counts as a descent.
  double Z = std::numeric_limits<double>::infinity();
  int Modal = 0;
  bool Relative = false;
  double LabelDepth = kNone;
  NcWalk Result;
};

std::string Describe(const NcMove& m, const char* why) {
  return FormatText("line %d: %s (%s from (%g, %g, %g) to (%g, %g, %g) in the pass at %g)", m.Line,
                    why, m.Rapid ? "rapid" : "feed", m.FromX, m.FromY, m.FromZ, m.X, m.Y, m.Z,
                    m.PassDepth);
}

std::string DepthList(const std::vector<double>& depths) {
  std::string text;
  for (double d : depths) {
    text += FormatText(" %g", d);
  }
  return text;
}

}  // namespace

NcWalk WalkNcProgram(std::string_view program, const PostData& post) {
  return Controller(program, post).Run();
}

// Uses the same LabelsOf as the walk and reports the first duplicate in line order.
std::string LabelBorneTwice(std::string_view program, const PostData& post) {
  std::map<std::string, size_t> first;
  const std::vector<std::string> lines = SplitLines(program);
  for (size_t k = 0; k < lines.size(); ++k) {
    for (const std::string& label : LabelsOf(lines[k], post)) {
      const auto [at, added] = first.emplace(label, k);
      if (!added) {
        return FormatText("%s on lines %zu and %zu", label.c_str(), at->second + 1, k + 1);
      }
    }
  }
  return "";
}

DepthRules RulesFor(const PostData& post, const TTOOLAT& tool, std::vector<double> passes) {
  DepthRules rules;
  if (post.PatEnable && !post.UseMacro && post.Sub) {
    // A sub-program of written-out passes retracts to the preset height of its pass.
    rules.Retract = post.Initz + std::min(tool.R, tool.Z);
  } else {
    // rzmove 1 retracts to R, 2 to Initz, and any other value to Rapz.
    rules.Retract = post.rzmove == 1 ? tool.R : post.rzmove == 2 ? post.Initz : post.Rapz;
  }
  // A Q of zero or less gives no step.
  rules.Step = tool.Q > 0 ? tool.Q : 0;
  rules.Top = tool.R;
  rules.RapidToDepth = post.zmove == 1;
  rules.Passes = std::move(passes);
  return rules;
}

std::string DepthFaults(const NcWalk& walk, const DepthRules& rules) {
  if (!walk.Fault.empty()) {
    return walk.Fault;
  }
  std::vector<double> cut;
  for (const NcMove& m : walk.Moves) {
    // A whole circle moves in the plane though it ends where it starts.
    const bool inPlane =
        m.Sweep > 0 || std::fabs(m.X - m.FromX) > 1e-9 || std::fabs(m.Y - m.FromY) > 1e-9;
    if (m.Rapid) {
      // Either end below the retract height fails, since the lower end decides.
      if (inPlane && std::min(m.FromZ, m.Z) < rules.Retract - kTolerance) {
        return Describe(m, "a rapid move in the plane below the retract height");
      }
      // Without a step the upper level is the pass depth itself: rapid moves stop at R.
      const double floor =
          rules.Step > 0 ? std::min(rules.Top, m.PassDepth + rules.Step) : rules.Top;
      // Only descending rapids are held to this limit.
      if (!rules.RapidToDepth && m.Z < m.FromZ && m.Z < floor - kTolerance) {
        return Describe(m, "a rapid move down below the upper level");
      }
      continue;
    }
    if (!inPlane) {
      continue;
    }
    // Written negated so a NaN pass depth also counts as off the depth.
    if (!(std::fabs(m.Z - m.PassDepth) <= kTolerance)) {
      // A move in the air cuts nothing.
      if (std::min(m.FromZ, m.Z) >= rules.Retract - kTolerance) {
        continue;
      }
      return Describe(m, "a feed move in the plane off the pass depth");
    }
    // With no step, the move must start already at the pass depth.
    if (!(m.FromZ >= m.PassDepth - kTolerance &&
          m.FromZ <= m.PassDepth + rules.Step + kTolerance)) {
      return Describe(m, "a feed move in the plane from above the upper level");
    }
    // Consecutive moves at one depth record it once; coming back to an earlier depth records it
    // again.
    if (cut.empty() || std::fabs(cut.back() - m.PassDepth) > kTolerance) {
      cut.push_back(m.PassDepth);
    }
  }
  const auto same = [](double a, double b) { return std::fabs(a - b) <= kTolerance; };
  // The four-iterator equal also requires both lists to have the same length.
  if (!std::equal(cut.begin(), cut.end(), rules.Passes.begin(), rules.Passes.end(), same)) {
    return "feed moves in the plane at" + DepthList(cut) + " instead of" + DepthList(rules.Passes);
  }
  return "";
}
