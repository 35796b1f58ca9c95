// How much freed memory a program keeps for its next command.
#pragma once

#include <cstddef>

// Blocks below this size come from the heap, larger ones are pages mapped for each.
inline constexpr size_t kHeapBlockLimit = size_t{32} << 20;
// Freed memory kept instead of given back to the system: by the heap, and as much again in
// large item storage.
inline constexpr size_t kKeptFreeMemory = size_t{256} << 20;

// Lets the heap keep up to kKeptFreeMemory of freed memory and serve blocks up to kHeapBlockLimit
// itself, and large item storage keep as much, so that the next drawing or toolpath reuses the
// pages the last one left instead of faulting fresh ones in: on large drawings the faults cost
// more than the work. Called once, at the start of a program.
void KeepFreedMemory();

// The freed memory large item storage may keep: kKeptFreeMemory once KeepFreedMemory has been
// called, else none.
size_t FreedMemoryKept();
