// The module's handle and its string table.
#pragma once

#include "common/resource_ids.h"
#include "windows/types.h"

// Null until DllMain has stored it, and so throughout static construction.
extern HINSTANCE hInstance;

// An entry of the string table, in one buffer that the next call overwrites. Null for a missing entry, and while
// there is no module handle. For the user-interface thread only.
const char* GetString(int id);
