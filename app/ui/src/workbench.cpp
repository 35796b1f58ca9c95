/*
 * Builds and owns the program's forms and dialogs, then links their callbacks to the main window.
 * Each form is made through Create, which stores it in Forms and points its global at it. The data
 * module comes first because PostForm and PlotOutForm are built from DataModule1->PlotPost.
 * Destruction runs in reverse order, and each global is cleared right after its form goes.
 */
#include "app_ui/workbench.h"

#include "app_ui/circle_view_dlg.h"
#include "app_ui/data_dlg.h"
#include "app_ui/data_module.h"
#include "app_ui/form_mirror.h"
#include "app_ui/form_set.h"
#include "app_ui/initalais_from.h"
#include "app_ui/line_view_dlg.h"
#include "app_ui/list_form.h"
#include "app_ui/main_form.h"
#include "app_ui/point_dlg.h"
#include "app_ui/point_view_dlg.h"
#include "holes_ui/ana_post_form.h"
#include "holes_ui/macro_call_form.h"
#include "path_ui/interplot_form.h"
#include "path_ui/nurbs_form.h"
#include "path_ui/post_form.h"
#include "platform/registry.h"
#include "plotting_ui/aproch_form.h"
#include "plotting_ui/loop_select_form.h"
#include "plotting_ui/plot_out_form.h"
#include "plotting_ui/pocket_pass_form.h"
#include "plotting_ui/select_form.h"
#include "plotting_ui/trim_form.h"
#include "pocketing_ui/strok_text_form.h"
#include "pocketing_ui/trokoid_form.h"

TPostForm* PostForm = nullptr;
TAnaPostForm* AnaPostForm = nullptr;
TMacroCallForm* MacroCallForm = nullptr;

// Returns the new object, so a caller can set one of its callbacks in the same statement.
template <typename T, typename... Args>
T* TWorkbench::Create(T*& global, Args&&... args) {
  auto form = std::make_unique<T>(std::forward<Args>(args)...);
  global = form.get();
  Forms.push_back(std::move(form));
  // Captures the global variable itself by reference, so the destructor can set it back to null.
  GlobalResets.push_back([&global] { global = nullptr; });
  return global;
}

TWorkbench::TWorkbench(const std::string& commandLineFile) {
  // Before the settings are read and written: what a crash left of a write of them goes.
  TRegIniFile::RemoveStaleWrites("Software\\Kv");
  Create(DataModule1)->CommandLineFile = commandLineFile;
  Create(MainForm);
  // These lambdas look MainForm up each time they run, so they reach whichever main window the
  // global points at then.
  Create(SelectForm)->ShowTrimLine = [](const TRIMLINE& block) { MainForm->ShowTrimLine(block); };
  Create(TrimForm);
  Create(AnaPostForm);
  // "regclear" leaves the way every exit does: through the save prompt.
  AnaPostForm->OnRegClear = [](QObject*) { MainForm->ExitProgram(true); };
  Create(PostForm, DataModule1->PlotPost);
  Create(PointViewDlg);
  Create(CircleViewDlg);
  Create(LineViewDlg);
  Create(MacroCallForm);
  Create(ListForm);
  Create(DataDlg);
  Create(PointDlg);
  Create(FormMirror);
  Create(InterplotForm);
  Create(FormNurbs);
  Create(AprochForm);
  Create(LoopSelectForm)->ShowEdgeRoots = [](const IEdgeRoots& loops, int index) {
    MainForm->ShowEdgeRoots(loops, index);
  };
  Create(PocketPassForm);
  Create(FormSet);
  Create(InitalaisFrom);
  // "設定を消して終了" leaves the way every exit does: through the save prompt.
  InitalaisFrom->ConfirmExit = [] { return MainForm->FormCloseQuery(); };
  InitalaisFrom->Terminate = [] { MainForm->close(); };
  Create(TrokoidForm);
  Create(StrokTextForm);
  // The stroke-text dialog reaches the path tab only through the main window.
  StrokTextForm->PreviewStrokeText = [](MText& text) { MainForm->PreviewStrokeText(text); };
  StrokTextForm->CommitStrokeText = [] { MainForm->CommitStrokeText(); };
  StrokTextForm->CancelStrokeText = [] { MainForm->CancelStrokeText(); };
  Create(PlotOutForm, DataModule1->PlotPost);
}

// Forms and GlobalResets grow in step, so each pair of back entries belongs to one form. After a
// form is destroyed, its global is nulled, while the forms created before it are still alive and
// set.
TWorkbench::~TWorkbench() {
  while (!Forms.empty()) {
    Forms.pop_back();
    GlobalResets.back()();
    GlobalResets.pop_back();
  }
}
