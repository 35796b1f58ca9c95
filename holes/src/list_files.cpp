/*
 * Saves and loads three list files: one drilling, a tools list and a work list. Each file is a
 * magic word followed by a body from list_bodies. Every load reads into scratch values first. It
 * changes the target only after the whole file has read, so a wrong magic or a short file leaves
 * the target as it was. Saving goes through ListWriter::Commit, which reports any failure while
 * the file was written.
 */
#include "holes/list_files.h"

#include "list_bodies.h"

namespace {

// The first word of a file must equal its magic exactly, or the load fails.
constexpr const char* kDrillingMagic = "DRILLING";
constexpr const char* kToolsMagic = "TOOLSLISTFILE";
constexpr const char* kWorkMagic = "ACADFILE";

// Writes the magic line and the body, then replaces the file.
template <typename Body>
bool SaveList(const std::string& path, const char* magic, Body body) {
  ListWriter out;
  if (!out.Open(path)) {
    return false;
  }
  out.Text(magic);
  body(out);
  // Commit's result is the save result, so write errors in the body show up here.
  return out.Commit();
}

// Appends copies of the machinings read, growing by the array's step.
void AddAll(MARRY<THOLE>& holes, const MARRY<THOLE>& read) {
  for (int i = 0; i < read.Count; ++i) {
    holes.Add(read.Data[i]);
  }
}

// Opens the file and reads its first word; true when it is the magic.
bool OpenList(ListReader& in, const std::string& path, const char* magic) {
  std::string word;
  // Open, the word read and the comparison short-circuit, so a missing file and a wrong first word
  // both give false.
  return in.Open(path) && in.Word(word) && word == magic;
}

}  // namespace

bool SaveDrillingFile(const THOLE& hole, const std::string& path) {
  return SaveList(path, kDrillingMagic, [&](ListWriter& out) { WriteDrilling(out, hole); });
}

bool LoadDrillingFile(THOLE& hole, const std::string& path) {
  ListReader in;
  THOLE read;
  if (!OpenList(in, path, kDrillingMagic) || !ReadDrilling(in, read)) {
    return false;
  }
  // Only the drilling is replaced; the hole's positions stay as they were.
  hole.Drilling = read.Drilling;
  return true;
}

bool SaveToolsList(const THOLES& holes, const std::string& path) {
  return SaveList(path, kToolsMagic, [&](ListWriter& out) { WriteToolsList(out, holes.Items); });
}

bool LoadToolsList(THOLES& holes, const std::string& path) {
  ListReader in;
  MARRY<THOLE> read;
  if (!OpenList(in, path, kToolsMagic) || !ReadToolsList(in, read)) {
    return false;
  }
  // The old items are cleared only now, after the whole list has read.
  holes.Items.Clear();
  AddAll(holes.Items, read);
  return true;
}

bool SaveWorkList(WORK& work, const std::string& path) {
  bool saved = SaveList(path, kWorkMagic, [&](ListWriter& out) {
    out.Text(work.CalName);
    WriteHoleList(out, work.Holes.Items);
  });
  // FileName and Modified change only when the file was written, so a failed save keeps the work
  // marked as modified.
  if (saved) {
    work.FileName = path;
    work.Modified = false;
  }
  return saved;
}

bool LoadWorkList(WORK& work, const std::string& path) {
  ListReader in;
  std::string title;
  MARRY<THOLE> read;
  if (!OpenList(in, path, kWorkMagic) || !in.Text(title) || !ReadHoleList(in, read)) {
    return false;
  }
  // ClearWork runs before the title, path and machinings are set, so nothing of the previous work
  // remains.
  ClearWork(work);
  work.CalName = title;
  work.FileName = path;
  AddAll(work.Holes.Items, read);
  work.Modified = false;
  return true;
}
