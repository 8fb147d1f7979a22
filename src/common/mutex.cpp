/*
 * Implements both locks with Win32 calls, one on a kernel mutex and one on a critical section. The
 * constructor creates the system object and the destructor releases it.
 */
#include "common/mutex.h"

namespace OsMng {

// Defined here rather than in the header, so that the module exports them.
CSuperMutex::CSuperMutex() = default;
CSuperMutex::~CSuperMutex() = default;
CGenericMutex::CGenericMutex() = default;
CGenericMutex::~CGenericMutex() = default;

// FALSE leaves the mutex unowned, so the creating thread has nothing to unlock first.
CMutex::CMutex() { handle = CreateMutexA(nullptr, FALSE, nullptr); }
CMutex::~CMutex() { CloseHandle(handle); }
void CMutex::lock() { WaitForSingleObject(handle, INFINITE); }
void CMutex::unlock() { ReleaseMutex(handle); }
bool CMutex::trylock() { return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0; }

// Works on its own section; the inherited handle stays null.
CCriticalSection::CCriticalSection() { InitializeCriticalSection(&section); }
CCriticalSection::~CCriticalSection() { DeleteCriticalSection(&section); }
void CCriticalSection::lock() { EnterCriticalSection(&section); }
void CCriticalSection::unlock() { LeaveCriticalSection(&section); }
bool CCriticalSection::trylock() { return TryEnterCriticalSection(&section); }

}  // namespace OsMng
