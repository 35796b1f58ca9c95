// Binds the hole-position and tool-list tabs to the data module and the program's dialogs.
#pragma once

class TAnaFrame;
class TToolsFrame;

// The tabs borrow the drawing, the hole job and the dialogs; call once every form exists.
void BindHoleTabs(TAnaFrame& ana, TToolsFrame& tools);
