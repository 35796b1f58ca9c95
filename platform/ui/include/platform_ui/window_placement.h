// Where top-level windows open, and how large.
#pragma once

class QWidget;

// Grows a window to the size its layout asks for, within the screen's available area, so that
// a window whose fields were filled as it shows opens wide enough for their values; a larger
// window keeps its size. Called before the window is shown on screen.
void GrowToContents(QWidget& window);
// Gives a window the height its layout asks for now, so that it shrinks back once a part of it
// is hidden; its width stays.
void FitHeightToContents(QWidget& window);
// Moves a window to the centre of its screen's available area.
void CentreOnScreen(QWidget& window);
// Shows a window maximised. Its normal geometry is the screen's available area first, so that
// it fills the screen also where no window manager maximises it.
void ShowMaximized(QWidget& window);
