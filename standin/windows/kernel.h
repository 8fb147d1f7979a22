// Modules, memory and locks. Every function here may be called from any thread.
#pragma once

#include <cstddef>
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

constexpr DWORD MEM_COMMIT = 0x1000;
constexpr DWORD MEM_RESERVE = 0x2000;
constexpr DWORD MEM_RELEASE = 0x8000;
constexpr DWORD MEM_LARGE_PAGES = 0x20000000;
constexpr DWORD PAGE_READWRITE = 0x04;

std::size_t GetLargePageMinimum();
// Whole pages of zeros, reserved and committed at once at an address of the system's choice; or null. Large pages may
// be refused where ordinary ones are not, and the size must be a multiple of theirs.
void* VirtualAlloc(void* address, std::size_t size, DWORD type, DWORD protection);
// Releases all of an allocation: the size is 0 and the type MEM_RELEASE.
BOOL VirtualFree(void* address, std::size_t size, DWORD type);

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
