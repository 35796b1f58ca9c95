// The registry values of the path output settings.
#include <gtest/gtest.h>

#include <string>

#include "path/post_data.h"
#include "platform/registry.h"
#include "settings/setting_registry.h"
#include "test_support/file_bytes.h"
#include "test_support/process_settings.h"
#include "test_support/temp_folder.h"

namespace {

class PostSettings : public testing::Test {
 protected:
  // Declared before Xdg because members initialise in declaration order, so the folder exists when
  // Xdg reads its path.
  TempFolder Folder;
  // Points XDG_CONFIG_HOME at the temporary folder; the write-failure test relies on the key's
  // storage lying beneath it.
  ScopedEnv Xdg{"XDG_CONFIG_HOME", Folder.Path().c_str()};
};

// Settings whose every member differs from the record's defaults.
PostData Changed() {
  PostData post;
  post.PEnable = post.FEnable = post.CEnable = post.PatEnable = true;
  post.UseMacro = post.Par = post.Sub = false;
  post.loop = 1;
  post.r = 1;
  post.zmove = 3;
  post.rzmove = 2;
  post.file = "elsewhere.ncd";
  // Includes bytes above 0x7F, so the round trip also covers a program number that is not plain
  // ASCII.
  post.ProgNO = "O0001(\x83\x65\x83\x58\x83\x67)";
  post.SubCall = "M98P";
  post.SubNomCode = "O";
  post.SubRet = "M99";
  post.FStart = "(A)";
  post.FEnd = "(B);";
  post.CStart = "G54;";
  post.CEnd = "M9;";
  post.PStart = "G90;";
  post.PEnd = "M30;";
  post.Initz = 50.125;
  // A fractional Initz and a negative Rapz check that stored floats keep both fraction and sign.
  post.Rapz = -2.5;
  post.pitch = 0.7;
  return post;
}

TEST_F(PostSettings, NothingStoredKeepsEveryValue) {
  PostData post = Changed();
  // With nothing in the key, ReadPostSettings must leave every member as it was rather than reset
  // it to a default.
  ReadPostSettings(TRegIniFile(ZunbelKey), post);
  EXPECT_EQ(post, Changed());
}

TEST_F(PostSettings, RoundTripOfEveryStoredValue) {
  TRegIniFile key(ZunbelKey);
  ASSERT_TRUE(WritePostSettings(key, Changed()));
  PostData back;
  // Reads through a fresh key object rather than the one that wrote.
  ReadPostSettings(TRegIniFile(ZunbelKey), back);
  PostData expected = Changed();
  // The file name and the pitch are not stored.
  expected.file = PostData().file;
  expected.pitch = PostData().pitch;
  EXPECT_EQ(back, expected);
}

TEST_F(PostSettings, ValuesKeepTheirKindsAndNames) {
  TRegIniFile key(ZunbelKey);
  ASSERT_TRUE(WritePostSettings(key, Changed()));
  // Flags come back as integers 1 and 0, depth kinds as integers, Rapz as a float and codes as
  // strings, each under its member's name.
  EXPECT_EQ(key.ReadInteger(PostSection, "PatEnable", -1), 1);
  EXPECT_EQ(key.ReadInteger(PostSection, "Par", -1), 0);
  EXPECT_EQ(key.ReadInteger(PostSection, "zmove", -1), 3);
  EXPECT_EQ(key.ReadFloat(PostSection, "Rapz", 0), -2.5);
  EXPECT_EQ(key.ReadString(PostSection, "SubNomCode", ""), "O");
  EXPECT_FALSE(key.ValueExists(PostSection, "file"));
  EXPECT_FALSE(key.ValueExists(PostSection, "pitch"));
  EXPECT_FALSE(key.ValueExists(PostSection, "DefFileName"));
}

TEST_F(PostSettings, AnyNonZeroIntegerIsASetFlag) {
  TRegIniFile key(ZunbelKey);
  // Sub is stored as 5, not 1, so the read must treat any non-zero integer as true.
  ASSERT_TRUE(key.WriteInteger(PostSection, "Sub", 5));
  ASSERT_TRUE(key.WriteInteger(PostSection, "UseMacro", 0));
  ASSERT_TRUE(key.WriteString(PostSection, "PStart", "G90G80G40G00;T?"));
  PostData post;
  post.Sub = false;
  ReadPostSettings(key, post);
  EXPECT_TRUE(post.Sub);
  EXPECT_FALSE(post.UseMacro);
  EXPECT_EQ(post.PStart, "G90G80G40G00;T?");
  // CEnd was never stored, so it keeps the record's default.
  EXPECT_EQ(post.CEnd, PostData().CEnd);
}

TEST_F(PostSettings, WriteFailureIsReported) {
  // A key whose file cannot be written: its folder is taken by a plain file.
  WriteBytes(Folder.File("Kv"), "not a folder");
  TRegIniFile key(ZunbelKey);
  // The failed write shows only as a false return from WritePostSettings.
  EXPECT_FALSE(WritePostSettings(key, Changed()));
}

}  // namespace
