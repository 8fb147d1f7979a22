// Where the ramp lies in its control.
#pragma once

#include "windows/types.h"

// The client area, less half a marker on either side.
RECT GetRampRect(HWND window, int markerWidth);
// Counts both sides, and so is never 0.
float ColumnCount(const RECT& rect);
