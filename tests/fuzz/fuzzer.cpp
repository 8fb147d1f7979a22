// The cases run in a child process, so that whatever ends it, the parent can tell which seed it had come to.
#include "fuzz/fuzzer.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

// No case has any use for so much memory.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=512:hard_rss_limit_mb=2048"; }

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kSecondsForACase = 30;

// Only one of the two ends is set from the command line; the other stays at its maximum and stops
// nothing. The time is looked at between cases, so the last one may run past it.
struct Limit {
    std::uint32_t endSeed = std::numeric_limits<std::uint32_t>::max();
    Clock::time_point endTime = Clock::time_point::max();

    bool Allows(std::uint32_t seed) const { return seed < endSeed && Clock::now() < endTime; }
};

// Shared by the two processes.
struct Progress {
    std::atomic<std::uint32_t> seed;
    std::atomic<bool> inCase;
    std::atomic<int> failures;
};

// Runs in the child. A case that merely fails is printed and the loop goes on; the seed moves on
// only after its case, so if the process dies it still names the culprit.
void RunCases(const Limit& limit, Progress& progress) {
    for (; limit.Allows(progress.seed); ++progress.seed) {
        Random random(progress.seed);
        progress.inCase = true;
        // Each call replaces the alarm before it, so every case gets the full time. Nothing
        // handles SIGALRM, so it ends the process, and WhatHappened calls that a hang.
        alarm(kSecondsForACase);
        const testing::AssertionResult result = TryCase(random);
        progress.inCase = false;
        if (result) continue;
        std::cout << "seed " << progress.seed << ": " << result.message() << std::endl;
        ++progress.failures;
    }
}

std::string WhatHappened(int status) {
    if (!WIFSIGNALED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    return WTERMSIG(status) == SIGALRM ? "hangs" : strsignal(WTERMSIG(status));
}

// Forks a child that takes up the cases at the current seed, and another after each death until
// the limit is reached.
void Supervise(const Limit& limit, Progress& progress) {
    while (limit.Allows(progress.seed)) {
        if (fork() == 0) {
            RunCases(limit, progress);
            // The child must not return, or it would go on as a second supervisor. Going through
            // exit also runs the check for leaks.
            std::exit(EXIT_SUCCESS);
        }
        int status = -1;
        wait(&status);
        // A status of 0 is not enough: a case that itself calls exit(0) is found out by inCase.
        if (status == 0 && !progress.inCase) return;
        // Leaks are found only when the process ends.
        std::cout << (progress.inCase ? "seed " : "before seed ") << progress.seed << ": " << WhatHappened(status)
                  << std::endl;
        ++progress.failures;
        // Outside a case there is no seed to blame or to skip.
        if (!progress.inCase) return;
        ++progress.seed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // strtoul stops at the first character that is no digit, so "600s" gives 600, and a word gives
    // 0, which brings up the usage text.
    const auto number = [&](int i) { return static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)); };
    if (argc != 3 || number(2) == 0) {
        std::cerr << "usage: " << argv[0] << " FIRST_SEED (COUNT | SECONDSs)\n";
        return EXIT_FAILURE;
    }
    const std::uint32_t first = number(1);
    Limit limit;
    if (std::string_view(argv[2]).ends_with('s')) {
        limit.endTime = Clock::now() + std::chrono::seconds(number(2));
    } else {
        limit.endSeed = first + number(2);
    }

    // A shared mapping made before the fork, so that what a child writes reaches the parent and
    // outlives the child.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (shared) Progress{first, false, 0};
    Supervise(limit, progress);
    std::cout << progress.seed - first << " cases from seed " << first << ", " << progress.failures << " failed\n";
    return progress.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
