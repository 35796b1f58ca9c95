/*
 * Gathers NC text in Buffer and keeps track of whether it ends at a line start. The text goes to
 * the file once at least 1 MiB is held; without a file, it waits for Take.
 */
#include "nc_text.h"

#include "holes/nc_template.h"

namespace {

// Large enough that the file sees few writes, small enough to stay in cache.
constexpr size_t kFlushBytes = 1 << 20;

}  // namespace

// An empty buffer, as after a flush, keeps the previous AtLineStart, since its last character has
// already gone to the file.
void NcText::Written() {
  if (!Buffer.empty()) {
    AtLineStart = Buffer.back() == '\n';
  }
  if (File != nullptr && Buffer.size() >= kFlushBytes) {
    Flush();
  }
}

void NcText::Write(std::string_view text) {
  Buffer += text;
  Written();
}

void NcText::Write(char c) {
  Buffer += c;
  Written();
}

void NcText::Line(std::string_view text) {
  EndLine();
  Buffer += text;
  Buffer += '\n';
  Written();
}

void NcText::Block(std::string_view templ) {
  if (templ.empty()) {
    return;
  }
  EndLine();
  std::string lines;
  WriteTemplateLines(lines, templ);
  Write(lines);
  EndLine();
}

void NcText::EndLine() {
  if (!AtLineStart) {
    Write('\n');
  }
}

void NcText::Flush() {
  if (File != nullptr) {
    File->Write(Buffer);
    Buffer.clear();
  }
}

std::string NcText::Take() {
  std::string text;
  text.swap(Buffer);
  AtLineStart = true;
  return text;
}
