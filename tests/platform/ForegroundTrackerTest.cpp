#include "platform/sdl/ForegroundTracker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using loom::ForegroundTracker;

// Each step is one window event: m/M minimised/restored, f/F focus lost/gained.
struct TrackerCase {
    const char* name;
    const char* events;
    // "b" for each background call, "f" for each foreground call, in order.
    const char* calls;
};

class Lifecycle : public testing::TestWithParam<TrackerCase> {};

TEST_P(Lifecycle, CallsOnceForEachRealChange) {
    std::string calls;
    ForegroundTracker tracker({[&] { calls += 'b'; }, [&] { calls += 'f'; }});
    for (const char* e = GetParam().events; *e; ++e) {
        switch (*e) {
        case 'm': tracker.setMinimised(true); break;
        case 'M': tracker.setMinimised(false); break;
        case 'f': tracker.setFocused(false); break;
        case 'F': tracker.setFocused(true); break;
        default: FAIL() << "bad step " << *e;
        }
    }
    EXPECT_EQ(calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Lifecycle,
    testing::Values(
        TrackerCase{"nothingHappens", "", ""},
        // What a window manager sends when the window is minimised and restored.
        TrackerCase{"minimiseAndRestore", "fmMF", "bf"},
        TrackerCase{"minimiseAndRestoreOtherOrder", "mfFM", "bf"},
        TrackerCase{"focusAway", "fF", "bf"},
        TrackerCase{"repeatedEvents", "ffmmMMFF", "bf"},
        // Restored but still without focus: stays in the background until the focus returns.
        TrackerCase{"restoredWithoutFocus", "fmM", "b"},
        TrackerCase{"focusWhileMinimised", "mfF", "b"},
        TrackerCase{"twoRoundTrips", "fFmM", "bfbf"},
        TrackerCase{"alreadyForeground", "FMFM", "" }),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Lifecycle, MissingHooksAreFine) {
    ForegroundTracker tracker;
    tracker.setFocused(false);
    EXPECT_FALSE(tracker.isForeground());
    tracker.setFocused(true);
    EXPECT_TRUE(tracker.isForeground());
}

} // namespace
