// Helpers of the canvas tests: reading pixels of off-screen pictures.
#pragma once

#include <QImage>

#include "test_support_ui/pixel_counts.h"

// A picture of many colours, so that pixel operations show on every channel.
QImage NoisyPicture(int width, int height);
