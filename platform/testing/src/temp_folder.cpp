/*
 * Makes a uniquely named folder with mkdtemp, lists its entries, writes CRLF files into it, and
 * deletes it recursively.
 */
#include "test_support/temp_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "test_support/file_bytes.h"

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so afterwards pattern holds the folder's
  // real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  Folder = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner permissions are given back first, so remove_all can empty a folder a test made
  // read-only. Errors are ignored so that the destructor never throws.
  fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(Folder, ignored);
}

std::string TempFolder::Listing() const {
  std::vector<std::string> names;
  // Only direct entries are listed. An empty folder gives "".
  for (const auto& entry : fs::directory_iterator(Folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Sorting makes the result independent of directory order: entries b and a give "a|b".
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) {
    listing += (listing.empty() ? "" : "|") + name;
  }
  return listing;
}

std::string TempFolder::Write(const std::string& name,
                              const std::vector<std::string>& lines) const {
  const std::string path = File(name);
  WriteBytes(path, CrlfLines(lines));
  return path;
}
