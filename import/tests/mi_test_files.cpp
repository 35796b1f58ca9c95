/*
 * Builds the text of ".mi" drawings for the reader tests and provides the fixture that writes and
 * reads it. Record builders put each value on its own line and close each record with a "|~" line,
 * so tests can join fragments into a file by plain concatenation. MiFileTest points its Reader at
 * its Cal when constructed, so every read through Read or ReadPath fills both. Write always
 * overwrites the same drawing.mi in Folder, so each read sees only the latest text.
 */
#include "mi_test_files.h"

#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "test_support/file_bytes.h"

namespace {

// Up to ten significant digits with no trailing zeros: 2.5 gives "2.5", 4 gives "4", 0.1 gives
// "0.1".
std::string Number(double value) {
  return FormatText("%.10g", value);
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace

std::string MiHeader(std::string_view version) {
  // "#~3" is followed by eleven filler lines, which puts the version on the twelfth line after it.
  std::string text = "#~1\nME10 test\n#~3\n";
  for (int i = 1; i <= 11; ++i) {
    text += "header " + std::to_string(i) + "\n";
  }
  return text + std::string(version) + "\n";
}

std::string MiPart(const std::string& name, const std::string& body) {
  return "#~6\n" + name + "\n" + body;
}

std::string MiHead(int no, int color, int lineType, int width, int hidden) {
  // The sixth line is the reference count. A 0 there means no reference lines follow under any
  // version.
  return Lines({std::to_string(no), std::to_string(color), std::to_string(lineType),
                std::to_string(width), std::to_string(hidden), "0"});
}

std::string MiPoint(int no, double x, double y) {
  return Lines({"P", std::to_string(no), Number(x), Number(y), "|~"});
}

std::string MiTwoPoints(std::string_view keyword, int p1, int p2, const std::string& head) {
  return std::string(keyword) + "\n" + head + Lines({std::to_string(p1), std::to_string(p2), "|~"});
}

std::string MiArc(std::string_view keyword, int p1, int p2, int p3, int dir,
                  const std::string& head) {
  return std::string(keyword) + "\n" + head +
         Lines({std::to_string(p1), std::to_string(p2), std::to_string(p3), std::to_string(dir),
                "|~"});
}

std::string MiClin(int p1, double dx, double dy, const std::string& head) {
  return "CLIN\n" + head + Lines({std::to_string(p1), Number(dx), Number(dy), "|~"});
}

std::string MiCcir(int p1, double radius, const std::string& head) {
  return "CCIR\n" + head + Lines({std::to_string(p1), Number(radius), "|~"});
}

std::string MiText(int origin, double x, double y, double charWidth, double height,
                   std::initializer_list<std::string_view> lines, const std::string& head) {
  std::string text = "TEX\n" + head + std::to_string(origin) + "\n";
  // Nine numbers follow the origin line, with x third and y sixth; the rest are 0.
  for (double value : {0.0, 0.0, x, 0.0, 0.0, y, 0.0, 0.0, 0.0}) {
    text += Number(value) + "\n";
  }
  // Fixed lines, then the character width and height, then the number of text lines that follow.
  text += Lines({"0", "0", "font", "1", "0", Number(charWidth), Number(height), "1", "1", "0",
                 std::to_string(lines.size())});
  for (std::string_view line : lines) {
    // Each text line is followed by a "-" line.
    text += std::string(line) + "\n-\n";
  }
  return text + "|~\n";
}

std::string MiPartState(int no, int scale) {
  return Lines({"PSTAT", std::to_string(no), "1", std::to_string(scale), "|~"});
}

std::string MiAssembly(int no, std::string_view name, double scale, double offsetX,
                       double offsetY) {
  return Lines({"ASSE", std::to_string(no), "0", std::string(name), Number(scale), Number(offsetX),
                Number(offsetY), "0", "0", "0", "|~"});
}

MiFileTest::MiFileTest() {
  // The reader writes into this fixture's Cal, so Reader must be linked before any read.
  Reader.Cal = &Cal;
}

std::string MiFileTest::Write(const std::string& text) {
  std::string path = Folder.File("drawing.mi");
  WriteBytes(path, text);
  return path;
}

int MiFileTest::Read(const std::string& text) {
  return ReadPath(Write(text));
}

int MiFileTest::ReadPath(const std::string& path) {
  return ReadMiFile(&Reader, path.c_str());
}

const MGroup& MiFileTest::Group(const char* name) {
  for (int i = 0; i < Cal.Groups.Count; ++i) {
    if (FieldText(Cal.Groups.Data[i].Name) == name) {
      return Cal.Groups.Data[i];
    }
  }
  // ADD_FAILURE marks the test failed without stopping it. A static empty group is returned so the
  // caller still gets a valid reference.
  ADD_FAILURE() << "no group " << name;
  static const MGroup none;
  return none;
}
