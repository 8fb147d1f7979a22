/*
 * Puts the same two checks to both lock classes: that a hold taken twice lasts until the second
 * unlock, and that two threads adding to one counter lose no count.
 */
#include "common/mutex.h"

#include <future>
#include <mutex>

#include <gtest/gtest.h>

namespace {

template <typename Lock>
class LockTest : public testing::Test {
protected:
    // Asks from a new thread, because the owner may take its lock again and so would learn
    // nothing.
    bool AnotherThreadCanTakeIt() {
        const auto attempt = [this] {
            const bool taken = lock.trylock();
            if (taken) lock.unlock();
            return taken;
        };
        return std::async(std::launch::async, attempt).get();
    }

    Lock lock;
};

using Locks = testing::Types<OsMng::CMutex, OsMng::CCriticalSection>;
TYPED_TEST_SUITE(LockTest, Locks);

TYPED_TEST(LockTest, IsHeldUntilEveryLockIsUndone) {
    // The trylock is one hold and the lock below a second, so the first unlock still leaves one.
    ASSERT_TRUE(this->lock.trylock());
    this->lock.lock();
    this->lock.unlock();
    EXPECT_FALSE(this->AnotherThreadCanTakeIt());
    this->lock.unlock();
    EXPECT_TRUE(this->AnotherThreadCanTakeIt());
}

TYPED_TEST(LockTest, MakesOtherThreadsWait) {
    int count = 0;
    const auto add = [&] {
        for (int i = 0; i < 100'000; ++i) {
            const std::lock_guard guard(this->lock);
            ++count;
        }
    };
    auto other = std::async(std::launch::async, add);
    add();
    other.get();
    EXPECT_EQ(count, 200'000);
}

}  // namespace
