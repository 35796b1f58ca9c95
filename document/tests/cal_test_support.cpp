/*
 * Reads data files the way the file opener does, either from a path or from text written to a
 * temporary file, and returns the bytes SaveCalFile writes. Each temporary folder lives only for
 * one helper call.
 */
#include "cal_test_support.h"

#include <gtest/gtest.h>

#include "document/calfile.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

int LoadCal(TCal& doc, const std::string& path, bool replace) {
  TextFileReader file;
  if (!file.Open(path)) {
    return -1;
  }
  CalTokens tokens(file);
  std::string_view word;
  tokens.Word(word);
  int version = CalFileVersion(word);
  if (version < 0) {
    return -1;
  }
  // The document is emptied only after the magic word checks out, so a -1 result leaves doc
  // untouched.
  if (replace) {
    doc.Clear();
  }
  return ReadCalRecords(&doc, tokens, version, replace);
}

int LoadCalText(TCal& doc, const std::string& text, bool replace) {
  TempFolder folder;
  std::string path = folder.File("text.cal");
  WriteBytes(path, text);
  return LoadCal(doc, path, replace);
}

std::string SavedBytes(TCal& doc) {
  TempFolder folder;
  std::string path = folder.File("saved.cal");
  EXPECT_TRUE(SaveCalFile(&doc, path.c_str()));
  return ReadBytes(path);
}
