/*
 * Starts a program detached from this process, with its path and arguments turned into QStrings by
 * QFile::decodeName, and returns whether the start succeeded.
 */
#include "platform_ui/program_start.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) {
    list << QFile::decodeName(QByteArray::fromStdString(argument));
  }
  return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(program)), list);
}
