// Writing the results, with a signal or a failed allocation at every step.
#include "runner/files.h"

#include <csignal>
#include <cstdio>
#include <new>

#include <fcntl.h>

#include "support/failing_new.h"
#include "support/folder_fixture.h"

namespace {

// The rename that counts this down to 0 is followed by the signal.
int renamesUntilSignal = 0;
int signalToRaise = 0;

}  // namespace

// In place of the C library's.
extern "C" int rename(const char* _old, const char* _new) noexcept {
    // Goes through renameat, since a call of rename would come straight back to this function.
    const int result = renameat(AT_FDCWD, _old, AT_FDCWD, _new);
    // Raised once the rename is done, so the signal arrives when the folder has already changed.
    if (renamesUntilSignal > 0 && --renamesUntilSignal == 0) std::raise(signalToRaise);
    return result;
}

namespace standin {
namespace {

class Results : public FolderTest {
protected:
    Results() { WriteEarlier(); }

    void WriteEarlier() const {
        for (const auto& [name, bytes] : earlier) Write(name, bytes);
    }

    const std::vector<OutputFile> files{{"a", "new a"}, {"b", "new b"}};
    const std::map<std::string, std::string> earlier{{"a", "old a"}, {"b", "old b"}};
    const std::map<std::string, std::string> later{{"a", "new a"}, {"b", "new b"}};
};

TEST_F(Results, ASignalWaitsUntilAllAreInPlace) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        // If fewer than four renames happened, the count would not reach 0 in the last round and
        // the child would not die of the signal, so four is also the least that passes.
        for (int renames = 1; renames <= 2 * std::ssize(files); ++renames) {
            // The child shares the folder on disk, so the round before has left the new contents
            // in it.
            WriteEarlier();
            const auto write = [&] {
                std::signal(signal, SIG_DFL);
                signalToRaise = signal;
                renamesUntilSignal = renames;
                return WriteAllOrNone(folder, files).Text();
            };
            EXPECT_EXIT(write(), testing::KilledBySignal(signal), "");
            ASSERT_EQ(Contents("."), later) << "signal " << signal << " after rename " << renames;
        }
    }
}

TEST_F(Results, AFailedAllocationPutsAllBack) {
    bool written = false;
    FailAllocations(
        [&] {
            try {
                // A bad_alloc that escapes skips the assignment, so `written` stays false just as
                // it does for a returned error.
                written = !WriteAllOrNone(folder, files);
            } catch (const std::bad_alloc&) {
            }
        },
        [&] {
            EXPECT_FALSE(written);
            EXPECT_EQ(Contents("."), earlier);
        });
    // FailAllocations returns without a check once the command gets through, so that last round is
    // judged here.
    EXPECT_TRUE(written);
    EXPECT_EQ(Contents("."), later);
}

}  // namespace
}  // namespace standin
