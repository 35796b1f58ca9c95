// The ruvelant command line: source, output, then "d" folder, "f"/"m"/"t" dialect, "s" silent.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int kDialectMeldas = 0;
inline constexpr int kDialectFanuc = 1;
inline constexpr int kDialectTosnac = 2;

struct RuvelantCommand {
  std::optional<QString> Source;
  std::optional<QString> Output;
  std::optional<QString> MacroFolder;
  // The dialect's item in the window, -1 when the command line names none.
  int Dialect = -1;
  bool Silent = false;
};

// Reads the parameters after the program's name; letters in either case, a later dialect
// letter overriding an earlier one, "s" choosing MELDAS like "m".
RuvelantCommand ParseCommandLine(const QStringList& parameters);
