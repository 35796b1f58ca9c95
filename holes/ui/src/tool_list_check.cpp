/*
 * Checks the checked machinings for tool-number clashes and formats entries for the used-tool
 * list. CheckCheckedTools walks each checked machining's steps and sets each step's Merge flag. It
 * compares each step with the steps of every later checked machining and adds one text block per
 * clash. The heading text is put in front only when at least one block was found.
 */
#include "tool_list_check.h"

#include "platform/number_text.h"

namespace {

// "工具リストに矛盾があります。\n\n" in CP932.
const char kConflictHead[] =
    "\x8d\x48\x8b\xef\x83\x8a\x83\x58\x83\x67\x82\xc9\x96\xb5\x8f\x82\x82\xaa\x82\xa0\x82\xe8\x82"
    "\xdc\x82\xb7\x81\x42\n\n";
// "と\n" and "が矛盾\n\n" in CP932.
const char kAnd[] = "\x82\xc6\n";
const char kConflictTail[] = "\x82\xaa\x96\xb5\x8f\x82\n\n";

std::string StepLine(const THOLE& hole, const TTOOLAT& step) {
  return hole.Drilling.Name + FormatText("\tT%d , ", step.T) + step.Name;
}

// Conflicts of step s of machining a with the steps of the later checked machinings.
void AddConflicts(const THOLES& holes, int a, const TTOOLAT& s, std::string& text) {
  // Only later machinings are scanned, so each pair of machinings is compared once, and two steps
  // of the same machining are never compared.
  for (int b = a + 1; b < holes.Items.Count; ++b) {
    const THOLE& later = holes.Items.Data[b];
    if (!later.Checked) {
      continue;
    }
    for (int j = 0; j < later.Drilling.Steps.Count; ++j) {
      const TTOOLAT& u = later.Drilling.Steps.Data[j];
      // The same tool number with the same name is no clash; T5 "DRILL" against T5 "TAP" is one.
      if (u.T == s.T && u.Name != s.Name) {
        text += StepLine(holes.Items.Data[a], s) + kAnd + StepLine(later, u) + kConflictTail;
      }
    }
  }
}

}  // namespace

std::string CheckCheckedTools(THOLES& holes) {
  std::string conflicts;
  for (int a = 0; a < holes.Items.Count; ++a) {
    THOLE& hole = holes.Items.Data[a];
    if (!hole.Checked) {
      continue;
    }
    for (int i = 0; i < hole.Drilling.Steps.Count; ++i) {
      TTOOLAT& step = hole.Drilling.Steps.Data[i];
      step.Merge = step.Name.find("MENTORI") != std::string::npos ? 2 : 0;
      AddConflicts(holes, a, step, conflicts);
    }
  }
  return conflicts.empty() ? conflicts : kConflictHead + conflicts;
}

std::string UsedToolEntry(const TTOOLAT& step) {
  // The padding lines up the names: "T7 " is followed by three blanks, "T42 " by two and "T123 "
  // by none.
  const char* filler = step.T < 10 ? "   " : step.T < 100 ? "  " : "";
  return FormatText("T%d ", step.T) + filler + step.Name;
}
