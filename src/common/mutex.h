// The locks that the module exports. Both kinds are re-entrant: the holder may lock again, and unlocks once for each
// lock. They serve std::lock_guard.
#pragma once

#include "windows/kernel.h"

namespace OsMng {

class CSuperMutex {
public:
    CSuperMutex(const CSuperMutex&) = delete;
    CSuperMutex& operator=(const CSuperMutex&) = delete;

    virtual void lock() = 0;
    virtual void unlock() = 0;
    // Never waits. True when the caller now holds the lock.
    virtual bool trylock() = 0;

protected:
    CSuperMutex();
    virtual ~CSuperMutex();
};

class CGenericMutex : public CSuperMutex {
protected:
    CGenericMutex();
    ~CGenericMutex() override;

    HANDLE handle = nullptr;
};

// A lock on a kernel mutex.
class CMutex : public CGenericMutex {
public:
    CMutex();
    ~CMutex() override;

    void lock() override;
    void unlock() override;
    bool trylock() override;
};

// A lock on a critical section.
class CCriticalSection : public CGenericMutex {
public:
    CCriticalSection();
    ~CCriticalSection() override;

    void lock() override;
    void unlock() override;
    bool trylock() override;

private:
    CRITICAL_SECTION section{};
};

}  // namespace OsMng
