// The doubly linked list of the join candidates.
#include "plotting/arry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Forward follows Next from First and Backward follows Prev from Last, so comparing both checks
// every link in each direction.
std::vector<int> Forward(const ARRY<int>& list) {
  std::vector<int> items;
  for (auto* node = list.First; node != nullptr; node = node->Next) {
    items.push_back(node->Data);
  }
  return items;
}

std::vector<int> Backward(const ARRY<int>& list) {
  std::vector<int> items;
  for (auto* node = list.Last; node != nullptr; node = node->Prev) {
    items.push_back(node->Data);
  }
  return items;
}

TEST(Arry, AppendLinksBothWays) {
  ARRY<int> list;
  for (int i : {4, 5, 6}) {
    list.Append(i);
  }
  EXPECT_EQ(list.Count, 3);
  EXPECT_EQ(Forward(list), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(Backward(list), (std::vector<int>{6, 5, 4}));
  // After appending, the cursor rests on the first node.
  EXPECT_EQ(list.Cursor, list.First);
}

TEST(Arry, IndexWalksFromTheFirstAndLeavesTheCursorThere) {
  ARRY<int> list;
  for (int i : {4, 5, 6}) {
    list.Append(i);
  }
  EXPECT_EQ(list.Index(2)->Data, 6);
  EXPECT_EQ(list.Cursor, list.Last);
  EXPECT_EQ(list.Index(1)->Data, 5);
  // A negative index returns the first node of a non-empty list; on an empty list it returns
  // nullptr.
  EXPECT_EQ(list.Index(-1), list.First);
}

TEST(Arry, IndexAtOrPastTheEndAppendsDefaultItems) {
  ARRY<int> list;
  EXPECT_EQ(list.Index(-1), nullptr);
  list.Append(7);
  // Index(1) on a one-item list appends a default item of 0 and returns it as the new last node.
  auto* node = list.Index(1);
  EXPECT_EQ(list.Count, 2);
  EXPECT_EQ(node, list.Last);
  EXPECT_EQ(node->Data, 0);
  list.Index(4);
  // Index(4) fills the list with default items up to five in all.
  EXPECT_EQ(Forward(list), (std::vector<int>{7, 0, 0, 0, 0}));
}

TEST(Arry, ClearEmptiesTheList) {
  ARRY<int> list;
  list.Append(1);
  list.Append(2);
  list.Clear();
  EXPECT_EQ(list.Count, 0);
  EXPECT_EQ(list.First, nullptr);
  EXPECT_EQ(list.Last, nullptr);
  EXPECT_EQ(list.Cursor, nullptr);
  // After Clear the list can be appended to again.
  list.Append(3);
  EXPECT_EQ(Forward(list), (std::vector<int>{3}));
}

}  // namespace
