/*
 * Gives the file tests a fresh temporary folder, whole-file byte reads and writes, and fixture
 * paths. FileSizeLimit lowers the process's soft file-size limit for its lifetime and ignores
 * SIGXFSZ, so writes past the limit fail instead of ending the process. Its destructor restores
 * both.
 */
#include "temp_files.h"

#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/document-XXXXXX";
  // mkdtemp rewrites the XXXXXX in place; when it fails, Path stays empty.
  Path = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner permissions are added back on the folder before removal. The error_code overloads keep
  // the destructor from throwing.
  std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(Path, ignored);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file yields an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string DataFile(const std::string& name) {
  return std::string(TEST_DATA_DIR) + "/" + name;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  previousLimit_ = limit.rlim_cur;
  previousHandler_ = signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = bytes;
  // Only the soft limit changes; the hard limit read above is kept.
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = previousLimit_;
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, previousHandler_);
}
