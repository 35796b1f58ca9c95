// A Trim-mode path built by clicks on the example drawing, with approaches, written as an NC
// program.
#include <QListWidget>
#include <QToolButton>
#include <filesystem>

#include "depth_pass_forms.h"
#include "drawing_fixtures.h"
#include "import/load_drawing.h"
#include "nc_walk.h"
#include "path/plot_program.h"
#include "pocketing/offset_plot.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"
#include "trim_tab_fixture.h"

namespace {

// One block as the path holds it.
struct Expected {
  const char* label;
  int g;
  double sx, sy, ex, ey;
  int offset = 0;
  int zMove = 0;
  double cx = 0, cy = 0, r = 0;
};

class TrimRoad : public TrimTab {
 protected:
  TrimRoad() {
    const std::filesystem::path sample =
        std::filesystem::path(TEST_DATA_DIR "/../../../../examples/sample.cal").lexically_normal();
    Loaded = LoadDrawing(&Cal, sample.string().c_str(), true);
    TTOOLAT& tool = Now.Drilling.Steps.Data[0];
    tool.T = 4;
    tool.D = 24;
    tool.Name = "EM6";
    tool.S = 2000;
    tool.F = 300;
    tool.R = 2;
    tool.Q = 3;
    tool.Z = -3;
  }
  void ExpectBlocks(std::initializer_list<Expected> expected) {
    ASSERT_EQ(Now.Path.Lines.Count, static_cast<int>(expected.size()));
    int i = 0;
    for (const Expected& e : expected) {
      const TRIMLINE& b = Now.Path.Lines.Data[i++];
      EXPECT_STREQ(b.Label, e.label);
      EXPECT_EQ(b.G, e.g) << e.label;
      EXPECT_NEAR(b.Start.x, e.sx, 1e-9) << e.label;
      EXPECT_NEAR(b.Start.y, e.sy, 1e-9) << e.label;
      EXPECT_NEAR(b.End.x, e.ex, 1e-9) << e.label;
      EXPECT_NEAR(b.End.y, e.ey, 1e-9) << e.label;
      EXPECT_EQ(b.Offset, e.offset) << e.label;
      EXPECT_EQ(b.ZMove, e.zMove) << e.label;
      EXPECT_NEAR(b.Center.x, e.cx, 1e-9) << e.label;
      EXPECT_NEAR(b.Center.y, e.cy, 1e-9) << e.label;
      EXPECT_EQ(b.R, e.r) << e.label;
    }
  }
  // The program of the path, one depth pass, compared with the golden file; in every form of
  // depth passes it, and the offset path of it, cut at the pass depth and rapid above the part.
  void ExpectProgram(const char* golden) {
    TempFolder folder;
    PostData post;
    post.UseMacro = false;
    post.Sub = false;
    post.PatEnable = true;
    post.file = folder.File("out.nc");
    Now.Post = &post;
    ASSERT_TRUE(WritePlotProgram(Now, true));
    EXPECT_TRUE(MatchesGolden(post.file, golden));
    ExpectTheRulesKept(Now, post.file, "the path");
    TPlot offset;
    MakeOffsetPlot(Now, offset, true, 1, false, false, false);
    offset.Mode = PlotModeTrim;
    offset.Drilling.Steps.Assign(Now.Drilling.Steps);
    // Every element moved, and the corners turning away from the side rolled round on arcs.
    ASSERT_GE(offset.Path.Lines.Count, Now.Path.Lines.Count);
    ExpectTheRulesKept(offset, post.file, "the offset path");
  }
  // The program of the plot written into the file in every form of depth passes with every
  // entry and retract kind keeps the depth rules.
  static void ExpectTheRulesKept(TPlot& plot, const std::string& file, const char* what) {
    const TTOOLAT& tool = plot.Drilling.Steps.Data[0];
    for (PassForm& form : DepthPassForms()) {
      for (int zmove = 0; zmove <= 3; ++zmove) {
        form.Post.file = file;
        form.Post.zmove = zmove;
        form.Post.rzmove = zmove % 3;
        plot.Post = &form.Post;
        ASSERT_TRUE(WritePlotProgram(plot, true));
        EXPECT_EQ(DepthFaults(WalkNcProgram(ReadBytes(file), form.Post),
                              RulesFor(form.Post, tool, PassDepths(form.Post, tool))),
                  "")
            << what << ", " << form.Name << ", zmove " << zmove;
      }
    }
    plot.Post = nullptr;
  }

  int Loaded = 0;
};

// Around the plate from the middle of its lower edge: arc approaches in and out of the edge,
// the rounded corner along its arc.
TEST_F(TrimRoad, ThePlateWithArcApproaches) {
  ASSERT_EQ(Loaded, 1);
  for (auto [x, y, name] : {std::tuple{-50.0, -30.0, "c1"},
                            {-50.0, 30.0, "c2"},
                            {40.0, 30.0, "c3"},
                            {50.0, 20.0, "c4"},
                            {50.0, -30.0, "c5"}}) {
    AddPoint(Cal, x, y, name);
  }
  Now.StarPoint = Pt(0, -60, "start");
  Bind();

  // Entry: rapid from the start, down to depth, compensation on, the arc turning onto the edge
  // from below.
  Frame.TBAprochR->setChecked(true);
  MoveTo(0, -31.5);
  EXPECT_EQ(Frame.AprochKind, 0);
  EXPECT_EQ(Frame.AprochSide, -1);
  EXPECT_GT(CountNear(3.54, -31.46, 1, clRed), 0);  // the entry arc of the preview
  AnswerApproach(0, 5);
  ClickWith(0, -31.5, {ssAlt, ssShift, ssCtrl});
  EXPECT_FALSE(Frame.TBAprochR->isChecked());
  ClickAt(-50, -30);
  ClickAt(-50, 30);
  ClickAt(40, 30);
  ChooseJoin(0);  // the corner's own clockwise arc
  ClickAt(50, 20);
  ClickAt(50, -30);
  // Exit at the entry point: compensation off after the arc, then the retract.
  Frame.TBAprochR->setChecked(true);
  MoveTo(2, -31);
  AnswerApproach(1, 5);
  ClickWith(2, -31, {ssShift, ssCtrl});

  ExpectBlocks({
      {"Aprc+G0Start,+ZM+Of", 0, 0, -60, 0, -35, 0, 1},
      {"Ap0_ToPos+Of", 1, 0, -35, 5, -35, 1},
      {"Ap0_In", 3, 5, -35, 0, -30, 0, 0, 0, -35, 5},
      {"G1Ap0_Bas,c1", 1, 0, -30, -50, -30},
      {"G1c1,c2", 1, -50, -30, -50, 30},
      {"G1c2,c3", 1, -50, 30, 40, 30},
      {"G2c3,c4", 2, 40, 30, 50, 20, 0, 0, 40, 20, 10},
      {"G1c4,c5", 1, 50, 20, 50, -30},
      {"Aprc+G1c5,Ap0_Bas+ZM+Of", 1, 50, -30, 0, -30},
      {"Ap1_Out", 3, 0, -30, -5, -35, 0, 0, 0, -35, 5},
      {"Ap1_ToOrg+ZM+OF", 1, -5, -35, 0, -35, 1, 1},
  });
  EXPECT_EQ(Frame.AprochCount, 2);
  EXPECT_EQ(Rows(*Frame.blist),
            (std::vector<std::string>{"Ap0_Org", "Ap0_Pos", "Ap0_Bas", "c1", "c2", "c3", "c4", "c5",
                                      "Ap0_Bas", "Ap1_Pos", "Ap1_Org"}));
  EXPECT_EQ(Frame.tlist->count(), 11);
  ExpectProgram("trim_arc_approaches.nc");
}

// A hole along its circle: a straight lead in along the tangent at its lowest point, the whole
// circle clockwise, a straight lead out, compensation switched on and off on the leads.
TEST_F(TrimRoad, AHoleWithLineApproaches) {
  ASSERT_EQ(Loaded, 1);
  Now.StarPoint = Pt(-5, -40, "start");
  Bind();
  Frame.ToolRadius = 3;

  Frame.TBAprochL->setChecked(true);
  MoveTo(-5.5, -12.5);
  EXPECT_EQ(Frame.AprochKind, 1);
  EXPECT_EQ(Frame.PickPoint.y, -12);
  AnswerApproach(0, 5);
  ClickWith(-5.5, -12.5, {ssAlt, ssShift, ssCtrl});

  Frame.TBAprochL->setChecked(true);
  MoveTo(-5.5, -12.5);
  ChooseJoin(0);  // the whole circle, clockwise
  AnswerApproach(1, 5);
  ClickWith(-5.5, -12.5, {ssShift, ssCtrl});

  ExpectBlocks({
      {"Aprc+G0Start,+ZM+Of", 0, -5, -40, 5, -12, 0, 1},
      {"Ap0_ToPos+Of", 1, 5, -12, 0, -12, 1},
      {"Ap0_In", 1, 0, -12, -5, -12},
      {"Aprc+G2Ap0_Bas,Ap0_Bas+ZM+Of", 2, -5, -12, -5, -12, 0, 0, -5, 0, 12},
      {"Ap1_Out+ZM", 1, -5, -12, -10, -12, 0, 1},
      {"Ap1_ToPos+Of", 1, -10, -12, -15, -12, 1},
  });
  ExpectProgram("trim_line_approaches.nc");
}

}  // namespace
