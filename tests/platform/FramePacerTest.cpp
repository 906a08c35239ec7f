#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using loom::FramePacer;

constexpr double kInterval = 1.0 / 60;

TEST(FramePacer, FirstFrameIsOneIntervalAndDueAtOnce) {
    FramePacer pacer;
    pacer.restart(10.0, kInterval);
    EXPECT_DOUBLE_EQ(pacer.timeUntilNextFrame(10.0), 0.0);
    EXPECT_NEAR(pacer.tick(10.0, kInterval), kInterval, 1e-12);
    EXPECT_NEAR(pacer.timeUntilNextFrame(10.0), kInterval, 1e-12);
}

TEST(FramePacer, ReportsTheRealFrameTime) {
    FramePacer pacer;
    pacer.restart(0.0, kInterval);
    pacer.tick(0.0, kInterval);
    EXPECT_NEAR(pacer.tick(0.020, kInterval), 0.020, 1e-12);
    EXPECT_NEAR(pacer.tick(0.021, kInterval), 0.001, 1e-12);
}

TEST(FramePacer, ClampsALongStall) {
    FramePacer pacer;
    pacer.restart(0.0, kInterval);
    pacer.tick(0.0, kInterval);
    EXPECT_DOUBLE_EQ(pacer.tick(5.0, kInterval), FramePacer::kMaxFrameTime);
}

TEST(FramePacer, ClockGoingBackwardsGivesZeroNotNegative) {
    FramePacer pacer;
    pacer.restart(1.0, kInterval);
    pacer.tick(1.0, kInterval);
    EXPECT_DOUBLE_EQ(pacer.tick(0.5, kInterval), 0.0);
}

TEST(FramePacer, WaitsInWholeMillisecondsDoNotDrift) {
    // The loop sleeps the whole milliseconds it is told to, then ticks: 600 frames must still
    // take ten seconds, not 600 * 16 ms.
    FramePacer pacer;
    double now = 0;
    pacer.restart(now, kInterval);
    for (int frame = 0; frame < 600; ++frame) {
        double wait = pacer.timeUntilNextFrame(now);
        now += static_cast<int>(wait * 1000) / 1000.0;
        pacer.tick(now, kInterval);
    }
    EXPECT_NEAR(now, 600 * kInterval - kInterval, 0.002);
}

TEST(FramePacer, AfterAStallTheScheduleStartsAgainFromNow) {
    FramePacer pacer;
    pacer.restart(0.0, kInterval);
    pacer.tick(0.0, kInterval);
    pacer.tick(1.0, kInterval);  // a second late
    // No burst of catch-up frames: the next one is a whole interval away.
    EXPECT_NEAR(pacer.timeUntilNextFrame(1.0), kInterval, 1e-12);
}

} // namespace
