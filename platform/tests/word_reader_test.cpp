/*
 * Checks WordReader on small files: words found across spaces, tabs, line breaks and blank lines;
 * number reads that fail on other words; rest-of-line reads; and a line over the limit ending the
 * reading.
 */
#include "platform/word_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

class WordReaderTest : public testing::Test {
 protected:
  // A reader over a file holding these bytes.
  WordReader& Over(const std::string& bytes) {
    // Each call rewrites the same file and reopens the one fixture reader on it.
    WriteBytes(Folder.File("words.txt"), bytes);
    EXPECT_TRUE(Reader.Open(Folder.File("words.txt")));
    return Reader;
  }

  TempFolder Folder;
  // The 17-byte line in the last test exceeds this reader's limit.
  WordReader Reader{16};
};

TEST_F(WordReaderTest, WordsRunAcrossLinesAndBlankLines) {
  WordReader& in = Over("  one\ttwo \r\n\r\n\v three\n");
  std::string_view word;
  ASSERT_TRUE(in.Word(word));
  EXPECT_EQ(word, "one");
  ASSERT_TRUE(in.Word(word));
  EXPECT_EQ(word, "two");
  ASSERT_TRUE(in.Word(word));
  EXPECT_EQ(word, "three");
  EXPECT_FALSE(in.Word(word));
}

TEST_F(WordReaderTest, NumbersFailOnOtherWords) {
  WordReader& in = Over("12 2.5 x\n");
  int number = 0;
  double value = 0;
  EXPECT_TRUE(in.Int(number));
  EXPECT_EQ(number, 12);
  EXPECT_TRUE(in.Double(value));
  EXPECT_EQ(value, 2.5);
  EXPECT_FALSE(in.Int(number));
}

TEST_F(WordReaderTest, RestOfLineOrTheWholeNextLine) {
  WordReader& in = Over("7  a b \r\n  next line\n");
  int number = 0;
  std::string_view rest;
  ASSERT_TRUE(in.Int(number));
  ASSERT_TRUE(in.RestOfLine(rest));
  // The spaces after "7" are skipped but the trailing space stays. With the first line used up,
  // the next call returns the whole second line, leading spaces included.
  EXPECT_EQ(rest, "a b ");
  ASSERT_TRUE(in.RestOfLine(rest));
  EXPECT_EQ(rest, "  next line");
  EXPECT_FALSE(in.RestOfLine(rest));
}

TEST_F(WordReaderTest, ALineOverTheLimitEndsTheReading) {
  WordReader& in = Over("first\n" + std::string(17, 'x') + "\nlast\n");
  std::string_view word;
  ASSERT_TRUE(in.Word(word));
  EXPECT_EQ(word, "first");
  EXPECT_FALSE(in.Word(word));
}

}  // namespace
