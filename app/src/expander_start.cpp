/*
 * Looks for the expander first in the macro folder, then in programFolder, skipping empty folder
 * names. It takes the first file that exists and is executable, and builds a fixed argument list
 * for it.
 */
#include "app/expander_start.h"

#include <unistd.h>

#include "platform/paths.h"

namespace {

bool IsProgram(const std::string& path) {
  return FileExists(path) && access(path.c_str(), X_OK) == 0;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  const std::string normal = NormalisePath(folder);
  // Exactly one separator goes between the normalised folder and the name, whether or not the
  // folder ends in a slash.
  return normal.back() == '/' ? normal + name : normal + "/" + name;
}

}  // namespace

std::string ExpanderProgramPath(const std::string& macroDir, const std::string& programFolder) {
  for (const std::string& folder : {macroDir, programFolder}) {
    if (folder.empty()) {
      continue;
    }
    const std::string path = InFolder(folder, kExpanderProgram);
    if (IsProgram(path)) {
      return path;
    }
  }
  return std::string();
}

std::vector<std::string> ExpanderArguments(const std::string& sourceFile,
                                           const std::string& macroDir) {
  return {sourceFile, "outputmac.ncd", "d", macroDir};
}
