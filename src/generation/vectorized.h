// Hints for the loops over whole rows of the grid.
//
// VECTORIZED: the function is compiled twice, with all that it calls, and one version is chosen by processor when the
// module loads. Both round alike. Such a function must be private to its file and must not throw.
// INDEPENDENT_STEPS: no step of the loop that follows reads or writes what another step writes.
#pragma once

// ThreadSanitizer is not ready by the time the choice is made, and Clang 14 cannot combine the two attributes.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__clang__)
#define VECTORIZED [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#define INDEPENDENT_STEPS _Pragma("GCC ivdep")
#else
#define VECTORIZED
#define INDEPENDENT_STEPS
#endif
