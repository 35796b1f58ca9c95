/*
 * Tests of copying text into fixed-size char fields. The copy is cut to size minus one, always
 * NUL-terminated and zero-padded, and never ends between the two bytes of a Shift JIS character.
 * Guard bytes around each field detect any write outside it. Further tests cover FieldLength and
 * FieldText on fields without a terminator, the lead-byte ranges, and CopyFieldFrom, which must
 * give the same bytes as copying from FieldText.
 */
#include "platform/fixed_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Bytes set to this value around a field show any write outside it when they change.
constexpr char kGuard = 0x55;

TEST(CopyField, CutsTerminatesAndNeverSplitsADoubleByteCharacter) {
  const struct {
    size_t size;
    std::string text;
    // Take {4, "ab\x88\x9F"}: the lead byte 0x88 would be the field's 3rd byte and its trail byte
    // would take the terminator's place, so both are dropped and "ab" remains.
    std::string expected;
  } cases[] = {
      {8, "abc", "abc"},
      {4, "abc", "abc"},
      {4, "abcdef", "abc"},
      {1, "abc", ""},
      {8, "", ""},
      {4, "ab\x88\x9F", "ab"},  // the lead byte would be the last one
      {5, "ab\x88\x9F", "ab\x88\x9F"},
      {4,
       "\x88\x9F"
       "ab",
       "\x88\x9F"
       "a"},
      {4,
       "a\x88\x9F"
       "b",
       "a\x88\x9F"},
      {5, "\x81\x81\x81\x81", "\x81\x81\x81\x81"},  // trail bytes in the lead range
      {4, "\x81\x81\x81\x81", "\x81\x81"},
      {3, "\xB1\xB2\xB3", "\xB1\xB2"},  // half-width kana are single bytes
      {4, "\xE0\x40\xFC\xFC", "\xE0\x40"},
      {8, "ab\x81", "ab"},  // a lone lead byte at the end is dropped
      {8, "\x95\x5C\x8E\xA6", "\x95\x5C\x8E\xA6"},
  };
  for (const auto& c : cases) {
    // One guard byte on each side of the field, which starts at index 1.
    std::vector<char> buffer(c.size + 2, kGuard);
    char* field = buffer.data() + 1;

    CopyField(field, c.size, c.text);

    std::string label = testing::PrintToString(c.text) + " into " + std::to_string(c.size);
    EXPECT_EQ(std::string(field), c.expected) << label;
    EXPECT_EQ(buffer.front(), kGuard) << label;
    EXPECT_EQ(buffer.back(), kGuard) << label;
    // Every byte after the text, up to the field's size, must be zero and not left over from
    // before.
    for (size_t i = c.expected.size(); i < c.size; ++i) {
      EXPECT_EQ(field[i], '\0') << label << " byte " << i;
    }
  }
}

TEST(CopyField, ZeroSizeWritesNothing) {
  char guard = kGuard;
  // With size 0 not even a terminator may be written.
  CopyField(&guard, 0, "abc");
  EXPECT_EQ(guard, kGuard);
}

TEST(CopyField, ArrayFormUsesTheArraySize) {
  struct {
    char name[4];
    // next sits right after name, so a copy past the 4 bytes would change it.
    char next;
  } record;
  record.next = kGuard;

  CopyField(record.name, "abcdef");

  EXPECT_EQ(FieldText(record.name), "abc");
  EXPECT_EQ(record.next, kGuard);
}

TEST(CopyField, CopiesWithinTheSameField) {
  char field[8];
  CopyField(field, "abcdef");
  // The source text is taken from the field being written, so source and destination overlap.
  CopyField(field, FieldText(field).substr(2));
  EXPECT_EQ(FieldText(field), "cdef");
}

TEST(FieldLength, NeverReadsPastTheField) {
  const char full[4] = {'a', 'b', 'c', 'd'};
  const char inner[4] = {'a', 'b', '\0', 'd'};
  // Without a terminator the length stops at the field size, here 4.
  EXPECT_EQ(FieldLength(full, 4), 4u);
  EXPECT_EQ(FieldText(full), "abcd");
  EXPECT_EQ(FieldLength(inner, 4), 2u);
  // Size 0 gives 0 without reading any byte.
  EXPECT_EQ(FieldLength(inner, 0), 0u);
}

TEST(IsSjisLeadByte, CoversBothLeadRanges) {
  const struct {
    unsigned char byte;
    bool lead;
  } cases[] = {
      {0x00, false}, {0x41, false}, {0x5C, false}, {0x80, false}, {0x81, true},
      {0x9F, true},  {0xA0, false}, {0xB1, false}, {0xDF, false}, {0xE0, true},
      {0xFC, true},  {0xFD, false}, {0xFF, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSjisLeadByte(c.byte), c.lead) << static_cast<int>(c.byte);
  }
}

TEST(CopyField, FromAFieldOfTheSameSizeAsFromItsText) {
  // Texts around the 16 bytes taken at once, with bytes after the terminator, non-ASCII texts
  // and a field without terminator.
  const std::string texts[] = {"",
                               "a",
                               "Line12345",
                               std::string(7, 'x'),
                               std::string(8, 'x'),
                               std::string(9, 'x'),
                               std::string(15, 'x'),
                               std::string(16, 'x'),
                               std::string(40, 'x'),
                               std::string(99, 'x'),
                               std::string(100, 'x'),
                               "\x95\x5C\x8E\xA6",
                               "ab\x81",
                               "abcdefghijklmn\xB1",
                               std::string("ab\0garbage", 10)};
  for (const std::string& text : texts) {
    char source[100];
    // 'G' fills the bytes after the terminator, so a copy that reads past the text shows up.
    std::memset(source, 'G', sizeof source);
    // At most 100 bytes are copied, so texts of 99 bytes keep their terminator and texts of 100
    // bytes do not.
    std::memcpy(source, text.data(), std::min(text.size() + 1, sizeof source));
    char expected[100];
    char copied[100];
    std::memset(expected, kGuard, sizeof expected);
    std::memset(copied, kGuard, sizeof copied);

    CopyField(expected, FieldText(source));
    CopyFieldFrom(copied, source);

    // All 100 bytes are compared, padding and truncation included.
    EXPECT_EQ(std::memcmp(copied, expected, sizeof copied), 0) << testing::PrintToString(text);
  }
}

}  // namespace
