// Binds the path-editing tab to the data module's actions, data and the program's dialogs.
#pragma once

class TPlotFrame;

// The data module's actions on the tab's tool buttons and the tab's services; call once the
// data module exists.
void BindPathTab(TPlotFrame& plot);
// The tab borrows the data module's drawing, paths and hole job and is set up again.
void InitPathTab(TPlotFrame& plot);
