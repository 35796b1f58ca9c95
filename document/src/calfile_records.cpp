// Record readers of the drawing data file, every version.
#include "calfile_records.h"

#include "document/dimension_refs.h"
#include "document/measure_geometry.h"
#include "document/record_copy.h"
#include "tangrel/record_codes.h"

namespace {

// Longest string field a line may hold.
constexpr size_t kMaxFieldLine = 255;
// The font of a text read from a file, "ＭＳ Ｐゴシック" in CP932.
constexpr char kFileTextFont[] = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

// Names of the entity kinds are lines from version 4; those of the annotation records and
// layers, and their other strings, from version 9.
bool EntityStringAsLine(const RecordInput& in) {
  return in.Version() >= 4;
}
bool AnnotationStringAsLine(const RecordInput& in) {
  return in.Version() >= 9;
}

// Visible, Width, LineType and No from version 1, then Color and Layer.
void ReadAttributes(RecordInput& in, ObjList& head, MObj& obj) {
  // Before version 1 none of these are in the file; colour arrives from version 2 and layer from
  // version 3, and fields that are not read keep their values.
  if (in.Version() >= 1) {
    in.Flag(obj.Visible);
    in.Int(obj.Width);
    in.LineType(obj.LineType);
    in.Int(head.No);
  }
  ReadColorAndLayer(in, obj);
}

void ReadXY(RecordInput& in, LPoint& point) {
  in.Double(point.x);
  in.Double(point.y);
}

void ReadEntityName(RecordInput& in, ObjList& head) {
  in.String(head.Name, EntityStringAsLine(in));
}

// From version 7: the count of extra texts and the texts, the first two kept.
void ReadExtraTexts(RecordInput& in, MDimension& record) {
  if (in.Version() < 7) {
    return;
  }
  int count = 0;
  in.Int(count);
  // Stops at the first failed read; texts past the second are read into scratch only to move past
  // them.
  for (int i = 0; i < count && in.Ok(); ++i) {
    char scratch[256];
    char* field = i == 0 ? record.Text2 : (i == 1 ? record.Text3 : scratch);
    in.String(field, sizeof scratch, AnnotationStringAsLine(in));
  }
}

// Text height and width, the text, No, Color, Layer and the extra texts.
void ReadDimensionTail(RecordInput& in, MDimension& record) {
  in.Double(record.TextHeight);
  in.Double(record.TextWidth);
  in.String(record.Text, AnnotationStringAsLine(in));
  in.Int(record.No);
  ReadColorAndLayer(in, record);
  ReadExtraTexts(in, record);
}

// Looks the reference names up in holder by the kind each Kind expects; Kinds 1 and 2 use one
// reference as both Ref1 and RefEntity, and any other Kind leaves the references as they were.
void ResolveMeasure(MGroup& holder, MMeasure& measure) {
  std::string_view first = FieldText(measure.RefName1);
  std::string_view second = FieldText(measure.RefName2);
  switch (measure.Kind) {
    case 0:
      measure.Ref1 = FindRef(holder, RefKind::Point, first);
      measure.Ref2 = FindRef(holder, RefKind::Point, second);
      break;
    case 1:
      measure.Ref1 = FindRef(holder, RefKind::Line, first);
      measure.RefEntity = measure.Ref1;
      break;
    case 2:
      measure.Ref1 = FindRef(holder, RefKind::Circle, first);
      measure.RefEntity = measure.Ref1;
      break;
    case 3:
      measure.Ref1 = FindRef(holder, RefKind::Point, first);
      measure.Ref2 = FindRef(holder, RefKind::Line, second);
      measure.RefEntity = measure.Ref2;
      break;
    default:
      break;
  }
}

}  // namespace

void ReadColorAndLayer(RecordInput& in, MObj& obj) {
  if (in.Version() >= 2) {
    in.Int(obj.Color);
  }
  if (in.Version() >= 3) {
    in.Int(obj.Layer);
  }
}

// Only the first failure is kept: once the status is not Ok, a later Fail does not overwrite it,
// so an End from a cut-off file stays End.
void RecordInput::Fail(ReadStatus status) {
  if (Ok()) {
    CurrentStatus = status;
  }
}

// Every reader does nothing once the status is not Ok and leaves value unchanged on a failed read,
// so a record's reads can follow one another without checks between them.
void RecordInput::Int(int& value) {
  if (Ok()) {
    int read = 0;
    CurrentStatus = FileTokens.Int(read);
    if (Ok()) {
      value = read;
    }
  }
}

void RecordInput::Double(double& value) {
  if (Ok()) {
    double read = 0;
    CurrentStatus = FileTokens.Double(read);
    if (Ok()) {
      value = read;
    }
  }
}

// ZeroSnap runs even when the read failed, on the value the field already held.
void RecordInput::Coordinate(double& value) {
  Double(value);
  value = ZeroSnap(value);
}

// Only 0 and 1 are accepted: for example, 2 marks the input Bad and leaves value unchanged.
void RecordInput::Flag(uint8_t& value) {
  int read = 0;
  Int(read);
  if (!Ok()) {
    return;
  }
  if (read != 0 && read != 1) {
    Fail(ReadStatus::Bad);
    return;
  }
  value = static_cast<uint8_t>(read);
}

void RecordInput::Flag(char& value) {
  // Starts from the current value, so a failed read writes back what was there.
  uint8_t read = static_cast<uint8_t>(value);
  Flag(read);
  value = static_cast<char>(read);
}

void RecordInput::LineType(unsigned char& value) {
  int read = value;
  Int(read);
  // Only the low eight bits are kept: 257 becomes 1.
  value = static_cast<unsigned char>(read & 0xFF);
}

void RecordInput::String(char* field, size_t size, bool asLine) {
  if (!Ok()) {
    return;
  }
  std::string_view text;
  // A line is taken whole and refused as Bad beyond 255 characters; otherwise the next word is
  // read, possibly from a later line.
  CurrentStatus = asLine ? FileTokens.Line(text, kMaxFieldLine) : FileTokens.Word(text);
  if (Ok()) {
    CopyField(field, size, text);
  }
}

void ReadRecord(RecordInput& in, MPoint& point) {
  ReadEntityName(in, point);
  ReadXY(in, point);
  if (in.Version() >= 1) {
    in.Int(point.No);
  }
  ReadColorAndLayer(in, point);
}

void ReadRecord(RecordInput& in, MCircle& circle) {
  ReadEntityName(in, circle);
  double cx = 0;
  double cy = 0;
  // Reads go into locals that start from the record's values; Org gets the centre as read, while
  // cx, cy and R are snapped. EndsSet follows the arc flag.
  double r = circle.R;
  in.Double(cx);
  in.Double(cy);
  in.Double(r);
  in.Int(circle.Dir);
  uint8_t arc = 0;
  in.Flag(arc);
  ReadXY(in, circle.Ps);
  ReadXY(in, circle.Pe);
  SetPointXYZ(&circle.Org, cx, cy, 0);
  circle.cx = ZeroSnap(cx);
  circle.cy = ZeroSnap(cy);
  circle.R = ZeroSnap(r);
  circle.Arc = arc;
  circle.EndsSet = arc;
  ReadAttributes(in, circle, circle);
}

void ReadRecord(RecordInput& in, MLine& line) {
  ReadEntityName(in, line);
  double a = line.A;
  double b = line.B;
  double c = line.C;
  int dir = line.Dir;
  in.Double(a);
  in.Double(b);
  in.Double(c);
  in.Int(dir);
  // The coefficients and direction are set together through LineFromCoefficients before the
  // segment flag and ends are read.
  LineFromCoefficients(&line, a, b, c, dir);
  uint8_t segment = 0;
  in.Flag(segment);
  ReadXY(in, line.Ps);
  ReadXY(in, line.Pe);
  line.EndsSet = segment;
  line.Segment = segment;
  ReadAttributes(in, line, line);
}

void ReadRecord(RecordInput& in, MSLine& line) {
  ReadEntityName(in, line);
  ReadXY(in, line.Ps);
  ReadXY(in, line.Pe);
  ReadAttributes(in, line, line);
}

void ReadRecord(RecordInput& in, MBezier& curve) {
  ReadEntityName(in, curve);
  ReadXY(in, curve.P1);
  ReadXY(in, curve.P2);
  ReadXY(in, curve.P3);
  ReadXY(in, curve.P4);
  ReadAttributes(in, curve, curve);
}

void ReadRecord(RecordInput& in, MText& text) {
  // Set first so that files before version 6, which carry no font, get this font.
  CopyField(text.Font, kFileTextFont);
  ReadEntityName(in, text);
  in.String(text.Text, EntityStringAsLine(in));
  if (in.Version() >= 6) {
    in.String(text.Font, true);
  }
  in.Double(text.x);
  in.Double(text.y);
  in.Double(text.Angle);
  in.Double(text.Height);
  in.Int(text.No);
  ReadColorAndLayer(in, text);
}

namespace {

// A count and up to that many numbers that replace the list.
void ReadValueList(RecordInput& in, MARRY<double>& values) {
  int count = 0;
  in.Int(count);
  values.Clear();
  for (int i = 0; i < count && in.Ok(); ++i) {
    double value = 0;
    in.Double(value);
    if (in.Ok()) {
      values.Add(value);
    }
  }
}

// Control points, weights and knots up to the spline's end code; other codes are skipped.
void ReadSplineParts(RecordInput& in, MSpline& spline) {
  // Ends at the end code or at any failure; an unknown code is passed over without reading
  // anything after it.
  for (;;) {
    int code = 0;
    in.Int(code);
    if (!in.Ok() || code == kSplineEndCode) {
      return;
    }
    if (code == kPointCode) {
      LPoint point;
      in.Coordinate(point.x);
      in.Coordinate(point.y);
      if (in.Ok()) {
        // Points are added one by one, while a weights or knots code replaces its whole list, so
        // the last such list wins.
        spline.Spline::Points.Add(point);
      }
    } else if (code == kWeightsCode) {
      ReadValueList(in, spline.Weights);
    } else if (code == kKnotsCode) {
      ReadValueList(in, spline.Knots);
    }
  }
}

}  // namespace

void ReadRecord(RecordInput& in, MSpline& spline) {
  ReadEntityName(in, spline);
  // In the file, Kind, Pitch and the parts come before the attributes, and No is read even before
  // version 1.
  in.Int(spline.Kind);
  in.Double(spline.Pitch);
  ReadSplineParts(in, spline);
  if (in.Version() >= 1) {
    in.Flag(spline.Visible);
    in.Int(spline.Width);
    in.LineType(spline.LineType);
  }
  in.Int(spline.No);
  ReadColorAndLayer(in, spline);
}

void ReadRecord(RecordInput& in, MDrew& drew, MGroup& holder) {
  // From version 4 the name and the reference are each a line; before that the name is a word and
  // the reference is the rest of its line.
  if (in.Version() >= 4) {
    ReadEntityName(in, drew);
    in.String(drew.RefName1, true);
  } else {
    in.String(drew.Name, false);
    in.RestOfLine(drew.RefName1);
  }
  in.Coordinate(drew.LabelOffset.x);
  in.Coordinate(drew.LabelOffset.y);
  ReadDimensionTail(in, drew);
  std::string_view name = FieldText(drew.RefName1);
  drew.Ref1 = FindRef(holder, RefKind::Point, name);
  // The name is looked up as a point first and as a circle only when no point has it.
  if (drew.Ref1.Kind == RefKind::None) {
    drew.Ref1 = FindRef(holder, RefKind::Circle, name);
  }
}

void ReadRecord(RecordInput& in, MMeasure& measure, MGroup& holder) {
  in.String(measure.Name, AnnotationStringAsLine(in));
  // Before version 7 Kind, TextDir and EndMark are not in the file and keep their values.
  if (in.Version() >= 7) {
    in.Int(measure.Kind);
    in.Int(measure.TextDir);
    in.Int(measure.EndMark);
  }
  in.String(measure.RefName1, AnnotationStringAsLine(in));
  in.String(measure.RefName2, AnnotationStringAsLine(in));
  ReadXY(in, measure.TextOffset);
  in.Double(measure.ArrowSize);
  ReadDimensionTail(in, measure);
  // The references must be resolved first, since the geometry is derived from them.
  ResolveMeasure(holder, measure);
  ComputeMeasureGeometry(holder, measure);
}

void ReadRecord(RecordInput& in, MAngle& angle, MGroup& holder) {
  in.String(angle.Name, AnnotationStringAsLine(in));
  in.String(angle.RefName1, AnnotationStringAsLine(in));
  in.String(angle.RefName2, AnnotationStringAsLine(in));
  in.Double(angle.Radius);
  in.Int(angle.Side1);
  in.Int(angle.Side2);
  ReadDimensionTail(in, angle);
  // Both references are looked up as lines.
  angle.Ref1 = FindRef(holder, RefKind::Line, FieldText(angle.RefName1));
  angle.Ref2 = FindRef(holder, RefKind::Line, FieldText(angle.RefName2));
}

void ReadRecord(RecordInput& in, TLayer& layer) {
  // The buffer starts zeroed, so a failed read gives an empty name.
  char name[256] = {};
  in.String(name, AnnotationStringAsLine(in));
  layer.Name = FieldText(name);
  in.Double(layer.Base.x);
  in.Double(layer.Base.y);
  in.Double(layer.Scale);
  in.Int(layer.Flags);
  in.Int(layer.LineType);
  in.Int(layer.No);
  in.Int(layer.Color);
}

void ReadView(RecordInput& in, LPoint& viewPoint, double& viewScale) {
  double x = 0;
  double y = 0;
  // If a read fails the defaults stay, and the view point and scale are written anyway.
  double scale = 1.0;
  in.Double(x);
  in.Double(y);
  in.Double(scale);
  SetPointXYZ(&viewPoint, x, y, 0);
  viewScale = scale;
}
