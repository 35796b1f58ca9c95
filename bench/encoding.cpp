// Converting texts between UTF-8, single-byte code pages and Shift_JIS when none of their
// characters has a Shift_JIS form, beside texts whose characters all have one.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/encoding.h"

namespace {

constexpr size_t kTextBytes = size_t{1} << 20;

// About 1 MB of the piece repeated, converted by convert.
template <typename Convert>
void BM_Convert(benchmark::State& state, const std::string& piece, Convert convert) {
  std::string text;
  text.reserve(kTextBytes + piece.size());
  while (text.size() < kTextBytes) {
    text += piece;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(convert(text));
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

std::string FromCp1252(std::string_view text) {
  return SingleByteToCp932(text, "CP1252");
}

BENCHMARK_CAPTURE(BM_Convert, utf8_none_converts, "é", Utf8ToCp932)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, utf8_all_convert, "日", Utf8ToCp932)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, cp1252_none_converts, "\xE9", FromCp1252)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, cp1252_all_convert, "\xB1", FromCp1252)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, cp932_none_converts, "\x85\x40", Cp932ToUtf8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, cp932_all_convert, "\x93\xFA", Cp932ToUtf8)
    ->Unit(benchmark::kMillisecond);

}  // namespace
