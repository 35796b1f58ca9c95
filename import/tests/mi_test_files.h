// Building and reading ".mi" texts for the ME10 reader tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "document/document.h"
#include "import/mi_file.h"
#include "test_support/temp_folder.h"

// The file start up to the version line: a header of twelve lines after "#~3".
std::string MiHeader(std::string_view version);
// A part block: its section line, its name and the element records.
std::string MiPart(const std::string& name, const std::string& body);

// Element head with colour, line type, width and hidden flag and no references.
std::string MiHead(int no, int color = 0, int lineType = 0, int width = 1, int hidden = 0);

std::string MiPoint(int no, double x, double y);
// A keyword ("LIN", "CHA", "CIR") followed by a plain head and two point numbers.
std::string MiTwoPoints(std::string_view keyword, int p1, int p2,
                        const std::string& head = MiHead(1));
std::string MiArc(std::string_view keyword, int p1, int p2, int p3, int dir,
                  const std::string& head = MiHead(1));
std::string MiClin(int p1, double dx, double dy, const std::string& head = MiHead(1));
std::string MiCcir(int p1, double radius, const std::string& head = MiHead(1));
// A text record with one or more text lines and no second string.
std::string MiText(int origin, double x, double y, double charWidth, double height,
                   std::initializer_list<std::string_view> lines,
                   const std::string& head = MiHead(1));
std::string MiPartState(int no, int scale);
// An assembly without references (version 2.2 or older) and without sub-assemblies.
std::string MiAssembly(int no, std::string_view name, double scale, double offsetX, double offsetY);

// Writes a text into a temporary ".mi" file and reads it into a fresh document.
class MiFileTest : public ::testing::Test {
 protected:
  MiFileTest();

  // Writes the text and returns ReadMiFile's result.
  int Read(const std::string& text);
  int ReadPath(const std::string& path);
  std::string Write(const std::string& text);

  // The document's top-level group named name; fails the test when there is none.
  const MGroup& Group(const char* name);

  TempFolder Folder;
  TCal Cal;
  TMIFile Reader;
};
