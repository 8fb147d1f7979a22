#include "generation/bulk_vector.h"

#include <new>

#include "windows/kernel.h"

namespace {

// From here on, clearing the unused part of a large page costs less than the small pages would.
constexpr std::size_t kLargeBytes = std::size_t{512} << 10;

}  // namespace

void* AllocateBulk(std::size_t bytes) {
    if (bytes < kLargeBytes) return operator new (bytes, std::align_val_t{kCacheLineBytes});

    constexpr DWORD kType = MEM_RESERVE | MEM_COMMIT;
    const std::size_t page = GetLargePageMinimum();
    void* memory = VirtualAlloc(nullptr, (bytes + page - 1) / page * page, kType | MEM_LARGE_PAGES, PAGE_READWRITE);
    if (!memory) memory = VirtualAlloc(nullptr, bytes, kType, PAGE_READWRITE);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void FreeBulk(void* memory, std::size_t bytes) {
    if (bytes < kLargeBytes) {
        operator delete (memory, std::align_val_t{kCacheLineBytes});
    } else {
        VirtualFree(memory, 0, MEM_RELEASE);
    }
}
