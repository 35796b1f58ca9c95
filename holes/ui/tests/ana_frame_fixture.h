// The hole-position tab on the sample drawing, driven through its handlers with the mouse at the
// pixels of drawing points.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <initializer_list>
#include <string>
#include <vector>

#include "holes_ui/ana_frame.h"
#include "holes_ui/ana_post_form.h"
#include "platform_ui/scripted_dialog_host.h"
#include "sample_drawing.h"
#include "test_support/settings_sandbox.h"
#include "view/draw_frame.h"

// Builds a machining that the tab lists. Only the drilling name and the Checked flag are set, so
// every other field keeps THOLE's defaults.
inline THOLE Checked(const char* name) {
  THOLE hole;
  hole.Drilling.Name = name;
  hole.Checked = true;
  return hole;
}

// Fixture on the sample drawing in Cal with an empty Work. The post-settings dialog is attached to
// the tab. The members are declared so that the settings sandbox and both dialog hosts are built
// before the drawing, the job and the forms, and are destroyed after them.
class AnaFrame : public testing::Test {
 protected:
  // Host is given Scripted, which the tests use to answer file dialogs, modal forms and message
  // boxes. Each test starts from the drawing built here.
  AnaFrame() : Host(Scripted) {
    BuildSampleDrawing(Cal);
    Frame.resize(800, 500);
    Frame.AnaPostForm = &PostForm;
  }

  std::string Path(const std::string& name) const { return Settings.File(name); }
  // Binds the tab with the machinings and selects the first listed one.
  void Start(std::initializer_list<THOLE> holes) {
    for (const THOLE& hole : holes) {
      Work.Holes.Items.Add(hole);
    }
    Frame.InitFromData(&Cal, &Work);
    Frame.RefreshAll();
    Frame.ListBox2Click();
  }
  // Maps a drawing point at z 0 to a panel pixel through the draw frame's own mapping. A click
  // therefore follows the current zoom and origin.
  TPoint PixelOf(double x, double y) {
    LPoint p;
    SetPointXYZ(&p, x, y, 0);
    TPoint pixel;
    Frame.DrawFrame->GetDispPoint(p, &pixel);
    return pixel;
  }
  // The mouse handlers get coordinates only through the move handler, so clicks and double-clicks
  // act on the last position moved to.
  void MoveTo(double x, double y) {
    const TPoint pixel = PixelOf(x, y);
    Frame.DrowPanel1MouseMove({}, pixel.x, pixel.y);
  }
  // Moves first because DrowPanel1Click takes no coordinates of its own.
  void ClickAt(double x, double y) {
    MoveTo(x, y);
    Frame.DrowPanel1Click();
  }
  // The index is into Work.Holes.Items, not a listed row. An unchecked machining keeps its index
  // even though the tab does not list it.
  const MARRY<LPoint>& Points(int index) const { return Work.Holes.Items.Data[index].Points; }
  std::vector<std::string> Names(int index) const {
    std::vector<std::string> names;
    for (int i = 0; i < Points(index).Count; ++i) {
      names.push_back(Points(index).Data[i].Name);
    }
    return names;
  }
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < Frame.ListBox1->count(); ++i) {
      names.push_back(Frame.ListBox1->item(i)->text().toStdString());
    }
    return names;
  }

  SettingsSandbox Settings;
  TScriptedDialogHost Scripted;
  ScopedDialogHost Host;
  TCal Cal;
  WORK Work;
  TAnaPostForm PostForm;
  TAnaFrame Frame;
};
