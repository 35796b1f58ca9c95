/*
 * Hands the hole-position frame and the tool-list frame their callbacks. The analysis frame's
 * calls forward to DataModule1 and the entity views, and the tool frame gets a fixed-cycle picker
 * built on ListForm in drop-down mode. The lambdas read the globals only when they are called.
 */
#include "hole_tabs.h"

#include "app_ui/data_module.h"
#include "app_ui/list_form.h"
#include "app_ui/workbench.h"
#include "entity_views.h"
#include "holes_ui/ana_frame.h"
#include "holes_ui/tools_frame.h"
#include "platform_ui/dialog_host.h"

void BindHoleTabs(TAnaFrame& ana, TToolsFrame& tools) {
  ana.AnaPostForm = AnaPostForm;
  ana.OpenCalFile = [](const std::string& path) { return DataModule1->OpenCalFile(path); };
  ana.CalExtent = [](double& minX, double& minY, double& maxX, double& maxY) {
    return DataModule1->CalExtent(minX, minY, maxX, maxY);
  };
  ana.ShowPointInfo = ShowPointView;
  ana.ShowCircleInfo = ShowCircleView;
  ana.ShowLineInfo = ShowLineView;
  tools.MacroCallForm = MacroCallForm;
  tools.PickFixedCycle = [](const QPoint& at, const std::string& listPath, std::string& line) {
    ListForm->move(at);
    ListForm->Mode = 1;
    ListForm->FileName = listPath;
    ListForm->Line = line;
    // If the picker does not end with OK, the result is false and line keeps its old text. Only on
    // OK does it take ListForm's choice.
    if (ShowModal(*ListForm) != mrOk) {
      return false;
    }
    line = ListForm->Line;
    return true;
  };
}
