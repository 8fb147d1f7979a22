/*
 * Holds the module handle and reads the string table through it.
 */
#include "common/module.h"

#include "windows/kernel.h"

HINSTANCE hInstance = nullptr;

const char* GetString(int id) {
    static char buffer[256];
    return hInstance && LoadStringA(hInstance, id, buffer, sizeof buffer) > 0 ? buffer : nullptr;
}
