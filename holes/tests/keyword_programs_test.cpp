/*
 * Tests WriteKeywordProgram, which turns an NC line that starts with a keyword into a generated
 * program, and ParseLetterValue, which reads the number after a letter. Golden files cover each
 * keyword in both number forms. Other cases check which keyword wins, how passes are counted and
 * refused, the error text, and details of the output. A small Motion tracker replays pocket
 * programs to measure their extent, depth and lap closure. WriteProgramLines is also expected to
 * put the generator's output in place of a keyword template when macrodecode is set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "holes/hole_program.h"
#include "holes/keyword_programs.h"
#include "platform/text_file.h"
#include "program_fixtures.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// getline splits on newline only, so a trailing newline adds no empty last entry, and any carriage
// return stays on its line.
Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Runs the generator of the line's keyword; the generator must succeed.
Lines Generate(const std::string& line, bool dec3 = true, double initz = 100) {
  std::string out;
  std::string error;
  // EXPECT rather than ASSERT, so a failing generator still returns whatever it wrote, split into
  // lines.
  EXPECT_EQ(WriteKeywordProgram(out, line, initz, dec3, &error), KeywordResult::Written) << error;
  return SplitLines(out);
}

// rfind with position 0 can match only at the start, so this counts lines that begin with the
// prefix; a line such as G0G1Z is not counted for G1Z.
long CountPrefix(const Lines& lines, const std::string& prefix) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Keyword names the golden file, and Line is the full NC text handed to the generator.
struct GoldenCase {
  const char* Keyword;
  const char* Line;
};

// One parameter set per keyword: hole (10, 20), R 1, Z -5, Q 2 (three passes).
const GoldenCase kGoldenCases[] = {
    {"key1", "key1X10.0Y20.0Z-5.0R1.0Q2.0I30.0P500A30.0"},
    {"keyramp", "keyrampX10.0Y20.0Z-5.0R1.0Q2.0I30.0P0.5A30.0"},
    {"keyplunge", "keyplungeX10.0Y20.0Z-5.0R1.0Q4.0I10.0A30.0"},
    {"keyfin", "keyfinX10.0Y20.0Z-5.0R1.0Q2.0I30.0J8.0D3.0A30.0"},
    {"keyfinramp", "keyfinrampX10.0Y20.0Z-5.0R1.0Q2.0I30.0J8.0D3.0A30.0"},
    {"ccw1", "ccw1X10.0Y20.0Z-5.0R1.0Q2.0I10.0D3.0"},
    {"cw1", "cw1X10.0Y20.0Z-5.0R1.0Q2.0I10.0D3.0"},
    {"ccwhelical", "ccwhelicalX10.0Y20.0Z-5.0R1.0Q2.0I10.0D3.0"},
    {"cwhelical", "cwhelicalX10.0Y20.0Z-5.0R1.0Q2.0I10.0D3.0"},
    {"ccwnuki", "ccwnukiX10.0Y20.0Z-5.0R1.0Q2.0I10.0D3.0"},
    {"cwnuki", "cwnukiX10.0Y20.0Z-5.0R1.0Q2.0I10.0D3.0"},
    {"poket1", "poket1X10.0Y20.0Z-5.0R1.0Q2.0I40.0J30.0K4.0D3.0S5.0"},
    {"poket2", "poket2X10.0Y20.0Z-5.0R1.0Q2.0I40.0J30.0D3.0S5.0"},
};

// Each output is written with TextFileWriter to kw_<keyword>_dec3.nc or kw_<keyword>_dec6.nc and
// compared with the golden of the same name, so any change in format or values for any keyword
// shows up.
TEST(KeywordPrograms, EachGeneratorMatchesItsGoldenInBothNumberForms) {
  TempFolder folder;
  for (const GoldenCase& c : kGoldenCases) {
    for (bool dec3 : {true, false}) {
      std::string out;
      std::string error;
      ASSERT_EQ(WriteKeywordProgram(out, c.Line, 100, dec3, &error), KeywordResult::Written)
          << c.Keyword << ": " << error;
      std::string name = std::string("kw_") + c.Keyword + (dec3 ? "_dec3.nc" : "_dec6.nc");
      TextFileWriter file;
      ASSERT_TRUE(file.Open(folder.File(name)));
      file.Write(out);
      ASSERT_TRUE(file.Commit());
      EXPECT_TRUE(MatchesGolden(folder.File(name), name));
    }
  }
}

// The expected line is traced from the step: Z -5, the default R 1 and Q 2, and D 3 for a diameter
// of 6, placed into the template's question marks.
TEST(KeywordPrograms, WriterRunsTheGeneratorInsteadOfTheLine) {
  TempFolder folder;
  WORK work;
  TTOOLAT step = MakeStep(6, "EndMill", "ccw1X?Y?Z?R?Q?I10.0D?");
  step.Z = -5;
  step.Diameter = 6;
  AddMachining(work, "CIRCLE", 100, {step}, {{10, 20}});
  work.Post.macrodecode = true;
  Lines lines;
  ASSERT_TRUE(WriteProgramLines(work, folder.File("out.nc"), lines));
  Lines expected = Generate("ccw1X10.0Y20.0Z-5.0R1.0Q2.0I10.0D3.0");
  // The generated block starts with its own (CIRCLE) comment line, so the whole block must appear
  // in one piece from the first (CIRCLE) onward.
  auto start = std::find(lines.begin(), lines.end(), "(CIRCLE)");
  ASSERT_NE(start, lines.end());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), start));
  // The block is followed by the move back to the default Initz of 100.
  EXPECT_EQ(*(start + expected.size()), "G0Z100.0M9");
}

// Each generator writes its name comment as its first line, which shows which generator ran for a
// keyword that contains another one, such as ccwhelical, keyfinramp or poket2.
TEST(KeywordPrograms, FirstKeywordInTestOrderWins) {
  const std::pair<const char*, const char*> cases[] = {
      {"ccw1", "(CIRCLE)"},
      {"ccwhelical", "(CIRCLERAMPING)"},
      {"cwhelical", "(CIRCLERAMPING)"},
      {"ccwnuki", "(CIRCLENUKI)"},
      {"keyfinramp", "(KEYFINERAMP)"},
      {"keyfin", "(KEYFINE)"},
      {"keyplunge", "(KEYPULANGE)"},
      {"poket2", "(POKETNUKI)"},
  };
  for (const auto& [keyword, comment] : cases) {
    // The same letters suit every keyword, so only the keyword can decide the first line.
    EXPECT_EQ(Generate(std::string(keyword) + "X0Y0I4.0J4.0K1.0S1.0").front(), comment) << keyword;
  }
  // "ccw1" holds "cw1": the counter-clockwise circle is chosen.
  EXPECT_EQ(Generate("ccw1X0Y0I4.0")[5], "G3X0.000Y4.000R3.000");
  // The sixth generated line is the arc: G3 for ccw1 and G2 for cw1, with otherwise the same
  // words.
  EXPECT_EQ(Generate("cw1X0Y0I4.0")[5], "G2X0.000Y4.000R3.000");

  std::string out;
  std::string error;
  // A line without a keyword gives None and leaves out untouched.
  EXPECT_EQ(WriteKeywordProgram(out, "G1X1.0Y2.0", 100, true, &error), KeywordResult::None);
  EXPECT_EQ(out, "");
}

// A Q of zero, negative or just below zero must give a single pass straight to Z -5 for every
// generator; the pocket shows this as one G91G1X lap start.
TEST(KeywordPrograms, StepOfZeroOrLessCutsOnePassAtZ) {
  for (const char* q : {"0", "-2.0", "-0.0001"}) {
    std::string letters = std::string("X0Y0Z-5.0R1.0I10.0Q") + q;
    Lines key = Generate("key1" + letters);
    EXPECT_EQ(CountPrefix(key, "G1Z"), 1) << q;
    EXPECT_EQ(CountPrefix(key, "G1Z-5.000"), 1) << q;
    Lines circle = Generate("ccw1" + letters);
    EXPECT_EQ(CountPrefix(circle, "G1Z"), 1) << q;
    Lines plunge = Generate("keyplunge" + letters);
    EXPECT_EQ(CountPrefix(plunge, "G1Z"), 1) << q;
    Lines pocket = Generate("poket1" + letters + "J10.0K2.0S1.0");
    EXPECT_EQ(CountPrefix(pocket, "G91G1X"), 1) << q;
  }
}

// Q 0.00001 over a depth of 1000 would need 1e8 passes. keyplunge reaches the limit through I
// 10000, and poket1 through J 100000 over K 0.001, which is also 1e8. Each must fail with an error
// that names the 10000 limit.
TEST(KeywordPrograms, TooManyPassesAreRefused) {
  const char* lines[] = {
      "key1X0Y0Z-1000.0R0Q0.00001I10.0",
      "keyrampX0Y0Z-1000.0R0Q0.00001I10.0",
      "keyfinX0Y0Z-1000.0R0Q0.00001I10.0J8.0D3.0",
      "keyplungeX0Y0Z-5.0R0Q0.00001I10000.0",
      "cwhelicalX0Y0Z-1000.0R0Q0.00001I10.0",
      "poket2X0Y0Z-1000.0R0Q0.00001I10.0J10.0S1.0",
      "poket1X0Y0Z-5.0R0Q1.0I10.0J100000.0K0.001S1.0",
  };
  for (const char* line : lines) {
    std::string out;
    std::string error;
    EXPECT_EQ(WriteKeywordProgram(out, line, 100, true, &error), KeywordResult::Failed) << line;
    EXPECT_NE(error.find("more than 10000"), std::string::npos) << error;
  }
}

// poket1 is given no K, so it is refused with an error about the step-over.
TEST(KeywordPrograms, PocketWithoutStepOverIsRefused) {
  std::string out;
  std::string error;
  EXPECT_EQ(WriteKeywordProgram(out, "poket1X0Y0Z-5.0R0Q1.0I10.0J10.0S1.0", 100, true, &error),
            KeywordResult::Failed);
  EXPECT_NE(error.find("step-over"), std::string::npos) << error;
}

TEST(KeywordPrograms, LetterWithoutNumberStopsTheGenerator) {
  // Each line has a letter whose text is not a plain number: +4.0, 1.2.3, ?, or nothing at all
  // after A.
  for (const char* line : {"ccw1X0Y0I+4.0", "key1X0Y0Z1.2.3", "poket1X0Y0S?", "keyfinA"}) {
    std::string out;
    std::string error;
    EXPECT_EQ(WriteKeywordProgram(out, line, 100, true, &error), KeywordResult::Failed) << line;
    EXPECT_NE(error.find("is not a valid floating point value"), std::string::npos) << error;
  }
}

TEST(ParseLetterValue, ReadsTheNumberAfterTheFirstOccurrence) {
  const std::pair<char, double> cases[] = {
      {'X', 10.5}, {'Y', -2}, {'Z', 0}, {'I', 0.25}, {'Q', 0},
  };
  for (const auto& [letter, value] : cases) {
    double read = -99;
    std::string error;
    // Only the first X is read, so the later X7 is ignored, and .25 with no leading digit reads as
    // 0.25.
    EXPECT_TRUE(ParseLetterValue("X10.5Y-2Z0I.25X7", letter, read, &error)) << letter;
    EXPECT_EQ(read, value) << letter;
  }
  double read;
  std::string error;
  // A letter at the end with no digits after it is a failure, not a zero.
  EXPECT_FALSE(ParseLetterValue("G1X", 'X', read, &error));
  // The second byte of a double-byte character is not a letter.
  EXPECT_TRUE(ParseLetterValue("(\x83X)X3.0", 'X', read, &error));
  EXPECT_EQ(read, 3.0);
}

TEST(KeywordPrograms, KeyFinishOutlineDropsTheArcOnTheKeyWaysAxis) {
  // Per pass: the depth line and 9 outline lines, less one for A = 90 or A = -90.
  for (const char* angle : {"90", "-90"}) {
    Lines lines = Generate(std::string("keyfinX0Y0Z-5.0R1.0Q0I30.0J8.0D3.0A") + angle);
    // Q 0 gives a single pass, so the counts hold one depth line and one outline, between the same
    // lines before and after.
    EXPECT_EQ(lines.size(), 1u + 2 + 1 + 8 + 2) << angle;
  }
  Lines straight = Generate("keyfinX0Y0Z-5.0R1.0Q0I30.0J8.0D3.0A0");
  EXPECT_EQ(straight.size(), 1u + 2 + 1 + 9 + 2);
}

TEST(KeywordPrograms, KeyWayTowardsNegativeXMirrorsTheLeadIn) {
  // A 180 must give the same lead-in as A 0, with X, Y and J negated.
  Lines right = Generate("keyfinX0Y0Z-5.0R1.0I30.0J8.0D4.0A0");
  Lines left = Generate("keyfinX0Y0Z-5.0R1.0I30.0J8.0D4.0A180");
  // h = 2, e = 1.5, g = 0.5; towards -X they change sign.
  EXPECT_EQ(right[4], "X-0.500Y1.500");
  EXPECT_EQ(right[5], "G3X-2.000Y0.000I0J-1.500");
  EXPECT_EQ(left[4], "X0.500Y-1.500");
  EXPECT_EQ(left[5], "G3X2.000Y0.000I0J1.500");
}

TEST(KeywordPrograms, DwellPrintsLikeTheGeneralConversion) {
  // The dwell keeps the form of P as it was given: 500 stays an integer and 0.5 keeps its
  // decimals.
  EXPECT_EQ(Generate("key1X0Y0I5.0P500")[6], "G4P500");
  EXPECT_EQ(Generate("key1X0Y0I5.0P0.5")[6], "G4P0.5");
}

// With dec3 false, values print with six decimals; with dec3 true, most print with three. Some
// lines are expected in the other form: the ramp's final Z with six decimals, and the pocket's
// Z1.000 in six-decimal mode.
TEST(KeywordPrograms, SixDecimalFormDiffersWhereItShould) {
  Lines fine = Generate("keyfinX0Y0Z-5.0R1.0I30.0J8.0D4.0A0", false);
  EXPECT_EQ(fine[2], "Z1.000000");
  EXPECT_EQ(fine[fine.size() - 2], "G0Z1.000000");
  Lines fine3 = Generate("keyfinX0Y0Z-5.0R1.0I30.0J8.0D4.0A0", true);
  EXPECT_EQ(fine3[fine3.size() - 2], "G90G0Z1.000");
  Lines ramp = Generate("keyfinrampX0Y0Z-5.0R1.0I30.0J8.0D4.0A0", true);
  EXPECT_EQ(ramp[4], "G1X30.000Y0.000Z-5.000000");
  Lines pocket = Generate("poket2X0Y0Z-5.0R1.0I20.0J20.0D3.0S5.0", false);
  EXPECT_EQ(pocket[4], "G90Z1.000");
}

// Follows the linear motion of NC lines (arcs by their end points) and reports the extent.
struct Motion {
  double X = 0, Y = 0, Z = 0;
  // The bounds start at ±1e300 so that the first tracked position sets them; only the lowest Z is
  // kept.
  double MinX = 1e300, MaxX = -1e300, MinY = 1e300, MaxY = -1e300, MinZ = 1e300;
  // G90 and G91 switch this flag; while it is set, X, Y and Z are added to the position instead of
  // replacing it.
  bool Incremental = false;
  std::vector<std::pair<double, double>> After;  // position after each line

  // Comment lines record the unchanged position, so After keeps one entry per line. Any other line
  // is read as a letter followed by digits, '-' and '.'. X and Y bounds are widened only while Z
  // is below 50, so moves at the height of 100 are left out.
  void Run(const Lines& lines) {
    for (const std::string& line : lines) {
      if (line.front() == '(') {
        After.emplace_back(X, Y);
        continue;
      }
      for (size_t i = 0; i < line.size();) {
        char letter = line[i++];
        size_t end = i;
        while (end < line.size() &&
               (std::isdigit(line[end]) || line[end] == '-' || line[end] == '.')) {
          ++end;
        }
        // stod throws when a letter has no number after it, which fails the test instead of
        // reading a wrong value.
        double value = std::stod(line.substr(i, end - i));
        i = end;
        if (letter == 'G' && (value == 90 || value == 91)) {
          Incremental = value == 91;
        } else if (letter == 'X') {
          X = Incremental ? X + value : value;
        } else if (letter == 'Y') {
          Y = Incremental ? Y + value : value;
        } else if (letter == 'Z') {
          Z = Incremental ? Z + value : value;
        }
      }
      if (Z < 50) {
        MinX = std::min(MinX, X);
        MaxX = std::max(MaxX, X);
        MinY = std::min(MinY, Y);
        MaxY = std::max(MaxY, Y);
      }
      MinZ = std::min(MinZ, Z);
      After.emplace_back(X, Y);
    }
  }
};

// For each pocket, the centre of the tracked X and Y extent must be the hole and its size the
// pocket less the tool on each side; for example, I 40 and D 3 give 40 - 2 × 3 = 34. The deepest Z
// must be the given Z, the last lap must end where it began, and the tool must finish at 100.
TEST(KeywordPrograms, PocketsAreCutAroundTheHoleDownToZ) {
  struct PocketCase {
    const char* Line;
    // Outer extent of the tool centre: the pocket I by J less the tool radius D on every side,
    // on every lap.
    double Width, Height;
    int LapEndFromLast;  // the line after which the last lap is back at its start
  };
  const PocketCase cases[] = {
      // Laps at -1 and -3, final lap from -3 to -5 (R - Z a multiple of Q).
      {"poket1X30.0Y-20.0Z-5.0R1.0Q2.0I40.0J30.0K4.0D3.0S5.0", 34, 24, 1},
      {"poket1X30.0Y-20.0Z-4.0R1.0Q2.0I40.0J30.0K0D3.0S5.0", 34, 24, 1},
      {"poket1X30.0Y-20.0Z-4.0R1.0Q0I40.0J30.0D3.0S5.0", 34, 24, 1},
      {"poket2X30.0Y-20.0Z-5.0R1.0Q2.0I40.0J30.0D3.0S5.0", 34, 24, 2},
      {"poket2X30.0Y-20.0Z-4.5R1.0Q2.0I40.0J30.0D3.0S5.0", 34, 24, 2},
      // Values whose thousandths do not divide evenly.
      {"poket1X1.2345Y-2.0Z-5.0R1.0Q0.3333I20.0005J17.7777K1.3D1.0S2.0", 18.0005, 15.7777, 1},
      {"poket2X1.2345Y-2.0Z-5.0R1.0Q0.3333I20.0005J17.7777D1.0S2.0", 18.0005, 15.7777, 2},
  };
  for (const PocketCase& c : cases) {
    Motion motion;
    motion.Run(Generate(c.Line));
    // The keywords contain no X, Y or Z, so the first occurrence of each letter lands on the
    // hole's value.
    double z = std::stod(std::string(c.Line).substr(std::string(c.Line).find('Z') + 1));
    double x = std::stod(std::string(c.Line).substr(std::string(c.Line).find('X') + 1));
    double y = std::stod(std::string(c.Line).substr(std::string(c.Line).find('Y') + 1));
    // Printed to the thousandth: the pocket may be off its ideal place by that much.
    EXPECT_NEAR((motion.MinX + motion.MaxX) / 2, x, 0.0011) << c.Line;
    EXPECT_NEAR((motion.MinY + motion.MaxY) / 2, y, 0.0011) << c.Line;
    EXPECT_NEAR(motion.MaxX - motion.MinX, c.Width, 0.0011) << c.Line;
    EXPECT_NEAR(motion.MaxY - motion.MinY, c.Height, 0.0011) << c.Line;
    EXPECT_NEAR(motion.MinZ, z, 1e-9) << c.Line;
    // Line 4 takes the tool down to R at the lap start.
    auto start = motion.After[4];
    // LapEndFromLast counts back from the last line to the one that must close the final lap.
    auto end = motion.After[motion.After.size() - 1 - c.LapEndFromLast];
    EXPECT_NEAR(end.first, start.first, 1e-9) << c.Line;
    EXPECT_NEAR(end.second, start.second, 1e-9) << c.Line;
    // The final position is the initz of 100 that Generate passes by default.
    EXPECT_EQ(motion.Z, 100) << c.Line;
  }
}

TEST(KeywordPrograms, PocketZigzagRowsClimbTheRectangleExactly) {
  // h = 20 with step-over 4: three repetitions of two rows, 3.334 or 3.333 apart.
  Lines lines = Generate("poket1X0Y0Z-1.0R1.0Q0I40.0J30.0K4.0D3.0S5.0");
  double climbed = 0;
  int rows = 0;
  for (const std::string& line : lines) {
    // Rows climb with positive Y words; the single Y-20.000 return is left out by the '-' check.
    if (line.size() > 1 && line[0] == 'Y' && line[1] != '-') {
      double row = std::stod(line.substr(1));
      EXPECT_LE(row, 4.0);
      climbed += row;
      ++rows;
    }
  }
  EXPECT_EQ(rows, 6);
  // The summed rows must reach h exactly, so the rounded 3.334 and 3.333 steps must balance to 20.
  EXPECT_NEAR(climbed, 20.0, 1e-9);
  EXPECT_EQ(CountPrefix(lines, "Y-20.000"), 1);
}

}  // namespace
