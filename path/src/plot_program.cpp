/*
 * Writes the NC program of a path, to the file its output settings name or to a string. Both entry
 * points first check in MakesProgram that the path has settings, a tool step and depth passes that
 * make a finite program. WriteProgramTo then sets the axis letters, builds a PlotWriter on the
 * first tool step, takes its loop labels and writes file start, program start, cycle start, body,
 * exit label, ends and file end, each section as the settings enable it. SetAxes changes the path
 * itself, so its axes stay set after the write.
 */
#include "path/plot_program.h"

#include "holes/nc_template.h"
#include "platform/number_text.h"
#include "platform/write_failure.h"
#include "plot_writer.h"

namespace {

// "X", "Y", "Z" in the X/Y axis mode; "Z", "X", "Y" with the second coordinate halved in the
// Z/X mode.
void SetAxes(TPlot& path, bool xyMode) {
  path.FirstAxis = xyMode ? 'X' : 'Z';
  path.SecondAxis = xyMode ? 'Y' : 'X';
  path.DepthAxis = xyMode ? 'Z' : 'Y';
  // In the Z/X mode a second coordinate of 20 is written as 10.
  path.SecondAxisFactor = xyMode ? 1.0 : 0.5;
}

std::string WithoutUnusedSlots(std::string templ) {
  RemoveUnusedSlots(templ);
  return templ;
}

void WriteFileStart(PlotWriter& w) {
  if (w.Post.Par) {
    w.Out.Line("%");
  }
  // Slots of the template left unfilled are removed before writing.
  w.Out.Block(WithoutUnusedSlots(w.Post.FStart));
}

void WriteProgramStart(PlotWriter& w) {
  w.Out.Line(w.Post.ProgNO);
  std::string start = w.Post.PStart;
  // Only the T? slot is filled here, with the tool number T.
  FillSlot(start, "T?", w.Tool.T);
  w.Out.Block(WithoutUnusedSlots(start));
}

// The cycle start template, then the spindle and the feed.
void WriteCycleStart(PlotWriter& w) {
  std::string start = w.Post.CStart;
  FillSlotNumber(start, "X0", w.Path.StarPoint.x);
  FillSlotNumber(start, "Y0", w.Path.StarPoint.y);
  FillSlotNumber(start, "ZINI", w.Post.Initz);
  FillSlotString(start, "TOOL", w.Tool.Name, true);
  FillSlot(start, "H?", w.Tool.T);
  w.Out.Block(WithoutUnusedSlots(start));
  // Spindle speed with M3, then the feed with four decimals, each on a line of its own.
  w.Out.Line(FormatText("S%dM3", w.Tool.S));
  // Appended rather than "literal" + temporary, on which GCC 12 warns falsely (-Wrestrict).
  w.Out.Line(std::string("F").append(Number(w.Tool.F)));
}

void WriteBody(PlotWriter& w) {
  // Without depth passes one pass is written; with them a custom-macro loop or written-out steps,
  // as UseMacro chooses.
  if (!w.Post.PatEnable) {
    WritePlotMoves(w);
  } else if (w.Post.UseMacro) {
    WriteMacroLoop(w);
  } else {
    WriteDepthSteps(w);
  }
}

void WriteFileEnd(PlotWriter& w) {
  w.Out.Block(WithoutUnusedSlots(w.Post.FEnd));
  if (w.Post.Par) {
    w.Out.Line("%");
  }
}

void WriteProgram(PlotWriter& w) {
  const PostData& post = w.Post;
  if (post.FEnable) {
    WriteFileStart(w);
  }
  if (post.PEnable) {
    WriteProgramStart(w);
  }
  if (post.CEnable) {
    WriteCycleStart(w);
  }
  WriteBody(w);
  // With the macro inline, the exit label LoopLabelsFor took under the same condition goes after
  // the body.
  if (post.UseMacro && !post.Sub) {
    w.Out.Line(FormatText("N%lld", w.Labels.Exit));
  }
  // With depth passes as a sub-program, the cycle and program ends are not written at this point.
  if (!(post.PatEnable && post.Sub)) {
    WriteCycleAndProgramEnd(w);
  }
  if (post.FEnable) {
    WriteFileEnd(w);
  }
  w.Out.EndLine();
}

// Whether the path's settings and first tool step make a program; else the reason.
bool MakesProgram(const TPlot& path, std::string* error) {
  if (path.Post == nullptr) {
    return Fail(error, "the path has no output settings");
  }
  if (path.Drilling.Steps.Count == 0) {
    return Fail(error, "the path has no tool");
  }
  // Only the first tool step is checked, as it is the only one the program uses.
  if (std::string why = CheckDepthPasses(*path.Post, path.Drilling.Steps.Data[0]); !why.empty()) {
    return Fail(error, why);
  }
  return true;
}

// Writes the program of a path that makes one into out.
void WriteProgramTo(TPlot& path, bool xyMode, NcText& out) {
  SetAxes(path, xyMode);
  PlotWriter writer{path, *path.Post, path.Drilling.Steps.Data[0], out};
  // The labels follow from the call number and must be set before WriteProgram, which writes the
  // exit label.
  writer.Labels = LoopLabelsFor(*path.Post, writer.N());
  WriteProgram(writer);
  out.Flush();
}

}  // namespace

void WriteCycleAndProgramEnd(PlotWriter& w) {
  if (w.Post.CEnable) {
    std::string end = w.Post.CEnd;
    FillSlotNumber(end, "ZINI", w.Post.Initz);
    w.Out.Block(WithoutUnusedSlots(end));
  }
  if (w.Post.PEnable) {
    w.Out.Block(WithoutUnusedSlots(w.Post.PEnd));
  }
}

bool WritePlotProgram(TPlot& path, bool xyMode, std::string* error) {
  if (!MakesProgram(path, error)) {
    return false;
  }
  const PostData& post = *path.Post;
  TextFileWriter file;
  // An empty file name is refused without opening, and the message then names no file.
  if (post.file.empty() || !file.Open(post.file)) {
    return Fail(error, FormatText("cannot create %s", post.file.c_str()));
  }
  NcText out(file);
  WriteProgramTo(path, xyMode, out);
  // A failed Commit is reported as a write error rather than as success.
  if (!file.Commit()) {
    return Fail(error, FormatText("cannot write %s", post.file.c_str()));
  }
  return true;
}

bool PlotProgramText(TPlot& path, bool xyMode, std::string& text, std::string* error) {
  if (!MakesProgram(path, error)) {
    return false;
  }
  NcText out;
  WriteProgramTo(path, xyMode, out);
  text = out.Take();
  return true;
}
