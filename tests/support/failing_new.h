// An operator new that fails on request. It replaces the whole program's, so its tests are programs of their own.
#pragma once

#include <utility>

#include <gtest/gtest.h>

// The allocation that counts this down to 0 fails.
extern long allocationsUntilFailure;

// Runs the command again and again, failing its first allocation, its second and so on in growing steps, until it gets
// through.
template <typename Command, typename Check>
void FailAllocations(Command command, Check checkFailure) {
    for (long count = 1; !testing::Test::HasFailure(); count += 1 + count / 100) {
        SCOPED_TRACE(count);
        allocationsUntilFailure = count;
        command();
        if (std::exchange(allocationsUntilFailure, 0) > 0) return;
        checkFailure();
    }
}
