/*
 * Serves a small set of Windows kernel calls from Linux: string resources, memory figures, page
 * allocation and locks. The memory figures come from the status files, the container's limit and
 * the process's own limit. VirtualAlloc and VirtualFree share a table under a lock, because the
 * address handed out may lie beyond the start of what was mapped. Critical sections are built on
 * the mutex functions, so both follow the same rules.
 */
#include "windows/kernel.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <sys/resource.h>

#include "windows/instance.h"

// Recursive: the owning thread may lock it again, and must then release it once for each time.
struct KernelHandle {
    std::recursive_mutex mutex;
};

namespace {

constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

// The bytes in a line "Key: N kB" of one of Linux's status files.
std::optional<std::uint64_t> StatusBytes(const char* path, std::string_view key) {
    // Reads word by word, so the key must include its colon. "MemAvailable: 2048 kB" gives
    // 2097152. A missing file, key or number gives no value.
    std::ifstream file(path);
    std::uint64_t kilobytes = 0;
    for (std::string word; file >> word;) {
        if (word == key && file >> kilobytes) return kilobytes * 1024;
    }
    return std::nullopt;
}

// A container may be allowed far less than the machine has free.
std::uint64_t ContainerLimit() {
    std::uint64_t limit = 0;
    // Without a limit the file holds the word "max", which does not parse as a number and so
    // counts as unlimited, just as a missing file does.
    return std::ifstream("/sys/fs/cgroup/memory.max") >> limit ? limit : kUnlimited;
}

std::uint64_t AddressSpaceLeft() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnlimited;
    const std::uint64_t used = StatusBytes("/proc/self/status", "VmSize:").value_or(0);
    // The use is capped at the limit, since the unsigned subtraction would otherwise wrap round to
    // a huge number.
    return limit.rlim_cur - std::min<std::uint64_t>(used, limit.rlim_cur);
}

// What was mapped for each answer of VirtualAlloc.
struct Mapping {
    void* start;
    std::size_t size;
};

std::mutex mappingsLock;
std::map<void*, Mapping> mappings;

}  // namespace

BOOL DisableThreadLibraryCalls(HINSTANCE instance) {
    // The start-up code sends no thread notifications to begin with.
    return instance != nullptr;
}

// Cuts the text to fit and always ends it with a zero: "Hello" in a buffer of 4 becomes "Hel", and
// the answer is 3. The size must be at least 1. An unknown ID gives an empty text and 0.
int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int size) {
    const auto strings = instance->resources->strings;
    const auto entry = std::find_if(strings.begin(), strings.end(), [&](const auto& s) { return s.id == id; });
    const std::string_view text = entry == strings.end() ? "" : entry->text;
    const std::size_t length = text.copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status) {
    const std::uint64_t available = StatusBytes("/proc/meminfo", "MemAvailable:").value_or(kUnlimited);
    *status = {std::min(available, ContainerLimit()), AddressSpaceLeft()};
    return TRUE;
}

std::size_t GetLargePageMinimum() { return std::size_t{2} << 20; }

// Linux gives large pages, when it can, to the aligned part of a mapping that asks for them.
void* VirtualAlloc(void* /*address*/, std::size_t size, DWORD type, DWORD /*protection*/) {
    const bool large = (type & MEM_LARGE_PAGES) != 0;
    const std::size_t alignment = large ? GetLargePageMinimum() : 1;
    // Enough spare room for an aligned start wherever the mapping falls. With 2 MiB alignment, 3
    // MiB take one byte less than 5 MiB; an alignment of 1 adds nothing.
    std::size_t room = size + alignment - 1;
    const Mapping mapping{mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0), room};
    if (mapping.start == MAP_FAILED) return nullptr;

    void* address = mapping.start;
    // Moves the address up to the boundary and reduces room, which is why the mapping recorded the
    // full size beforehand.
    std::align(alignment, size, address, room);
    // Only a hint: its result is ignored, as the memory is usable with small pages too.
    if (large) madvise(address, size, MADV_HUGEPAGE);
    const std::lock_guard lock(mappingsLock);
    mappings[address] = mapping;
    return address;
}

BOOL VirtualFree(void* address, std::size_t /*size*/, DWORD /*type*/) {
    const std::lock_guard lock(mappingsLock);
    // Taken out of the table before unmapping, so no stale entry is left when the system gives the
    // same address out again. An unknown address gives an empty node and FALSE.
    const auto entry = mappings.extract(address);
    return entry && munmap(entry.mapped().start, entry.mapped().size) == 0;
}

// The name is ignored, so two mutexes of the same name are separate. The handle lives until
// CloseHandle.
HANDLE CreateMutexA(void* /*attributes*/, BOOL initialOwner, const char* /*name*/) {
    auto* handle = new KernelHandle;
    if (initialOwner) handle->mutex.lock();
    return handle;
}

// Knows two waits only: 0 tries once and INFINITE blocks. Both succeed at once for a thread that
// already owns the mutex.
DWORD WaitForSingleObject(HANDLE mutex, DWORD milliseconds) {
    if (milliseconds == 0) return mutex->mutex.try_lock() ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    assert(milliseconds == INFINITE);
    mutex->mutex.lock();
    return WAIT_OBJECT_0;
}

BOOL ReleaseMutex(HANDLE mutex) {
    mutex->mutex.unlock();
    return TRUE;
}

// No thread may still hold the mutex, since destroying a locked one is undefined.
BOOL CloseHandle(HANDLE mutex) {
    delete mutex;
    return TRUE;
}

void InitializeCriticalSection(CRITICAL_SECTION* section) { section->lock = CreateMutexA(nullptr, FALSE, nullptr); }
void DeleteCriticalSection(CRITICAL_SECTION* section) { CloseHandle(section->lock); }
void EnterCriticalSection(CRITICAL_SECTION* section) { WaitForSingleObject(section->lock, INFINITE); }
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section) {
    return WaitForSingleObject(section->lock, 0) == WAIT_OBJECT_0;
}
void LeaveCriticalSection(CRITICAL_SECTION* section) { ReleaseMutex(section->lock); }
