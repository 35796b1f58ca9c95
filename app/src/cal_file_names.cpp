#include "app/cal_file_names.h"

#include "platform/paths.h"

namespace {

// Position of the extension's dot within path, std::string::npos when the file name has none.
std::string::size_type ExtensionStart(const std::string& path) {
  const std::string name = FileNamePart(path);
  const std::string::size_type dot = name.rfind('.');
  if (dot == std::string::npos) {
    return std::string::npos;
  }
  return path.size() - name.size() + dot;
}

}  // namespace

std::string CalNameOf(const std::string& path) {
  const std::string::size_type dot = ExtensionStart(path);
  if (dot != std::string::npos && path.compare(dot, std::string::npos, ".cal") == 0) {
    return path;
  }
  return path + ".cal";
}

std::string NcNameOf(const std::string& calName) {
  return calName.substr(0, ExtensionStart(calName)) + ".ncd";
}
