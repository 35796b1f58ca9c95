// The ".mi" line grammar: header and version, keywords, skipping, and records cut short.
#include <gtest/gtest.h>

#include "mi_test_files.h"
#include "platform/fixed_field.h"

namespace {

// A 2.0 header: element heads in these tests are followed by no reference lines.
const std::string kHeader = MiHeader("2.0");

// A part whose two points make one line.
std::string LinePart(const std::string& name) {
  // Point 1 at (0,0) and point 2 at (1,0), joined by one LIN record from 1 to 2. Several tests
  // expect 2 points and 1 line from this part.
  return MiPart(name, MiPoint(1, 0, 0) + MiPoint(2, 1, 0) + MiTwoPoints("LIN", 1, 2));
}

// Raw part names in stored order, for comparing a whole list at once.
std::vector<std::string> PartNames(const TMIFile& reader) {
  std::vector<std::string> names;
  for (int i = 0; i < reader.Parts.Count; ++i) {
    names.push_back(reader.Parts.Data[i].Name);
  }
  return names;
}

using MiReaderTest = MiFileTest;

// Each way to fail returns 0: a reader without a Cal, no reader, an empty path with no stored
// Path, no path, and a file that does not exist.
TEST_F(MiReaderTest, FailsWithoutTargetPathOrFile) {
  TMIFile noTarget;
  std::string path = Write(kHeader);
  EXPECT_EQ(ReadMiFile(&noTarget, path.c_str()), 0);
  EXPECT_EQ(ReadMiFile(nullptr, path.c_str()), 0);
  EXPECT_EQ(ReadMiFile(&Reader, ""), 0);
  EXPECT_EQ(ReadMiFile(&Reader, nullptr), 0);
  EXPECT_EQ(ReadPath(Folder.File("missing.mi")), 0);
}

// An empty path argument makes the read use Reader.Path, so the written file is still read.
TEST_F(MiReaderTest, EmptyPathArgumentReadsTheStoredPath) {
  Reader.Path = Write(kHeader + LinePart("A"));
  EXPECT_EQ(ReadMiFile(&Reader, ""), 1);
  EXPECT_EQ(Cal.Groups.Count, 1);
}

// "#~1" alone is no header, and an empty file has none. Each failed read must leave the group
// added beforehand as the only one, and add no layers or parts.
TEST_F(MiReaderTest, FileWithoutHeaderLineFailsAndLeavesTheDocument) {
  MGroup existing;
  Cal.Groups.Add(existing);
  std::string body = LinePart("A") + MiPartState(5, 1);
  EXPECT_EQ(Read("#~1\n" + body), 0);
  EXPECT_EQ(Read(""), 0);
  EXPECT_EQ(Cal.Groups.Count, 1);
  EXPECT_EQ(Cal.Layers.Count, 0);
  EXPECT_EQ(Reader.Parts.Count, 0);
}

// MiHeader writes "#~3", eleven filler lines, then the version, so the version is the twelfth
// line. A version line of "0" or "ME10" yields 2.0, as does a header with nothing after "#~3". A
// cut-off header takes its last line. Any line beginning with "#~3" counts as the header line.
TEST_F(MiReaderTest, VersionComesFromTheTwelfthLineAfterTheHeaderLine) {
  struct Case {
    std::string header;
    double version;
  };
  const Case cases[] = {
      {MiHeader("2.31"), 2.31}, {MiHeader("2.2"), 2.2}, {MiHeader("0"), 2.0},
      {MiHeader("ME10"), 2.0},  {"#~3\n", 2.0},  // nothing after the header line
      {"#~3\n3.5\n", 3.5},                       // header cut short: its last line
      {"x\n#~31\n", 2.0},                        // a line beginning with "#~3"
  };
  for (const Case& c : cases) {
    TCal cal;
    TMIFile reader;
    reader.Cal = &cal;
    std::string path = Write(c.header);
    EXPECT_EQ(ReadMiFile(&reader, path.c_str()), 1) << c.header;
    EXPECT_DOUBLE_EQ(reader.Version, c.version) << c.header;
  }
}

// Reference lines follow an element head only in files newer than 2.2.
TEST_F(MiReaderTest, ReferenceLinesOnlyAboveVersion22) {
  // The six head lines end with a reference count of 1. In 2.31 the next line, 7, is the reference
  // and 8 becomes P1. In 2.2 and 2.0 no reference line is read, so 7 is P1 and 8 is P2.
  std::string lin = "LIN\n1\n0\n0\n1\n0\n1\n7\n8\n|~\n";  // reference count 1, then 7, 8
  for (const char* version : {"2.31", "2.2", "2.0"}) {
    TCal cal;
    TMIFile reader;
    reader.Cal = &cal;
    std::string path = Write(MiHeader(version) + MiPart("A", lin));
    ASSERT_EQ(ReadMiFile(&reader, path.c_str()), 1);
    ASSERT_EQ(reader.Parts.Count, 1);
    ASSERT_EQ(reader.Parts.Data[0].Lines.Count, 1);
    const mi_lin& line = reader.Parts.Data[0].Lines.Data[0];
    // 2.2 counts as old: reference lines need a version above 2.2.
    bool refs = std::string(version) == "2.31";
    EXPECT_EQ(line.Refs.Count, refs ? 1 : 0) << version;
    EXPECT_EQ(line.P1, refs ? 8 : 7) << version;
  }
}

TEST_F(MiReaderTest, NegativeCountsReadNoItems) {
  // The reference count is -3. No reference lines are read, so 1 and 2 become P1 and P2, and the
  // line still joins point 1 to point 2 in the group.
  std::string lin = "LIN\n1\n0\n0\n1\n0\n-3\n1\n2\n|~\n";
  ASSERT_EQ(Read(MiHeader("2.31") + MiPart("A", MiPoint(1, 0, 0) + MiPoint(2, 3, 0) + lin)), 1);
  const mi_lin& line = Reader.Parts.Data[0].Lines.Data[0];
  EXPECT_EQ(line.Refs.Count, 0);
  EXPECT_EQ(line.P2, 2);
  EXPECT_EQ(Cal.Groups.Data[0].Lines.Count, 1);
}

// Every '\n' becomes "\r\n". Names, records and converted lines must come out as they do for plain
// '\n' text.
TEST_F(MiReaderTest, CrLfLinesReadLikeLfLines) {
  std::string text = kHeader + MiPartState(4, 1) + LinePart("A");
  std::string crlf;
  for (char c : text) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  ASSERT_EQ(Read(crlf), 1);
  EXPECT_EQ(PartNames(Reader), std::vector<std::string>{"A"});
  EXPECT_EQ(Reader.PartStates.Count, 1);
  EXPECT_EQ(Cal.Groups.Data[0].Lines.Count, 1);
}

// Three part blocks back to back, each opened by its own "#~6" line.
TEST_F(MiReaderTest, PartBlocksInARowAreStoredInFileOrder) {
  ASSERT_EQ(Read(kHeader + LinePart("A") + LinePart("B") + LinePart("C")), 1);
  EXPECT_EQ(PartNames(Reader), (std::vector<std::string>{"A", "B", "C"}));
  for (int i = 0; i < Reader.Parts.Count; ++i) {
    EXPECT_EQ(Reader.Parts.Data[i].Lines.Count, 1);
  }
}

// "LINE", "CIRCLE", "CCIRX", "FILLET", "ARCS" and "CHAMFER" are accepted as their shorter
// keywords. CCIR is written twice, once by MiCcir and once by hand as "CCIRX", hence two
// construction circles.
TEST_F(MiReaderTest, KeywordsMatchByTheirFirstCharacters) {
  std::string body = MiPoint(1, 0, 0) + MiPoint(2, 1, 0) + MiTwoPoints("LINE", 1, 2) +
                     MiTwoPoints("CIRCLE", 1, 2) + MiCcir(1, 2) + "CCIRX\n" + MiHead(1) +
                     "1\n3\n|~\n" + MiArc("FILLET", 1, 2, 2, 0) + MiArc("ARCS", 1, 2, 2, 0) +
                     MiTwoPoints("CHAMFER", 1, 2);
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  const TMIPart& part = Reader.Parts.Data[0];
  EXPECT_EQ(part.Lines.Count, 1);
  EXPECT_EQ(part.Circles.Count, 1);
  EXPECT_EQ(part.CCircles.Count, 2);
  EXPECT_EQ(part.Fillets.Count, 1);
  EXPECT_EQ(part.Arcs.Count, 1);
  EXPECT_EQ(part.Chamfers.Count, 1);
}

// "P " is no point keyword: it skips to the next "|~" line, taking the point's lines with it.
TEST_F(MiReaderTest, PointNeedsALineThatIsExactlyP) {
  std::string body = "P \n1\n0\n0\n|~\n" + MiPoint(2, 5, 5);
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  const TMIPart& part = Reader.Parts.Data[0];
  ASSERT_EQ(part.Points.Count, 1);
  EXPECT_EQ(part.Points.Data[0].No, 2);
  EXPECT_EQ(part.FirstPoint, 2);
}

TEST_F(MiReaderTest, ConstructionLineWithoutExtraEndsAtItsClosingLine) {
  // MiClin ends with "|~" right after dy. The closing line must end the record, or the following
  // point would be swallowed.
  std::string body = MiPoint(1, 0, 0) + MiClin(1, 2, 3) + MiPoint(2, 4, 4);
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  const TMIPart& part = Reader.Parts.Data[0];
  ASSERT_EQ(part.CLines.Count, 1);
  EXPECT_DOUBLE_EQ(part.CLines.Data[0].Dy, 3);
  EXPECT_EQ(part.Points.Count, 2);
}

// A record field that the record does not supply keeps the value of the kind's previous record.
TEST_F(MiReaderTest, ConstructionLineWithoutExtraKeepsThePreviousExtra) {
  // The first CLIN supplies extra 9.5. The second one omits it and is still expected to read 9.5.
  std::string withExtra = "CLIN\n" + MiHead(1) + "1\n2\n3\n9.5\n|~\n";
  ASSERT_EQ(Read(kHeader + MiPart("A", withExtra + MiClin(1, 4, 5))), 1);
  const TMIPart& part = Reader.Parts.Data[0];
  ASSERT_EQ(part.CLines.Count, 2);
  EXPECT_DOUBLE_EQ(part.CLines.Data[1].Dx, 4);
  EXPECT_DOUBLE_EQ(part.CLines.Data[1].Extra, 9.5);
}

TEST_F(MiReaderTest, TextSizesKeepTheirDecimals) {
  // MiText writes "1" after the height, which is read as Size3.
  std::string body = MiText(1, 0, 0, 2.5, 3.5, {"AB"});
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  const mi_text& text = Reader.Parts.Data[0].Texts.Data[0];
  EXPECT_DOUBLE_EQ(text.CharWidth, 2.5);
  EXPECT_DOUBLE_EQ(text.Height, 3.5);
  EXPECT_DOUBLE_EQ(text.Size3, 1);
}

TEST_F(MiReaderTest, LongLinesAreReadWhole) {
  // A 300-character text line and a 150-character part name are kept whole in the raw records. The
  // placed text is cut to 255 characters and the group name to 99.
  std::string longLine(300, 'W');
  std::string body = MiText(1, 7, 8, 1, 2, {longLine, "second"});
  ASSERT_EQ(Read(kHeader + MiPart(std::string(150, 'N'), body)), 1);
  const TMIPart& part = Reader.Parts.Data[0];
  EXPECT_EQ(part.Name.size(), 150u);
  ASSERT_EQ(part.Texts.Count, 1);
  const mi_text& text = part.Texts.Data[0];
  ASSERT_EQ(text.TextLines.Count, 2);
  EXPECT_EQ(text.TextLines.Data[0], longLine);
  EXPECT_EQ(text.TextLines.Data[1], "second");
  const MText& placed = Cal.Groups.Data[0].Texts.Data[0];
  EXPECT_EQ(FieldText(placed.Text), std::string(255, 'W'));
  EXPECT_DOUBLE_EQ(placed.Length, 299);
  EXPECT_EQ(FieldText(Cal.Groups.Data[0].Name), std::string(99, 'N'));
}

TEST_F(MiReaderTest, PropertyRecordEndsAtItsClosingLine) {
  // "|~ end" is not exactly "|~", but a line beginning with "|~" still closes the property, so the
  // PSTAT after it is read.
  std::string assp = "ASSP\n1\n2\nname\nvalue line\n|~ end\n";
  ASSERT_EQ(Read(kHeader + assp + MiPartState(3, 1)), 1);
  ASSERT_EQ(Reader.Properties.Count, 1);
  EXPECT_EQ(Reader.Properties.Data[0].Name, "name");
  EXPECT_EQ(Reader.PartStates.Count, 1);
}

TEST_F(MiReaderTest, PropertyRecordWithoutClosingLineIsKeptAfterTenThousandLines) {
  // No closing line: 10000 lines follow the name. The property is still stored and the PSTAT after
  // them is still read.
  std::string assp = "ASSP\n1\n2\nname\n";
  for (int i = 0; i < 10000; ++i) {
    assp += "line\n";
  }
  ASSERT_EQ(Read(kHeader + assp + MiPartState(3, 1)), 1);
  EXPECT_EQ(Reader.Properties.Count, 1);
  EXPECT_EQ(Reader.PartStates.Count, 1);
}

// Top-level records cut off by the end of the file are dropped, unlike cut-off elements in the
// next test. The third case ends inside a sub-assembly whose count is 1.
TEST_F(MiReaderTest, RecordsCutOffByTheEndOfTheFile) {
  struct Case {
    std::string tail;
    int states, assemblies, properties;
  };
  const Case cases[] = {
      {"PSTAT\n1\n1\n1\n", 0, 0, 0},                         // no closing line
      {"PSTAT\n1\n1\n1\n|~\n", 1, 0, 0},                     // complete
      {"ASSE\n1\n0\nA\n1\n0\n0\n0\n0\n1\n0\n0\n", 0, 0, 0},  // inside a sub-assembly
      {"ASSE\n1\n0\nA\n1\n0\n0\n0\n0\n0\n", 0, 0, 0},        // no closing line
      {"ASSP\n1\n2\nname\nmore\n", 0, 0, 0},
  };
  for (const Case& c : cases) {
    TCal cal;
    TMIFile reader;
    reader.Cal = &cal;
    std::string path = Write(kHeader + c.tail);
    ASSERT_EQ(ReadMiFile(&reader, path.c_str()), 1) << c.tail;
    EXPECT_EQ(reader.PartStates.Count, c.states) << c.tail;
    EXPECT_EQ(reader.Assemblies.Count, c.assemblies) << c.tail;
    EXPECT_EQ(reader.Properties.Count, c.properties) << c.tail;
  }
}

// An element record cut off by the end of the file is kept with what was read.
TEST_F(MiReaderTest, ElementCutOffByTheEndOfTheFileIsKept) {
  // The LIN record stops after its number 5 and colour 3. It is stored with just those fields.
  ASSERT_EQ(Read(kHeader + MiPart("A", MiPoint(1, 0, 0) + "LIN\n5\n3\n")), 1);
  const TMIPart& part = Reader.Parts.Data[0];
  ASSERT_EQ(part.Lines.Count, 1);
  EXPECT_EQ(part.Lines.Data[0].No, 5);
  EXPECT_EQ(part.Lines.Data[0].Color, 3);
}

TEST_F(MiReaderTest, UnknownTopLevelRecordIsSkippedWithItsClosingLine) {
  // The unknown NOTE record is skipped through its "|~", taking the "PSTAT" line inside it along.
  // Only part state 2 is stored.
  ASSERT_EQ(Read(kHeader + "NOTE\n1\nPSTAT\n|~\n" + MiPartState(2, 1)), 1);
  ASSERT_EQ(Reader.PartStates.Count, 1);
  EXPECT_EQ(Reader.PartStates.Data[0].No, 2);
}

TEST_F(MiReaderTest, TopLevelRecordInsideAPartBlockIsSkipped) {
  // A PSTAT inside a part block is not stored. Its lines are skipped and point 2 after it is still
  // read into the part.
  std::string body = MiPoint(1, 0, 0) + MiPartState(9, 1) + MiPoint(2, 1, 1);
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  EXPECT_EQ(Reader.PartStates.Count, 0);
  EXPECT_EQ(Reader.Parts.Data[0].Points.Count, 2);
}

// A section line ends whatever is being read and is then taken for what it is: the part it
// opens is read as its own part, never lost nor merged into the part before.
TEST_F(MiReaderTest, SectionLineEndsWhatIsReadWithoutBeingConsumed) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"unknown top-level line", kHeader + "JUNK\n" + LinePart("B")},
      {"unknown line in a part", kHeader + MiPart("A", "JUNK\n") + LinePart("B")},
      {"element cut short", kHeader + MiPart("A", "LIN\n1\n0\n") + LinePart("B")},
      {"text cut short", kHeader + MiPart("A", "TEX\n1\n0\n0\n1\n0\n0\n1\n") + LinePart("B")},
      {"part state cut short", kHeader + "PSTAT\n1\n" + LinePart("B")},
      {"assembly cut short", kHeader + "ASSE\n1\n0\nX\n1\n" + LinePart("B")},
      {"property cut short", kHeader + "ASSP\n1\n2\nname\n" + LinePart("B")},
      {"header cut short", "#~3\nh1\n" + LinePart("B")},
  };
  // Each case ends with part B. The "#~6" line that cuts off the record before it must still open
  // B with its two points and one line.
  for (const Case& c : cases) {
    TCal cal;
    TMIFile reader;
    reader.Cal = &cal;
    std::string path = Write(c.text);
    ASSERT_EQ(ReadMiFile(&reader, path.c_str()), 1) << c.what;
    ASSERT_GE(reader.Parts.Count, 1) << c.what;
    const TMIPart& last = reader.Parts.Data[reader.Parts.Count - 1];
    EXPECT_EQ(last.Name, "B") << c.what;
    EXPECT_EQ(last.Points.Count, 2) << c.what;
    EXPECT_EQ(last.Lines.Count, 1) << c.what;
    // The cut-off top-level records before B are not stored.
    EXPECT_EQ(reader.PartStates.Count + reader.Assemblies.Count + reader.Properties.Count, 0)
        << c.what;
  }
}

TEST_F(MiReaderTest, OtherSectionLinesInsideAPartAreIgnored) {
  // "#~72" and "#~9" are section lines that do not open a part. They must not split part A or drop
  // its later point and line.
  std::string body = MiPoint(1, 0, 0) + "#~72\n#~9\n" + MiPoint(2, 1, 0) + MiTwoPoints("LIN", 1, 2);
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  ASSERT_EQ(Reader.Parts.Count, 1);
  EXPECT_EQ(Reader.Parts.Data[0].Points.Count, 2);
  EXPECT_EQ(Reader.Parts.Data[0].Lines.Count, 1);
}

TEST_F(MiReaderTest, PartWithoutNameLine) {
  // "#~6" at the end of the file with no name line adds no part.
  EXPECT_EQ(Read(kHeader + "#~6\n"), 1);
  EXPECT_EQ(Reader.Parts.Count, 0);

  TCal cal;
  TMIFile reader;
  reader.Cal = &cal;
  // The second "#~6" is not taken as the first part's name. That part is stored with an empty
  // name, and the line then opens B.
  std::string path = Write(kHeader + "#~6\n" + LinePart("B"));
  ASSERT_EQ(ReadMiFile(&reader, path.c_str()), 1);
  EXPECT_EQ(PartNames(reader), (std::vector<std::string>{"", "B"}));
}

}  // namespace
