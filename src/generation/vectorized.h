#pragma once

// Marks a loop over rows to be compiled twice, with all that it calls, and chosen by processor when the module loads.
// Both versions round alike. Such a function must be private to its file and must not throw. ThreadSanitizer is not
// ready by the time the choice is made, and Clang 14 cannot combine the two attributes.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__clang__)
#define VECTORIZED [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define VECTORIZED
#endif
