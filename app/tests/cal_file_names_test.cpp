/*
 * Checks CalNameOf and NcNameOf together over a table of paths, each NC name derived from the
 * drawing name. Also checks that a very long path comes back whole.
 */
#include "app/cal_file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
  const char* Path;
  const char* CalName;
  const char* NcName;
};

TEST(CalFileNames, DrawingAndNcNamesFollowTheExtension) {
  // Cases cover an upper-case .CAL that still gets .cal, a dot in a folder name that is not an
  // extension, a name without extension, and spaces.
  const NameCase cases[] = {
      {"part.cal", "part.cal", "part.ncd"},
      {"/w/part.dxf", "/w/part.dxf.cal", "/w/part.dxf.ncd"},
      {"PART.CAL", "PART.CAL.cal", "PART.CAL.ncd"},
      {"/w/drawing", "/w/drawing.cal", "/w/drawing.ncd"},
      {"/w/v1.2/drawing", "/w/v1.2/drawing.cal", "/w/v1.2/drawing.ncd"},
      {"/w/my parts/a b.cal", "/w/my parts/a b.cal", "/w/my parts/a b.ncd"},
  };
  for (const NameCase& c : cases) {
    const std::string name = CalNameOf(c.Path);
    EXPECT_EQ(name, c.CalName) << c.Path;
    EXPECT_EQ(NcNameOf(name), c.NcName) << c.Path;
  }
}

TEST(CalFileNames, LongPathsAreKeptWhole) {
  const std::string path = "/tmp/" + std::string(5000, 'a') + ".mi";
  EXPECT_EQ(CalNameOf(path), path + ".cal");
  EXPECT_EQ(NcNameOf(CalNameOf(path)), path + ".ncd");
}

}  // namespace
