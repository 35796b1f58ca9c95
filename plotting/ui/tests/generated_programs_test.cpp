// The programs that the output command writes of the paths the tab generates, the offset path,
// the trochoid groove and the free-hand paths: each plunges at its first cut and lifts at its
// end, with one motion code on a line.
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <sstream>

#include "command_tab_fixture.h"
#include "depth_pass_forms.h"
#include "depth_rules_check.h"
#include "drawing_fixtures.h"
#include "nc_walk.h"
#include "test_support/file_bytes.h"

namespace {

// The motion codes G0 to G3 on the line.
int MotionCodes(const std::string& line) {
  int codes = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] != 'G' || std::isdigit(static_cast<unsigned char>(line[i + 1])) == 0) {
      continue;
    }
    size_t end = i + 1;
    int code = 0;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])) != 0) {
      code = code * 10 + (line[end++] - '0');
    }
    codes += code <= 3 ? 1 : 0;
  }
  return codes;
}

class GeneratedPrograms : public CommandTab {
 protected:
  GeneratedPrograms() {
    Post.PatEnable = true;
    Post.UseMacro = false;
    Post.Sub = false;
    BindWithMill(6);
    TTOOLAT& tool = Work.Holes.Items.Data[0].Drilling.Steps.Data[0];
    tool.R = 2;
    tool.Q = 3;
    Now.StarPoint = Pt(-10, -10);
  }

  // Writes the program of the path shown through the output command into a new file: "" when
  // it keeps the depth rules with one motion code on each line, else the first fault.
  std::string WrittenFaults(const TPlot& written, const std::string& name) {
    const std::string file = Folder.File(name);
    AnswerOutput(file, -5);
    Frame.PlotExecuteClick(Frame.ToolButton3);
    const std::string program = ReadBytes(file);
    if (program.empty()) {
      return "no program";
    }
    std::istringstream lines(program);
    for (std::string line; std::getline(lines, line);) {
      if (MotionCodes(line) > 1) {
        return "two motion codes on " + line;
      }
    }
    const TTOOLAT& tool = written.Drilling.Steps.Data[0];
    return DepthFaults(WalkNcProgram(program, Post), RulesFor(Post, tool, PassDepths(Post, tool)));
  }

  void AddChain(TPlot& plot) {
    plot.AddTrimLine(Straight(0, 0, 30, 0));
    plot.AddTrimLine(Straight(30, 0, 30, 20));
    plot.AddTrimLine(Straight(30, 20, 0, 20));
  }
};

TEST_F(GeneratedPrograms, TheOffsetPathOfAChainWithoutDepthActions) {
  AddChain(Now);
  Frame.Stock->setChecked(true);
  Frame.Edit4->setText(QStringLiteral("3"));
  Frame.FOffset->setChecked(true);
  ASSERT_GT(Offset.Path.Lines.Count, 3);
  EXPECT_EQ(WrittenFaults(Offset, "offset.nc"), "");
  EXPECT_EQ(DepthFaultsInEveryForm(Offset, Folder.File("forms.nc")), "");
}

// A Trim path laid from the start point round a rectangle, moved inward by the cutter radius: its
// move from the start point only takes the cutter to the rectangle, so every pass of the offset
// path's program plunges at the moved rectangle and feeds in the work only along it.
TEST_F(GeneratedPrograms, TheOffsetPathOfATrimPathPlungesAtItsContourNotAtTheStartPoint) {
  Now.StarPoint = Pt(-57, -78);
  Now.AddTrimLine(Straight(-57, -78, 0, 0));
  Now.AddTrimLine(Straight(0, 0, 60, 0));
  Now.AddTrimLine(Straight(60, 0, 60, 30));
  Now.AddTrimLine(Straight(60, 30, 0, 30));
  Now.AddTrimLine(Straight(0, 30, 0, 0));
  Frame.Stock->setChecked(true);
  Frame.Edit4->setText(QStringLiteral("3"));
  Frame.FOffset->setChecked(true);
  ASSERT_EQ(WrittenFaults(Offset, "rectangle.nc"), "");
  const NcWalk walk = WalkNcProgram(ReadBytes(Folder.File("rectangle.nc")), Post);
  int cuts = 0;
  for (const NcMove& move : walk.Moves) {
    if (move.Rapid || std::min(move.FromZ, move.Z) >= 0) {
      continue;
    }
    ++cuts;
    for (auto [x, y] : {std::pair{move.FromX, move.FromY}, {move.X, move.Y}}) {
      EXPECT_TRUE(x > 3 - 1e-6 && x < 57 + 1e-6 && y > 3 - 1e-6 && y < 27 + 1e-6)
          << "line " << move.Line << " cuts at (" << x << ", " << y << ")";
    }
  }
  EXPECT_GT(cuts, 4);
}

TEST_F(GeneratedPrograms, TheTrochoidGroove) {
  Frame.Stock->setChecked(true);
  AddChain(Stock);
  Host.AnswerModal([](QDialog& shown) {
    auto& form = dynamic_cast<TTrokoidForm&>(shown);
    form.FormShow();
    form.LabeledEdit1->setText(QStringLiteral("12"));
    form.LabeledEdit2->setText(QStringLiteral("4"));
    form.BitBtn1Click();
    return form.result();
  });
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  ASSERT_GT(Now.Path.Lines.Count, 10);
  EXPECT_EQ(WrittenFaults(Now, "groove.nc"), "");
  EXPECT_EQ(DepthFaultsInEveryForm(Now, Folder.File("forms.nc")), "");
}

// Placed by clicks, then rounded with GainR.
TEST_F(GeneratedPrograms, TheFreeHandPathAndItsRoundedPath) {
  Frame.AraButton->setChecked(true);
  Frame.VextralModeClick(Frame.AraButton);
  ASSERT_EQ(Now.Mode, PlotModeAra);
  Frame.MouseDraw->click();
  for (auto [x, y] : {std::pair{0.0, 0.0}, {40.0, 0.0}, {40.0, 30.0}, {80.0, 30.0}}) {
    ClickAt(x, y);
  }
  ASSERT_EQ(Now.Points.Count, 4);
  EXPECT_EQ(WrittenFaults(Now, "ara.nc"), "");
  Frame.Edit3->setText(QStringLiteral("5"));
  Frame.GainR->setChecked(true);
  ASSERT_EQ(Now.Mode, PlotModeAraR);
  EXPECT_EQ(WrittenFaults(Now, "arar.nc"), "");
}

}  // namespace
