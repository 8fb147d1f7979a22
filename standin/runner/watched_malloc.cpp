// The command's own malloc, through which C code tells the new-handler of a failure as operator new does. Cairo and
// FreeType would carry on with part of a picture, and the dynamic linker would abort a thread that it cannot give the
// module's thread-local data.
#include <cstddef>
#include <new>

#include <dlfcn.h>

namespace {

// The function that would have been called but for this file.
template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void* Watched(void* block, bool wanted) {
    if (const std::new_handler handler = !block && wanted ? std::get_new_handler() : nullptr) handler();
    return block;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    static auto* const next = Next<decltype(malloc)>("malloc");
    return Watched(next(size), size > 0);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    static auto* const next = Next<decltype(calloc)>("calloc");
    return Watched(next(count, size), count > 0 && size > 0);
}

void* realloc(void* block, std::size_t size) noexcept {
    static auto* const next = Next<decltype(realloc)>("realloc");
    return Watched(next(block, size), size > 0);
}
}
