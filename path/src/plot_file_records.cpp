#include "plot_file_records.h"

#include <string_view>

#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "platform/word_reader.h"
#include "tangrel/record_codes.h"

namespace {

void WritePoints(TPlot& path, TextFileWriter& out) {
  MARRY<LPoint>& points = path.Points;
  out.Print("%d\n", points.Count);
  for (int i = 0; i < points.Count; ++i) {
    points.Now = i;
    const LPoint& p = points.Data[i];
    out.Print("%d %s\n%.14f %.14f \n", p.ObjType, std::string(FieldText(p.Name)).c_str(),
              ZeroSnap(p.x), ZeroSnap(p.y));
  }
}

void WriteElements(TPlot& path, TextFileWriter& out) {
  MARRY<TRIMLINE>& lines = path.Path.Lines;
  out.Print("%d\n", lines.Count);
  for (int i = 0; i < lines.Count; ++i) {
    lines.Now = i;
    const TRIMLINE& e = lines.Data[i];
    out.Print("%d %s\n", kLineCode, std::string(FieldText(e.Label)).c_str());
    out.Print("%d %d %.14f %.14f %.14f  ", e.G, e.D, ZeroSnap(e.Center.x), ZeroSnap(e.Center.y),
              ZeroSnap(e.R));
    out.Print(" %.14f %.14f %.14f %.14f \n", ZeroSnap(e.Start.x), ZeroSnap(e.Start.y),
              ZeroSnap(e.End.x), ZeroSnap(e.End.y));
  }
}

// A point record; false, with nothing appended, when it cannot be read whole.
bool ReadPoint(TPlot& path, WordReader& in) {
  int code;
  std::string_view name;
  double x;
  double y;
  if (!in.Int(code) || !in.Word(name)) {
    return false;
  }
  LPoint point;
  CopyField(point.Name, name);
  if (!in.Double(x) || !in.Double(y)) {
    return false;
  }
  point.x = ZeroSnap(x);
  point.y = ZeroSnap(y);
  path.Points.Add(point);
  return true;
}

// An element record; false, with nothing appended, when it cannot be read whole.
bool ReadElement(TPlot& path, WordReader& in) {
  int code;
  std::string_view label;
  if (!in.Int(code) || !in.Word(label)) {
    return false;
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
    return false;
  }
  element.Center.x = ZeroSnap(cx);
  element.Center.y = ZeroSnap(cy);
  element.R = r;
  element.Start.x = ZeroSnap(sx);
  element.Start.y = ZeroSnap(sy);
  element.End.x = ZeroSnap(ex);
  element.End.y = ZeroSnap(ey);
  path.AddTrimLine(element);
  return true;
}

// Reads count records (count read first); false once one could not be read.
template <typename ReadRecord>
bool ReadRecords(TPlot& path, WordReader& in, ReadRecord read) {
  int count;
  if (!in.Int(count)) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    if (!read(path, in)) {
      return false;
    }
  }
  return true;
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

int ReadPlotData(TPlot& path, WordReader& in) {
  if (!in.Int(path.Mode)) {
    path.Mode = PlotModeGeometry;
    return 1;
  }
  if (path.Mode == PlotModeAraR && !in.Double(path.AraR)) {
    return 1;
  }
  if (!ReadRecords(path, in, ReadPoint)) {
    return 1;
  }
  if (path.Mode == PlotModeTrim) {
    ReadRecords(path, in, ReadElement);
  }
  return 1;
}
