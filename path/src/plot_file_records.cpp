/*
 * Writes a path's mode, corner radius, points and elements as whitespace-separated text and reads
 * them back into a path. Writing refuses a non-finite number before printing it, so the text reads
 * back as the numbers it holds. Reading goes through ReadRecords, where each record is opened by
 * its kind's code and its storage is charged against a byte budget held in PlotReadState. A read
 * gives Ended at the end of the input and Refused at a wrong code, a non-number or a spent budget.
 * Only Refused fails the whole read, so a short file keeps the records read before it ends.
 */
#include "plot_file_records.h"

#include <cmath>
#include <initializer_list>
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

// "inf" and "nan" would not read back as the numbers they stand for, so a path that holds one
// is not written.
bool AllFinite(std::initializer_list<double> values) {
  // Stops at the first infinite or NaN value; an empty list gives true.
  for (double v : values) {
    if (!std::isfinite(v)) {
      return false;
    }
  }
  return true;
}

// Writes the count, then two lines per point: its object type and name, then x and y with 14
// decimals. At a non-finite point the lines of the earlier points are already in out.
bool WritePoints(TPlot& path, TextFileWriter& out, std::string* reason) {
  MARRY<LPoint>& points = path.Points;
  out.Print("%d\n", points.Count);
  for (int i = 0; i < points.Count; ++i) {
    // Setting Now before the check is what leaves the cursor on the last point written, or on the
    // refused point.
    points.Now = i;
    const LPoint& p = points.Data[i];
    // The name is made one word before the check, so the refusal message can name the point as
    // written, e.g. "P 1" as "P_1".
    const std::string name = PlotFileWord(FieldText(p.Name));
    if (!AllFinite({p.x, p.y})) {
      return Fail(reason, FormatText("point %d (%s) of the path is not at finite coordinates",
                                     i + 1, name.c_str()));
    }
    // ReadPoint expects kPointCode where ObjType is written, so the line reads back only where the
    // two are equal.
    out.Print("%d %s\n%.14f %.14f \n", p.ObjType, name.c_str(), ZeroSnap(p.x), ZeroSnap(p.y));
  }
  return true;
}

// Writes the count, then for each element a line of kLineCode and label and a line of G, D,
// centre, radius, start and end, in the order ReadElement takes them.
bool WriteElements(TPlot& path, TextFileWriter& out, std::string* reason) {
  MARRY<TRIMLINE>& lines = path.Path.Lines;
  out.Print("%d\n", lines.Count);
  for (int i = 0; i < lines.Count; ++i) {
    lines.Now = i;
    const TRIMLINE& e = lines.Data[i];
    const std::string label = PlotFileWord(FieldText(e.Label));
    // The centre, radius, start and end are checked; G and D are ints and need no check.
    if (!AllFinite({e.Center.x, e.Center.y, e.R, e.Start.x, e.Start.y, e.End.x, e.End.y})) {
      return Fail(
          reason,
          FormatText("element %d (%s) of the path holds a value that is not a finite number", i + 1,
                     label.c_str()));
    }
    out.Print("%d %s\n", kLineCode, label.c_str());
    out.Print("%d %d %.14f %.14f %.14f  ", e.G, e.D, ZeroSnap(e.Center.x), ZeroSnap(e.Center.y),
              ZeroSnap(e.R));
    out.Print(" %.14f %.14f %.14f %.14f \n", ZeroSnap(e.Start.x), ZeroSnap(e.Start.y),
              ZeroSnap(e.End.x), ZeroSnap(e.End.y));
  }
  return true;
}

// Read: the record is in the path; Ended: the input ran out, which ReadPlotData still counts as
// read; Refused: the reason is set and the read fails.
enum class RecordRead { Read, Ended, Refused };

// What the records of one read may still take, and why a read was refused.
struct PlotReadState {
  // The budget as given, kept for the refusal message while Budget counts down.
  size_t Limit;
  // Bytes still free; each opened record takes its size from it.
  size_t Budget;
  std::string* Reason;

  // Sets the reason and gives Refused, so that callers can return it at once.
  RecordRead Refuse(std::string message) {
    Fail(Reason, std::move(message));
    return RecordRead::Refused;
  }
};

// Picked by the type of each value ReadNumbers fills, so one template reads ints and doubles
// alike.
bool ParseNumber(std::string_view word, int& value) {
  return ParseInt(word, value);
}

bool ParseNumber(std::string_view word, double& value) {
  return ParseDouble(word, value);
}

// The next words as numbers, in order: Ended at the end of the input, Refused at a word that is
// no number of its kind ("inf" and "nan" among them), else Read.
template <typename... Numbers>
RecordRead ReadNumbers(WordReader& in, PlotReadState& state, Numbers&... values) {
  RecordRead result = RecordRead::Read;
  const auto readOne = [&](auto& value) {
    std::string_view word;
    if (!in.Word(word)) {
      result = RecordRead::Ended;
    } else if (!ParseNumber(word, value)) {
      // %.20s keeps at most 20 characters of the word in the message.
      result = state.Refuse(FormatText("the path file holds \"%.20s\" where a number belongs",
                                       std::string(word).c_str()));
    }
    return result == RecordRead::Read;
  };
  // The fold over && stops at the first value not Read, so later values keep what they held; with
  // the words "1.5" and then the end, x gets 1.5, y is untouched and the result is Ended.
  static_cast<void>((readOne(values) && ...));
  return result;
}

// The code that opens a record: Ended at the end of the input, Refused when it is another word
// than the code of the record's kind (a file read out of step), else Read with the record's
// storage taken from the budget.
RecordRead ReadRecordCode(WordReader& in, int expected, size_t bytes, PlotReadState& state) {
  std::string_view word;
  if (!in.Word(word)) {
    return RecordRead::Ended;
  }
  int code = 0;
  // A number that is another kind's code is refused too, e.g. a line code where a point is
  // expected, as the counts and records are then out of step.
  if (!ParseInt(word, code) || code != expected) {
    return state.Refuse(FormatText("a record of the path file begins with \"%.20s\" instead of %d",
                                   std::string(word).c_str(), expected));
  }
  // The size is charged before the fields are read: with a budget of three times sizeof(LPoint),
  // the first three points leave 0 and the fourth is refused.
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
  // A name missing at the end of the input ends the read; the point is not added, but its bytes
  // stay charged.
  if (!in.Word(name)) {
    return RecordRead::Ended;
  }
  LPoint point;
  CopyField(point.Name, name);
  double x;
  double y;
  if (RecordRead read = ReadNumbers(in, state, x, y); read != RecordRead::Read) {
    return read;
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
  // G and D go straight into the element; only a full read reaches AddTrimLine, so a partial
  // element is dropped.
  if (RecordRead read = ReadNumbers(in, state, element.G, element.D, cx, cy, r, sx, sy, ex, ey);
      read != RecordRead::Read) {
    return read;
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
  // A count of zero or below reads no record and gives Read; a large count is bounded by the
  // budget charged per record.
  if (RecordRead read = ReadNumbers(in, state, count); read != RecordRead::Read) {
    return read;
  }
  for (int i = 0; i < count; ++i) {
    // Here read is the record reader passed in; the RecordRead of the same name above lives only
    // within the if statement.
    RecordRead result = read(path, in, state);
    if (result != RecordRead::Read) {
      return result;
    }
  }
  return RecordRead::Read;
}

}  // namespace

// The corner radius is written only in PlotModeAraR and elements only in PlotModeTrim, the same
// conditions ReadPlotData reads them under; points are written in every mode.
bool WritePlotData(TPlot& path, TextFileWriter& out, std::string* reason) {
  out.Print("%d\n", path.Mode);
  if (path.Mode == PlotModeAraR) {
    if (!std::isfinite(path.AraR)) {
      return Fail(reason, "the corner radius of the path is not a finite number");
    }
    out.Print("%.14f\n", ZeroSnap(path.AraR));
  }
  if (!WritePoints(path, out, reason)) {
    return false;
  }
  // Outside PlotModeTrim the short circuit gives true with no elements written.
  return path.Mode != PlotModeTrim || WriteElements(path, out, reason);
}

int ReadPlotData(TPlot& path, WordReader& in, size_t budget, std::string* reason) {
  PlotReadState state{budget, budget, reason};
  RecordRead read = ReadNumbers(in, state, path.Mode);
  if (read == RecordRead::Ended) {
    // Input that ends before the mode reads as a geometry path with nothing in it, and still gives
    // 1.
    path.Mode = PlotModeGeometry;
  }
  if (read == RecordRead::Read && path.Mode == PlotModeAraR) {
    // If the input ends here, AraR keeps the value the caller put into the path beforehand.
    read = ReadNumbers(in, state, path.AraR);
  }
  if (read == RecordRead::Read) {
    read = ReadRecords(path, in, state, ReadPoint);
  }
  if (read == RecordRead::Read && path.Mode == PlotModeTrim) {
    read = ReadRecords(path, in, state, ReadElement);
  }
  // Ended gives 1 as well, keeping the records read so far in the path.
  return read == RecordRead::Refused ? 0 : 1;
}

// An empty name becomes "_", so that the reader still finds a word where each name belongs; "A B"
// becomes "A_B". A name holding "_" and one holding a blank there read back the same.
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
