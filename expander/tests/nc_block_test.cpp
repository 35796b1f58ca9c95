/*
 * Tests the modal check of NC blocks. ModalCheck splits each line into tokens, parses it into one
 * NCBLOCK that carries its modal groups from line to line, and has NCDATA judge the block against
 * one NCPOS that tracks the position. Blocks without axis words get 1, blocks that move get 2, and
 * -3 marks a refused block, such as an arc whose radius cannot reach its end point or an arc while
 * a canned cycle is on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expander/nc_data.h"
#include "test_support.h"

namespace {

// Parses and checks blocks in order from a fresh start; the verdict of each.
class ModalCheck {
 public:
  ModalCheck() { Restart(); }
  // Restart puts back the initial block state and the origin, so a new program is judged from
  // scratch.
  void Restart() {
    Block.Init();
    Position.Reset();
  }
  int Check(std::string_view line) {
    TokenSlots slots;
    // Each test line must split; the block is then parsed on top of the modes left by earlier
    // lines.
    EXPECT_GE(Macro->SplitTokens(line, slots), 0) << line;
    ParseBlock(slots, Block);
    return Data.Evaluate(Block, Position);
  }
  std::vector<int> CheckAll(const std::vector<std::string>& lines) {
    std::vector<int> verdicts;
    for (const std::string& line : lines) {
      verdicts.push_back(Check(line));
    }
    return verdicts;
  }

  std::unique_ptr<MACRO> Macro = MakeMacro(Dialect::Meldas);
  NCBLOCK Block;
  NCPOS Position;
  NCDATA Data;
};

struct BlocksCase {
  std::vector<std::string> Lines;
  std::vector<int> Verdicts;
};

// With G81 on, an arc block is refused until G80 ends the cycle, while a plain X Y move still
// passes. G02 with no axis words is not checked yet. G17, G18 and G19 use the X Y, Z X and Y Z
// planes. G2.5 is not read as G02, so its block passes without a radius.
TEST(ModalCheck, ArcsAndCannedCycles) {
  // From (0,0) to (10,0) half the chord is 5: R5 and R4.999 pass, while R4.998 and R4.9 are too
  // short. To (10,10) half the chord is about 7.0711, so R7.072 passes and R7.05 fails. Words
  // without a point are thousandths, so X10000 R5000 means X10 R5.
  const std::vector<BlocksCase> cases = {
      {{"G02X10.Y0.R5."}, {2}},
      {{"G02X10.Y0.R4.9"}, {-3}},
      {{"G02X10.Y0.R4.999"}, {2}},
      {{"G03X10.Y0.R4.998"}, {-3}},
      {{"G02X10.Y0.I5."}, {2}},
      {{"G02X10.Y0."}, {-3}},
      {{"G03X10.Y10.R7.072"}, {2}},
      {{"G03X10.Y10.R7.05"}, {-3}},
      {{"G02X10000Y0R5000"}, {2}},
      {{"G81X0.Y0.Z-5.R2.", "G02X10.Y0.R5."}, {2, -3}},
      {{"G81X0.Y0.Z-5.R2.", "G80", "G02X10.Y0.R5."}, {2, 1, 2}},
      {{"G81X0.Y0.Z-5.R2.", "X5.Y5."}, {2, 2}},
      {{"G01", "M03", "S1000"}, {1, 1, 1}},
      {{"G02", "G02I5."}, {1, 2}},
      {{"G18G02Z10.X0.R5.", "G18G02Z20.X0.R4."}, {2, -3}},
      {{"G19G03Y10.Z0.K5.", "G19G03Y20.Z0.R4."}, {2, -3}},
      {{"G17G02X0.Y10.R5.", "G17G02X0.Y20.R4."}, {2, -3}},
      {{"G2.5X10.Y0."}, {2}},
  };
  for (const BlocksCase& c : cases) {
    SCOPED_TRACE(c.Lines.front());
    ModalCheck check;
    EXPECT_EQ(check.CheckAll(c.Lines), c.Verdicts);
  }
}

TEST(ModalCheck, WordsWithoutDecimalPointAreThousandths) {
  ModalCheck check;
  // In G91, X10 without a point moves 0.01. X100. then adds 100 and Y-2500 adds -2.5, and back in
  // G90, Z-5. is absolute.
  check.Check("G91G01X10");
  EXPECT_DOUBLE_EQ(check.Position.X, 0.01);
  check.Check("X100.Y-2500");
  EXPECT_DOUBLE_EQ(check.Position.X, 100.01);
  EXPECT_DOUBLE_EQ(check.Position.Y, -2.5);
  check.Check("G90Z-5.");
  EXPECT_DOUBLE_EQ(check.Position.Z, -5);
}

TEST(ModalCheck, AReferenceReturnIsAbsoluteOnlyInItsOwnBlock) {
  ModalCheck check;
  // G28 and G30 read their axis words as absolute in their own block only. After X5., G28 X0. sets
  // 0 and the two G91 moves of 3 give 6; G30 X1. then sets 1 and X1. adds 1.
  check.CheckAll({"G90G01X5.", "G91G28X0.", "X3.", "X3."});
  EXPECT_DOUBLE_EQ(check.Position.X, 6);
  check.CheckAll({"G30X1.", "X1."});
  EXPECT_DOUBLE_EQ(check.Position.X, 2);
}

TEST(ModalCheck, EveryRunStartsAfresh) {
  const std::vector<std::string> program = {"G90G02X10.Y0.R5.", "G91G01X-20."};
  ModalCheck check;
  EXPECT_EQ(check.CheckAll(program), (std::vector<int>{2, 2}));
  // Restart returns to the origin, so the arc from the origin passes again; afterwards the block
  // still holds G91 and G01 from the last line.
  check.Restart();
  EXPECT_EQ(check.CheckAll(program), (std::vector<int>{2, 2}));
  EXPECT_EQ(check.Block.DistanceMode, 91);
  EXPECT_EQ(check.Block.Motion, 1);
}

TEST(ModalCheck, ParsesTheModalGroups) {
  ModalCheck check;
  check.Check("N1G19G91G83G02M3S100F200T1H1D1");
  EXPECT_EQ(check.Block.Plane, 19);
  EXPECT_EQ(check.Block.DistanceMode, 91);
  EXPECT_EQ(check.Block.CannedCycle, 83);
  EXPECT_EQ(check.Block.Motion, 2);
  // G65, G22, G1.5 and G99 leave the motion and canned cycle groups as G02 and G83 set them.
  check.Check("G65G22G1.5G99");
  EXPECT_EQ(check.Block.Motion, 2);
  EXPECT_EQ(check.Block.CannedCycle, 83);
  check.Check("G80G1");
  EXPECT_EQ(check.Block.CannedCycle, 80);
  EXPECT_EQ(check.Block.Motion, 1);
}

TEST(ModalCheck, ArcCentreVerdicts) {
  // ArcCentre takes the direction, start, end, centre and radius. From (0,0) to (10,0), a radius
  // of 5 or -5 reaches while 4 is too short. A start equal to the end with zero radius and zero
  // centre is kArcWithoutRadius, but with a centre it passes. From (1,1) to (4,5) the chord is 5,
  // so 2.5 is the least radius.
  EXPECT_EQ(NCDATA::ArcCentre(2, {0, 0}, {10, 0}, {0, 0}, 5), kArcOk);
  EXPECT_EQ(NCDATA::ArcCentre(3, {0, 0}, {10, 0}, {0, 0}, -5), kArcOk);
  EXPECT_EQ(NCDATA::ArcCentre(3, {0, 0}, {10, 0}, {0, 0}, 4), kArcRadiusTooShort);
  EXPECT_EQ(NCDATA::ArcCentre(2, {0, 0}, {0, 0}, {0, 0}, 0), kArcWithoutRadius);
  EXPECT_EQ(NCDATA::ArcCentre(2, {0, 0}, {0, 0}, {0, 3}, 0), kArcOk);
  EXPECT_EQ(NCDATA::ArcCentre(2, {1, 1}, {4, 5}, {0, 0}, 2.5), kArcOk);
  EXPECT_EQ(NCDATA::ArcCentre(2, {1, 1}, {4, 5}, {0, 0}, 2.4), kArcRadiusTooShort);
}

}  // namespace
