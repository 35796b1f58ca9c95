// The syntax check of the NC programs finds each kind of fault.
#include "nc_syntax.h"

#include <gtest/gtest.h>

#include "test_support/file_bytes.h"

// The cases are written with LF and go through Crlf before the check, because NcSyntaxFaults ends
// lines only at CR LF. The arc case starts at (0,0) about (3,0) and ends at (10,0), so its radii
// are 3 and 7.
TEST(NcSyntax, FindsEachKindOfFault) {
  const struct {
    const char* program;
    // An empty fault needs the whole result to be empty; otherwise the text only has to contain
    // it.
    const char* fault;  // a part of the fault text; empty: none
  } cases[] = {
      {"%\nO1000(POCKET)\nG90G0X10.Y-2.5\nG2X20.0Y-2.5I5.0J0\n%\n", ""},
      {"G91G0X10.0\nG3X-10.0Y0I-5.0J0\n", ""},
      {"G0X0Y0\nG2X10.0Y0I3.0J0\n", "arc radii 3 and 7"},
      {"G0X0Y0\nG1X10.0I3.0\n", "I or J outside an arc"},
      {"G0X0;Y0\n", "no address letter at ';Y0'"},
      {"G0X\n", "no number after X"},
      {"G0X1.2.3\n", "no number after X"},
      {"#1=2.0\n", "no address letter"},
      {"G0X0(open\n", "a comment is not closed"},
      {"G0X0\n\nM30\n", "an empty line"},
  };
  for (const auto& c : cases) {
    const std::string faults = NcSyntaxFaults(Crlf(c.program));
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(faults, "") << c.program;
    } else {
      EXPECT_NE(faults.find(c.fault), std::string::npos) << c.program << " gave " << faults;
    }
  }
  // Given unconverted, this shows the exact form of a fault line and that the unterminated last
  // line is still numbered.
  EXPECT_EQ(NcSyntaxFaults("G0X0\r\nM30"), "line 2 \"M30\": no CR LF at the end\n");
}
