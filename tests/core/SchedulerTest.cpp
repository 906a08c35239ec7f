#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace loom;

namespace {

class SchedulerTiming : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }
    void TearDown() override { Director::getInstance().reset(); }
    // Steps until `frames` frames ran; answers the frames in which the callback fired.
    std::vector<unsigned> run(unsigned frames, const std::vector<unsigned>* fired) {
        for (unsigned i = 0; i < frames; ++i) Director::getInstance().step(1.0f / 60);
        return *fired;
    }
    Scene* scene = nullptr;
};

} // namespace

// Timers at whole and fractional seconds fire in the frame whose time reaches them,
// not one frame late from float rounding.
TEST_F(SchedulerTiming, TimersFireInTheFrameTheirTimeIsReached) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<unsigned> frames;
    } cases[] = {
        {1.0f, Scheduler::kRepeatForever, 0, {60, 120, 180}},
        {0.0f, 0, 1.2f, {72}},
        {0.5f, 1, 0, {30, 60}},
        {1.0f, 2, 0.25f, {15, 75, 135}},
    };
    for (const Case& c : cases) {
        Director::getInstance().reset();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
        std::vector<unsigned> fired;
        scene->schedule([&](float) { fired.push_back(Director::getInstance().getTotalFrames() + 1); }, c.interval,
                        c.repeat, c.delay, "t");
        EXPECT_EQ(run(200, &fired), c.frames) << "interval " << c.interval << " delay " << c.delay;
    }
}

TEST_F(SchedulerTiming, PausedNodeTimersWaitAndKeepTheirRemainder) {
    std::vector<unsigned> fired;
    scene->schedule([&](float) { fired.push_back(Director::getInstance().getTotalFrames() + 1); }, 1.0f, "t");
    run(30, &fired);
    scene->pause();
    run(100, &fired);
    scene->resume();
    run(30, &fired);
    EXPECT_EQ(fired, std::vector<unsigned>{160});
}

TEST_F(SchedulerTiming, UnscheduleFromInsideTheCallbackStopsIt) {
    int calls = 0;
    scene->schedule([&](float) {
        ++calls;
        scene->unschedule("t");
    }, 0, "t");
    for (int i = 0; i < 5; ++i) Director::getInstance().step(1.0f / 60);
    EXPECT_EQ(calls, 1);
}

// A paused node that is destroyed takes its paused mark with it: a timer of a target at the
// same address (a new node, a plain object) is not born paused.
TEST_F(SchedulerTiming, ADestroyedPausedNodeLeavesNoPausedMarkBehind) {
    Scheduler& scheduler = Director::getInstance().getScheduler();
    Node* node = Node::create();
    node->retain();
    node->pause();
    void* address = node;
    ASSERT_TRUE(scheduler.isTargetPaused(address));
    node->release();
    Director::getInstance().step(1.0f / 60);
    EXPECT_FALSE(scheduler.isTargetPaused(address));
}
