/*
 * Checks the NC template helpers against fixed expectations. FormatNumber writes fixed-point text,
 * trims trailing zeros down to one decimal and rounds ties to even. FormattedValue must equal what
 * that text parses back to. The FillSlot family fills or removes one slot per call and never
 * matches inside a double-byte character. RemoveUnusedSlots strips unfilled slots, and the
 * template line writers break lines only at semicolons. Most cases are tables checked in a loop,
 * and one test compares FormatNumber with "%.*f" over 200000 seeded random values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "holes/nc_template.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "test_support/file_bytes.h"
#include "test_support/process_settings.h"
#include "test_support/temp_folder.h"

namespace {

// One table row: the input value, the decimals passed to FormatNumber and the exact text expected.
struct NumberCase {
  double Value;
  int Decimals;
  const char* Text;
};

TEST(FormatNumber, CutsTrailingZerosDownToOneDecimal) {
  // An exact zero of either sign prints as a bare "0". A nonzero value that rounds to zero keeps
  // its sign: -0.00004 at 4 decimals gives "-0.0". With 0 decimals a ".0" is still added, as in 7
  // giving "7.0".
  const NumberCase cases[] = {
      {5, 4, "5.0"},       {2.5, 4, "2.5"},       {-12.34567, 4, "-12.3457"},
      {0.00001, 4, "0.0"}, {-0.00004, 4, "-0.0"}, {1000, 4, "1000.0"},
      {0, 4, "0"},         {-0.0, 4, "0"},        {0.5, 4, "0.5"},
      {7, 0, "7.0"},       {1.25, 3, "1.25"},     {100.10, 4, "100.1"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.Value, c.Decimals), c.Text) << c.Value << " with " << c.Decimals;
  }
}

// Exact ties round to the even digit, as printf rounds them.
TEST(FormatNumber, RoundsTiesToEven) {
  // 0.03125 and 0.15625 are exact in binary, so the fifth digit is a true tie and the even 2 is
  // kept. 1.00005 is not exact, and "1.0001" shows its double lies above the tie.
  const NumberCase cases[] = {
      {0.03125, 4, "0.0312"}, {0.09375, 4, "0.0938"}, {2.5, 0, "2.0"},        {3.5, 0, "4.0"},
      {-0.5, 0, "-0.0"},      {1.00005, 4, "1.0001"}, {0.15625, 4, "0.1562"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.Value, c.Decimals), c.Text) << c.Value << " with " << c.Decimals;
  }
}

// The value is the one the text reads as: ties to even, tiny negatives as minus zero, values too
// large for the digits as they are.
TEST(FormattedValue, IsTheValueTheTextReadsAs) {
  // The values cover ties, a tiny negative, noise near 286.8 and 106.5, magnitudes far beyond the
  // digits and both zeros. For example, 106.49999999996 at 0 decimals prints "106.0", so
  // FormattedValue must give 106.
  const double values[] = {5,    -12.34567, 1.00005, 0.03125, -2.7e-7, 286.80000000027,
                           1e20, -1e300,    0,       -0.0,    0.00005, 106.49999999996};
  for (int decimals : {0, 3, 4}) {
    for (double value : values) {
      double read = 0;
      ASSERT_TRUE(ParseDouble(FormatNumber(value, decimals), read));
      const double formatted = FormattedValue(value, decimals);
      EXPECT_EQ(formatted, read) << value << " with " << decimals;
      // EXPECT_EQ treats 0 and -0 as equal, so the sign bit is compared separately to catch a lost
      // minus zero.
      EXPECT_EQ(std::signbit(formatted), std::signbit(read)) << value << " with " << decimals;
    }
  }
}

// The digits are those of "%.*f" for values of every size.
TEST(FormatNumber, AgreesWithFixedNotation) {
  // The fixed seed gives the same cases on every run, so a failure reproduces.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 200000; ++i) {
    // The exponent runs from -22 to 21 (0 to 43 minus 22), so magnitudes stay below 1e21.
    double value = unit(random) * std::pow(10.0, static_cast<int>(random() % 44) - 22);
    int decimals = static_cast<int>(random() % 7);
    std::string fixed = FormatText("%.*f", decimals, value);
    std::string text = FormatNumber(value, decimals);
    // Zero is skipped because FormatNumber prints a bare "0" for it, which the trimming below
    // never yields.
    if (value == 0) {
      continue;
    }
    std::string expected = fixed;
    if (decimals == 0) {
      expected += ".0";
    } else {
      // Trailing zeros are cut but one digit after the point stays. For "2.5000", both bounds give
      // 3, leaving "2.5". For "5.0000", the point-plus-two bound wins, leaving "5.0".
      expected.erase(std::max(fixed.find_last_not_of('0') + 1, fixed.find('.') + 2));
    }
    ASSERT_EQ(text, expected) << value << " with " << decimals;
  }
}

TEST(FormatNumber, PrintsHugeValuesInFull) {
  std::string text = FormatNumber(1e300, 4);
  // All integer digits are printed, 301 of them, plus ".0".
  EXPECT_EQ(text.size(), 303u);
  EXPECT_EQ(text.substr(0, 2), "10");
  EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

TEST(FormatNumber, UsesAPointInACommaLocale) {
  // While the comma locale is active, the point must still be written, so the output does not
  // follow the process locale.
  CommaLocale comma;
  if (!comma.Active()) {
    GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
  }
  EXPECT_EQ(FormatNumber(2.5, 4), "2.5");
}

TEST(FillSlot, FillsOrRemovesTheFirstOccurrence) {
  std::string line = "G90G80G40G00;T?";
  // A negative value removes the slot instead of filling it.
  EXPECT_TRUE(FillSlot(line, "T?", -1));
  EXPECT_EQ(line, "G90G80G40G00;");

  line = "N?G90T?";
  EXPECT_TRUE(FillSlot(line, "T?", 12));
  EXPECT_EQ(line, "N?G90T12");
  // A slot that does not occur gives false and leaves the line untouched.
  EXPECT_FALSE(FillSlot(line, "H?", 1));
  EXPECT_EQ(line, "N?G90T12");
}

TEST(FillSlot, FillsOneOccurrencePerCall) {
  std::string line = "X?G1X?";
  // The number is written as FormatNumber writes it, 1 as "1.0". Only the first "X?" is filled,
  // and the second waits for the next call.
  EXPECT_TRUE(FillSlotNumber(line, "X?", 1));
  EXPECT_EQ(line, "X1.0G1X?");
  EXPECT_TRUE(FillSlotNumber(line, "X?", 2.5));
  EXPECT_EQ(line, "X1.0G1X2.5");
  EXPECT_FALSE(FillSlotNumber(line, "X?", 3));
}

TEST(FillSlot, FillsWordSlotsWithTheirLetter) {
  std::string line = "G43ZINIH?";
  // A longer slot keeps only its first letter before the value: "ZINI" becomes "Z100.0".
  EXPECT_TRUE(FillSlotNumber(line, "ZINI", 100.0));
  EXPECT_EQ(line, "G43Z100.0H?");

  line = "M1(TOOL);";
  // The last argument decides whether the slot's letter is replaced too. With true all of "TOOL"
  // goes; with false "T" stays in front.
  EXPECT_TRUE(FillSlotString(line, "TOOL", "DRILL5", true));
  EXPECT_EQ(line, "M1(DRILL5);");
  line = "M1(TOOL);";
  EXPECT_TRUE(FillSlotString(line, "TOOL", "DRILL5", false));
  EXPECT_EQ(line, "M1(TDRILL5);");
  line = "M1(TOOL);";
  // An empty text removes the whole slot, letter included, even with false.
  EXPECT_TRUE(FillSlotString(line, "TOOL", "", false));
  EXPECT_EQ(line, "M1();");

  line = "G1X0Y0";
  // FillSlotText keeps the slot's letter as well, and an empty text removes the slot entirely.
  EXPECT_TRUE(FillSlotText(line, "Y0", "7"));
  EXPECT_EQ(line, "G1X0Y7");
  EXPECT_TRUE(FillSlotText(line, "X0", ""));
  EXPECT_EQ(line, "G1Y7");
}

TEST(FillSlot, NeverFindsASlotInsideADoubleByteCharacter) {
  // 0x83 0x58 is one Shift_JIS character whose second byte is "X".
  std::string line = "\x83X?";
  EXPECT_FALSE(FillSlotNumber(line, "X?", 1));
  EXPECT_EQ(line, "\x83X?");
  line = "\x83X?X?";
  // Only the second "X?", which starts on a character boundary, is filled.
  EXPECT_TRUE(FillSlotNumber(line, "X?", 1));
  EXPECT_EQ(line, "\x83X?X1.0");
}

TEST(FillSlot, TakesValuesOfAnyLength) {
  std::string longName(1000, 'n');
  std::string line = std::string(300, 'a') + "(TOOL)";
  // The line grows to more than 1300 characters with the whole value in place.
  EXPECT_TRUE(FillSlotString(line, "TOOL", longName, true));
  EXPECT_EQ(line, std::string(300, 'a') + "(" + longName + ")");
}

TEST(RemoveUnusedSlots, RemovesEachQuestionMarkWithTheCharacterBefore) {
  const std::pair<const char*, const char*> cases[] = {
      {"G81Z-5.0R?F40.0", "G81Z-5.0F40.0"},
      {"G83Z?R?Q?F?", "G83"},
      {"?G81", "G81"},
      {"AB??", ""},
      {"??", ""},
      {"no slots", "no slots"},
      {"(\x83\x41?)", "()"},
  };
  for (const auto& [line, expected] : cases) {
    std::string text = line;
    RemoveUnusedSlots(text);
    EXPECT_EQ(text, expected) << line;
  }
}

TEST(WriteTemplateLines, BreaksLinesAtSemicolonsOnly) {
  std::string out;
  // A template without a semicolon adds no line end, so the next template continues the same line.
  WriteTemplateLines(out, "G0Z100.0M9");
  WriteTemplateLines(out, "X1;Y2;");
  EXPECT_EQ(out, "G0Z100.0M9X1\nY2\n");

  std::string longTemplate(400, 'G');
  out.clear();
  // A 400-character line stays whole, because nothing breaks a line by its length.
  WriteTemplateLines(out, longTemplate + ";");
  EXPECT_EQ(out, longTemplate + "\n");
}

TEST(PutTemplateLines, WritesCrLfLineEnds) {
  TempFolder folder;
  TextFileWriter file;
  ASSERT_TRUE(file.Open(folder.File("t.nc")));
  // The lines are the same as WriteTemplateLines writes, but they end in CR LF in the file, as
  // read back after Commit.
  PutTemplateLines(file, "M6;G43H1");
  PutTemplateLines(file, "M1;");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(ReadBytes(folder.File("t.nc")), "M6\r\nG43H1M1\r\n");
}

}  // namespace
