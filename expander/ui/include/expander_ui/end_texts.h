// What the end of a conversion run says.
#pragma once

#include <QString>

// The end text of a result of NC::Step that ends a run (0 or negative).
QString EndText(int result);
