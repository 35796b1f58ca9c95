// The document's layers and paper layouts.
#pragma once

#include <string>

#include "document/group.h"
#include "document/marry.h"
#include "tangrel/records.h"

struct TLayer {
  std::string Name;
  int No = -1;  // the value entities carry in MObj::Layer; -1 = not yet numbered
  int Color = 0;
  double Scale = 1.0;
  LPoint Base;
  int LineType = 0;
  int State = 1;
  int Flags = 0;

  TLayer() = default;
  TLayer(const TLayer& other) : TLayer() { Assign(other); }
  TLayer& operator=(const TLayer& other) {
    Assign(other);
    return *this;
  }
  // Every field, Base by point copy.
  void Assign(const TLayer& source);
};

struct TLayerList : MARRY<TLayer> {
  // Appends a copy; an empty name becomes the first free "layer<n>" from n = Count, and number -1
  // the lowest number from 17000 up that no layer has.
  void Add(const TLayer& layer);
};

// A paper layout: a group and three points that are only kept and copied.
struct TLayout : MGroup {
  LPoint LayoutPoints[3];

  TLayout() = default;
  TLayout(const TLayout& other) : TLayout() { *this = other; }
  TLayout& operator=(const TLayout& other) {
    Assign(other);
    return *this;
  }
  // The group part deeply, then the three points.
  void Assign(const TLayout& source);
  // The group part only.
  void AssignGroup(const MGroup& source);
};

// Its Add (MARRY::Add) stores a deep copy of a layout.
struct TLayoutList : MARRY<TLayout> {};
