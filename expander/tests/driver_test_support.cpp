#include "driver_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "test_support.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "expander_tests.XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) {
    Folder = pattern;
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

std::string TempFolder::Write(const std::string& name,
                              const std::vector<std::string>& lines) const {
  const std::string path = File(name);
  WriteBytes(path, Bytes(lines));
  return path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Bytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line + "\r\n";
  }
  return bytes;
}

DriverRun RunConversion(NC& nc, int dialect, const std::string& source, const TempFolder& folder,
                        bool allView, int maxSteps) {
  DriverRun run;
  LogCapture log;
  const std::string outputPath = folder.File("out.ncd");
  TextFileWriter output;
  output.Open(outputPath);
  nc.CloseAll();
  nc.SelectDialect(dialect);
  if (nc.Start(source, -1) != 0) {
    run.Results.push_back(-99);
    return run;
  }
  nc.SetMacroFolder(folder.Path());
  nc.CloseAll();
  for (int step = 0; step < maxSteps; ++step) {
    const int result = nc.Step();
    run.Results.push_back(result);
    WriteStepOutput(nc, result, allView, output);
    if (result <= 0) {
      break;
    }
  }
  output.Commit();
  run.Output = ReadBytes(outputPath);
  run.Log = log.Lines;
  return run;
}

DriverRun RunLines(int dialect, const std::vector<std::string>& lines, TempFolder& folder,
                   bool allView) {
  NC nc;
  return RunConversion(nc, dialect, folder.Write("main.nc", lines), folder, allView);
}
