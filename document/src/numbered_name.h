// Automatic names of records: a prefix and a number.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/fixed_field.h"
#include "tangrel/records.h"

// The record's name := prefix followed by n in decimal, cut to the field.
inline void SetNumberedName(ObjList& record, std::string_view prefix, int n) {
  char name[sizeof record.Name + 16];
  const size_t length = std::min(prefix.size(), sizeof record.Name);
  std::memcpy(name, prefix.data(), length);
  const char* end = std::to_chars(name + length, name + sizeof name, n).ptr;
  CopyField(record.Name, std::string_view(name, end - name));
}
