/*
 * Loads and saves Setting through one list of (store, section, name, member) entries, so loading
 * and saving name the same places in the same order. ReadValue and WriteValue are overload sets
 * chosen by the member's type. Reading passes the member's current value as the default, so a
 * missing or unreadable value leaves the member unchanged. The three macro paths live under a
 * separate key and go through ReadPath and WritePath instead.
 */
#include "settings/setting_registry.h"

#include "platform/registry.h"

namespace {

// Calls visit(store, section, name, member) for every stored value of the display, pick and
// import settings, in the order the start-up load reads them.
template <typename S, typename Visit>
void ForEachStoredValue(S& s, TRegIniFile& init, TRegIniFile& cal, Visit&& visit) {
  visit(init, "setting", "DisplayScall", s.DisplayScall);
  visit(init, "setting", "PrinterScall", s.PrinterScall);
  visit(init, "setting", "Axismode", s.Axismode);
  visit(init, "setting", "xy", s.XYMode);
  visit(cal, "else", "scallleng", s.scallleng);
  visit(cal, "point", "pointfill", s.pointfill);
  visit(cal, "point", "poinradus", s.poinradus);
  visit(cal, "else", "matorix", s.matorix);
  visit(cal, "else", "clipwidth", s.clipwidth);
  visit(cal, "else", "font", s.font);
  visit(cal, "color", "bkgrand", s.bkgrand);
  visit(cal, "color", "org", s.org);
  visit(cal, "color", "gage", s.gage);
  visit(cal, "color", "sel", s.sel);
  visit(cal, "color", "buf", s.buf);
  visit(cal, "color", "obj", s.obj);
  visit(cal, "load", "dxf_poi", s.dxf_poi);
  visit(cal, "load", "dxf_cir", s.dxf_cir);
  visit(cal, "load", "dxf_lin", s.dxf_lin);
  visit(cal, "load", "dxf_paperload", s.dxf_paperload);
  visit(cal, "load", "dxf_allblock", s.dxf_allblock);
  visit(cal, "else", "xstring", s.xstring);
  visit(cal, "else", "ystring", s.ystring);
  visit(cal, "else", "xscallview", s.xscallview);
  visit(cal, "else", "yscallview", s.yscallview);
  visit(cal, "else", "oldcmdtype", s.oldcmdtype);
  visit(cal, "else", "edgeforming", s.edgeforming);
}

// Templated on S so one list serves the const Setting of a save and the mutable one of a load.
template <typename S, typename Visit>
void ForEachMacroPath(S& s, Visit&& visit) {
  visit("MacroListFilePath", s.MacroListFilePath);
  visit("FixedCycleListFilePath", s.FixedCycleListFilePath);
  visit("MacroDIR", s.MacroDIR);
}

struct ReadValue {
  void operator()(TRegIniFile& store, const char* section, const char* name, int32_t& v) const {
    v = store.ReadInteger(section, name, v);
  }
  void operator()(TRegIniFile& store, const char* section, const char* name, double& v) const {
    v = store.ReadFloat(section, name, v);
  }
  void operator()(TRegIniFile& store, const char* section, const char* name, bool& v) const {
    // Bools are stored as integers; the tests read both 2 and -1 back as true.
    v = store.ReadBool(section, name, v);
  }
  void operator()(TRegIniFile& store, const char* section, const char* name, std::string& v) const {
    v = store.ReadString(section, name, v);
  }
};

struct WriteValue {
  bool& Ok;
  void operator()(TRegIniFile& store, const char* section, const char* name, int32_t v) const {
    // The write comes first so every value is still attempted after an earlier failure; with Ok
    // first, && would skip the remaining writes.
    Ok = store.WriteInteger(section, name, v) && Ok;
  }
  void operator()(TRegIniFile& store, const char* section, const char* name, double v) const {
    Ok = store.WriteFloat(section, name, v) && Ok;
  }
  void operator()(TRegIniFile& store, const char* section, const char* name, bool v) const {
    Ok = store.WriteBool(section, name, v) && Ok;
  }
  void operator()(TRegIniFile& store, const char* section, const char* name,
                  const std::string& v) const {
    Ok = store.WriteString(section, name, v) && Ok;
  }
};

}  // namespace

double DisplayScallOf(int pixelsPerInch) {
  // The factor is 1/25.4, inches per millimetre, so 96 pixels per inch gives 3.779527559055118.
  return pixelsPerInch * 0.03937007874015748;
}

void LoadSetting(Setting& setting, int screenPixelsPerInch) {
  // Set before the read, so a stored DisplayScall still wins and the screen value applies only on
  // a first start.
  setting.DisplayScall = DisplayScallOf(screenPixelsPerInch);
  TRegIniFile init(InitKey);
  TRegIniFile cal(CalKey);
  ForEachStoredValue(setting, init, cal, ReadValue{});
}

bool SaveSetting(const Setting& setting) {
  TRegIniFile init(InitKey);
  TRegIniFile cal(CalKey);
  bool ok = true;
  ForEachStoredValue(setting, init, cal, WriteValue{ok});
  return ok;
}

void LoadMacroPaths(Setting& setting) {
  const TRegIniFile zunbel(ZunbelKey);
  ForEachMacroPath(setting, [&](const char* name, std::string& path) {
    // The path's current value is the fallback, so an absent entry keeps it.
    path = zunbel.ReadPath("setting", name, path);
  });
}

bool SaveMacroPaths(const Setting& setting) {
  TRegIniFile zunbel(ZunbelKey);
  bool ok = true;
  ForEachMacroPath(setting, [&](const char* name, const std::string& path) {
    // The write comes first, as in WriteValue, so all three paths are attempted.
    ok = zunbel.WritePath("setting", name, path) && ok;
  });
  return ok;
}
