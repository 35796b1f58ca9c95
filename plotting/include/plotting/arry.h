// ARRY: a doubly linked list that owns its nodes, reached by position through a cursor.
#pragma once

template <typename T>
class ARRY {
 public:
  struct DATS {
    T Data{};
    DATS* Prev = nullptr;  // the next older node; null at First
    DATS* Next = nullptr;  // the next newer node; null at Last
  };

  ARRY() = default;
  ARRY(const ARRY&) = delete;
  ARRY& operator=(const ARRY&) = delete;
  ~ARRY() { Clear(); }

  // Links a node holding a copy of item after Last.
  void Append(const T& item) {
    auto* node = new DATS{item, Last, nullptr};
    if (Last != nullptr) {
      Last->Next = node;
    } else {
      First = node;
      Cursor = node;
    }
    Last = node;
    ++Count;
  }

  // The node at position i, which Cursor is left on. Any negative i gives the first node (null
  // in an empty list); a position at or past the end first appends default items up to it.
  DATS* Index(int i) {
    if (i >= Count) {
      while (Count <= i) {
        Append(T{});
      }
      return Last;
    }
    Cursor = First;
    for (int step = 0; step < i; ++step) {
      Cursor = Cursor->Next;
    }
    return Cursor;
  }

  // Frees every node.
  void Clear() {
    while (First != nullptr) {
      DATS* node = First;
      First = node->Next;
      if (First != nullptr) {
        First->Prev = nullptr;
      }
      delete node;
    }
    Count = 0;
    Last = nullptr;
    Cursor = nullptr;
  }

  int Count = 0;
  DATS* First = nullptr;  // the oldest node, position 0
  DATS* Last = nullptr;   // the newest node
  DATS* Cursor = nullptr;
};
