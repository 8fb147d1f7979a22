/*
 * Raises SIGINT twice in a child process, which has to live through the first with its cancel flag
 * set and end on the second with code 1 and a message.
 */
#include "runner/console.h"

#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>

namespace standin {
namespace {

TEST(Console, TheFirstCtrlCCancelsAndTheSecondEndsTheRun) {
    const auto interruptTwice = [] {
        const EmergencyExit emergencyExit("slow.json");
        Application app;
        const Console console(app);
        std::raise(SIGINT);
        if (app.GetCancel()) std::fputs("winding down\n", stderr);
        std::raise(SIGINT);
    };
    EXPECT_EXIT(interruptTwice(), testing::ExitedWithCode(1), "^winding down\nvormex: slow.json: cancelled\n$");
}

}  // namespace
}  // namespace standin
