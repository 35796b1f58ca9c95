/*
 * Checks that a new TLayer starts with its defaults, and that TLayerList::Add fills in missing
 * names and numbers, keeps the ones it is given and grows its storage. It also checks that Add
 * stores a copy of each layer, that TLayoutList copies layouts deeply, and that
 * TLayout::AssignGroup replaces only the group part. Each test builds its own list, so the tests
 * share no state.
 */
#include "document/layers.h"

#include <gtest/gtest.h>

#include "test_records.h"

namespace {

TLayer Layer(const char* name, int no) {
  TLayer layer;
  layer.Name = name;
  layer.No = no;
  return layer;
}

TEST(LayersTest, Defaults) {
  TLayer layer;
  EXPECT_TRUE(layer.Name.empty());
  EXPECT_EQ(layer.No, -1);
  EXPECT_EQ(layer.Scale, 1.0);
  EXPECT_EQ(layer.State, 1);
  EXPECT_EQ(layer.Base.ObjType, 1000);
}

TEST(LayersTest, UnnamedUnnumberedLayersGetNamesAndNumbers) {
  TLayerList list;
  TLayer unnamed;
  // Add fills in the stored copy, not the argument: each add gets the next free name and number,
  // and unnamed keeps its empty name and No of -1, as checked below.
  list.Add(unnamed);
  list.Add(unnamed);
  ASSERT_EQ(list.Count, 2);
  EXPECT_EQ(list.Data[0].Name, "layer0");
  EXPECT_EQ(list.Data[0].No, 17000);
  EXPECT_EQ(list.Data[1].Name, "layer1");
  EXPECT_EQ(list.Data[1].No, 17001);
  EXPECT_TRUE(unnamed.Name.empty());
  EXPECT_EQ(unnamed.No, -1);
}

TEST(LayersTest, NameSearchStartsAtTheCount) {
  TLayerList list;
  list.Add(Layer("layer2", 1));
  list.Add(Layer("x", 2));
  list.Add(TLayer());
  // When the third layer is added, Count is 2, so the name search starts at layer2; that name is
  // taken, so layer3 is given.
  EXPECT_EQ(list.Data[2].Name, "layer3");
}

TEST(LayersTest, NumberIsTheLowestFreeFrom17000) {
  TLayerList list;
  list.Add(Layer("a", 17000));
  list.Add(Layer("b", 17002));
  list.Add(Layer("c", 5));
  list.Add(Layer("d", -1));
  // 17000 and 17002 are taken, so the lowest free number from 17000 is 17001.
  EXPECT_EQ(list.Data[3].No, 17001);
  EXPECT_EQ(list.Now, 2);
}

TEST(LayersTest, GivenNamesAndNumbersStayEvenWhenRepeated) {
  TLayerList list;
  list.Add(Layer("A", 3));
  list.Add(Layer("A", 3));
  ASSERT_EQ(list.Count, 2);
  EXPECT_EQ(list.Data[1].Name, "A");
  EXPECT_EQ(list.Data[1].No, 3);
}

TEST(LayersTest, GrowingKeepsEveryLayer) {
  TLayerList list;
  for (int i = 0; i < 6; ++i) {
    TLayer layer;
    layer.Color = 100 + i;
    layer.Base.x = 4e-9;
    list.Add(layer);
  }
  // Six adds with the default step of 5 need two steps of storage, which gives 10 slots; each
  // stored Base.x of 4e-9 comes back as 0.
  EXPECT_EQ(list.Capacity, 10);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(list.Data[i].Name, "layer" + std::to_string(i));
    EXPECT_EQ(list.Data[i].No, 17000 + i);
    EXPECT_EQ(list.Data[i].Color, 100 + i);
    EXPECT_EQ(list.Data[i].Base.x, 0.0);
  }
}

TEST(LayersTest, LayoutsAreCopiedDeeply) {
  TLayout layout;
  CopyField(layout.Name, "paper");
  MPoint point = MakePoint("p", 1, 2);
  layout.AddPoint(point);
  layout.LayoutPoints[2].x = 7;
  TLayoutList list;
  list.Add(layout);
  ASSERT_EQ(list.Count, 1);
  EXPECT_STREQ(list.Data[0].Name, "paper");
  EXPECT_EQ(list.Data[0].LayoutPoints[2].x, 7);
  list.Data[0].Points.Data[0].x = 99;
  // Changing the point of the stored copy leaves the original layout's point at 1, so the points
  // were copied, not shared.
  EXPECT_EQ(layout.Points.Data[0].x, 1);

  TLayout target;
  target.LayoutPoints[0].y = 3;
  MGroup group;
  MPoint other = MakePoint("q", 5, 5);
  group.AddPoint(other);
  target.AssignGroup(group);
  // AssignGroup takes the group's points but leaves LayoutPoints as they were, so y stays 3.
  EXPECT_EQ(target.LayoutPoints[0].y, 3);
  EXPECT_STREQ(target.Points.Data[0].Name, "q");
}

}  // namespace
