// The labels of a path's program: no label is borne by two lines in any form of depth passes,
// whatever the number of passes and the sub-program number; a label whose number another holds
// passes over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depth_pass_forms.h"
#include "nc_walk.h"
#include "path/plot_program.h"
#include "program_fixtures.h"

namespace {

// A tool whose passes run from 0 down by 1.
TTOOLAT PassesDown(int passes) {
  TTOOLAT tool;
  tool.R = 0;
  tool.Q = 1;
  tool.Z = 1 - passes;
  return tool;
}

// The contour's program with the passes, the sub-program number n.
std::string Program(const PostData& form, long long n, int passes, PostData& post) {
  TPlot plot;
  MakeContour(plot);
  plot.Drilling.Steps.Data[0] = PassesDown(passes);
  plot.Drilling.CallNo = n;
  post = form;
  plot.Post = &post;
  std::string program;
  EXPECT_TRUE(PlotProgramText(plot, true, program));
  return program;
}

// The lines of the program that start with "N" and a digit.
std::vector<std::string> NLines(const std::string& program) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < program.size()) {
    const size_t end = program.find('\n', start);
    const std::string line = program.substr(start, end - start);
    if (line.size() > 1 && line[0] == 'N' && std::isdigit(static_cast<unsigned char>(line[1]))) {
      lines.push_back(line);
    }
    start = end + 1;
  }
  return lines;
}

TEST(ProgramLabels, NoLabelIsBorneTwiceInAnyForm) {
  for (const PassForm& form : DepthPassForms()) {
    for (long long n : {0, 1, 5, 10, 100}) {
      for (int passes = 1; passes <= 30; ++passes) {
        PostData post;
        const std::string program = Program(form.Post, n, passes, post);
        const std::string context =
            form.Name + ", number " + std::to_string(n) + ", " + std::to_string(passes) + " passes";
        EXPECT_EQ(LabelBorneTwice(program, post), "") << context << "\n" << program;
        const TTOOLAT tool = PassesDown(passes);
        EXPECT_EQ(
            DepthFaults(WalkNcProgram(program, post), RulesFor(post, tool, PassDepths(post, tool))),
            "")
            << context;
      }
    }
  }
}

// The pass labels pass over the sub-program's head; the loop labels over the pass body's.
TEST(ProgramLabels, ALabelWhoseNumberIsHeldTakesTheNextFree) {
  const std::vector<PassForm> forms = DepthPassForms();
  const struct {
    size_t form;
    long long n;
    int passes;
    std::vector<std::string> labels;
  } cases[] = {
      {forms.size() - 1,
       100,
       12,
       {"N10(Z0)", "N20(Z-1.0)", "N30(Z-2.0)", "N40(Z-3.0)", "N50(Z-4.0)", "N60(Z-5.0)",
        "N70(Z-6.0)", "N80(Z-7.0)", "N90(Z-8.0)", "N110(Z-9.0)", "N120(Z-10.0)", "N130(FINEZ-11.0)",
        "N100"}},
      {2, 1, 2, {"N0(LOOPTOP)", "N2(LOOPEND)", "N1", "N3"}},
  };
  for (const auto& c : cases) {
    PostData post;
    EXPECT_EQ(NLines(Program(forms[c.form].Post, c.n, c.passes, post)), c.labels)
        << forms[c.form].Name;
  }
}

}  // namespace
