// Modules, memory and locks. Every function here may be called from any thread.
#pragma once

#include <cstdint>

#include "windows/types.h"

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;

// Defined by each module. Its start-up code calls it once the module's static objects exist, and again before they go.
BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);

BOOL DisableThreadLibraryCalls(HINSTANCE instance);

// Copies a string-table entry, cut to fit and terminated. Answers the length copied: 0 for a missing entry.
int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int size);

struct MEMORYSTATUSEX {
    std::uint64_t ullAvailPhys = 0;     // Bytes that can be used without swapping.
    std::uint64_t ullAvailVirtual = 0;  // Bytes of address space left to this process.
};

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);

// A kernel mutex is re-entrant, and only its holder may release it.
using HANDLE = struct KernelHandle*;

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 0x102;

// Only unnamed mutexes with default security exist. The caller closes the handle.
HANDLE CreateMutexA(void* attributes, BOOL initialOwner, const char* name);
// The time-out is 0 or INFINITE.
DWORD WaitForSingleObject(HANDLE mutex, DWORD milliseconds);
BOOL ReleaseMutex(HANDLE mutex);
BOOL CloseHandle(HANDLE mutex);

// Re-entrant too, and usable between InitializeCriticalSection and DeleteCriticalSection.
struct CRITICAL_SECTION {
    HANDLE lock;
};

void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
