// The workbench's forms, created in the start-up order and living until the workbench goes:
// the data module first (so every form can reach the drawing) and destroyed last.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAnaPostForm;
class TMacroCallForm;
class TPostForm;

class TWorkbench {
 public:
  // commandLineFile: the drawing named on the command line, empty when none.
  explicit TWorkbench(const std::string& commandLineFile);
  ~TWorkbench();
  TWorkbench(const TWorkbench&) = delete;
  TWorkbench& operator=(const TWorkbench&) = delete;

 private:
  // Creates a form, sets its global and keeps it.
  template <typename T, typename... Args>
  T* Create(T*& global, Args&&... args);

  std::vector<std::unique_ptr<QObject>> Forms;
  // Clear the globals, one per form.
  std::vector<std::function<void()>> GlobalResets;
};

extern TPostForm* PostForm;
extern TAnaPostForm* AnaPostForm;
extern TMacroCallForm* MacroCallForm;
