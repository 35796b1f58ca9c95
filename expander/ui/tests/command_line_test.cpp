/*
 * Checks ParseCommandLine against a table of parameter lists: the first parameter is the source
 * and the second the output, and any later letters choose the dialect, the silent mode and the
 * macro folder.
 */
#include "expander_ui/command_line.h"

#include <gtest/gtest.h>

namespace {

// Each row is checked on its own; SCOPED_TRACE tags any failure with the row's parameters joined
// by spaces.
TEST(ParseCommandLine, ReadsSourceOutputAndTheLetters) {
  const struct {
    QStringList Parameters;
    std::optional<QString> Source;
    std::optional<QString> Output;
    std::optional<QString> Folder;
    // -1 when no letter chose a dialect; in the rows, 's' and 'm' give 0, 'f' gives 1 and 't'
    // gives 2 in either case, and the last of them wins, so "f" then "s" ends at 0.
    int Dialect;
    // Set by "s", except when "s" follows "d": in the last row that "s" is taken as the folder, so
    // the row is not silent and only "t" sets its dialect.
    bool Silent;
  } cases[] = {
      {{}, {}, {}, {}, -1, false},
      {{"prog.ncd"}, "prog.ncd", {}, {}, -1, false},
      {{"prog.ncd", "s"}, "prog.ncd", "s", {}, -1, false},  // the second is the output
      {{"prog.ncd", "out.ncd", "d", "C:\\mac"}, "prog.ncd", "out.ncd", "C:\\mac", -1, false},
      {{"p", "o", "s"}, "p", "o", {}, 0, true},
      {{"p", "o", "s", "f"}, "p", "o", {}, 1, true},
      {{"p", "o", "f", "s"}, "p", "o", {}, 0, true},
      {{"p", "o", "T"}, "p", "o", {}, 2, false},
      {{"p", "o", "Fanuc", "x", ""}, "p", "o", {}, 1, false},
      {{"p", "o", "t", "M"}, "p", "o", {}, 0, false},
      {{"p", "o", "d"}, "p", "o", {}, -1, false},  // a lone "d" changes nothing
      {{"p", "o", "D", "s", "t"}, "p", "o", "s", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Parameters.join(' ').toStdString());
    const RuvelantCommand command = ParseCommandLine(c.Parameters);
    EXPECT_EQ(command.Source, c.Source);
    EXPECT_EQ(command.Output, c.Output);
    EXPECT_EQ(command.MacroFolder, c.Folder);
    EXPECT_EQ(command.Dialect, c.Dialect);
    EXPECT_EQ(command.Silent, c.Silent);
  }
}

}  // namespace
