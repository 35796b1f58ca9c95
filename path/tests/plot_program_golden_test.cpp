// Whole NC programs of a small contour in each loop form, depth form and axis mode, compared
// with files written out by hand.
#include <gtest/gtest.h>

#include <string>

#include "path/plot_program.h"
#include "program_fixtures.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"

namespace {

struct GoldenCase {
  const char* golden;
  // A plain function pointer, so each captureless lambda in kCases converts to it; it runs after
  // the contour and body-only settings are in place and may override any of them.
  void (*configure)(PostData& post, TPlot& plot);
  // Passed to WritePlotProgram as its axis mode; false writes the ZX form, where the second
  // coordinate goes on X at half its value.
  bool xyMode = true;
};

void MacroLoop(PostData& post) {
  post.PatEnable = true;
  post.UseMacro = true;
}

// Written-out passes: R is the first pass depth, Q the step and Z the finish depth. The test calls
// UseTool before configure, so these edits land on the tool entry that UseTool set up.
void DepthSteps(PostData& post, TPlot& plot) {
  post.PatEnable = true;
  post.UseMacro = false;
  TTOOLAT& tool = plot.Drilling.Steps.Data[0];
  tool.R = 0;
  tool.Q = 2;
  tool.Z = -5;
}

const GoldenCase kCases[] = {
    {"goto_if.nc",
     [](PostData& post, TPlot&) {
       MacroLoop(post);
       post.loop = 1;
       post.Sub = false;
     }},
    // The record's templates with every part enabled.
    {"goto_if_sub_ramp.nc",
     [](PostData& post, TPlot&) {
       MacroLoop(post);
       post.loop = 1;
       post.zmove = 3;
       post.FEnable = post.PEnable = post.CEnable = true;
     }},
    {"while_sub.nc",
     [](PostData& post, TPlot&) {
       MacroLoop(post);
       post.zmove = 2;
       post.rzmove = 1;
     }},
    {"while_inline.nc",
     [](PostData& post, TPlot& plot) {
       MacroLoop(post);
       post.Sub = false;
       post.zmove = 1;
       post.rzmove = 2;
       post.Initz = 50;
       plot.UseUpperLevel = 1;
     }},
    {"steps.nc",
     [](PostData& post, TPlot& plot) {
       DepthSteps(post, plot);
       post.Sub = false;
     }},
    {"steps_sub_ramp.nc",
     [](PostData& post, TPlot& plot) {
       DepthSteps(post, plot);
       post.zmove = 3;
     }},
    {"steps_ramp.nc",
     [](PostData& post, TPlot& plot) {
       DepthSteps(post, plot);
       post.Sub = false;
       post.zmove = 3;
       // A step equal to the whole distance from R 0 to the finish depth -2.5.
       plot.Drilling.Steps.Data[0].Q = 2.5;
       plot.Drilling.Steps.Data[0].Z = -2.5;
     }},
    // The settings a first run takes from the dialog's controls, every part enabled: each
    // template block stands on a line of its own.
    {"first_run.nc",
     [](PostData& post, TPlot&) {
       post.FEnable = post.PEnable = post.CEnable = true;
       post.ProgNO = "L50(PLOTOUT-BY-VEXTRAL)";
       post.PStart = "G90G80G40G00";
       post.CStart = "G90G54X0Y0;G43Z100.0H10M1;S1000M3;M50;F100";
     }},
    {"zx_mode.nc",
     [](PostData& post, TPlot&) {
       MacroLoop(post);
       post.Sub = false;
     },
     false},
};

class GoldenProgram : public testing::TestWithParam<GoldenCase> {};

// The order matters: configure runs after the contour and start point are set so it can change
// them, and the output file is set afterwards so no case can redirect it. ASSERT_TRUE stops the
// test before comparing a file that was never written.
TEST_P(GoldenProgram, MatchesTheFileWrittenByHand) {
  const GoldenCase& c = GetParam();
  TempFolder folder;
  TPlot plot;
  UseTool(plot);
  MakeContour(plot);
  plot.StarPoint = LPoint(1, 2);
  PostData post = BodyOnly();
  c.configure(post, plot);
  post.file = folder.File("out.nc");
  plot.Post = &post;
  ASSERT_TRUE(WritePlotProgram(plot, c.xyMode));
  EXPECT_TRUE(MatchesGolden(post.file, c.golden));
}

INSTANTIATE_TEST_SUITE_P(Forms, GoldenProgram, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           // Test names are the golden name up to its first dot, so
                           // "goto_if_sub_ramp.nc" becomes "goto_if_sub_ramp". Golden names must
                           // therefore be unique before the dot and use only letters, digits and
                           // underscores there.
                           std::string name = info.param.golden;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
