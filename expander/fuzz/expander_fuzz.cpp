// libFuzzer target: source lines through the splitter, the line executor, the expression
// evaluator and the modal check, in the dialect the first byte picks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "expander/dialects.h"
#include "expander/macro_log.h"
#include "expander/nc_data.h"

namespace {

// Enough lines to reach deep calls and loops; the driver's limits are not modelled here.
constexpr int kMaxLines = 64;

std::unique_ptr<MACRO> MakeDialect(uint8_t choice) {
  switch (choice % 3) {
    case 0:
      return std::make_unique<MELDAS>();
    case 1:
      return std::make_unique<FANAC>();
    default:
      return std::make_unique<TOSNAC>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  // Log lines are built but go nowhere.
  SetLogTarget([](const std::string&) {});
  std::unique_ptr<MACRO> macro = MakeDialect(data[0]);
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  NCBLOCK block;
  NCPOS position;
  NCDATA check;
  block.Init();
  for (int line = 0; line < kMaxLines && !input.empty(); ++line) {
    const size_t end = input.find('\n');
    const std::string_view text = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);

    char expression[256] = {};
    std::memcpy(expression, text.data(), text.size() < 255 ? text.size() : 255);
    macro->EvalPostfix(expression);

    TokenSlots slots;
    if (macro->SplitTokens(text, slots) == kSplitFailed) {
      continue;
    }
    if (macro->ExecLine(slots) == kLinePlain) {
      ParseBlock(slots, block);
      check.Evaluate(block, position);
    }
  }
  SetLogTarget(nullptr);
  return 0;
}
