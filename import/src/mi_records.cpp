/*
 * Reads the top-level property, assembly and part-state records into TMIFile's lists. Each record
 * is added only after its last required line was read. Sub-assemblies are read into a record
 * supplied by ReadMiAssembly, which keeps them.
 */
#include "mi_records.h"

#include "mi_lines.h"

namespace {

// A property record ends at its first "|~" line; one that shows none within this many lines is
// kept as it stands.
constexpr int kMaxPropertyLines = 10000;

}  // namespace

bool ReadMiAssp(TMIFile& reader) {
  CTProperty property;
  if (!ReadMiInt(reader, property.No) || !ReadMiInt(reader, property.Value) ||
      !ReadMiString(reader, property.Name)) {
    return false;
  }
  // Searches for the first "|~" line that closes the property. A section line or the end of the
  // file met first drops the property.
  for (int i = 0; i < kMaxPropertyLines; ++i) {
    if (!NextMiRecordLine(reader)) {
      return false;
    }
    if (StartsWith(reader.Line, "|~")) {
      reader.Properties.Add(property);
      return true;
    }
  }
  // After kMaxPropertyLines lines without "|~", the property is kept, but the result is still
  // false.
  reader.Properties.Add(property);
  return false;
}

bool ReadMiSubAssembly(TMIFile& reader, mi_sub_asse& sub) {
  sub.Refs.Clear();
  int refCount = 0;
  if (!ReadMiInt(reader, sub.Int1) || !ReadMiInt(reader, sub.Int2) ||
      !ReadMiInt(reader, sub.Int3) || !ReadMiInt(reader, refCount) ||
      !ReadMiIntList(reader, refCount, sub.Refs) || !ReadMiInt(reader, sub.PartNo)) {
    return false;
  }
  // Every value of the fixed Values array is filled, in order.
  for (double& value : sub.Values) {
    if (!ReadMiReal(reader, value)) {
      return false;
    }
  }
  return ReadMiInt(reader, sub.No);
}

bool ReadMiAssembly(TMIFile& reader) {
  mi_assembly assembly;
  if (!ReadMiInt(reader, assembly.No) || !ReadMiInt(reader, assembly.RefCount)) {
    return false;
  }
  // The reference list is present only in files newer than 2.2.
  if (reader.Version > 2.2 && !ReadMiIntList(reader, assembly.RefCount, assembly.Refs)) {
    return false;
  }
  if (!ReadMiString(reader, assembly.Name) || !ReadMiReal(reader, assembly.Scale) ||
      !ReadMiReal(reader, assembly.OffsetX) || !ReadMiReal(reader, assembly.OffsetY) ||
      !ReadMiReal(reader, assembly.BaseX) || !ReadMiReal(reader, assembly.BaseY) ||
      !ReadMiInt(reader, assembly.SubCount)) {
    return false;
  }
  for (int i = 0; i < assembly.SubCount; ++i) {
    mi_sub_asse sub;
    if (!ReadMiSubAssembly(reader, sub)) {
      return false;
    }
    assembly.Subs.Add(sub);
  }
  // One trailing line after the sub-assemblies is consumed unexamined. A section line there drops
  // the whole assembly.
  if (!NextMiRecordLine(reader)) {
    return false;
  }
  reader.Assemblies.Add(assembly);
  return true;
}

bool ReadMiPartState(TMIFile& reader) {
  mi_partstate state;
  if (!ReadMiInt(reader, state.No) || !ReadMiInt(reader, state.State1) ||
      !ReadMiInt(reader, state.Scale) || !NextMiRecordLine(reader)) {
    return false;
  }
  reader.PartStates.Add(state);
  return true;
}
