/*
 * Turns the parameters after the program name into a RuvelantCommand. The first two are taken by
 * position as source and output. Each later one is an option, judged only by its first character
 * in either case. Options left out stay empty or -1, so the window keeps its own defaults.
 */
#include "expander_ui/command_line.h"

RuvelantCommand ParseCommandLine(const QStringList& parameters) {
  RuvelantCommand command;
  if (parameters.isEmpty()) {
    return command;
  }
  command.Source = parameters[0];
  if (parameters.size() < 2) {
    return command;
  }
  command.Output = parameters[1];
  for (qsizetype i = 2; i < parameters.size(); ++i) {
    const QString& parameter = parameters[i];
    // Only the first character counts, so "fanuc" selects FANUC; an empty parameter maps to '\0'
    // and is ignored.
    switch (parameter.isEmpty() ? u'\0' : parameter[0].toLower().unicode()) {
      case 'd':
        // A trailing "d" with no folder after it is ignored.
        if (i + 1 < parameters.size()) {
          command.MacroFolder = parameters[++i];
        }
        break;
      case 'f':
        command.Dialect = kDialectFanuc;
        break;
      case 'm':
        command.Dialect = kDialectMeldas;
        break;
      case 't':
        command.Dialect = kDialectTosnac;
        break;
      case 's':
        command.Silent = true;
        // "s" sets MELDAS too, so "t s" ends on MELDAS while "s t" ends on TOSNAC.
        command.Dialect = kDialectMeldas;
        break;
      default:
        break;
    }
  }
  return command;
}
