/*
 * Writes and reads the item-per-line body of machinings. Each machining has a drilling header of
 * name, kind, call number and step count, then every step's fields. A hole list also stores each
 * machining's positions. Each reader takes the same items in the same order as its writer, so a
 * field added to one must be added to the other. Every repeated group is preceded by its count.
 * Reads append to the caller's arrays and stop at the first item that does not read.
 */
#include "list_bodies.h"

#include "platform/fixed_field.h"

namespace {

// This order is the file layout and must match ReadStep field for field.
void WriteStep(ListWriter& out, const TTOOLAT& step) {
  out.Text(step.Name);
  out.Int(step.Spare);
  out.Int(step.Id);
  out.Int(step.T);
  out.Double(step.Diameter);
  out.Double(step.Value);
  out.Int(step.Type);
  out.Int(step.D);
  out.Text(step.Code);
  out.Int(step.Kind);
  out.Double(step.Z);
  out.Int(step.S);
  out.Double(step.F);
  out.Double(step.R);
  out.Double(step.Q);
  out.Int(step.P);
  out.Int(step.M);
  out.Bool(step.AddR1);
}

bool ReadStep(ListReader& in, TTOOLAT& step) {
  // The spare item is read into a local and dropped, so step.Spare keeps its constructed value.
  int spare;
  return in.Text(step.Name) && in.Int(spare) && in.Int(step.Id) && in.Int(step.T) &&
         in.Double(step.Diameter) && in.Double(step.Value) && in.Int(step.Type) && in.Int(step.D) &&
         in.Text(step.Code) && in.Int(step.Kind) && in.Double(step.Z) && in.Int(step.S) &&
         in.Double(step.F) && in.Double(step.R) && in.Double(step.Q) && in.Int(step.P) &&
         in.Int(step.M) && in.Bool(step.AddR1);
}

bool ReadPosition(ListReader& in, LPoint& point) {
  std::string name;
  // The name is cut to one byte less than the Name array before CopyField stores it.
  if (!in.Text(name, sizeof point.Name - 1) || !in.Double(point.x) || !in.Double(point.y)) {
    return false;
  }
  CopyField(point.Name, name);
  return true;
}

// A count of items that follow: never negative.
bool ReadCount(ListReader& in, int& count) {
  // A negative count rejects the list instead of reading as zero items.
  return in.Int(count) && count >= 0;
}

// Count, then that many machinings, each read by readOne into a fresh machining and appended.
template <typename ReadOne>
bool ReadMachinings(ListReader& in, MARRY<THOLE>& holes, ReadOne readOne) {
  int count;
  if (!ReadCount(in, count)) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    // Each machining is read into a fresh THOLE so that nothing from the previous one carries
    // over.
    THOLE hole;
    if (!readOne(hole)) {
      return false;
    }
    holes.Add(hole);
  }
  return true;
}

}  // namespace

void WriteDrilling(ListWriter& out, const THOLE& hole) {
  const DRILLING& drilling = hole.Drilling;
  out.Text(drilling.Name);
  out.Int(drilling.Kind);
  out.Int(drilling.CallNo);
  // The step count comes before the steps so ReadDrilling knows how many to read.
  out.Int(drilling.Steps.Count);
  for (int i = 0; i < drilling.Steps.Count; ++i) {
    WriteStep(out, drilling.Steps.Data[i]);
  }
}

// Steps are appended, so on failure the hole is left partly filled; the file loaders therefore
// read into scratch values.
bool ReadDrilling(ListReader& in, THOLE& hole) {
  DRILLING& drilling = hole.Drilling;
  int count;
  if (!in.Text(drilling.Name) || !in.Int(drilling.Kind) || !in.Int(drilling.CallNo) ||
      !ReadCount(in, count)) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    TTOOLAT step;
    if (!ReadStep(in, step)) {
      return false;
    }
    drilling.Steps.Add(step);
  }
  return true;
}

void WriteToolsList(ListWriter& out, const MARRY<THOLE>& holes) {
  out.Int(holes.Count);
  for (int i = 0; i < holes.Count; ++i) {
    WriteDrilling(out, holes.Data[i]);
  }
}

bool ReadToolsList(ListReader& in, MARRY<THOLE>& holes) {
  // A tools list holds only drilling bodies, with no positions.
  return ReadMachinings(in, holes, [&](THOLE& hole) { return ReadDrilling(in, hole); });
}

void WriteHoleList(ListWriter& out, const MARRY<THOLE>& holes) {
  out.Int(holes.Count);
  for (int i = 0; i < holes.Count; ++i) {
    const THOLE& hole = holes.Data[i];
    WriteDrilling(out, hole);
    out.Int(hole.Points.Count);
    for (int j = 0; j < hole.Points.Count; ++j) {
      const LPoint& point = hole.Points.Data[j];
      // FieldText gives the stored name text, which ReadPosition cuts back to fit the field.
      out.Text(FieldText(point.Name));
      out.Double(point.x);
      out.Double(point.y);
    }
  }
}

// Each machining here is a drilling body followed by its position count and the positions, as
// WriteHoleList writes them.
bool ReadHoleList(ListReader& in, MARRY<THOLE>& holes) {
  return ReadMachinings(in, holes, [&](THOLE& hole) {
    int count;
    if (!ReadDrilling(in, hole) || !ReadCount(in, count)) {
      return false;
    }
    for (int j = 0; j < count; ++j) {
      LPoint point;
      if (!ReadPosition(in, point)) {
        return false;
      }
      hole.Points.Add(point);
    }
    return true;
  });
}
