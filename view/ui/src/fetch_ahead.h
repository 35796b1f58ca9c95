// The drawers are called on the records of an array in turn, and a large drawing's records do
// not fit in the cache: while one record is drawn, the fields the drawer reads of a record a few
// places further on are fetched. Fetching never faults, so a record that is not in an array
// (or lies near the array's end) costs nothing but the fetch.
#pragma once

#include <cstddef>
#include <cstdint>

// How many records ahead the fields are fetched: far enough for the memory to answer before the
// drawer reaches them.
inline constexpr uintptr_t kRecordsAhead = 4;

// Fetches the given fields of the record kRecordsAhead places further on in an array of records
// of recordSize bytes.
template <typename... Fields>
void FetchAhead(size_t recordSize, const Fields&... fields) {
  (__builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&fields) +
                                                    kRecordsAhead * recordSize)),
   ...);
}
