#include "plot_file_records.h"

#include <string_view>
#include <utility>

#include "platform/blank_characters.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "platform/word_reader.h"
#include "platform/write_failure.h"
#include "tangrel/record_codes.h"

namespace {

constexpr char kEndOfFileByte = 26;

void WritePoints(TPlot& path, TextFileWriter& out) {
  MARRY<LPoint>& points = path.Points;
  out.Print("%d\n", points.Count);
  for (int i = 0; i < points.Count; ++i) {
    points.Now = i;
    const LPoint& p = points.Data[i];
    out.Print("%d %s\n%.14f %.14f \n", p.ObjType, PlotFileWord(FieldText(p.Name)).c_str(),
              ZeroSnap(p.x), ZeroSnap(p.y));
  }
}

void WriteElements(TPlot& path, TextFileWriter& out) {
  MARRY<TRIMLINE>& lines = path.Path.Lines;
  out.Print("%d\n", lines.Count);
  for (int i = 0; i < lines.Count; ++i) {
    lines.Now = i;
    const TRIMLINE& e = lines.Data[i];
    out.Print("%d %s\n", kLineCode, PlotFileWord(FieldText(e.Label)).c_str());
    out.Print("%d %d %.14f %.14f %.14f  ", e.G, e.D, ZeroSnap(e.Center.x), ZeroSnap(e.Center.y),
              ZeroSnap(e.R));
    out.Print(" %.14f %.14f %.14f %.14f \n", ZeroSnap(e.Start.x), ZeroSnap(e.Start.y),
              ZeroSnap(e.End.x), ZeroSnap(e.End.y));
  }
}

enum class RecordRead { Read, Ended, Refused };

// What the records of one read may still take, and why a read was refused.
struct PlotReadState {
  size_t Limit;
  size_t Budget;
  std::string* Reason;

  RecordRead Refuse(std::string message) {
    Fail(Reason, std::move(message));
    return RecordRead::Refused;
  }
};

// The code that opens a record: Ended at the end of the input, Refused when it is another word
// than the code of the record's kind (a file read out of step), else Read with the record's
// storage taken from the budget.
RecordRead ReadRecordCode(WordReader& in, int expected, size_t bytes, PlotReadState& state) {
  std::string_view word;
  if (!in.Word(word)) {
    return RecordRead::Ended;
  }
  int code = 0;
  if (!ParseInt(word, code) || code != expected) {
    return state.Refuse(FormatText("a record of the path file begins with \"%.20s\" instead of %d",
                                   std::string(word).c_str(), expected));
  }
  if (bytes > state.Budget) {
    return state.Refuse(FormatText(
        "the points and elements of the path file would take more than %zu bytes", state.Limit));
  }
  state.Budget -= bytes;
  return RecordRead::Read;
}

RecordRead ReadPoint(TPlot& path, WordReader& in, PlotReadState& state) {
  RecordRead opened = ReadRecordCode(in, kPointCode, sizeof(LPoint), state);
  if (opened != RecordRead::Read) {
    return opened;
  }
  std::string_view name;
  if (!in.Word(name)) {
    return RecordRead::Ended;
  }
  LPoint point;
  CopyField(point.Name, name);
  double x;
  double y;
  if (!in.Double(x) || !in.Double(y)) {
    return RecordRead::Ended;
  }
  point.x = ZeroSnap(x);
  point.y = ZeroSnap(y);
  path.Points.Add(point);
  return RecordRead::Read;
}

RecordRead ReadElement(TPlot& path, WordReader& in, PlotReadState& state) {
  RecordRead opened = ReadRecordCode(in, kLineCode, sizeof(TRIMLINE), state);
  if (opened != RecordRead::Read) {
    return opened;
  }
  std::string_view label;
  if (!in.Word(label)) {
    return RecordRead::Ended;
  }
  TRIMLINE element;
  CopyField(element.Label, label);
  double cx;
  double cy;
  double r;
  double sx;
  double sy;
  double ex;
  double ey;
  if (!in.Int(element.G) || !in.Int(element.D) || !in.Double(cx) || !in.Double(cy) ||
      !in.Double(r) || !in.Double(sx) || !in.Double(sy) || !in.Double(ex) || !in.Double(ey)) {
    return RecordRead::Ended;
  }
  element.Center.x = ZeroSnap(cx);
  element.Center.y = ZeroSnap(cy);
  element.R = r;
  element.Start.x = ZeroSnap(sx);
  element.Start.y = ZeroSnap(sy);
  element.End.x = ZeroSnap(ex);
  element.End.y = ZeroSnap(ey);
  path.AddTrimLine(element);
  return RecordRead::Read;
}

// Reads count records (count read first); stops at the first that is not Read.
template <typename ReadRecord>
RecordRead ReadRecords(TPlot& path, WordReader& in, PlotReadState& state, ReadRecord read) {
  int count;
  if (!in.Int(count)) {
    return RecordRead::Ended;
  }
  for (int i = 0; i < count; ++i) {
    RecordRead result = read(path, in, state);
    if (result != RecordRead::Read) {
      return result;
    }
  }
  return RecordRead::Read;
}

}  // namespace

int WritePlotData(TPlot& path, TextFileWriter& out) {
  out.Print("%d\n", path.Mode);
  if (path.Mode == PlotModeAraR) {
    out.Print("%.14f\n", ZeroSnap(path.AraR));
  }
  WritePoints(path, out);
  if (path.Mode == PlotModeTrim) {
    WriteElements(path, out);
  }
  return 1;
}

int ReadPlotData(TPlot& path, WordReader& in, size_t budget, std::string* reason) {
  if (!in.Int(path.Mode)) {
    path.Mode = PlotModeGeometry;
    return 1;
  }
  if (path.Mode == PlotModeAraR && !in.Double(path.AraR)) {
    return 1;
  }
  PlotReadState state{budget, budget, reason};
  RecordRead points = ReadRecords(path, in, state, ReadPoint);
  if (points == RecordRead::Read && path.Mode == PlotModeTrim) {
    return ReadRecords(path, in, state, ReadElement) == RecordRead::Refused ? 0 : 1;
  }
  return points == RecordRead::Refused ? 0 : 1;
}

std::string PlotFileWord(std::string_view name) {
  if (name.empty()) {
    return "_";
  }
  std::string word(name);
  for (char& c : word) {
    if (IsWhiteSpace(c) || c == kEndOfFileByte) {
      c = '_';
    }
  }
  return word;
}
