// Loops picked on the path tab belong to the drawing they were picked on: a drawing opened, made
// new, undone or moved as a whole leaves none of them, and no pocket is built of them.
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/drawing_transform.h"
#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "path_tab_on_the_example.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/pocket_pass_form.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"
#include "test_support_ui/pixel_counts.h"

namespace {

// Two drawings of a plate of 120 x 90 with a pocket of 80 x 60 whose corners are rounded with
// radius 8, the second with a round island of radius 10 in the pocket's middle, (60, 45). Their
// lines and arcs stand in the same order, so that a pick on the first names the pocket's wall
// in the second.
constexpr char kWithoutIsland[] = "pocket_plate_without_island.dxf";
constexpr char kWithIsland[] = "pocket_plate.dxf";

class PicksOfTheirDrawing : public PathTabInWorkbench {
 protected:
  // The next pocket dialog: in rings, OK.
  void AnswerRings() {
    Host.AnswerModal([](QDialog& shown) {
      auto& form = dynamic_cast<TPocketPassForm&>(shown);
      form.FormShow();
      form.SpeedButton3->click();
      form.OkBitBtnClick(form.OkBitBtn);
      return form.result();
    });
  }
  // ポケット pressed with the mouse.
  void PressPocket() { QTest::mouseClick(Tab->TBPocketPassMake, Qt::LeftButton); }
  // Pixels of the two colours of picked loops (by their direction) on the tab.
  int PickColourPixels() {
    QApplication::processEvents();
    const QImage& image = Tab->DrawFrame1->DrawBox1->DrawBox->Image();
    return CountPixels(image, image.rect(), clLime) + CountPixels(image, image.rect(), clPurple);
  }
  void ExpectNoPicks() {
    EXPECT_EQ(Tab->Picks.EdgeRoots.Roots.Count, 0);
    EXPECT_EQ(Tab->Picks.MarkPoints.Count, 0);
    EXPECT_EQ(Tab->Picks.PocketRoots.Loops.Count, 0);
    EXPECT_EQ(PickColourPixels(), 0);
  }
  // ポケット answered with rings and OK shows no dialog and builds nothing.
  void ExpectNoPocket() {
    const size_t shown = Host.ModalForms.size();
    AnswerRings();
    PressPocket();
    EXPECT_EQ(Host.ModalForms.size(), shown);
    EXPECT_EQ(DataModule1->NowPlot->Path.Lines.Count, 0);
    EXPECT_TRUE(Host.Messages.empty());
  }
};

// The least distance from the island's centre to the cuts of the path, found along its straight
// cuts and at the ends of every cut.
double NearestToIsland(const TPlot& path) {
  double nearest = 1e9;
  for (int i = 0; i < path.Path.Lines.Count; ++i) {
    const TRIMLINE& block = path.Path.Lines.Data[i];
    if (block.G == kRapidMotion) {
      continue;
    }
    const int steps = block.G == kFeedMotion ? 20 : 1;
    for (int k = 0; k <= steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      const double x = block.Start.x + (block.End.x - block.Start.x) * t;
      const double y = block.Start.y + (block.End.y - block.Start.y) * t;
      nearest = std::min(nearest, std::hypot(x - 60, y - 45));
    }
  }
  return nearest;
}

}  // namespace

// The pocket's wall picked and its pocket built on the first drawing; the second opened through
// the file menu shows no pick and its pocket, without a pick, is not built. Picked on the second,
// its wall and its island make a pocket round the island.
TEST_F(PicksOfTheirDrawing, ADrawingOpenedNextBuildsNoPocketOfThePicksOnTheOneBefore) {
  OpenWithMill(kWithoutIsland);
  QTest::mouseClick(Tab->TBFindEdgeMode, Qt::LeftButton);
  ASSERT_TRUE(Tab->TBFindEdgeMode->isChecked());
  ClickAt(60, 15);  // the pocket's lower edge
  ASSERT_EQ(Tab->Picks.EdgeRoots.Roots.Count, 1);
  AnswerRings();
  PressPocket();
  ASSERT_GT(DataModule1->NowPlot->Path.Lines.Count, 0);
  ASSERT_GT(Tab->Picks.MarkPoints.Count, 0);
  ASSERT_GT(PickColourPixels(), 0);

  Host.AnswerFile(QString::fromStdString(DataFile(kWithIsland)));
  MainForm->Open1->trigger();
  ASSERT_EQ(DataModule1->NowCal->Circles.Count, 5);
  ASSERT_TRUE(Tab->TBPocketPassMake->isEnabled());
  ExpectNoPicks();
  ExpectNoPocket();

  ClickAt(60, 15);
  ClickAt(60, 35);  // the island's lowest point
  ASSERT_EQ(Tab->Picks.EdgeRoots.Roots.Count, 2);
  PressPocket();
  ASSERT_GT(DataModule1->NowPlot->Path.Lines.Count, 0);
  // The island's radius and the cutter's.
  EXPECT_GT(NearestToIsland(*DataModule1->NowPlot), 15 - 1e-6);
}

// Opened, made new (an empty text file), undone or turned about the origin, the drawing leaves
// none of the two loops picked on it.
TEST_F(PicksOfTheirDrawing, EveryWayTheDrawingIsReplacedOrMovedDropsThePicks) {
  OpenWithMill(kWithoutIsland);
  const std::string empty = (Folder / "empty.txt").string();
  WriteBytes(empty, "");
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"open", [] { DataModule1->OpenCalFile(DataFile(kWithIsland)); }},
      {"new", [&empty] { DataModule1->OpenCalFile(empty); }},
      {"undo", [this] { Tab->ToolButton32->click(); }},
      {"rotate", [] { DataModule1->TransformCal(kRotate, 0, LPoint(0, 0), 90); }},
  };
  QTest::mouseClick(Tab->TBFindEdgeMode, Qt::LeftButton);
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // A drawing turned before is changed: it is not saved.
    if (DataModule1->NowCal->Modified) {
      Host.AnswerMessage(mrNo);
    }
    ASSERT_TRUE(DataModule1->OpenCalFile(DataFile(kWithoutIsland)));
    Host.Messages.clear();
    ClickAt(60, 15);  // the pocket's wall
    ClickAt(0, 45);   // the plate's outline
    ASSERT_EQ(Tab->Picks.EdgeRoots.Roots.Count, 2);
    ASSERT_GT(PickColourPixels(), 0);
    change();
    Host.Messages.clear();
    ExpectNoPicks();
    ExpectNoPocket();
  }
}
