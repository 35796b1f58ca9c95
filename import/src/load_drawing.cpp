// The one entry through which a file becomes a drawing: choosing the reader, and taking the
// result over only when the reading succeeded.
#include "import/load_drawing.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "document/cal_tokens.h"
#include "document/calfile.h"
#include "document/record_copy.h"
#include "import/dxf_file.h"
#include "import/mi_file.h"
#include "import/xy_text_reader.h"
#include "platform/fixed_field.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace {

// Bounds the read of the first line when testing for an ME10 file.
constexpr size_t kMaxFirstLine = 255;

// The document as TCal::Clear would leave doc, made without copying doc's entities.
void StartCleared(const TCal& doc, TCal& work) {
  AssignHead(work, doc);
  AssignAllAttributes(work, doc);
  work.NameCounter = doc.NameCounter;
  work.Offset = doc.Offset;
  work.Scale = doc.Scale;
  work.Extra = doc.Extra;
  work.Rotation = doc.Rotation;
  work.NoRefresh = doc.NoRefresh;
  AssignPoint(work.BasePoint, doc.BasePoint);
  AssignPoint(work.ViewPoint, doc.ViewPoint);
  work.ViewScale = doc.ViewScale;
  work.OpenFlag = doc.OpenFlag;
  work.DxfOption1 = doc.DxfOption1;
  work.DxfOption2 = doc.DxfOption2;
  // Layouts are copied separately from the head and attributes, and the result is marked as
  // modified.
  work.Layouts.Assign(doc.Layouts);
  work.Modified = 1;
}

// Case-insensitive search anywhere in the path, so "plan.DXF.bak" also counts as DXF.
bool PathNamesDxf(std::string_view path) {
  std::string lower(path);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower.find(".dxf") != std::string::npos;
}

bool FirstLineStartsMe10(const char* path) {
  TextFileReader file;
  std::string line;
  // The file is opened again, and it is an ME10 file only when its first line begins with "#~".
  return file.Open(path) && file.ReadLine(line, kMaxFirstLine) && line.rfind("#~", 0) == 0;
}

int ReadDxfInto(TCal& work, const char* path, DrawingLoadNotes& notes, std::string* reason) {
  TDxfFile reader;
  reader.Target = &work;
  reader.Option = work.OpenFlag;
  reader.PaperLoad = work.DxfOption1;
  reader.AllBlocks = work.DxfOption2;
  int result = ReadDxf(&reader, path, reason);
  // Notes are copied even when reading fails; LoadDrawing hands them out only on success.
  notes = reader.Notes;
  return result;
}

int ReadMe10Into(TCal& work, const char* path, std::string* reason) {
  TMIFile reader;
  reader.Cal = &work;
  reader.Option = work.OpenFlag;
  return ReadMiFile(&reader, path, reason);
}

// Reads the file into work with the reader its kind asks for.
int ReadInto(TCal& work, const char* path, bool replace, DrawingLoadNotes& notes,
             std::string* reason) {
  // A folder opens like an empty file but holds no drawing.
  std::error_code error;
  // The error_code form never throws; a failed check reads as "not a folder".
  if (std::filesystem::is_directory(path, error)) {
    Fail(reason, "the path names a folder");
    return 0;
  }
  TextFileReader file;
  if (!file.Open(path)) {
    return 0;
  }
  // The file name is set before the kind of file is known.
  if (replace) {
    CopyField(work.FileName, path);
  }
  CalTokens tokens(file);
  std::string_view firstWord;
  tokens.Word(firstWord);
  // A known first word means a CAL file, read on from the same tokens. Otherwise the order of
  // tests is DXF by name, then ME10 by first line, then XY text.
  int version = CalFileVersion(firstWord);
  if (version >= 0) {
    return ReadCalRecords(&work, tokens, version, replace);
  }
  // Closed so that the other readers can open the path themselves.
  file.Close();
  if (PathNamesDxf(path)) {
    return ReadDxfInto(work, path, notes, reason);
  }
  if (FirstLineStartsMe10(path)) {
    return ReadMe10Into(work, path, reason);
  }
  return ReadXYTextFile(&work, path, reason);
}

}  // namespace

int LoadDrawing(TCal* doc, const char* path, bool replace, DrawingLoadNotes* notes,
                std::string* reason) {
  // Notes are reset first, so a failure leaves them at their defaults.
  DrawingLoadNotes told;
  if (notes != nullptr) {
    *notes = told;
  }
  // A null doc or path returns 0 without a reason.
  if (doc == nullptr || path == nullptr) {
    return 0;
  }
  TCal work;
  // Replacing starts from a cleared copy; otherwise a full copy lets the file add to the existing
  // entities.
  if (replace) {
    StartCleared(*doc, work);
  } else {
    work.Assign(*doc);
    work.Layouts.Assign(doc->Layouts);
  }
  work.ViewPoint.x = 0;
  work.ViewPoint.y = 0;
  work.ViewScale = 1.0;
  // The DXF reader fits its active view to the size of the window.
  work.ViewPixelWidth = doc->ViewPixelWidth;
  work.ViewPixelHeight = doc->ViewPixelHeight;
  std::string why;
  int result = ReadInto(work, path, replace, told, &why);
  // On failure doc is untouched and work is thrown away; an empty reason falls back to a general
  // message.
  if (result == 0) {
    Fail(reason, why.empty() ? "the file cannot be read" : why);
  } else {
    doc->TakeOver(work);
    // Layouts move by swap, leaving work with doc's old ones.
    doc->Layouts.Swap(work.Layouts);
    if (notes != nullptr) {
      *notes = told;
    }
  }
  return result;
}
