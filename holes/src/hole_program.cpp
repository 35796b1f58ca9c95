#include "holes/hole_program.h"

#include <map>
#include <vector>

#include "hole_output.h"
#include "holes/nc_template.h"
#include "platform/encoding.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"
#include "tool_blocks.h"

namespace {

// Clears every step's Done and sets HasPoints; true when some machining has positions.
bool MarkHolesForOutput(WORK& work) {
  bool any = false;
  for (int i = 0; i < work.Holes.Items.Count; ++i) {
    THOLE& hole = work.Holes.Items.Data[i];
    for (int j = 0; j < hole.Drilling.Steps.Count; ++j) {
      hole.Drilling.Steps.Data[j].Done = false;
    }
    hole.HasPoints = hole.Points.Count > 0;
    any = any || hole.HasPoints;
  }
  return any;
}

// "\"A\"、\"B\"と\"C\"" in CP932, as the names.
std::string QuotedList(const std::vector<const std::string*>& names) {
  static const std::string kComma = Utf8ToCp932("、");
  static const std::string kAnd = Utf8ToCp932("と");
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      list += i + 1 < names.size() ? kComma : kAnd;
    }
    list += "\"" + *names[i] + "\"";
  }
  return list;
}

// Each active machining's sub-program is called by its number, so no two may share one. False,
// naming each shared number and the machinings that share it, a line each, when some do.
bool CheckSubProgramNumbers(const WORK& work, std::string* error) {
  static const std::string kMachinings = Utf8ToCp932("加工");
  static const std::string kNumber = Utf8ToCp932("のサブプログラム番号");
  static const std::string kShared = Utf8ToCp932("が重複しています");
  std::map<int, std::vector<const std::string*>> namesByNumber;
  for (int i = 0; i < work.Holes.Items.Count; ++i) {
    const THOLE& hole = work.Holes.Items.Data[i];
    if (hole.HasPoints) {
      namesByNumber[hole.Drilling.CallNo].push_back(&hole.Drilling.Name);
    }
  }
  std::string shared;
  for (const auto& [number, names] : namesByNumber) {
    if (names.size() > 1) {
      shared += (shared.empty() ? "" : "\n") + kMachinings + QuotedList(names) + kNumber +
                std::to_string(number) + kShared;
    }
  }
  if (shared.empty()) {
    return true;
  }
  return Fail(error, shared);
}

void WriteProgramHeader(HoleOutput& out) {
  out.Line(out.Work.Post.ProgNO);
  std::string start = out.Work.Post.PStart;
  FillSlot(start, "T?", NextToolNumber(out, nullptr));
  RemoveUnusedSlots(start);
  WriteTemplateLines(out.Text, start);
}

void WriteProgramEnd(HoleOutput& out) {
  std::string end = out.Work.Post.PEnd;
  RemoveUnusedSlots(end);
  WriteTemplateLines(out.Text, end);
}

void WriteHoleSubPrograms(HoleOutput& out) {
  const POST& post = out.Work.Post;
  for (int i = 0; i < out.Work.Holes.Items.Count; ++i) {
    const THOLE& hole = out.Hole(i);
    if (!hole.HasPoints) {
      continue;
    }
    out.Line(post.SubNomCode + FormatText("%d", hole.Drilling.CallNo) + "(" + hole.Drilling.Name +
             ")");
    for (const PositionTexts& texts : out.PositionsOf(i)) {
      out.Text += 'X';
      out.Text += texts.X;
      out.Text += 'Y';
      out.Text += texts.Y;
      out.Text += '\n';
    }
    out.Line(post.SubRet);
  }
}

// The whole program text; false when a generator stopped.
bool BuildProgram(HoleOutput& out) {
  const POST& post = out.Work.Post;
  out.Work.CurrentN = post.NCount;
  if (post.Par) {
    out.Line("%");
  }
  WriteProgramHeader(out);
  if (!WriteToolBlocks(out)) {
    return false;
  }
  WriteProgramEnd(out);
  WriteHoleSubPrograms(out);
  if (post.Par) {
    out.Line("%");
  }
  return true;
}

}  // namespace

bool WriteHoleProgram(WORK& work, std::string* error) {
  if (!MarkHolesForOutput(work)) {
    return Fail(error, "no machining has hole positions");
  }
  if (!CheckSubProgramNumbers(work, error)) {
    return false;
  }
  HoleOutput out{work, {}, {}, {}};
  if (!BuildProgram(out)) {
    return Fail(error, out.Error);
  }
  const std::string& path = work.Post.FileName;
  // The reason is CP932 text like the names in it; the path is file-system (UTF-8) bytes.
  const std::string shownPath = Utf8ToCp932(path);
  TextFileWriter file;
  if (!file.Open(path)) {
    return Fail(error, FormatText("cannot create %s", shownPath.c_str()));
  }
  file.Write(out.Text);
  if (!file.Commit()) {
    return Fail(error, FormatText("cannot write %s", shownPath.c_str()));
  }
  return true;
}
