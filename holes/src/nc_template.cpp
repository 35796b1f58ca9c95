/*
 * Fills NC template lines from the post settings and steps. A ';' in a template becomes a line
 * break. A slot such as "N?", "H?" or "ZINI" is replaced at its first whole-character occurrence,
 * either by its first letter followed by the value or by nothing. After the fills,
 * RemoveUnusedSlots deletes each leftover '?' together with the character before it. Fill order
 * matters, because a value that itself contains a slot's text can be found by a later fill.
 */
#include <string>
#include <vector>

#include "character_scan.h"
#include "holes/nc_template.h"
#include "platform/number_text.h"
#include "platform/text_file.h"

namespace {

// Only the first occurrence is replaced. The false result tells callers such as WriteBlockStart
// that the slot is absent.
bool ReplaceSlot(std::string& line, std::string_view slot, std::string_view replacement) {
  size_t at = FindWholeCharacters(line, slot);
  if (at == std::string::npos) {
    return false;
  }
  line.replace(at, slot.size(), replacement);
  return true;
}

std::string Lettered(std::string_view slot, std::string_view value) {
  // The slot's first character is the letter, so "H?" with 5 gives "H5" and "ZINI" with 100 gives
  // "Z100.0".
  std::string text(1, slot.front());
  text += value;
  return text;
}

std::string TemplateText(std::string_view templ) {
  std::string text(templ);
  // "M6;T?;" becomes "M6\nT?\n", one NC line per segment.
  for (char& c : text) {
    if (c == ';') {
      c = '\n';
    }
  }
  return text;
}

}  // namespace

void WriteTemplateLines(std::string& out, std::string_view templ) {
  out += TemplateText(templ);
}

void PutTemplateLines(TextFileWriter& out, std::string_view templ) {
  out.Write(TemplateText(templ));
}

void RemoveUnusedSlots(std::string& line) {
  if (line.find('?') == std::string::npos) {
    return;
  }
  // Kept text with the start of each kept character, so that a "?" takes the whole
  // character before it.
  std::string kept;
  // starts holds where each kept character begins in kept. A '?' truncates to the last start,
  // removing that whole character. For example, "G90S?" becomes "G90", and a '?' with nothing kept
  // before it removes nothing.
  std::vector<size_t> starts;
  for (size_t i = 0; i < line.size();) {
    size_t width = CharacterWidth(line, i);
    if (line[i] == '?') {
      if (!starts.empty()) {
        kept.resize(starts.back());
        starts.pop_back();
      }
    } else {
      starts.push_back(kept.size());
      kept.append(line, i, width);
    }
    i += width;
  }
  line = std::move(kept);
}

bool FillSlot(std::string& line, std::string_view slot, int value) {
  // -1 marks an unused value, so "P?" with -1 is removed with no letter.
  if (value == -1) {
    return ReplaceSlot(line, slot, "");
  }
  return ReplaceSlot(line, slot, Lettered(slot, FormatText("%d", value)));
}

bool FillSlotText(std::string& line, std::string_view slot, std::string_view text) {
  // Empty text removes the slot entirely rather than leaving a bare letter.
  return ReplaceSlot(line, slot, text.empty() ? std::string() : Lettered(slot, text));
}

bool FillSlotString(std::string& line, std::string_view slot, std::string_view value,
                    bool noLetter) {
  // With noLetter the value replaces the slot bare, as a tool name replaces "TOOL".
  if (noLetter || value.empty()) {
    return ReplaceSlot(line, slot, value);
  }
  return ReplaceSlot(line, slot, Lettered(slot, value));
}

bool FillSlotNumber(std::string& line, std::string_view slot, double value) {
  // Four decimals through FormatNumber, so -2.25 gives "Z-2.25" and 0 gives "Z0".
  return ReplaceSlot(line, slot, Lettered(slot, FormatNumber(value, 4)));
}
