// Writing the drilling program of a large hole job.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "holes/hole_program.h"

namespace {

constexpr int kMachinings = 100;
constexpr int kHolesPerMachining = 1000;

// 100 machinings of two steps over ten tools, 1000 holes each.
void FillJob(WORK& work, const char* code) {
  for (int i = 0; i < kMachinings; ++i) {
    THOLE hole;
    hole.Drilling.CallNo = 100 + i;
    TTOOLAT center;
    center.T = 1;
    center.Code = code;
    TTOOLAT drill = center;
    drill.T = 2 + i % 9;
    drill.Z = -10 - i % 7;
    hole.Drilling.Steps.Add(center);
    hole.Drilling.Steps.Add(drill);
    for (int j = 0; j < kHolesPerMachining; ++j) {
      hole.Points.Add(LPoint(i * 37.125 + j * 0.3, j * 1.75 - i));
    }
    work.Holes.Items.Add(hole);
  }
}

void WriteProgram(benchmark::State& state, const char* code) {
  std::string folder = std::filesystem::temp_directory_path().string() + "/bench-holes-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  WORK work;
  FillJob(work, code);
  work.Post.FileName = folder + "/out.nc";
  for (auto _ : state) {
    if (!WriteHoleProgram(work)) {
      state.SkipWithError("program not written");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kMachinings * kHolesPerMachining);
  std::filesystem::remove_all(folder);
}

// Canned cycles: the holes go into the sub-programs.
void BM_HoleProgramCannedCycles(benchmark::State& state) {
  WriteProgram(state, "G81Z?R?F?M8");
}
BENCHMARK(BM_HoleProgramCannedCycles)->Unit(benchmark::kMillisecond);

// Explicit moves: one filled line per hole and step, plus the sub-programs.
void BM_HoleProgramExplicitLines(benchmark::State& state) {
  WriteProgram(state, "G1X?Y?Z?F?");
}
BENCHMARK(BM_HoleProgramExplicitLines)->Unit(benchmark::kMillisecond);

}  // namespace
