// Reading the records of a drawing data file into scratch elements.
#pragma once

#include <string_view>

#include "document/cal_tokens.h"
#include "document/dimensions.h"
#include "document/entities.h"
#include "document/group.h"
#include "document/layers.h"
#include "platform/fixed_field.h"

// The fields of one record, read in turn. After the first field that does not read, the ones that
// follow are not read and keep their values.
class RecordInput {
 public:
  RecordInput(CalTokens& tokens, int version) : FileTokens(tokens), FileVersion(version) {}

  int Version() const { return FileVersion; }
  bool Ok() const { return CurrentStatus == ReadStatus::Ok; }
  ReadStatus Status() const { return CurrentStatus; }
  void Fail(ReadStatus status);

  void Int(int& value);
  void Double(double& value);
  // Snapped through ZeroSnap.
  void Coordinate(double& value);
  // 0 or 1.
  void Flag(uint8_t& value);
  void Flag(char& value);
  // The low 8 bits of an integer.
  void LineType(unsigned char& value);

  // A string field read as a line (at most 255 characters) or as a word; cut to the field.
  template <size_t N>
  void String(char (&field)[N], bool asLine) {
    String(field, N, asLine);
  }
  void String(char* field, size_t size, bool asLine);
  // The rest of the current line after its blanks.
  template <size_t N>
  void RestOfLine(char (&field)[N]) {
    if (Ok()) {
      CopyField(field, FileTokens.RestOfLine());
    }
  }

  CalTokens& Tokens() { return FileTokens; }

 private:
  CalTokens& FileTokens;
  int FileVersion;
  ReadStatus CurrentStatus = ReadStatus::Ok;
};

// Color from version 2 and Layer from version 3.
void ReadColorAndLayer(RecordInput& in, MObj& obj);

// Record readers: each fills a new default element from the fields its version holds. Dimension
// records resolve their references in holder, the group the record belongs to.
void ReadRecord(RecordInput& in, MPoint& point);
void ReadRecord(RecordInput& in, MCircle& circle);
void ReadRecord(RecordInput& in, MLine& line);
void ReadRecord(RecordInput& in, MSLine& line);
void ReadRecord(RecordInput& in, MBezier& curve);
void ReadRecord(RecordInput& in, MText& text);
void ReadRecord(RecordInput& in, MSpline& spline);
void ReadRecord(RecordInput& in, MDrew& drew, MGroup& holder);
void ReadRecord(RecordInput& in, MMeasure& measure, MGroup& holder);
void ReadRecord(RecordInput& in, MAngle& angle, MGroup& holder);
void ReadRecord(RecordInput& in, TLayer& layer);
void ReadView(RecordInput& in, LPoint& viewPoint, double& viewScale);
