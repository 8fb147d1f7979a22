#include "support/failing_new.h"

#include <algorithm>
#include <cstdlib>
#include <new>

long allocationsUntilFailure = 0;

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    const bool fails = allocationsUntilFailure > 0 && --allocationsUntilFailure == 0;
    void* memory = fails ? nullptr : operator new(size, std::nothrow);
    if (!memory) throw std::bad_alloc();
    return memory;
}

// Not inlined, or the compiler takes the call of free for a mismatch with new.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
