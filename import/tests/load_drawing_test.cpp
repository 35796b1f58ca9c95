/*
 * Tests LoadDrawing, which opens a drawing file into a TCal, either replacing the document or
 * merging into it. It returns 1, or 0 with the document left as it was. The reader is chosen from
 * the file: a data file by its whole magic word, a .mi drawing by a first line starting with "#~",
 * DXF, or plain text scanned for X and Y words. The fixture writes each file into a temporary
 * folder, and FillDocument and ExpectUnchanged set a known document and check it after a failure.
 * Optional arguments report partial loads through DrawingLoadNotes and refusals through a reason
 * string.
 */
#include "import/load_drawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "document/calfile.h"
#include "import/xy_text_reader.h"
#include "platform/fixed_field.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

class LoadDrawingTest : public ::testing::Test {
 protected:
  // Every test writes into Folder, so a folder that could not be made stops the test before any
  // file is written.
  void SetUp() override { ASSERT_FALSE(Folder.Path().empty()); }

  // Writes a file into the test's folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) {
    // The name may hold subfolders, as "in.dxf/part.txt" does, so the parent folders are made
    // before the bytes are written.
    std::string path = Folder.File(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteBytes(path, bytes);
    return path;
  }

  TempFolder Folder;
};

// A document holding one point, a layer, a layout, a view and a file name.
void FillDocument(TCal& doc) {
  MPoint point;
  CopyField(point.Name, "old");
  point.x = 7;
  doc.Points.Add(point);
  TLayer layer;
  layer.Name = "keep";
  doc.Layers.Add(layer);
  TLayout layout;
  CopyField(layout.Name, "paper");
  doc.Layouts.Add(layout);
  // The view, file name and Modified flag let the tests see whether a load reset the view, took
  // over the name or cleared the changed flag.
  doc.ViewPoint.x = 5;
  doc.ViewScale = 3;
  CopyField(doc.FileName, "old.cal");
  doc.Modified = 1;
}

// Checks every field FillDocument set, so any change a failed load makes to points, layers,
// layouts, view, name or flag shows up.
void ExpectUnchanged(const TCal& doc) {
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_EQ(FieldText(doc.Points.Data[0].Name), "old");
  EXPECT_EQ(doc.Layers.Count, 1);
  EXPECT_EQ(doc.Layouts.Count, 1);
  EXPECT_EQ(doc.ViewPoint.x, 5);
  EXPECT_EQ(doc.ViewScale, 3);
  EXPECT_EQ(FieldText(doc.FileName), "old.cal");
  EXPECT_EQ(doc.Modified, 1);
}

// One point named "new" at (1, 2), in a data file with CRLF line ends.
const char kPointFile[] =
    "QUORDATAFILE_V9\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1000\r\nnew\r\n"
    "1.00000000000000 2.00000000000000 0 0 0\r\n";

TEST_F(LoadDrawingTest, DataFileReplacesTheDocument) {
  std::string path = Write("drawing.cal", kPointFile);
  TCal doc;
  FillDocument(doc);
  ASSERT_EQ(LoadDrawing(&doc, path.c_str(), true), 1);
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_EQ(FieldText(doc.Points.Data[0].Name), "new");
  EXPECT_EQ(FieldText(doc.FileName), path);
  // Replacing clears the layers down to one default layer named "layer0", while the layouts stay
  // those of the old document.
  ASSERT_EQ(doc.Layers.Count, 1);
  EXPECT_EQ(doc.Layers.Data[0].Name, "layer0");
  ASSERT_EQ(doc.Layouts.Count, 1);
  EXPECT_EQ(FieldText(doc.Layouts.Data[0].Name), "paper");
  // The view goes back to the origin at scale 1, and the document counts as unmodified.
  EXPECT_EQ(doc.ViewPoint.x, 0);
  EXPECT_EQ(doc.ViewScale, 1);
  EXPECT_EQ(doc.Modified, 0);
}

TEST_F(LoadDrawingTest, DataFileMergesIntoTheDocument) {
  std::string path = Write("drawing.cal", kPointFile);
  TCal doc;
  FillDocument(doc);
  ASSERT_EQ(LoadDrawing(&doc, path.c_str(), false), 1);
  // Merging appends the file's point after the old one and keeps the old file name and layers, yet
  // the view scale still returns to 1.
  ASSERT_EQ(doc.Points.Count, 2);
  EXPECT_EQ(FieldText(doc.Points.Data[1].Name), "new");
  EXPECT_EQ(FieldText(doc.FileName), "old.cal");
  EXPECT_EQ(doc.Layers.Count, 1);
  EXPECT_EQ(doc.ViewScale, 1);
}

TEST_F(LoadDrawingTest, FailuresLeaveTheDocumentAsItWas) {
  // Each case fails in both modes: a missing file, a data file cut off after the x of its point, a
  // V3 data file ending in a line that is no code, text whose first five lines hold no X or Y
  // word, and a "#~" file without a valid header.
  const std::string cases[] = {
      "",  // no file
      "QUORDATAFILE_V9\n0\n0\n0\n0\n0\n0\n1000\ncut\n1.5",
      "QUORDATAFILE_V3\n1000\np\n1 2 0 0 0\nnot-a-code\n",
      "no\nletters\nin\nfive\nlines\nX1\n",
      "#~not an ME10 header\nX1 Y1\n",
  };
  for (const std::string& bytes : cases) {
    // An empty case stands for a file that was never written.
    std::string path = bytes.empty() ? Folder.File("missing.cal") : Write("bad.txt", bytes);
    for (bool replace : {true, false}) {
      TCal doc;
      FillDocument(doc);
      EXPECT_EQ(LoadDrawing(&doc, path.c_str(), replace), 0) << bytes;
      ExpectUnchanged(doc);
    }
  }
  // A folder with a .dxf name, the test folder itself and a null path are refused too, and none of
  // them touches the document.
  TCal doc;
  FillDocument(doc);
  std::filesystem::create_directories(Folder.File("folder.dxf"));
  EXPECT_EQ(LoadDrawing(&doc, Folder.File("folder.dxf").c_str(), true), 0);
  EXPECT_EQ(LoadDrawing(&doc, Folder.Path().c_str(), true), 0);
  EXPECT_EQ(LoadDrawing(&doc, nullptr, true), 0);
  ExpectUnchanged(doc);
}

TEST_F(LoadDrawingTest, NcProgramOpensAsItsPoints) {
  std::string path = Write("part.ncd", "%\r\nO1000\r\nG00 X10. Y20.\r\nG01 X15.\r\nY-5.\r\n%\r\n");
  TCal doc;
  FillDocument(doc);
  ASSERT_EQ(LoadDrawing(&doc, path.c_str(), true), 1);
  ASSERT_EQ(doc.Points.Count, 3);
  // The NC words are modal: "G01 X15." keeps Y 20 and "Y-5." keeps X 15. The "%" and "O1000" lines
  // give no point.
  const double expected[3][2] = {{10, 20}, {15, 20}, {15, -5}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(doc.Points.Data[i].x, expected[i][0]);
    EXPECT_EQ(doc.Points.Data[i].y, expected[i][1]);
    // Points are named point0, point1 and so on, and numbered from 0. Replacing leaves no layer at
    // all, unlike a data file.
    EXPECT_EQ(FieldText(doc.Points.Data[i].Name), "point" + std::to_string(i));
    EXPECT_EQ(doc.Points.Data[i].No, i);
  }
  EXPECT_EQ(doc.Layers.Count, 0);
  EXPECT_EQ(FieldText(doc.FileName), path);
}

// A file in which the reader of its kind finds nothing is refused with that reason and changes
// nothing, in both modes.
TEST_F(LoadDrawingTest, AFileWithoutADrawingIsRefusedWithTheReason) {
  struct Case {
    const char* Name;
    std::string Bytes;
    std::string Reason;
    bool ReasonGoesOn = false;  // the reason only begins with Reason
  };
  // Random bytes in a file read as DXF or .mi give that reader's reason. In text, the first
  // control byte is reported with its hex value and its offset counted from 0, as the NUL at
  // offset 6 of "X1 Y2\n\0".
  const Case cases[] = {
      {"garbage.dxf", RandomBytes(4000), "no drawing found: no DXF section or entity"},
      {"pairs.dxf", "0\nTHING\n8\n0\n0\nEOF\n", "no drawing found: no DXF section or entity"},
      {"empty.dxf", "", "no drawing found: no DXF section or entity"},
      {"binary.dxf", "AutoCAD Binary DXF\r\n\x1a", "binary DXF files are not read"},
      {"part.mi", "#~1\n" + RandomBytes(4000), "no drawing found: no ME10 header record"},
      {"five.txt", "no\nletters\nin\nfive\nlines\nX1\n", "no drawing found: no X or Y word"},
      {"five-last.txt", "no\nletters\nin\nfive\nlines\n", "no drawing found: no X or Y word"},
      // Bytes that no text holds, wherever they stand.
      {"nul.txt", std::string("X1 Y2\n\0\n", 8), "not a text file: control byte 0x00 at offset 6"},
      {"escape.ncd", "G00 X1\x1b[0m\n", "not a text file: control byte 0x1B at offset 6"},
      {"delete.txt", "X1\nY2\x7f\n", "not a text file: control byte 0x7F at offset 5"},
      {"long.txt", "X1" + std::string(400, ' ') + "\x01\n",
       "not a text file: control byte 0x01 at offset 402"},
      {"random.txt", RandomBytes(4000), "not a text file: control byte 0x", true},
  };
  for (const Case& c : cases) {
    const std::string path = Write(c.Name, c.Bytes);
    for (bool replace : {true, false}) {
      SCOPED_TRACE(std::string(c.Name) + (replace ? " replacing" : " merging"));
      TCal doc;
      FillDocument(doc);
      std::string reason;
      EXPECT_EQ(LoadDrawing(&doc, path.c_str(), replace, nullptr, &reason), 0);
      // Random bytes put their first control byte at an unknown place, so for that case only the
      // start of the reason is compared.
      EXPECT_EQ(c.ReasonGoesOn ? reason.substr(0, c.Reason.size()) : reason, c.Reason);
      ExpectUnchanged(doc);
    }
  }
  // A missing file and a folder are refused with different reasons.
  TCal doc;
  std::string reason;
  EXPECT_EQ(LoadDrawing(&doc, Folder.File("missing.cal").c_str(), true, nullptr, &reason), 0);
  EXPECT_EQ(reason, "the file cannot be read");
  EXPECT_EQ(LoadDrawing(&doc, Folder.Path().c_str(), true, nullptr, &reason), 0);
  EXPECT_EQ(reason, "the path names a folder");
}

// Text in which no line gives a point opens as a drawing without points: an empty drawing in
// replace mode, nothing added in merge mode. Tab, form feed and CR are text, and a text ends at
// the byte 26, whatever follows it.
TEST_F(LoadDrawingTest, TextWithoutPointsOpensWithNothingAdded) {
  // Four lines without an X or Y word still open, because text is refused only once five such
  // lines pass. In "ended.txt" the byte 26 ends the text, so the NUL and 0x01 after it are never
  // checked and X1 is never read.
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"empty.txt", ""},
      {"empty.cal", ""},
      {"three.txt", "a\nb\nc\n"},
      {"four.txt", "%\r\n\tO1\f\r\n(MAIN)\r\nM30"},
      {"ended.txt", std::string("a\n\x1a\0\x01X1\n", 8)},
  };
  for (const auto& c : cases) {
    const std::string path = Write(c.Name, c.Bytes);
    for (bool replace : {true, false}) {
      SCOPED_TRACE(std::string(c.Name) + (replace ? " replacing" : " merging"));
      TCal doc;
      FillDocument(doc);
      std::string reason;
      EXPECT_EQ(LoadDrawing(&doc, path.c_str(), replace, nullptr, &reason), 1) << reason;
      // Replacing empties points and layers but keeps the layouts and takes the new name; merging
      // changes nothing.
      EXPECT_EQ(doc.Points.Count, replace ? 0 : 1);
      EXPECT_EQ(doc.Layers.Count, replace ? 0 : 1);
      EXPECT_EQ(doc.Layouts.Count, 1);
      EXPECT_EQ(FieldText(doc.FileName), replace ? path : "old.cal");
    }
  }
}

TEST_F(LoadDrawingTest, AnXYWordAfterLinesWithoutOneStillOpens) {
  TCal merged;
  FillDocument(merged);
  // The X word on the third line, within the first five, makes the file text with points, and
  // merging appends the point with x 3 after the old one.
  ASSERT_EQ(LoadDrawing(&merged, Write("one.txt", "%\nO1\nX3\n").c_str(), false), 1);
  ASSERT_EQ(merged.Points.Count, 2);
  EXPECT_EQ(merged.Points.Data[1].x, 3);
}

TEST_F(LoadDrawingTest, MagicWordMustMatchWhole) {
  // The first line only begins with the magic word, so the file is read as text. That line holds
  // no uppercase X or Y, and "G00 X1 Y2" gives the one point.
  std::string path = Write("almost.cal", "QUORDATAFILE_V9x\nG00 X1 Y2\n");
  TCal doc;
  ASSERT_EQ(LoadDrawing(&doc, path.c_str(), true), 1);
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_EQ(doc.Points.Data[0].x, 1);
}

TEST_F(LoadDrawingTest, DxfByPath) {
  const std::string dxf =
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n";
  // The same DXF opens under an upper-case extension, inside a folder named in.dxf and with a
  // further .bak suffix. Its LINE becomes a line, not points.
  for (const char* name : {"part.DXF", "in.dxf/part.txt", "part.dxf.bak"}) {
    TCal doc;
    ASSERT_EQ(LoadDrawing(&doc, Write(name, dxf).c_str(), true), 1) << name;
    EXPECT_EQ(doc.Lines.Count, 1) << name;
    EXPECT_EQ(doc.Points.Count, 0) << name;
  }
  // A data file named .dxf is still a data file.
  TCal doc;
  ASSERT_EQ(LoadDrawing(&doc, Write("data.dxf", kPointFile).c_str(), true), 1);
  EXPECT_EQ(doc.Points.Count, 1);
}

TEST_F(LoadDrawingTest, DxfActiveViewFitsTheWindow) {
  const std::string dxf =
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nVPORT\n0\nVPORT\n2\n*Active\n12\n50.0\n"
      "22\n20.0\n40\n100.0\n41\n2.0\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
  TCal doc;
  // The window size must be set before the load. The active viewport is 100 high with aspect 2, so
  // 200 wide: the width gives 800/200 = 4 pixels a unit and the height 401/100 = 4.01, and the
  // expected scale is the smaller, 4.
  doc.ViewPixelWidth = 800;
  doc.ViewPixelHeight = 401;
  DrawingLoadNotes notes;
  ASSERT_EQ(LoadDrawing(&doc, Write("view.dxf", dxf).c_str(), true, &notes), 1);
  // ViewSet tells the caller that the view came from the file; a view alone does not make the load
  // partial.
  EXPECT_TRUE(notes.ViewSet);
  EXPECT_FALSE(notes.Partial());
  EXPECT_DOUBLE_EQ(doc.ViewScale, 4.0);
  EXPECT_DOUBLE_EQ(doc.ViewPoint.x, -50.0);
  EXPECT_EQ(doc.ViewPixelWidth, 800);
}

// A chain of 40 blocks each placing the next one and a line: the copies nested deeper than 32
// levels are left out and counted; a later failed load tells nothing.
TEST_F(LoadDrawingTest, NotesTellWhatADxfLoadLeftOut) {
  std::string blocks = "0\nSECTION\n2\nBLOCKS\n";
  for (int i = 0; i < 40; ++i) {
    blocks += "0\nBLOCK\n2\nB" + std::to_string(i) +
              "\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n" + "11\n1\n21\n0\n";
    if (i + 1 < 40) {
      blocks += "0\nINSERT\n8\n0\n2\nB" + std::to_string(i + 1) + "\n10\n0\n20\n0\n";
    }
    blocks += "0\nENDBLK\n";
  }
  const std::string dxf =
      blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB0\n10\n0\n20\n0\n" +
      "0\nENDSEC\n0\nEOF\n";
  TCal doc;
  DrawingLoadNotes notes;
  // The ENTITIES insert places B0 at level 1 and each block places the next, so B32 to B39 lie
  // beyond 32 levels and their eight lines are left out. The whole chain becomes one group.
  ASSERT_EQ(LoadDrawing(&doc, Write("chain.dxf", dxf).c_str(), true, &notes), 1);
  EXPECT_TRUE(notes.Partial());
  EXPECT_EQ(notes.ElementsLeftOut, 8u);
  EXPECT_EQ(notes.ViewsLeftOut, 0u);
  EXPECT_FALSE(notes.ViewSet);
  ASSERT_EQ(doc.Groups.Count, 1);

  // A load that fails still resets the notes, so they never describe an earlier file, and the
  // document keeps its group.
  EXPECT_EQ(LoadDrawing(&doc, Folder.File("missing.dxf").c_str(), true, &notes), 0);
  EXPECT_FALSE(notes.Partial());
  EXPECT_EQ(doc.Groups.Count, 1);
}

// A DXF cut off inside its ENTITIES section opens with what came before the cut, and the notes
// say so; the same file whole tells nothing.
TEST_F(LoadDrawingTest, ADxfCutOffOpensWhatWasReadAndSaysWhereItEnded) {
  const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n";
  const std::string whole =
      "0\nSECTION\n2\nENTITIES\n" + line + line + line + "0\nENDSEC\n0\nEOF\n";
  // The cut falls just before the coordinates of the last LINE, after its type and layer were
  // read, yet three lines still open. The third case ends right after the first type name and
  // opens one line.
  const std::string cut = whole.substr(0, whole.find("10\n", whole.rfind("LINE")));
  for (const auto& [text, lines, endedEarly] :
       {std::tuple{whole, 3, false}, std::tuple{cut, 3, true},
        std::tuple{whole.substr(0, whole.find("LINE") + 5), 1, true}}) {
    SCOPED_TRACE(text);
    TCal doc;
    FillDocument(doc);
    DrawingLoadNotes notes;
    ASSERT_EQ(LoadDrawing(&doc, Write("cut.dxf", text).c_str(), true, &notes), 1);
    EXPECT_EQ(doc.Lines.Count, lines);
    EXPECT_EQ(notes.EndedEarly, endedEarly);
    // EndedIn names the section the file ended in and stays empty for a whole file.
    EXPECT_EQ(notes.EndedIn, endedEarly ? "ENTITIES" : "");
    EXPECT_EQ(notes.Partial(), endedEarly);
  }
}

TEST(PartialLoadTextTest, SaysWhatWasLeftOutAndWhereTheFileEnded) {
  const struct {
    uint64_t Elements;
    uint64_t Views;
    bool EndedEarly;
    const char* EndedIn;
    const char* Text;
  } cases[] = {
      {8, 0, false, "", "図面の一部だけを読み込みました（要素8個を省きました）"},
      {3, 2, false, "",
       "図面の一部だけを読み込みました（要素3個とビューポートのビュー2個を省きました）"},
      {0, 1, false, "", "図面の一部だけを読み込みました（ビューポートのビュー1個を省きました）"},
      {0, 0, true, "ENTITIES",
       "図面の一部だけを読み込みました。ファイルがENTITIESセクションの途中で途切れています。"
       "このセクションの残りとその後のセクションが欠けている可能性があります"},
      {0, 0, true, "",
       "図面の一部だけを読み込みました。ファイルがセクションの外で途切れています。"
       "途切れた後の内容が欠けている可能性があります"},
      {8, 0, true, "BLOCKS",
       "図面の一部だけを読み込みました（要素8個を省きました）。ファイルがBLOCKSセクションの途中で"
       "途切れています。このセクションの残りとその後のセクションが欠けている可能性があります"},
  };
  // The Japanese message is built from the notes: a lead sentence, a parenthesis listing only the
  // non-zero counts, then, when EndedEarly is set, a sentence naming the section. With EndedIn
  // empty, that last sentence says instead that the file ended outside any section.
  for (const auto& c : cases) {
    DrawingLoadNotes notes;
    notes.ElementsLeftOut = c.Elements;
    notes.ViewsLeftOut = c.Views;
    notes.EndedEarly = c.EndedEarly;
    notes.EndedIn = c.EndedIn;
    // Any left-out count or an early end makes the load partial.
    EXPECT_TRUE(notes.Partial());
    EXPECT_EQ(PartialLoadText(notes), c.Text);
  }
}

TEST_F(LoadDrawingTest, Me10ByFirstLine) {
  // A header of "#~1", a second line, "#~3", eleven more lines and a version line opens as an
  // empty drawing. Replacing drops the old point but keeps the layouts.
  std::string header = "#~1\nME10 drawing\n#~3\n";
  for (int i = 1; i <= 11; ++i) {
    header += "h" + std::to_string(i) + "\n";
  }
  header += "2.0\n";
  TCal doc;
  FillDocument(doc);
  ASSERT_EQ(LoadDrawing(&doc, Write("part.mi", header).c_str(), true), 1);
  EXPECT_EQ(doc.Points.Count, 0);
  EXPECT_EQ(doc.Layouts.Count, 1);
}

TEST(ReadAxisValueTest, Numbers) {
  struct Case {
    const char* line;
    char letter;
    bool found;
    double value;
  };
  // The first uppercase occurrence of the letter counts, even inside a comment such as "(EXIT)".
  // The number after it takes an optional minus, digits and one decimal point, so "+5" and a bare
  // "X" give 0 and "X1.2.3" gives 1.2. When the letter is missing, false is returned and the value
  // keeps 99. No letter is matched within the parenthesized bytes of the last two cases.
  const Case cases[] = {
      {"G00 X10. Y20.", 'X', true, 10},
      {"G00 X10. Y20.", 'Y', true, 20},
      {"X+5", 'X', true, 0},
      {"(EXIT)", 'X', true, 0},
      {"X-.5", 'X', true, -0.5},
      {"X1.2.3", 'X', true, 1.2},
      {"X", 'X', true, 0},
      {"X-", 'X', true, 0},
      {"x5", 'X', false, 99},
      {"G01 Z-1.", 'Y', false, 99},
      {"X1 X2", 'X', true, 1},
      {"(\x83\x58\x83\x65\x83\x62\x83\x76)", 'X', false, 99},
      {"(\x83\x58) X4", 'X', true, 4},
  };
  for (const Case& c : cases) {
    double value = 99;
    EXPECT_EQ(ReadAxisValue(c.letter, c.line, &value), c.found) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
}

TEST_F(LoadDrawingTest, LongLinesAreReadOnce) {
  // Only one point comes from this line, with x 1 and y 0: the Y3 beyond the 400 spaces neither
  // sets y nor starts a second point.
  std::string longLine = "X1" + std::string(400, ' ') + "X2 Y3";
  TCal doc;
  ASSERT_EQ(ReadXYTextFile(&doc, Write("long.txt", longLine + "\n").c_str()), 1);
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_EQ(doc.Points.Data[0].x, 1);
  EXPECT_EQ(doc.Points.Data[0].y, 0);
}

}  // namespace
