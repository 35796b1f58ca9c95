/*
 * Checks NC program text one block at a time and returns one text line per fault, or an empty
 * string when there is none. NcSyntaxFaults cuts the program at each CR LF and strips the
 * parenthesised comments with WithoutComments. ParseWords then turns the rest into
 * letter-to-number words, and FollowBlock applies those words to a single Modal. That Modal
 * carries the tool position, the motion code and G90/G91 from each block to the next, which is how
 * arcs are checked against where the tool actually stands.
 */
#include "nc_syntax.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// The two radii of an arc may differ by at most this much before ArcFault reports it.
constexpr double kArcTolerance = 0.001;

// Where the previous blocks left the tool and the modal codes.
struct Modal {
  double X = 0;
  double Y = 0;
  int Motion = 0;
  bool Relative = false;
};

// The line without its comments; false when a comment is not closed.
bool WithoutComments(const std::string& line, std::string& words) {
  // Parentheses nest, so "A(b(c)d)E" leaves "AE". A ')' with no open '(' fails at once, and
  // "G0X0(open" fails at the end because depth is still 1.
  words.clear();
  int depth = 0;
  for (char c : line) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth < 0) {
        return false;
      }
    } else if (depth == 0) {
      words += c;
    }
  }
  return depth == 0;
}

// The words of a block, letter to number; false with the fault when one is no letter with a
// number.
bool ParseWords(const std::string& text, std::multimap<char, double>& words, std::string& fault) {
  // Each word is an uppercase letter, an optional sign, then digits and dots. Spaces, lowercase
  // letters and ';' all fail as "no address letter": "G0X0;Y0" stops after X0 with the fault "no
  // address letter at ';Y0'".
  size_t i = 0;
  while (i < text.size()) {
    const char letter = text[i];
    if (!std::isupper(static_cast<unsigned char>(letter))) {
      fault = std::string("no address letter at '") + text.substr(i) + "'";
      return false;
    }
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
      ++j;
    }
    const size_t digits = j;
    while (j < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) {
      ++j;
    }
    const std::string number = text.substr(digits, j - digits);
    // "X", "X-", "X." and "X1.2.3" are all rejected here, so the later strtod only sees text that
    // has a number in it.
    if (number.empty() || number == "." || std::count(number.begin(), number.end(), '.') > 1) {
      fault = std::string("no number after ") + letter;
      return false;
    }
    // The text handed to strtod starts right after the letter, so the sign is kept: "Y-2.5" stores
    // -2.5.
    words.emplace(letter, std::strtod(text.substr(i + 1, j - i - 1).c_str(), nullptr));
    i = j;
  }
  return true;
}

// The arc's fault, empty when its centre is as far from both ends.
std::string ArcFault(const Modal& before, double x, double y, double i, double j) {
  const double cx = before.X + i;
  const double cy = before.Y + j;
  const double r1 = std::hypot(before.X - cx, before.Y - cy);
  const double r2 = std::hypot(x - cx, y - cy);
  if (std::fabs(r1 - r2) <= kArcTolerance) {
    return {};
  }
  std::ostringstream out;
  out << "arc radii " << r1 << " and " << r2;
  return out.str();
}

// Moves the tool by the block and checks its arc.
std::string FollowBlock(const std::multimap<char, double>& words, Modal& modal) {
  // The modal codes are applied before the coordinates are read, so a G91 counts for X and Y in
  // its own block. G codes other than 0 to 3, 90 and 91 change nothing.
  for (auto [it, end] = words.equal_range('G'); it != end; ++it) {
    const int g = static_cast<int>(it->second);
    if (g >= 0 && g <= 3) {
      modal.Motion = g;
    } else if (g == 90 || g == 91) {
      modal.Relative = g == 91;
    }
  }
  const bool hasX = words.count('X') > 0;
  const bool hasY = words.count('Y') > 0;
  double x = modal.X;
  double y = modal.Y;
  if (hasX) {
    // In relative mode the word is added to the last position. For "G91G0X10" then
    // "G3X-10Y0I-5J0", the arc runs from (10,0) to (0,0) about (5,0).
    x = words.find('X')->second + (modal.Relative ? modal.X : 0);
  }
  if (hasY) {
    y = words.find('Y')->second + (modal.Relative ? modal.Y : 0);
  }
  std::string fault;
  const bool arcWords = words.count('I') > 0 || words.count('J') > 0;
  if (arcWords && (modal.Motion == 2 || modal.Motion == 3)) {
    const double i = words.count('I') > 0 ? words.find('I')->second : 0;
    const double j = words.count('J') > 0 ? words.find('J')->second : 0;
    fault = ArcFault(modal, x, y, i, j);
  } else if (arcWords) {
    fault = "I or J outside an arc";
  }
  // The position is taken even when the block has a fault, so later blocks go on from its end
  // point.
  modal.X = x;
  modal.Y = y;
  return fault;
}

}  // namespace

// An empty program gives an empty result.
std::string NcSyntaxFaults(const std::string& program) {
  std::string faults;
  Modal modal;
  size_t start = 0;
  int number = 0;
  while (start < program.size()) {
    // The count goes up before the "%" skip, so the numbers in the faults match the program's own
    // lines.
    ++number;
    // Only CR LF ends a line. A bare LF stays inside the line and fails as "no address letter".
    const size_t end = program.find("\r\n", start);
    const std::string line =
        program.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A program that ends in CR LF stops here with start at its size, so no trailing empty line is
    // reported. A last piece without CR LF is reported once and ends the loop.
    start = end == std::string::npos ? program.size() : end + 2;
    std::string fault;
    std::string text;
    std::multimap<char, double> words;
    if (end == std::string::npos) {
      fault = "no CR LF at the end";
    } else if (line == "%") {
      continue;
    } else if (!WithoutComments(line, text)) {
      fault = "a comment is not closed";
    } else if (text.empty() && line.empty()) {
      fault = "an empty line";
    } else if (ParseWords(text, words, fault)) {
      fault = FollowBlock(words, modal);
    }
    if (!fault.empty()) {
      faults += "line " + std::to_string(number) + " \"" + line + "\": " + fault + "\n";
    }
  }
  return faults;
}
