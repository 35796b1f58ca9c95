#include "platform/number_text.h"
#include "plot_writer.h"

namespace {

// The form of the loop: WHILE-END, or GOTO-IF with labels derived from the call number
// (LoopLabelsFor).
bool GotoForm(const PlotWriter& w) {
  return w.Post.loop != 0;
}

// One pass body: the upper level "#10" first when the entry ramps or the path asks for it.
void WritePassBody(PlotWriter& w) {
  if (w.Post.zmove == 3 || w.Path.UseUpperLevel == 1) {
    w.Out.Line("#10=#1+#2");
  }
  WritePlotMoves(w);
}

// A pass: the body, or with sub-programs the call of the body.
void WritePass(PlotWriter& w, const PassText& body) {
  if (w.Post.Sub) {
    w.NumberedLine(w.Post.SubCall);
    w.Modal = body.Exit;
  } else {
    WritePassText(w, body);
  }
}

void WriteWhileLoop(PlotWriter& w, const PassText& body) {
  w.Out.Line("WHILE[#1GE#3]DO1");
  WritePass(w, body);
  w.Out.Line("#1=#1-#2\nEND1\n#1=#3");
  WritePass(w, body);
}

// The pass body sits at its label, behind the loop that jumps to it.
void WriteGotoLoop(PlotWriter& w, const PassText& body) {
  const LoopLabels& n = w.Labels;
  w.Out.Line("#4=#1\n#5=1");
  w.Out.Line(FormatText("N%lld(LOOPTOP)\nIF[#5EQ0]GOTO%lld", n.Top, n.End));
  w.Out.Line(FormatText("#1=#4\n#4=#1-#2\nIF[#1GE#3]GOTO%lld", n.Body));
  w.Out.Line(FormatText("#5=0\n#1=#3\n#4=#3\nGOTO%lld\nN%lld(LOOPEND)", n.Body, n.End));
  if (!w.Post.Sub) {
    w.Out.Line(FormatText("GOTO%lld\nN%lld", n.Exit, n.Body));
    WritePassText(w, body);
  }
}

}  // namespace

void WriteMacroLoop(PlotWriter& w) {
  BuildApproachWords(w, "#1", "#10", Number(w.Post.Rapz));
  w.Out.Line("#1=" + Number(w.Tool.R) + "\n#2=" + Number(w.Tool.Q) + "\n#3=" + Number(w.Tool.Z));
  // Every pass runs the same body: the one text serves each place the loop writes it.
  const PassText body = RepeatedPassText(w, w.Modal, WritePassBody);
  if (GotoForm(w)) {
    WriteGotoLoop(w, body);
  } else {
    WriteWhileLoop(w, body);
  }
  if (w.Post.Sub) {
    WriteCycleAndProgramEnd(w);
    if (GotoForm(w)) {
      w.Out.Line(FormatText("N%lld", w.Labels.Body));
    } else {
      w.NumberedLine(w.Post.SubNomCode);
    }
    WritePassText(w, body);
  }
  if (GotoForm(w)) {
    w.Out.Line(FormatText("GOTO%lld", w.Labels.Top));
  } else if (w.Post.Sub) {
    w.Out.Line(w.Post.SubRet);
  }
}
