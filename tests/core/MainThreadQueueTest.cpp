// Work handed to the main thread from other threads (host callbacks) through the director.
#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace loom;

namespace {

class MainThreadQueue : public ::testing::Test {
protected:
    // The director is shared, so each test leaves it reset; the frame numbers 1 and 2 expected
    // further down depend on the count starting over.
    void TearDown() override { Director::getInstance().reset(); }
    Director& director = Director::getInstance();
};

struct Item {
    int producer;
    int sequence;
    std::thread::id ranOn;
};

} // namespace

TEST_F(MainThreadQueue, WorkFromOtherThreadsRunsOnTheMainThreadAtTheNextFrame) {
    constexpr int kProducers = 4, kEach = 250;
    std::vector<Item> done;  // touched by the main thread only
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i)
                director.runOnMainThread([&done, p, i] { done.push_back({p, i, std::this_thread::get_id()}); });
        });
    }
    // Joining first makes sure that all 1,000 items are queued before the single step that has to
    // run them.
    for (auto& t : producers) t.join();
    EXPECT_TRUE(done.empty());  // nothing runs before a frame

    director.step(1.0f / 60);
    ASSERT_EQ(done.size(), size_t{kProducers * kEach});
    // Holds the sequence number due next from each producer. Order is checked only within a
    // producer, since the threads may interleave in any way.
    std::vector<int> next(kProducers, 0);
    for (const Item& item : done) {
        EXPECT_EQ(item.ranOn, std::this_thread::get_id());
        EXPECT_EQ(item.sequence, next[static_cast<size_t>(item.producer)]++) << "producer " << item.producer;
    }
}

TEST_F(MainThreadQueue, ProducersRacingTheFrameLoopLoseNothing) {
    constexpr int kProducers = 3, kEach = 2000;
    // The counter, the list and the flag need no lock, because only queued work changes them and
    // it runs inside step on this thread; the producers themselves touch only the atomic.
    int ran = 0;
    // Starts at -1 so that item 0 passes the check against i - 1.
    std::vector<int> last(kProducers, -1);
    bool ordered = true;
    std::atomic<int> finished{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i) {
                director.runOnMainThread([&, p, i] {
                    ++ran;
                    ordered = ordered && last[static_cast<size_t>(p)] == i - 1;
                    last[static_cast<size_t>(p)] = i;
                });
            }
            // Counted after the producer's last item is queued, so once the count is full nothing
            // more will arrive.
            ++finished;
        });
    }
    while (finished.load() < kProducers) director.step(1.0f / 60);
    for (auto& t : producers) t.join();
    // Items queued after the loop's last step took its work are still waiting, and this step runs
    // them.
    director.step(1.0f / 60);
    EXPECT_EQ(ran, kProducers * kEach);
    EXPECT_TRUE(ordered);
}

TEST_F(MainThreadQueue, WorkQueuedByQueuedWorkWaitsForTheFollowingFrame) {
    std::vector<unsigned> frames;
    director.runOnMainThread([&] {
        frames.push_back(director.getFrameNumber());
        // Queued while frame 1 runs its work, so it belongs to frame 2; if it ran at once, work
        // that queues itself again would keep the frame from ending.
        director.runOnMainThread([&] { frames.push_back(director.getFrameNumber()); });
    });
    director.step(1.0f / 60);
    EXPECT_EQ(frames, std::vector<unsigned>{1});
    director.step(1.0f / 60);
    EXPECT_EQ(frames, (std::vector<unsigned>{1, 2}));
}

TEST_F(MainThreadQueue, QueuedWorkRunsBeforeTheSceneUpdatesOfItsFrame) {
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    bool applied = false;
    bool seenByUpdate = false;
    // Copies the flag as the update finds it: had the update run before the queued work, it would
    // have copied false.
    node->schedule([&](float) { seenByUpdate = applied; }, 0, "watch");
    std::thread host([&] { director.runOnMainThread([&] { applied = true; }); });
    // The work must be in the queue before the step, or the frame could pass without it.
    host.join();
    director.step(1.0f / 60);
    EXPECT_TRUE(seenByUpdate);
}
