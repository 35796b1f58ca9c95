/*
 * Checks TextFileReader and TextFileWriter against files written byte for byte in a temporary
 * folder. The reader must split lines as text mode does: an LF ends a line, one CR before it is
 * dropped, and a Ctrl-Z byte ends the file. Its byte offsets must also work with Tell and Seek.
 * ReadLines and SplitAsTextMode give the reading tests one shared loop and a reference split. The
 * writer tests check CR LF output, decimal points and that only a successful Commit replaces the
 * target file.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "test_support/file_bytes.h"
#include "test_support/process_settings.h"
#include "test_support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// Returns an empty list when the file cannot be opened, else every line until ReadLine fails; npos
// picks the overload without a limit.
Lines ReadLines(const std::string& path, size_t maxLength = std::string::npos) {
  TextFileReader reader;
  Lines lines;
  if (!reader.Open(path)) {
    return lines;
  }
  std::string line;
  while (maxLength == std::string::npos ? reader.ReadLine(line)
                                        : reader.ReadLine(line, maxLength)) {
    lines.push_back(line);
  }
  return lines;
}

struct ReadCase {
  std::string bytes;
  Lines expected;
};

TEST(TextFileReader, SplitsLinesAsTextModeDoes) {
  const ReadCase cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\n\nb", {"a", "", "", "b"}},
      {"a\rb\n", {"a\rb"}},  // a CR without LF stays in the text
      {"a\r", {"a\r"}},
      {"a\r\r\n", {"a\r"}},
      {"ab\x1A"
       "cd\r\nef\r\n",
       {"ab"}},  // Ctrl-Z ends the file
      {"\x1A"
       "ab\n",
       {}},
      {"", {}},
      {"\n", {""}},
      {"\r\n", {""}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
      {"\x95\x5C\x8E\xA6\r\n", {"\x95\x5C\x8E\xA6"}},  // Shift_JIS bytes pass unchanged
  };
  TempFolder folder;
  std::string path = folder.File("in.txt");
  for (const ReadCase& c : cases) {
    WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadLines(path), c.expected) << testing::PrintToString(c.bytes);
  }
}

// With limit 3, "abcdef\r\nxy\n" gives "abc" and then "xy": the cut-off "def" is skipped, not
// returned as a line of its own. A limit of 0 still yields one empty line per line.
TEST(TextFileReader, BoundedReadCutsTheLineAndSkipsTheRest) {
  const struct {
    std::string bytes;
    size_t maxLength;
    Lines expected;
  } cases[] = {
      {"abcdef\r\nxy\n", 3, {"abc", "xy"}},
      {"ab\r\ncd", 2, {"ab", "cd"}},
      {"ab\rc\n", 3, {"ab\r"}},
      {"abc\r\n", 0, {""}},
  };
  TempFolder folder;
  std::string path = folder.File("in.txt");
  for (const auto& c : cases) {
    WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadLines(path, c.maxLength), c.expected) << testing::PrintToString(c.bytes);
  }
}

TEST(TextFileReader, AtEndSeesEndOfFileAndCtrlZ) {
  TempFolder folder;
  std::string path = folder.File("in.txt");
  WriteBytes(path,
             "a\r\nb\x1A"
             "c\r\n");
  TextFileReader reader;
  ASSERT_TRUE(reader.Open(path));
  std::string line;

  EXPECT_FALSE(reader.AtEnd());
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "a");
  EXPECT_FALSE(reader.AtEnd());
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "b");
  // The Ctrl-Z right after "b" makes AtEnd true once "b" is read, though bytes follow; the failing
  // ReadLine then leaves line empty.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_EQ(line, "");
}

TEST(TextFileReader, TellsByteOffsetsAndSeeksBack) {
  TempFolder folder;
  std::string path = folder.File("in.txt");
  WriteBytes(path,
             "ab\r\ncd\nef\x1A"
             "gh\n");
  TextFileReader reader;
  ASSERT_TRUE(reader.Open(path));
  std::string line;
  std::vector<long> starts;
  for (starts.push_back(reader.Tell()); reader.ReadLine(line); starts.push_back(reader.Tell())) {
  }
  // Traced: "ab\r\n" is 4 bytes, "cd\n" brings 7, and "ef" brings 9, the offset of the Ctrl-Z
  // itself; the failing read adds no entry.
  EXPECT_EQ(starts, (std::vector<long>{0, 4, 7, 9}));

  // A seek reads on past the Ctrl-Z stop; AtEnd does not move the offset.
  ASSERT_TRUE(reader.Seek(4));
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.Tell(), 4);
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "cd");
  // Offset 1 is inside the first line, so the read yields its tail "b".
  ASSERT_TRUE(reader.Seek(1));
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "b");
  // Offset 10 is the byte after the Ctrl-Z, so reading resumes with "gh".
  ASSERT_TRUE(reader.Seek(10));
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "gh");
  EXPECT_FALSE(reader.Seek(-1));
  reader.Close();
  EXPECT_FALSE(reader.Seek(0));
  EXPECT_EQ(reader.Tell(), 0);
}

TEST(TextFileReader, SeeksInsideAndOutsideItsReadBlock) {
  TempFolder folder;
  std::string path = folder.File("big.txt");
  std::string bytes;
  std::vector<long> starts;
  // Lines are "L", the index and CR LF, about 309,000 bytes in all; starts holds each line's
  // offset for the jumps below.
  for (int i = 0; i < 40000; ++i) {
    starts.push_back(static_cast<long>(bytes.size()));
    bytes += "L" + std::to_string(i) + "\r\n";
  }
  WriteBytes(path, bytes);
  TextFileReader reader;
  ASSERT_TRUE(reader.Open(path));
  std::string line;
  for (int i : {39999, 0, 1, 20000, 19999, 39998, 5, 20001, 7}) {
    ASSERT_TRUE(reader.Seek(starts[i]));
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "L" + std::to_string(i));
    if (i < 39999) {
      ASSERT_TRUE(reader.ReadLine(line));
      EXPECT_EQ(line, "L" + std::to_string(i + 1));
    } else {
      EXPECT_FALSE(reader.ReadLine(line));
    }
  }
}

// Lines as text mode splits them: at each LF, one CR before it dropped; cut to maxLength.
Lines SplitAsTextMode(const std::string& bytes, size_t maxLength) {
  Lines lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    size_t end = lf == std::string::npos ? bytes.size() : lf;
    std::string line = bytes.substr(start, end - start);
    // Only one CR directly before an LF is dropped: "a\r\r\n" becomes "a\r", and a final "last\r"
    // without LF keeps its CR.
    if (lf != std::string::npos && !line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line.substr(0, maxLength));
    // After a final LF, start equals the size, so no empty line is added; "\n" gives just {""}.
    start = end + 1;
  }
  return lines;
}

TEST(TextFileReader, LinesRunningOverItsReadBlocksReadAsAnyOther) {
  // Lines of every length up to 300 bytes, some with CR LF, and lines longer than a read block,
  // so that line ends and CRs fall on every side of the block bounds.
  std::string bytes;
  for (int i = 0; bytes.size() < (600u << 10); ++i) {
    bytes += std::string(i % 301, static_cast<char>('a' + i % 26));
    bytes += i % 3 == 0 ? "\r\n" : (i % 3 == 1 ? "\n" : "\r\r\n");
    if (i % 997 == 0) {
      bytes += std::string((100 << 10) + i, 'L') + "\r\n";
    }
  }
  bytes += "last\r";
  TempFolder folder;
  std::string path = folder.File("blocks.txt");
  WriteBytes(path, bytes);
  // Each limit is read through the string_view overload, checked against the reference split and
  // then against the string overload. 70000 cuts only the long lines.
  for (size_t maxLength : {std::string::npos, size_t{0}, size_t{150}, size_t{70000}}) {
    TextFileReader reader;
    ASSERT_TRUE(reader.Open(path));
    Lines views;
    std::string_view view;
    while (reader.ReadLine(view, maxLength)) {
      views.push_back(std::string(view));
    }
    EXPECT_EQ(views, SplitAsTextMode(bytes, maxLength)) << maxLength;
    EXPECT_EQ(ReadLines(path, maxLength), views) << maxLength;
  }
}

TEST(TextFileReader, CtrlZEndsTheFileInAnyReadBlock) {
  TempFolder folder;
  std::string path = folder.File("stop.txt");
  std::string lines;
  for (int i = 0; lines.size() < (200u << 10); ++i) {
    lines += "line " + std::to_string(i) + "\r\n";
  }
  for (size_t stop : {size_t{5}, size_t{65535}, size_t{65536}, size_t{150001}}) {
    std::string bytes = lines;
    // The byte at stop is replaced, not inserted, so the expected lines are the reference split of
    // everything before it.
    bytes[stop] = 26;
    WriteBytes(path, bytes);
    Lines expected = SplitAsTextMode(lines.substr(0, stop), std::string::npos);
    EXPECT_EQ(ReadLines(path), expected) << stop;
  }
}

TEST(TextFileReader, MissingFileReadsNothing) {
  TempFolder folder;
  TextFileReader reader;
  std::string line;
  EXPECT_FALSE(reader.Open(folder.File("missing.txt")));
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_TRUE(reader.AtEnd());
}

TEST(TextFileWriter, WritesCrLfForEveryNewline) {
  TempFolder folder;
  std::string path = folder.File("out.txt");
  TextFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  writer.Write("a\nb");
  writer.WriteLine("c");
  writer.WriteLine("");
  writer.Write("\r\n");  // as in text mode: the CR is kept, the LF becomes CR LF
  writer.Print("%d;%s\n", 7, "x");
  ASSERT_TRUE(writer.Commit());

  // Traced: "a\nb" gives "a\r\nb", WriteLine adds CR LF after "c" and alone for "", the written
  // "\r\n" becomes "\r\r\n", and Print's "\n" becomes CR LF.
  EXPECT_EQ(ReadBytes(path), "a\r\nbc\r\n\r\n\r\r\n7;x\r\n");
}

TEST(TextFileWriter, PrintUsesAPointInACommaLocale) {
  TempFolder folder;
  std::string path = folder.File("out.txt");
  CommaLocale comma;
  ASSERT_TRUE(comma.Active()) << "locale de_DE.UTF-8 is missing; run scripts/setup";
  TextFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  writer.Print("X%.3lfY%.3lf\n", 1.5, -0.25);
  ASSERT_TRUE(writer.Commit());

  // The point in the expected bytes shows Print ignores the comma locale's decimal separator.
  EXPECT_EQ(ReadBytes(path), "X1.500Y-0.250\r\n");
}

TEST(TextFile, LinesRoundTrip) {
  const Lines lines = {"QUORDATAFILE_V9", "", "  spaced  ", "\x90\xDD\x92\xE8", "a\tb", "last"};
  TempFolder folder;
  std::string path = folder.File("round.txt");
  TextFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  for (const std::string& line : lines) {
    writer.WriteLine(line);
  }
  ASSERT_TRUE(writer.Commit());

  EXPECT_EQ(ReadLines(path), lines);
}

TEST(TextFileWriter, UncommittedOrFailedWritesKeepTheOldFile) {
  TempFolder folder;
  std::string path = folder.File("out.txt");
  WriteBytes(path, "old\r\n");
  {
    TextFileWriter dropped;
    ASSERT_TRUE(dropped.Open(path));
    dropped.WriteLine("new");
  }
  TextFileWriter abandoned;
  ASSERT_TRUE(abandoned.Open(path));
  abandoned.WriteLine("new");
  abandoned.Abandon();
  EXPECT_FALSE(abandoned.Commit());

  bool committed = true;
  {
    // The 1 MiB limit makes the 2 MiB line fail. The inner scope ends both the limit and the
    // writer before the checks.
    FileSizeLimit limit(1 << 20);
    TextFileWriter failing;
    ASSERT_TRUE(failing.Open(path));
    failing.WriteLine(std::string(2 << 20, 'x'));
    committed = failing.Commit();
  }

  EXPECT_FALSE(committed);
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  // A listing of only out.txt shows that none of the three writers left another file behind.
  EXPECT_EQ(folder.Listing(), "out.txt");
}

TEST(TextFileWriter, CannotWriteIntoAMissingFolder) {
  TempFolder folder;
  TextFileWriter writer;
  EXPECT_FALSE(writer.Open(folder.File("missing/out.txt")));
  writer.WriteLine("data");
  // After the failed Open, WriteLine changes nothing visible, Commit fails and the folder stays
  // empty.
  EXPECT_FALSE(writer.Commit());
  EXPECT_EQ(folder.Listing(), "");
}

}  // namespace
