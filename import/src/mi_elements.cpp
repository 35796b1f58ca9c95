/*
 * Parses the point and element records of a part block, one field per line, through the line
 * readers of mi_lines. Every element starts with the same head read by ReadMiHead, whose reference
 * list exists only in files newer than 2.2. Each parser chains its reads with &&, so the first
 * read that meets the end of the file or a section line stops the record and the fields after it
 * keep what the work record held. Most records end by consuming one closing line whose content is
 * not checked.
 */
#include "mi_elements.h"

#include "mi_lines.h"

namespace {

// Number, colour, line type, width, hidden flag, reference count and, in files newer than 2.2,
// the references.
bool ReadMiHead(TMIFile& reader, mi_element& head) {
  // ReadMiIntList appends and the work record is reused for every element of its kind, so without
  // this clear the references of earlier elements would pile up; older files never fill Refs.
  if (reader.Version > 2.2) {
    head.Refs.Clear();
  }
  if (!ReadMiInt(reader, head.No) || !ReadMiInt(reader, head.Color) ||
      !ReadMiInt(reader, head.LineType) || !ReadMiInt(reader, head.Width) ||
      !ReadMiInt(reader, head.Hidden) || !ReadMiInt(reader, head.RefCount)) {
    return false;
  }
  // In files of version 2.2 or older RefCount is still read, but no reference lines follow it.
  if (reader.Version <= 2.2) {
    return true;
  }
  return ReadMiIntList(reader, head.RefCount, head.Refs);
}

// The line that ends a record; its content is not examined.
bool ReadMiClosing(TMIFile& reader) {
  // False when that line is a section line, which then stays in reader.Line for the part loop.
  return NextMiRecordLine(reader);
}

// Head, two point numbers, closing line: the layout of lines, chamfers and circles.
template <typename Record>
bool ReadMiTwoPoints(TMIFile& reader, Record& record) {
  return ReadMiHead(reader, record) && ReadMiInt(reader, record.P1) &&
         ReadMiInt(reader, record.P2) && ReadMiClosing(reader);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The optional second string and the integer after it.
bool ReadMiTextStr2AndInt3(TMIFile& reader, mi_text& text) {
  if (!NextMiRecordLine(reader)) {
    return false;
  }
  // A line that starts with a digit is taken as Int3 at once and Str2 keeps its earlier value. Any
  // other line, the empty one included, is Str2 and Int3 comes from the next line. For example
  // "ABC" then "5" gives Str2 "ABC" and Int3 5, while "5" alone gives Int3 5.
  if (reader.Line.empty() || !IsDigit(reader.Line[0])) {
    text.Str2 = reader.Line;
    return ReadMiInt(reader, text.Int3);
  }
  text.Int3 = MiInt(reader.Line);
  return true;
}

bool ReadMiTextLines(TMIFile& reader, mi_text& text) {
  if (!ReadMiInt(reader, text.LineCount)) {
    return false;
  }
  // A LineCount of zero or less reads no text lines. Each text line is followed by one more line
  // that is read and not examined.
  for (int i = 0; i < text.LineCount; ++i) {
    std::string line;
    if (!ReadMiString(reader, line)) {
      return false;
    }
    text.TextLines.Add(line);
    if (!NextMiRecordLine(reader)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReadMiPoint(TMIFile& reader, mi_point& point) {
  return ReadMiInt(reader, point.No) && ReadMiReal(reader, point.X) &&
         ReadMiReal(reader, point.Y) && ReadMiClosing(reader);
}

bool ReadMiLin(TMIFile& reader, mi_lin& line) {
  return ReadMiTwoPoints(reader, line);
}

bool ReadMiChanfer(TMIFile& reader, mi_chanfer& chamfer) {
  return ReadMiTwoPoints(reader, chamfer);
}

bool ReadMiCir(TMIFile& reader, mi_cir& circle) {
  return ReadMiTwoPoints(reader, circle);
}

bool ReadMiClin(TMIFile& reader, mi_clin& line) {
  if (!ReadMiHead(reader, line) || !ReadMiInt(reader, line.P1) || !ReadMiReal(reader, line.Dx) ||
      !ReadMiReal(reader, line.Dy)) {
    return false;
  }
  if (!NextMiRecordLine(reader)) {
    return false;
  }
  // A "|~" line right after Dy ends the record with no Extra value, and Extra keeps its earlier
  // value. Otherwise that line is Extra and one closing line still follows.
  if (reader.Line == "|~") {
    return true;
  }
  line.Extra = MiReal(reader.Line);
  return ReadMiClosing(reader);
}

bool ReadMiArc(TMIFile& reader, mi_arc& arc) {
  return ReadMiHead(reader, arc) && ReadMiInt(reader, arc.P1) && ReadMiInt(reader, arc.P2) &&
         ReadMiInt(reader, arc.P3) && ReadMiInt(reader, arc.Dir) && ReadMiClosing(reader);
}

bool ReadMiFillet(TMIFile& reader, mi_fillet& fillet) {
  return ReadMiArc(reader, fillet);
}

bool ReadMiCcir(TMIFile& reader, mi_ccir& circle) {
  return ReadMiHead(reader, circle) && ReadMiInt(reader, circle.P1) &&
         ReadMiReal(reader, circle.Radius) && ReadMiClosing(reader);
}

bool ReadMiText(TMIFile& reader, mi_text& text) {
  // Both lists only ever grow, and the same text record is reused for every text of the part.
  text.Items.Clear();
  text.TextLines.Clear();
  // The nine placement values in the order they appear in the file. The third is X and the sixth
  // is Y.
  double* placement[] = {&text.V1, &text.V2, &text.X,  &text.V4, &text.V5,
                         &text.Y,  &text.V7, &text.V8, &text.V9};
  if (!ReadMiHead(reader, text) || !ReadMiInt(reader, text.Origin)) {
    return false;
  }
  for (double* value : placement) {
    if (!ReadMiReal(reader, *value)) {
      return false;
    }
  }
  if (!ReadMiInt(reader, text.Int1) || !ReadMiInt(reader, text.Int2) ||
      !ReadMiString(reader, text.Str1) || !ReadMiTextStr2AndInt3(reader, text) ||
      !ReadMiInt(reader, text.ItemCount) || !ReadMiIntList(reader, text.ItemCount, text.Items)) {
    return false;
  }
  if (!ReadMiReal(reader, text.CharWidth) || !ReadMiReal(reader, text.Height) ||
      !ReadMiReal(reader, text.Size3) || !ReadMiReal(reader, text.Size4) ||
      !ReadMiInt(reader, text.Int4)) {
    return false;
  }
  return ReadMiTextLines(reader, text) && ReadMiClosing(reader);
}
