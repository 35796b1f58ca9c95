/*
 * Tests the Setting defaults and their storage, each fixture test in its own sandboxed store.
 * ChangedSetting moves every member off its default, so a round trip compared with the defaulted
 * == catches any member that was missed or mixed up. Further tests check where each value lives,
 * that missing or unreadable values keep the current ones, how bools and text are stored, the
 * separate macro paths, and saves that fail.
 */
#include "settings/setting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/encoding.h"
#include "platform/registry.h"
#include "settings/setting_registry.h"
#include "test_support/file_bytes.h"
#include "test_support/settings_sandbox.h"

namespace {

// Every test keeps its settings store in a fresh folder named by XDG_CONFIG_HOME.
class SettingStore : public testing::Test {
 protected:
  // Raw file bytes of one key, to see what the store keeps on disk.
  std::string FileText(const std::string& name) const { return ReadBytes(Sandbox.KeyFile(name)); }

  SettingsSandbox Sandbox;
};

// A setting whose every member differs from its default.
Setting ChangedSetting() {
  Setting s;
  s.org = 0x010203;
  s.gage = 0x040506;
  s.sel = 0x070809;
  s.buf = 0x0A0B0C;
  s.obj = 0x0D0E0F;
  s.bkgrand = 0x101112;
  s.DisplayScall = 4.125;
  // An arbitrary non-default scale, compared exactly after the round trip.
  s.PrinterScall = 23.62204724409449;
  s.poinradus = 0.5;
  s.matorix = 2.5;
  s.scallleng = 1.5;
  s.clipwidth = 7;
  s.Axismode = 6;
  s.pointfill = false;
  s.XYMode = false;
  s.dxf_poi = false;
  s.dxf_cir = false;
  s.dxf_lin = false;
  s.dxf_paperload = true;
  s.dxf_allblock = true;
  // A non-ASCII path, to show the paths are stored as file-system bytes.
  s.MacroListFilePath = "/home/user/マクロ/list.txt";
  s.FixedCycleListFilePath = "/home/user/cycles.txt";
  s.MacroDIR = "/opt/macro dir";
  // font holds CP932 bytes in memory, unlike the paths.
  s.font = Utf8ToCp932("ＭＳ 明朝");
  s.xscallview = 0.5;
  s.yscallview = 2.0;
  s.xstring = "Z";
  s.ystring = "W";
  s.oldcmdtype = false;
  s.edgeforming = true;
  return s;
}

TEST(Setting, DefaultsAreTheDocumentedValues) {
  const Setting s;
  EXPECT_EQ(s.org, 0xFF00FF);
  EXPECT_EQ(s.gage, 0xFFFF00);
  EXPECT_EQ(s.sel, 0x0000FF);
  EXPECT_EQ(s.buf, 0xFF0000);
  EXPECT_EQ(s.obj, 0);
  EXPECT_EQ(s.bkgrand, 0xFFFFFF);
  EXPECT_EQ(s.DisplayScall, 3.7);
  EXPECT_EQ(s.PrinterScall, 14.158);
  EXPECT_EQ(s.poinradus, 1.0);
  EXPECT_EQ(s.matorix, 1.0);
  EXPECT_EQ(s.scallleng, 1.2);
  EXPECT_EQ(s.clipwidth, 4);
  EXPECT_EQ(s.Axismode, 1);
  EXPECT_TRUE(s.pointfill && s.XYMode && s.dxf_poi && s.dxf_cir && s.dxf_lin && s.oldcmdtype);
  EXPECT_FALSE(s.dxf_paperload || s.dxf_allblock || s.edgeforming);
  EXPECT_EQ(s.MacroListFilePath, "macrolist.txt");
  EXPECT_EQ(s.FixedCycleListFilePath, "fixcyclelist.txt");
  EXPECT_EQ(s.MacroDIR, "./macro");
  EXPECT_EQ(s.font, Utf8ToCp932("ＭＳゴジック"));
  EXPECT_EQ(s.xscallview, 1.0);
  EXPECT_EQ(s.yscallview, 1.0);
  EXPECT_EQ(s.xstring, "X");
  EXPECT_EQ(s.ystring, "Y");
  // Nothing loads into SysSetting in these tests, so it still equals a default Setting.
  EXPECT_EQ(SysSetting, s);
}

TEST_F(SettingStore, FirstStartGivesTheDefaultsWithTheScreenScale) {
  Setting s;
  LoadSetting(s, 96);
  Setting expected;
  // 96 × (1/25.4), the only member a first start changes.
  expected.DisplayScall = 3.779527559055118;
  EXPECT_EQ(s, expected);
  // Loading alone creates nothing in the store.
  EXPECT_FALSE(std::filesystem::exists(Sandbox.File("Kv")));
}

TEST_F(SettingStore, SavedSettingLoadsBackWithTheMacroPathsLeftAlone) {
  const Setting changed = ChangedSetting();
  ASSERT_TRUE(SaveSetting(changed));
  Setting loaded;
  LoadSetting(loaded, 96);
  Setting expected = changed;
  // The paths stay at the loaded object's defaults because LoadSetting does not read them.
  expected.MacroListFilePath = Setting().MacroListFilePath;
  expected.FixedCycleListFilePath = Setting().FixedCycleListFilePath;
  expected.MacroDIR = Setting().MacroDIR;
  EXPECT_EQ(loaded, expected);
  // SaveSetting writes nothing under the macro-path key.
  EXPECT_FALSE(std::filesystem::exists(Sandbox.KeyFile("Zunbel")));
}

// Each member is found under its own key, section and value name.
TEST_F(SettingStore, EachValueIsReadFromItsPlace) {
  TRegIniFile init(InitKey);
  TRegIniFile cal(CalKey);
  ASSERT_TRUE(init.WriteFloat("setting", "DisplayScall", 5.5));
  ASSERT_TRUE(init.WriteFloat("setting", "PrinterScall", 6.5));
  ASSERT_TRUE(init.WriteInteger("setting", "Axismode", 3));
  // 0 reads back as false for XYMode.
  ASSERT_TRUE(init.WriteInteger("setting", "xy", 0));
  ASSERT_TRUE(cal.WriteFloat("else", "scallleng", 1.7));
  ASSERT_TRUE(cal.WriteInteger("point", "pointfill", 0));
  ASSERT_TRUE(cal.WriteFloat("point", "poinradus", 0.25));
  ASSERT_TRUE(cal.WriteFloat("else", "matorix", 0));
  ASSERT_TRUE(cal.WriteInteger("else", "clipwidth", 9));
  ASSERT_TRUE(cal.WriteString("else", "font", "IPAGothic"));
  ASSERT_TRUE(cal.WriteInteger("color", "bkgrand", 1));
  ASSERT_TRUE(cal.WriteInteger("color", "org", 2));
  ASSERT_TRUE(cal.WriteInteger("color", "gage", 3));
  ASSERT_TRUE(cal.WriteInteger("color", "sel", 4));
  ASSERT_TRUE(cal.WriteInteger("color", "buf", 5));
  ASSERT_TRUE(cal.WriteInteger("color", "obj", 6));
  ASSERT_TRUE(cal.WriteInteger("load", "dxf_poi", 0));
  ASSERT_TRUE(cal.WriteInteger("load", "dxf_cir", 0));
  ASSERT_TRUE(cal.WriteInteger("load", "dxf_lin", 0));
  // 2 and -1 are both read back as true.
  ASSERT_TRUE(cal.WriteInteger("load", "dxf_paperload", 2));
  ASSERT_TRUE(cal.WriteInteger("load", "dxf_allblock", -1));
  ASSERT_TRUE(cal.WriteString("else", "xstring", "Z"));
  ASSERT_TRUE(cal.WriteString("else", "ystring", "X"));
  ASSERT_TRUE(cal.WriteFloat("else", "xscallview", 2));
  ASSERT_TRUE(cal.WriteFloat("else", "yscallview", 0.5));
  ASSERT_TRUE(cal.WriteInteger("else", "oldcmdtype", 0));
  ASSERT_TRUE(cal.WriteInteger("else", "edgeforming", 1));

  Setting s;
  LoadSetting(s, 96);
  EXPECT_EQ(s.DisplayScall, 5.5);
  EXPECT_EQ(s.PrinterScall, 6.5);
  EXPECT_EQ(s.Axismode, 3);
  EXPECT_FALSE(s.XYMode);
  EXPECT_EQ(s.scallleng, 1.7);
  EXPECT_FALSE(s.pointfill);
  EXPECT_EQ(s.poinradus, 0.25);
  EXPECT_EQ(s.matorix, 0);
  EXPECT_EQ(s.clipwidth, 9);
  EXPECT_EQ(s.font, "IPAGothic");
  EXPECT_EQ(s.bkgrand, 1);
  EXPECT_EQ(s.org, 2);
  EXPECT_EQ(s.gage, 3);
  EXPECT_EQ(s.sel, 4);
  EXPECT_EQ(s.buf, 5);
  EXPECT_EQ(s.obj, 6);
  EXPECT_FALSE(s.dxf_poi || s.dxf_cir || s.dxf_lin);
  EXPECT_TRUE(s.dxf_paperload && s.dxf_allblock);
  EXPECT_EQ(s.xstring, "Z");
  EXPECT_EQ(s.ystring, "X");
  EXPECT_EQ(s.xscallview, 2);
  EXPECT_EQ(s.yscallview, 0.5);
  EXPECT_FALSE(s.oldcmdtype);
  EXPECT_TRUE(s.edgeforming);
}

TEST_F(SettingStore, MissingOrUnreadableValuesKeepTheCurrentValue) {
  TRegIniFile cal(CalKey);
  // Text where a number belongs is unreadable, so matorix keeps its 2.5.
  ASSERT_TRUE(cal.WriteString("else", "matorix", "wide"));
  ASSERT_TRUE(cal.WriteInteger("color", "org", 0x123456));
  Setting s = ChangedSetting();
  // 120 pixels per inch gives about 4.724 for DisplayScall.
  LoadSetting(s, 120);
  Setting expected = ChangedSetting();
  expected.DisplayScall = DisplayScallOf(120);
  // A readable value still replaces the current one.
  expected.org = 0x123456;
  EXPECT_EQ(s, expected);
}

TEST_F(SettingStore, BoolsAndTheAxisNamingAreStoredAsIntegers) {
  Setting s;
  s.XYMode = false;
  s.pointfill = true;
  ASSERT_TRUE(SaveSetting(s));
  // The bool is kept as the integer text 0.
  EXPECT_EQ(TRegIniFile(InitKey).ReadString("setting", "xy", "?"), "0");
  EXPECT_EQ(TRegIniFile(CalKey).ReadString("point", "pointfill", "?"), "1");
  // The font reads back as the same CP932 bytes it was saved from.
  EXPECT_EQ(TRegIniFile(CalKey).ReadString("else", "font", ""), kDefaultDrawingFont);
  // The store keeps text as UTF-8.
  EXPECT_NE(FileText("cal").find("font=ＭＳゴジック"), std::string::npos);
}

TEST_F(SettingStore, MacroPathsAreFileSystemBytes) {
  const Setting changed = ChangedSetting();
  ASSERT_TRUE(SaveMacroPaths(changed));
  EXPECT_NE(FileText("Zunbel").find("MacroListFilePath=/home/user/マクロ/list.txt"),
            std::string::npos);
  Setting s;
  LoadMacroPaths(s);
  EXPECT_EQ(s.MacroListFilePath, changed.MacroListFilePath);
  EXPECT_EQ(s.FixedCycleListFilePath, changed.FixedCycleListFilePath);
  EXPECT_EQ(s.MacroDIR, changed.MacroDIR);
  // Loading the macro paths leaves font alone.
  EXPECT_EQ(s.font, Setting().font);
}

TEST_F(SettingStore, MissingMacroPathsKeepTheCurrentPaths) {
  // Only MacroDIR is stored, so the other paths keep their changed values.
  TRegIniFile(ZunbelKey).WritePath("setting", "MacroDIR", "/srv/macro");
  Setting s = ChangedSetting();
  LoadMacroPaths(s);
  EXPECT_EQ(s.MacroDIR, "/srv/macro");
  EXPECT_EQ(s.MacroListFilePath, ChangedSetting().MacroListFilePath);
}

TEST_F(SettingStore, SaveReportsAStoreThatCannotBeWritten) {
  // A file where the store's folder should be.
  WriteBytes(Sandbox.File("Kv"), "x");
  // The plain file named Kv stands where the key folders belong, so writes fail and both saves
  // report false.
  EXPECT_FALSE(SaveSetting(Setting()));
  EXPECT_FALSE(SaveMacroPaths(Setting()));
}

}  // namespace
