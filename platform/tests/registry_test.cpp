/*
 * Tests TRegIniFile, which keeps registry-style keys such as "Software\\Kv\\Zunbel" as INI files
 * under the config folder. Each test points XDG_CONFIG_HOME at a fresh temporary folder. The tests
 * cover how keys map to files, including the fallback to HOME/.config, typed reads and writes with
 * defaults for missing or mismatched values, names matched without regard to case, values and
 * names made of any bytes, the exact layout of the file, erasing sections and whole keys, saves
 * that fail and leave the old file, corrupt files, and the removal of temporary files left by
 * ended processes.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "test_support/ended_process.h"
#include "test_support/file_bytes.h"
#include "test_support/process_settings.h"
#include "test_support/temp_folder.h"

using namespace std::string_literals;

namespace {

const std::string kZunbel = "Software\\Kv\\Zunbel";

// Every test keeps its settings in a fresh folder.
class Registry : public testing::Test {
 protected:
  std::string ZunbelFile() const { return Config.File("Kv/Zunbel.ini"); }

  TempFolder Config;
  // Declared after Config, so the folder exists before the variable points at it; members are
  // destroyed in reverse order, so the variable is restored before the folder is removed.
  ScopedEnv Xdg{"XDG_CONFIG_HOME", Config.Path().c_str()};
};

// What writes left behind when their process ended in the middle of one goes; the temporary
// files of running processes and every other file stay.
TEST_F(Registry, StaleWritesOfEndedProcessesAreRemoved) {
  // This write creates the Kv folder and a real Zunbel.ini, which must survive the cleanup.
  TRegIniFile(kZunbel).WriteString("setting", "MacroDIR", "./macro");
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getpid());
  const std::string folder = Config.File("Kv");
  // Only the first two names are removed: each pairs an ended process with a counter. The third
  // belongs to this running process, the fourth has no number for its process, and the last has no
  // counter.
  for (const std::string& name : {"Zunbel.ini.tmp-" + ended + "-0", "cal.ini.tmp-" + ended + "-12",
                                  "Init.ini.tmp-" + running + "-1", std::string("notes.tmp-x-1"),
                                  "Zunbel.ini.tmp-" + ended}) {
    WriteBytes(folder + "/" + name, "part");
  }
  TRegIniFile::RemoveStaleWrites("Software\\Kv");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    left.push_back(entry.path().filename().string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Init.ini.tmp-" + running + "-1", "Zunbel.ini",
                                            "Zunbel.ini.tmp-" + ended, "notes.tmp-x-1"}));
  // The real file still reads back after the cleanup.
  EXPECT_EQ(TRegIniFile(kZunbel).ReadString("setting", "MacroDIR", ""), "./macro");
}

// After the leading "Software", each backslash part becomes a folder, the last part gets ".ini",
// and a trailing backslash is ignored. A key with nothing after "Software", an empty key, a ".."
// part or a slash inside a name maps to no file.
TEST_F(Registry, KeysMapToIniFilesUnderTheConfigFolder) {
  const struct {
    std::string key;
    std::string file;  // relative to the config folder; empty for none
  } cases[] = {
      {"Software\\Kv\\Zunbel", "Kv/Zunbel.ini"},
      {"Software\\Kv\\cal", "Kv/cal.ini"},
      {"Software\\Kv\\Init\\", "Kv/Init.ini"},
      {"Software\\Kv", "Kv.ini"},
      {"Software", ""},
      {"", ""},
      {"Software\\Kv\\..\\x", ""},
      {"Software\\Kv\\a/b", ""},
  };
  for (const auto& c : cases) {
    std::string expected = c.file.empty() ? "" : Config.File(c.file);
    EXPECT_EQ(TRegIniFile::KeyFilePath(c.key), expected) << c.key;
  }
}

TEST_F(Registry, ConfigFolderDefaultsToDotConfigInHome) {
  // A missing, empty or relative XDG_CONFIG_HOME all fall back to $HOME/.config.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
    ScopedEnv unset("XDG_CONFIG_HOME", xdg);
    ScopedEnv home("HOME", Config.Path().c_str());
    EXPECT_EQ(TRegIniFile::KeyFilePath(kZunbel), Config.File(".config/Kv/Zunbel.ini"));
  }
}

TEST_F(Registry, MissingValuesReadAsTheirDefaults) {
  TRegIniFile reg(kZunbel);
  EXPECT_EQ(reg.ReadInteger("setting", "n", 17), 17);
  EXPECT_EQ(reg.ReadFloat("setting", "x", 14.158), 14.158);
  EXPECT_TRUE(reg.ReadBool("setting", "b", true));
  EXPECT_FALSE(reg.ReadBool("setting", "b", false));
  EXPECT_EQ(reg.ReadString("setting", "s", "X"), "X");
  EXPECT_FALSE(reg.ValueExists("setting", "n"));
  EXPECT_FALSE(reg.SectionExists("setting"));
  // Reading alone must not create the file.
  EXPECT_FALSE(FileExists(ZunbelFile()));
}

TEST_F(Registry, IntegersAndFloatsRoundTrip) {
  const int integers[] = {0, 1, -1, 4000, INT_MAX, INT_MIN};
  // 1/3, DBL_MIN and DBL_MAX need every significant digit written for the value to come back
  // exact.
  const double floats[] = {0.0, 0.1, 1.0 / 3.0, -14.158, 1e300, -1e-300, DBL_MIN, DBL_MAX};
  TRegIniFile writer(kZunbel);
  for (int value : integers) {
    ASSERT_TRUE(writer.WriteInteger("post", "n", value));
    // A separate TRegIniFile reads each value, so it is not just echoed back by the writer object.
    EXPECT_EQ(TRegIniFile(kZunbel).ReadInteger("post", "n", 99), value);
  }
  for (double value : floats) {
    ASSERT_TRUE(writer.WriteFloat("post", "x", value));
    EXPECT_EQ(TRegIniFile(kZunbel).ReadFloat("post", "x", 99), value);
  }
}

TEST_F(Registry, AnyStringRoundTrips) {
  // Line breaks, "=", brackets, backslashes, a NUL, control bytes and surrounding spaces must all
  // come back byte for byte, so anything the line format would split or trim has to be encoded.
  // The NUL string is built with an explicit length of 10 so it is not cut at the NUL, and "\x1A"
  // is a separate literal so the following "C" is not read as part of the hex escape.
  const std::string strings[] = {
      "",
      "G90G80G40G00",
      "a=b=c",
      "[post]",
      "back\\slash\\",
      "\\x41 is not an escape here",
      "two\nlines\r\nand a lone\rCR",
      "tab\tend",
      "  leading and trailing  ",
      std::string("nul\0inside", 10),
      "\x1A"
      "Ctrl-Z first",
      "\x90\xDD\x92\xE8",    // CP932 text
      "\x95\x5C\x8E\xA6\\",  // trail byte 0x5C next to a real backslash
      "C:\\Kv\\macro\\list.txt",
  };
  TRegIniFile writer(kZunbel);
  for (const std::string& value : strings) {
    ASSERT_TRUE(writer.WriteString("setting", "MacroDIR", value));
    EXPECT_EQ(TRegIniFile(kZunbel).ReadString("setting", "MacroDIR", "default"), value)
        << testing::PrintToString(value);
  }
}

TEST_F(Registry, SectionAndValueNamesRoundTrip) {
  // The empty string is a valid name for both a section and a value.
  const std::string names[] = {"a=b", "[x]", "x\\y", "\x90\xDD\x92\xE8", "new\nline", ""};
  TRegIniFile writer(kZunbel);
  for (const std::string& name : names) {
    ASSERT_TRUE(writer.WriteString(name, name, "v:" + name));
  }
  TRegIniFile reader(kZunbel);
  for (const std::string& name : names) {
    EXPECT_EQ(reader.ReadString(name, name, "missing"), "v:" + name)
        << testing::PrintToString(name);
  }
}

TEST_F(Registry, NamesIgnoreTheCaseOfLettersAsTheRegistryDoes) {
  TRegIniFile reg(kZunbel);
  ASSERT_TRUE(reg.WriteInteger("Post", "ProgNO", 5));
  ASSERT_TRUE(reg.WriteInteger("post", "progno", 6));
  EXPECT_EQ(reg.ReadInteger("POST", "PROGNO", 0), 6);
  // The second write changes the same entry and keeps the spelling first used. Each line ends in
  // CR LF, and a blank line follows each section.
  EXPECT_EQ(ReadBytes(ZunbelFile()), "[Post]\r\nProgNO=6\r\n\r\n");
}

TEST_F(Registry, FileHoldsUtf8TextAndNumbersWithAPoint) {
  CommaLocale comma;
  ASSERT_TRUE(comma.Active()) << "locale de_DE.UTF-8 is missing; run scripts/setup";
  TRegIniFile reg(kZunbel);
  ASSERT_TRUE(reg.WriteString("else", "font", "\x82\x6C\x82\x72"));
  ASSERT_TRUE(reg.WriteFloat("else", "scallleng", 1.5));
  ASSERT_TRUE(reg.WriteBool("point", "pointfill", true));
  ASSERT_TRUE(reg.WriteBool("point", "other", false));

  // Even under the comma locale, 1.5 is stored with a point. Within a section the values are
  // listed in name order: "other" was written after "pointfill" but comes first.
  EXPECT_EQ(ReadBytes(ZunbelFile()),
            "[else]\r\nfont=ＭＳ\r\nscallleng=1.5\r\n\r\n"
            "[point]\r\nother=0\r\npointfill=1\r\n\r\n");
  EXPECT_EQ(reg.ReadFloat("else", "scallleng", 0), 1.5);
}

TEST_F(Registry, BoolsReadBackAsIntegers) {
  TRegIniFile reg(kZunbel);
  const struct {
    std::string stored;
    bool def;
    bool expected;
  } cases[] = {
      {"1", false, true},  {"0", true, false},    {"5", false, true},     {"-1", false, true},
      {"yes", true, true}, {"yes", false, false}, {"true", false, false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(reg.WriteString("load", "dxf_poi", c.stored));
    EXPECT_EQ(reg.ReadBool("load", "dxf_poi", c.def), c.expected) << c.stored;
  }
  ASSERT_TRUE(reg.WriteBool("load", "dxf_poi", true));
  EXPECT_EQ(reg.ReadInteger("load", "dxf_poi", 0), 1);
}

TEST_F(Registry, ValuesOfAnotherKindReadAsTheDefault) {
  TRegIniFile reg(kZunbel);
  ASSERT_TRUE(reg.WriteString("post", "text", "L50(PLOT)"));
  ASSERT_TRUE(reg.WriteFloat("post", "real", 0.5));
  ASSERT_TRUE(reg.WriteInteger("post", "whole", 7));

  // An integer read rejects both text and "0.5", a float read accepts the integer text "7", and a
  // string read returns the stored text whatever its kind.
  EXPECT_EQ(reg.ReadInteger("post", "text", -1), -1);
  EXPECT_EQ(reg.ReadFloat("post", "text", -1), -1);
  EXPECT_EQ(reg.ReadInteger("post", "real", -1), -1);
  EXPECT_EQ(reg.ReadFloat("post", "whole", -1), 7);
  EXPECT_EQ(reg.ReadString("post", "whole", ""), "7");
}

TEST_F(Registry, ValueAndSectionExistence) {
  TRegIniFile reg(kZunbel);
  ASSERT_TRUE(reg.WriteString("post", "DefFileName", ""));

  // An empty string still counts as an existing value, and it makes its section exist.
  EXPECT_TRUE(reg.ValueExists("post", "DefFileName"));
  EXPECT_FALSE(reg.ValueExists("post", "FStart"));
  EXPECT_FALSE(reg.ValueExists("post2", "DefFileName"));
  EXPECT_TRUE(reg.SectionExists("post"));
  EXPECT_FALSE(reg.SectionExists("post2"));
}

TEST_F(Registry, EraseSectionOnTheParentKeyRemovesTheWholeKey) {
  TRegIniFile zunbel(kZunbel);
  ASSERT_TRUE(zunbel.WriteString("setting", "MacroDIR", "/macros"));
  ASSERT_TRUE(zunbel.WriteInteger("post", "Initz", 100));
  TRegIniFile cal("Software\\Kv\\cal");
  ASSERT_TRUE(cal.WriteFloat("else", "matorix", 2.0));
  TRegIniFile kv("Software\\Kv");
  // On the parent key, KeyExists and EraseSection name a child key: erasing "Zunbel" deletes
  // Zunbel.ini but leaves its sibling cal, and erasing it again still returns true.
  ASSERT_TRUE(kv.KeyExists("Zunbel"));
  EXPECT_FALSE(kv.KeyExists("Init"));

  EXPECT_TRUE(kv.EraseSection("Zunbel"));

  EXPECT_FALSE(kv.KeyExists("Zunbel"));
  EXPECT_FALSE(FileExists(ZunbelFile()));
  // The object opened before the erase now finds nothing and returns its defaults.
  EXPECT_EQ(zunbel.ReadString("setting", "MacroDIR", "none"), "none");
  EXPECT_EQ(zunbel.ReadInteger("post", "Initz", 0), 0);
  EXPECT_EQ(cal.ReadFloat("else", "matorix", 0), 2.0);
  EXPECT_TRUE(kv.EraseSection("Zunbel"));  // nothing left to erase
}

TEST_F(Registry, EraseSectionInsideAKeyRemovesThatSectionOnly) {
  TRegIniFile reg(kZunbel);
  ASSERT_TRUE(reg.WriteInteger("post", "Initz", 100));
  ASSERT_TRUE(reg.WriteString("setting", "MacroDIR", "/macros"));
  // Inside a key, a section also counts as a key, and after the erase both checks are false.
  ASSERT_TRUE(reg.KeyExists("post"));

  EXPECT_TRUE(reg.EraseSection("post"));

  EXPECT_FALSE(reg.SectionExists("post"));
  EXPECT_FALSE(reg.KeyExists("post"));
  EXPECT_EQ(reg.ReadString("setting", "MacroDIR", ""), "/macros");
}

TEST_F(Registry, FailedSaveReportsFalseAndKeepsTheOldValues) {
  TRegIniFile reg(kZunbel);
  ASSERT_TRUE(reg.WriteString("post", "ProgNO", "O1000"));

  bool saved = true;
  {
    // The 2 MiB value cannot fit under the 1 MiB limit. SIGXFSZ is ignored while the limit holds,
    // so the write fails instead of ending the process.
    FileSizeLimit limit(1 << 20);
    saved = reg.WriteString("post", "CStart", std::string(2 << 20, 'G'));
  }

  EXPECT_FALSE(saved);
  EXPECT_EQ(reg.ReadString("post", "ProgNO", ""), "O1000");
  EXPECT_FALSE(reg.ValueExists("post", "CStart"));
  // No temporary file is left behind: the config folder holds only Kv, and Kv holds only the one
  // old file.
  EXPECT_EQ(Config.Listing(), "Kv");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Config.File("Kv")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(Registry, UnusableConfigFolderFailsWritesAndReadsDefaults) {
  // XDG_CONFIG_HOME then names a regular file, so no folder can be created under it. Writes fail
  // and reads give defaults, and the key "Software", which maps to no file, fails as well.
  WriteBytes(Config.File("file"), "not a folder");
  ScopedEnv xdg("XDG_CONFIG_HOME", Config.File("file").c_str());
  TRegIniFile reg(kZunbel);

  EXPECT_FALSE(reg.WriteInteger("post", "Initz", 100));
  EXPECT_EQ(reg.ReadInteger("post", "Initz", 5), 5);
  EXPECT_FALSE(TRegIniFile("Software").WriteInteger("post", "Initz", 100));
}

TEST_F(Registry, CorruptFilesReadWithoutHarm) {
  const struct {
    std::string bytes;
    int expected;  // ReadInteger("s", "n", -1)
  } cases[] = {
      {"", -1},
      {"n=5\r\n", -1},  // value outside any section
      {"[s]\r\nn=5\r\n", 5},
      {"[s]\nn=5", 5},                   // LF only, no final line end
      {"[s]\nn=5\nn=6\n", 6},            // the last one wins
      {"[s]\n[t]\nn=5\n[s\nn=7\n", -1},  // "[s" is no section line
      {"[s]\n=\n[]\n=5\nn\n", -1},
      {"[s]\nn=\\x3\n", -1},  // cut escape
      {"[s]\nn=\\\n", -1},
      {"[s]\nn=99999999999999999999\n", -1},
      {"[s]\nn=5\x1A\n[s]\nn=6\n", 5},
      {"[s]\0\nn=\0\xFF\xFE\n"s, -1},
      {"\xFF\xFE[\x01]\n\x80=\x81\n", -1},
      {"[s]\nn=" + std::string(100000, '9') + "\n", -1},
  };
  for (const auto& c : cases) {
    // Kv must exist before WriteBytes, which does not create folders.
    std::filesystem::create_directories(Config.File("Kv"));
    WriteBytes(ZunbelFile(), c.bytes);
    TRegIniFile reg(kZunbel);

    // Whatever the bytes are, reading must not fail, and writing m and then reading it back must
    // still work on top of them.
    EXPECT_EQ(reg.ReadInteger("s", "n", -1), c.expected) << testing::PrintToString(c.bytes);
    reg.ReadString("s", "n", "");
    ASSERT_TRUE(reg.WriteInteger("s", "m", 3));
    EXPECT_EQ(reg.ReadInteger("s", "m", 0), 3);
  }
}

TEST_F(Registry, PathsAreStoredAsFileSystemBytes) {
  const std::string path = "/home/user/図面/macro";
  TRegIniFile reg(kZunbel);
  ASSERT_TRUE(reg.WritePath("setting", "MacroDIR", path));
  EXPECT_EQ(reg.ReadPath("setting", "MacroDIR", ""), path);
  // The path is stored as is, visible verbatim after "MacroDIR=" in the file.
  EXPECT_NE(ReadBytes(ZunbelFile()).find("MacroDIR=" + path), std::string::npos);
  EXPECT_EQ(reg.ReadPath("setting", "missing", "def"), "def");
}

}  // namespace
