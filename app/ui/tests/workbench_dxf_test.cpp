// DXF drawings opened in the workbench: the file's active view on both drawing tabs, and a
// drawing that the reader's limits cut kept with a message.
#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "holes_ui/ana_frame.h"
#include "platform/fixed_field.h"
#include "platform_ui/color.h"
#include "platform_ui/status_bar.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "view/draw_frame.h"
#include "workbench_fixture.h"

namespace {

constexpr int kHolePage = 0;
constexpr int kPathPage = 2;

// DXF text of group-code / value pairs.
std::string Pairs(std::initializer_list<std::pair<int, std::string>> pairs) {
  std::string text;
  for (const auto& [code, value] : pairs) {
    text += std::to_string(code) + "\n" + value + "\n";
  }
  return text;
}

std::string Line(const char* x1, const char* y1, const char* x2, const char* y2) {
  return Pairs({{0, "LINE"}, {8, "0"}, {10, x1}, {20, y1}, {11, x2}, {21, y2}});
}

// A plate far from the origin, 5000 to 5080 by -3000 to -2960 with a hole in its middle, and the
// "*ACTIVE" view on it: centre (5040, -2980), 60 high and twice as wide.
const std::string kFarPlate =
    Pairs({{0, "SECTION"},
           {2, "TABLES"},
           {0, "TABLE"},
           {2, "VPORT"},
           {0, "VPORT"},
           {2, "*ACTIVE"},
           {12, "5040"},
           {22, "-2980"},
           {40, "60"},
           {41, "2"},
           {0, "ENDTAB"},
           {0, "ENDSEC"},
           {0, "SECTION"},
           {2, "ENTITIES"}}) +
    Line("5000", "-3000", "5080", "-3000") + Line("5080", "-3000", "5080", "-2960") +
    Line("5080", "-2960", "5000", "-2960") + Line("5000", "-2960", "5000", "-3000") +
    Pairs({{0, "CIRCLE"},
           {8, "0"},
           {10, "5040"},
           {20, "-2980"},
           {40, "5"},
           {0, "ENDSEC"},
           {0, "EOF"}});

class DxfOpen : public WorkbenchTest {
 protected:
  void SetUp() override {
    CreateSettingsKey();
    Start();
    MainForm->resize(1200, 800);
    SplashTimesOut();
  }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (Folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  static void ShowPage(int page) {
    MainForm->PageControl1->setCurrentIndex(page);
    QApplication::processEvents();
  }

  static TDrawBox* HoleBox() { return MainForm->FrameAna1->DrawFrame->DrawBox1->GetDrawBox(); }
  static TDrawBox* PathBox() { return MainForm->PlotFrame1->DrawFrame1->DrawBox1->GetDrawBox(); }

  // Whether the box's picture has a pixel next to the point's in neither the background's nor
  // the grid's colour: something is drawn there.
  static bool PaintedAt(TDrawBox* box, const LPoint& p) {
    TPoint pixel;
    box->GetDispPoint(p, &pixel);
    const QImage& image = box->Image();
    const QColor background = ToQColor(TColor(SysSetting.bkgrand));
    const QColor grid = ToQColor(TColor(SysSetting.gage));
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const QPoint at(pixel.x + dx, pixel.y + dy);
        if (image.valid(at) && image.pixelColor(at) != background && image.pixelColor(at) != grid) {
          return true;
        }
      }
    }
    return false;
  }

  // Whether the box shows the whole plate, at least half as wide as the box.
  static bool ShowsThePlate(TDrawBox* box) {
    TPoint lower, upper;
    box->GetDispPoint(LPoint(5000, -3000), &lower);
    box->GetDispPoint(LPoint(5080, -2960), &upper);
    const QRect inside = box->rect();
    return inside.contains(lower.x, lower.y) && inside.contains(upper.x, upper.y) &&
           upper.x - lower.x >= box->width() / 2;
  }
};

TEST_F(DxfOpen, TheFilesActiveViewShowsThePartOnBothTabs) {
  ASSERT_EQ(MainForm->PageControl1->currentIndex(), kPathPage);
  ASSERT_TRUE(DataModule1->OpenCalFile(Write("far plate.dxf", kFarPlate)));
  EXPECT_TRUE(Host.Messages.empty());
  const TCal& cal = *DataModule1->NowCal;
  EXPECT_EQ(QSize(cal.ViewPixelWidth, cal.ViewPixelHeight), PathBox()->size());
  EXPECT_TRUE(ShowsThePlate(PathBox()));
  EXPECT_EQ(MainForm->PlotFrame1->StatusBar1->PanelText(2),
            QString::asprintf("scall %.4f", PathBox()->Scall));
  // The plate is drawn where it is: the view moved, not the drawing.
  EXPECT_EQ(cal.Offset.x, 0.0);
  EXPECT_EQ(cal.Scale, 1.0);
  EXPECT_TRUE(PaintedAt(PathBox(), LPoint(5040, -3000)));
  EXPECT_TRUE(PaintedAt(PathBox(), LPoint(5000, -2980)));
  // The hole tab had no size of its own yet: it shows the plate once it is shown.
  ShowPage(kHolePage);
  EXPECT_TRUE(ShowsThePlate(HoleBox()));
  EXPECT_TRUE(ShowsThePlate(PathBox()));
  EXPECT_EQ(MainForm->FrameAna1->StatusBar1->PanelText(2),
            QString::asprintf("scall %.4f", HoleBox()->Scall));
}

// Opened while the hole tab is shown, the file's view sets that tab's zoom and its text.
TEST_F(DxfOpen, TheHoleTabShowsTheZoomOfTheFilesView) {
  ShowPage(kHolePage);
  ASSERT_TRUE(DataModule1->OpenCalFile(Write("far plate.dxf", kFarPlate)));
  EXPECT_TRUE(ShowsThePlate(HoleBox()));
  EXPECT_NE(HoleBox()->Scall, 1.0);
  EXPECT_EQ(MainForm->FrameAna1->StatusBar1->PanelText(2),
            QString::asprintf("scall %.4f", HoleBox()->Scall));
}

TEST_F(DxfOpen, ADrawingWithoutViewLeavesTheTabsViewsAlone) {
  ShowPage(kHolePage);
  ASSERT_TRUE(DataModule1->OpenCalFile(Write("far plate.dxf", kFarPlate)));
  EXPECT_EQ(QSize(DataModule1->NowCal->ViewPixelWidth, DataModule1->NowCal->ViewPixelHeight),
            HoleBox()->size());
  EXPECT_TRUE(ShowsThePlate(HoleBox()));
  // The path tab would show the plate when shown next, but another drawing came first.
  const double pathScall = PathBox()->Scall;
  ASSERT_TRUE(DataModule1->OpenCalFile(WriteDrawing("points.cal", {1, 2})));
  ShowPage(kPathPage);
  EXPECT_FALSE(ShowsThePlate(PathBox()));
  EXPECT_EQ(PathBox()->Scall, pathScall);
}

// A chain of 40 blocks, each placing the next one and a line: 32 levels reach the drawing.
TEST_F(DxfOpen, ADrawingReadOnlyInPartIsKeptAndSaysSo) {
  std::string blocks = Pairs({{0, "SECTION"}, {2, "BLOCKS"}});
  for (int i = 0; i < 40; ++i) {
    blocks += Pairs({{0, "BLOCK"}, {2, "B" + std::to_string(i)}, {10, "0"}, {20, "0"}}) +
              Line("0", "0", "1", "0");
    if (i + 1 < 40) {
      blocks +=
          Pairs({{0, "INSERT"}, {8, "0"}, {2, "B" + std::to_string(i + 1)}, {10, "0"}, {20, "1"}});
    }
    blocks += Pairs({{0, "ENDBLK"}});
  }
  const std::string path = Write("chain.dxf", blocks + Pairs({{0, "ENDSEC"},
                                                              {0, "SECTION"},
                                                              {2, "ENTITIES"},
                                                              {0, "INSERT"},
                                                              {8, "0"},
                                                              {2, "B0"},
                                                              {10, "0"},
                                                              {20, "0"},
                                                              {0, "ENDSEC"},
                                                              {0, "EOF"}}));
  ASSERT_TRUE(DataModule1->OpenCalFile(path));
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text,
            QStringLiteral("図面の一部だけを読み込みました（要素8個を省きました）"));
  EXPECT_EQ(Host.Messages[0].Type, mtWarning);
  ASSERT_EQ(DataModule1->NowCal->Groups.Count, 1);
  EXPECT_EQ(FieldText(DataModule1->NowCal->FileName), path + ".cal");
  EXPECT_EQ(DataModule1->History.HistoryNo, 1);
  EXPECT_FALSE(DataModule1->NowCal->Modified);
}

// The plate cut off inside its ENTITIES section, after its second line: what came before the cut
// is opened, and the message says where the file ended and what may be missing.
TEST_F(DxfOpen, ADrawingCutOffIsKeptAndSaysWhereItEnded) {
  const size_t thirdLine =
      kFarPlate.find("LINE", kFarPlate.find("LINE", kFarPlate.find("LINE") + 1) + 1);
  const std::string path = Write("cut plate.dxf", kFarPlate.substr(0, thirdLine - 2));
  ASSERT_TRUE(DataModule1->OpenCalFile(path));
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text,
            QStringLiteral("図面の一部だけを読み込みました。ファイルがENTITIESセクションの途中で"
                           "途切れています。このセクションの残りとその後のセクションが欠けている"
                           "可能性があります"));
  EXPECT_EQ(Host.Messages[0].Type, mtWarning);
  EXPECT_EQ(DataModule1->NowCal->Lines.Count, 2);
  EXPECT_EQ(DataModule1->NowCal->Circles.Count, 0);
  EXPECT_EQ(FieldText(DataModule1->NowCal->FileName), path + ".cal");
  EXPECT_EQ(DataModule1->History.HistoryNo, 1);
  EXPECT_FALSE(DataModule1->NowCal->Modified);
}

}  // namespace
