// Work on the elements of a long path shared among the machine's cores.
#pragma once

#include <functional>

namespace pocketing {

// The threads that work on count elements may share: all the machine's cores for a path of 8,192
// elements or more, one below it, where starting the threads costs more than they win.
unsigned ThreadsFor(int count);

// Runs work(first, last) over elements 0 to count - 1 a block of size at a time (first a multiple
// of size), the blocks of a long path shared among the cores (ThreadsFor), several at once.
void ForEachBlock(int count, int size, const std::function<void(int first, int last)>& work);

}  // namespace pocketing
