// The drawing data file writer (newest version).
#include <cstdarg>
#include <string>
#include <string_view>

#include "document/calfile.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"
#include "record_kinds.h"
#include "tangrel/record_codes.h"

namespace {

// Buffered text is handed to the file once it reaches 64 KiB; the check runs after each append, so
// one hand-off can be somewhat larger than this.
constexpr size_t kFlushBytes = 1 << 16;
// Size of the local buffer each layer name is copied into before its line is written.
constexpr size_t kLayerNameBytes = 256;

// Collects the file's text and hands it to the writer in large pieces.
class CalWriter {
 public:
  // The file must outlive this writer, because the destructor still flushes into it.
  explicit CalWriter(TextFileWriter& file) : File(file) {}
  // The last buffered text reaches the file only here or through an explicit Flush.
  ~CalWriter() { Flush(); }
  CalWriter(const CalWriter&) = delete;
  CalWriter& operator=(const CalWriter&) = delete;

  // Numbers only: a letter in their text is the "inf" or "nan" of a value that is not finite,
  // which no reader takes back, so it marks the file as not to be kept.
  void Print(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    // Only this call's new text is searched, so text already in the buffer is not scanned again.
    const size_t start = Text.size();
    Text += FormatTextV(format, args);
    va_end(args);
    // "inf" and "nan" both hold an n, so this one search finds either. For example, -inf printed
    // with "%lf" gives "-inf" and sets the flag.
    if (Text.find_first_of("nN", start) != std::string::npos) {
      NonFinite = true;
    }
    FlushWhenFull();
  }

  bool WroteNonFinite() const { return NonFinite; }

  // A string on a line of its own. Line ends and the end-of-file byte inside it would break the
  // file's lines, so they are written as blanks.
  void Line(std::string_view text) {
    for (char c : text) {
      // Each such byte is swapped one for one, so the line keeps its length.
      Text += (c == '\n' || c == '\r' || c == 26) ? ' ' : c;
    }
    Text += '\n';
    FlushWhenFull();
  }

  void Flush() {
    File.Write(Text);
    Text.clear();
  }

 private:
  void FlushWhenFull() {
    if (Text.size() >= kFlushBytes) {
      Flush();
    }
  }

  TextFileWriter& File;
  std::string Text;
  bool NonFinite = false;
};

void WriteAttributes(CalWriter& out, const ObjList& head, const MObj& obj) {
  // Every caller here passes the same element as head and obj, so No comes from the element
  // itself.
  out.Print("%d %d %d %d %d %d\n", obj.Visible, obj.Width, obj.LineType, head.No, obj.Color,
            obj.Layer);
}

void WriteHead(CalWriter& out, int type, const ObjList& head) {
  out.Print("%d\n", type);
  out.Line(FieldText(head.Name));
}

void WriteBody(CalWriter& out, const MPoint& point) {
  // A point has no separate attribute line: its No, Color and Layer share the coordinate line, and
  // Visible, Width and LineType are not written.
  out.Print("%.14lf %.14lf %d %d %d\n", point.x, point.y, point.No, point.Color, point.Layer);
}

// The flag line of a circle's arc or a line's segment: the two end points when set.
void WriteEnds(CalWriter& out, bool set, const LPoint& ps, const LPoint& pe) {
  if (set) {
    out.Print("1 %.14lf %.14lf %.14lf %.14lf \n", ps.x, ps.y, pe.x, pe.y);
  } else {
    // The unset form still writes five fields, so the line has the same shape either way.
    out.Print("0 0 0 0 0 \n");
  }
}

void WriteBody(CalWriter& out, const MCircle& circle) {
  // Centre, radius and direction come first, then the arc flag line, then the attribute line.
  out.Print("%.14lf %.14lf %.14lf %d \n", circle.cx, circle.cy, circle.R, circle.Dir);
  WriteEnds(out, circle.Arc, circle.Ps, circle.Pe);
  WriteAttributes(out, circle, circle);
}

void WriteBody(CalWriter& out, const MLine& line) {
  out.Print("%.14lf %.14lf %.14lf %d \n", line.A, line.B, line.C, line.Dir);
  WriteEnds(out, line.Segment, line.Ps, line.Pe);
  WriteAttributes(out, line, line);
}

void WriteBody(CalWriter& out, const MSLine& line) {
  // The record body opens with an empty line before the end points, as MBezier's does.
  out.Line("");
  out.Print("%.14lf %.14lf %.14lf %.14lf \n", line.Ps.x, line.Ps.y, line.Pe.x, line.Pe.y);
  WriteAttributes(out, line, line);
}

void WriteBody(CalWriter& out, const MText& text) {
  out.Line(FieldText(text.Text));
  out.Line(FieldText(text.Font));
  out.Print("%.14lf %.14lf %.14lf %.14lf %d %d %d\n", text.x, text.y, text.Angle, text.Height,
            text.No, text.Color, text.Layer);
}

void WriteValues(CalWriter& out, int code, MARRY<double>& values) {
  // The count goes before the values. Values use six decimals, not the fourteen used for
  // coordinates.
  out.Print("%d %d ", code, values.Count);
  for (int i = 0; i < values.Count; ++i) {
    // Moves the array's cursor as a side effect; it is left at Count - 1, or unchanged when the
    // array is empty.
    values.Now = i;
    out.Print("%lf ", values.Data[i]);
  }
}

void WriteBody(CalWriter& out, MSpline& spline) {
  out.Print("%d %.14lf ", spline.Kind, spline.Pitch);
  // Names the Points of the Spline base explicitly.
  MARRY<LPoint>& points = spline.Spline::Points;
  for (int i = 0; i < points.Count; ++i) {
    points.Now = i;
    out.Print("%d\n%.14lf %.14lf\n", kPointCode, points.Data[i].x, points.Data[i].y);
  }
  // Only Kind 5 also carries a weights line and a knots line, each one a code, a count and the
  // values.
  if (spline.Kind == 5) {
    WriteValues(out, kWeightsCode, spline.Weights);
    out.Print("\n");
    WriteValues(out, kKnotsCode, spline.Knots);
    out.Print("\n");
  }
  // The end code closes the point list. The attributes then follow on two lines of their own
  // instead of WriteAttributes' single line.
  out.Print("%d\n", kSplineEndCode);
  out.Print("%d %d %d\n", spline.Visible, spline.Width, spline.LineType);
  out.Print("%d %d %d\n", spline.No, spline.Color, spline.Layer);
}

void WriteBody(CalWriter& out, const MBezier& curve) {
  out.Line("");
  out.Print("%.14lf %.14lf %.14lf %.14lf \n", curve.P1.x, curve.P1.y, curve.P2.x, curve.P2.y);
  out.Print("%.14lf %.14lf %.14lf %.14lf \n", curve.P3.x, curve.P3.y, curve.P4.x, curve.P4.y);
  WriteAttributes(out, curve, curve);
}

// Text height and width, the text, the numbers, and the extra texts that are not empty.
void WriteDimensionTail(CalWriter& out, const MDimension& record) {
  out.Print("%lf %lf\n", record.TextHeight, record.TextWidth);
  out.Line(FieldText(record.Text));
  out.Print("%d %d %d\n", record.No, record.Color, record.Layer);
  std::string_view extra[2] = {FieldText(record.Text2), FieldText(record.Text3)};
  // The count (0 to 2) covers only the non-empty texts, and empty ones write no line. With an
  // empty Text2 and Text3 "B", this writes "1" and then "B", so Text3 takes the first slot.
  out.Print("%d\n", static_cast<int>(!extra[0].empty()) + static_cast<int>(!extra[1].empty()));
  for (std::string_view text : extra) {
    if (!text.empty()) {
      out.Line(text);
    }
  }
}

void WriteBody(CalWriter& out, const MDrew& drew) {
  out.Line(FieldText(drew.RefName1));
  out.Print("%lf %lf\n", drew.LabelOffset.x, drew.LabelOffset.y);
  WriteDimensionTail(out, drew);
}

void WriteBody(CalWriter& out, const MMeasure& measure) {
  out.Print("%d %d %d\n", measure.Kind, measure.TextDir, measure.EndMark);
  out.Line(FieldText(measure.RefName1));
  out.Line(FieldText(measure.RefName2));
  // One offset is written as the sum of the two. For example, TextOffset (1, 2) plus DimOffset1
  // (3, 4) gives "4.000000 6.000000".
  out.Print("%lf %lf\n", measure.TextOffset.x + measure.DimOffset1.x,
            measure.TextOffset.y + measure.DimOffset1.y);
  out.Print("%lf\n", measure.ArrowSize);
  WriteDimensionTail(out, measure);
}

void WriteBody(CalWriter& out, const MAngle& angle) {
  out.Line(FieldText(angle.RefName1));
  out.Line(FieldText(angle.RefName2));
  out.Print("%lf\n", angle.Radius);
  out.Print("%d %d\n", angle.Side1, angle.Side2);
  WriteDimensionTail(out, angle);
}

// Every record of the array, each opened by the kind's code and the element's name.
template <typename T>
void WriteAll(CalWriter& out, int code, MARRY<T>& array) {
  for (int i = 0; i < array.Count; ++i) {
    // Leaves the array's cursor at its last element.
    array.Now = i;
    WriteHead(out, code, array.Data[i]);
    WriteBody(out, array.Data[i]);
  }
}

void WriteCounts(CalWriter& out, const MGroup& group) {
  // Six counts in this fixed order. Other kinds, such as splines, curves and dimensions, get no
  // count here.
  for (int count : {group.Points.Count, group.Circles.Count, group.Lines.Count, group.SLines.Count,
                    group.Texts.Count, group.Groups.Count}) {
    out.Print("%d\n", count);
  }
}

// Declared ahead because member groups nest: WriteMembers reaches this function again through
// WriteAll.
void WriteBody(CalWriter& out, MGroup& group);

// A group's members: every kind in the order of the kinds, its member groups last.
void WriteMembers(CalWriter& out, MGroup& group) {
  ForEachRecordKind([&](const auto& kind) {
    // Groups are left out here so that they come after every other kind.
    if (kind.Code != kGroupCode) {
      WriteAll(out, kind.Code, group.*kind.Array);
    }
    return false;
  });
  WriteAll(out, kGroupCode, group.Groups);
}

void WriteBody(CalWriter& out, MGroup& group) {
  out.Print("%.14lf %.14lf %.14lf %.14lf\n", group.Offset.x, group.Offset.y, group.Offset.z,
            group.Scale);
  out.Print("%d %d %d\n", group.No, group.Color, group.Layer);
  WriteCounts(out, group);
  WriteMembers(out, group);
  // The end line repeats the group's No, Color and Layer after the end code.
  out.Print("%d %d %d %d\n", kGroupEndCode, group.No, group.Color, group.Layer);
}

void WriteDocumentEntities(CalWriter& out, TCal& doc) {
  ForEachRecordKind([&](const auto& kind) {
    // Unlike WriteMembers, the document writes its groups at their place in the order of the
    // kinds.
    WriteAll(out, kind.Code, doc.*kind.Array);
    return false;
  });
}

void WriteLayers(CalWriter& out, TLayerList& layers) {
  for (int i = 0; i < layers.Count; ++i) {
    layers.Now = i;
    const TLayer& layer = layers.Data[i];
    char name[kLayerNameBytes];
    CopyField(name, layer.Name);
    out.Print("%d\n", kLayerCode);
    out.Line(FieldText(name));
    out.Print("%lf %lf %lf\n", layer.Base.x, layer.Base.y, layer.Scale);
    // A layer line carries no Layer field.
    out.Print("%d %d %d %d\n", layer.Flags, layer.LineType, layer.No, layer.Color);
  }
}

}  // namespace

bool SaveCalFile(TCal* doc, const char* path, std::string* reason) {
  if (doc == nullptr || path == nullptr || path[0] == 0) {
    // Returns false without setting reason.
    return false;
  }
  TextFileWriter file;
  if (!file.Open(path)) {
    return false;
  }
  bool nonFinite = false;
  {
    CalWriter out(file);
    out.Line(FormatText("QUORDATAFILE_V%d", kCalFileVersion));
    WriteCounts(out, *doc);
    WriteDocumentEntities(out, *doc);
    out.Print("%d\n", kViewPortCode);
    out.Print("%lf %lf %lf\n", doc->ViewPoint.x, doc->ViewPoint.y, doc->ViewScale);
    WriteLayers(out, doc->Layers);
    // Read before the destructor's flush, which adds no new text, so the flag covers everything
    // written.
    nonFinite = out.WroteNonFinite();
  }
  if (nonFinite) {
    // The written text is dropped, so no file holding "inf" or "nan" is kept.
    file.Abandon();
    return Fail(reason, "the drawing holds a value that is not a finite number");
  }
  return file.Commit();
}
