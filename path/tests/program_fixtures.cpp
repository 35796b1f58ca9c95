/*
 * Builds shared inputs for the path program tests: settings with only the body, a first tool step,
 * straight and arc elements, a four-element contour, and a writer call. The writer call puts the
 * program into a temporary folder and reads its bytes back.
 */
#include "program_fixtures.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

#include "path/plot_program.h"

PostData BodyOnly() {
  PostData post;
  post.UseMacro = false;
  return post;
}

void UseTool(TPlot& plot) {
  // Overwrites tool step 0 in place, so the plot must already hold a step at index 0.
  TTOOLAT& tool = plot.Drilling.Steps.Data[0];
  tool.T = 3;
  tool.D = 7;
  tool.Name = "EM6";
  tool.S = 1200;
  tool.F = 250.5;
  tool.R = 2;
  tool.Q = 3;
  tool.Z = -5;
}

TRIMLINE Straight(double sx, double sy, double ex, double ey, int g) {
  TRIMLINE e;
  e.G = g;
  e.Start = LPoint(sx, sy);
  e.End = LPoint(ex, ey);
  return e;
}

TRIMLINE Arc(int g, double sx, double sy, double ex, double ey, double cx, double cy, double r) {
  TRIMLINE e = Straight(sx, sy, ex, ey, g);
  e.Center = LPoint(cx, cy);
  e.R = r;
  return e;
}

TRIMLINE Marked(TRIMLINE e, int zMove) {
  e.ZMove = zMove;
  return e;
}

void MakeContour(TPlot& plot) {
  plot.Mode = PlotModeTrim;
  TRIMLINE rapid = Straight(0, 0, 10, 0, kRapidMotion);
  // The opening rapid and the closing feed both carry kDepthToggle.
  rapid.ZMove = kDepthToggle;
  TRIMLINE back = Straight(5, 15, 0, 0);
  back.ZMove = kDepthToggle;
  plot.AddTrimLine(rapid);
  plot.AddTrimLine(Straight(10, 0, 10, 10));
  plot.AddTrimLine(Arc(kCounterClockwiseArc, 10, 10, 5, 15, 5, 10, 5));
  plot.AddTrimLine(back);
}

std::string WriteProgram(TPlot& plot, PostData& post, const TempFolder& folder, bool xyMode,
                         std::string* error) {
  // Sets post.file and plot.Post from the arguments, so after the call the plot points at the
  // caller's post.
  post.file = folder.File("out.nc");
  plot.Post = &post;
  if (!WritePlotProgram(plot, xyMode, error)) {
    return "";
  }
  return ReadBytes(post.file);
}
