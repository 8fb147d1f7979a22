/*
 * Checks that the module's entry points, called directly, answer null for class indexes out of
 * range and an unknown string ID, and that strings still load after a detach notification.
 */
#include <gtest/gtest.h>

#include "common/module.h"
#include "host/class_desc.h"
#include "windows/kernel.h"

namespace {

TEST(Entry, AnswersNullForWhatTheModuleLacks) {
    EXPECT_EQ(LibClassDesc(-1), nullptr);
    EXPECT_EQ(LibClassDesc(LibNumberClasses()), nullptr);
    EXPECT_EQ(GetString(220), nullptr);
}

TEST(Entry, KeepsItsHandleThroughOtherNotifications) {
    EXPECT_TRUE(DllMain(nullptr, DLL_PROCESS_DETACH, nullptr));
    EXPECT_STREQ(GetString(kStringSplines), "Splines");
}

}  // namespace
