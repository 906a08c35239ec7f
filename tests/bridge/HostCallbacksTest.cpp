// The host's callbacks: each only queues its effect, which runs on the main thread at the next
// frame; a purchase is granted once per request; callbacks while the game is not running, or
// due after the exit, change nothing. Run under the thread sanitizer by `make tsan`.
#include "support/ProfileSandbox.h"

#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "Platform/HostCallbacks.h"
#include "Platform/MissionFaceBook.h"
#include "Platform/gameSdk.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;

// The callbacks, the director, the notification centre and the log sink are shared by the whole
// process, so the fixture sets them up before a test and puts them back after it; a piece left
// behind would reach into the next test.
class HostCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink can be called from whichever thread logs, so it appends under logMutex.
        // giftNotices needs no lock as long as notices are posted from the main thread, which the
        // many-threads test relies on.
        loom::setLogSink([this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        });
        // Without this the callbacks would be refused and logged, as the test of the closed state
        // shows.
        HostCallbacks::open();
        loom::NotificationCenter::getInstance().addObserver(
            this, [this](loom::Ref*) { ++giftNotices; }, HostCallbacks::kGiftCodeNotice);
        profile().getPropNum(0);  // the profile exists before the test starts counting
        // Drops what the set-up itself logged, so that tests counting lines start from zero.
        takeLog();
    }
    void TearDown() override {
        // Closing comes first, so that nothing new is queued while the observer and the director
        // are taken down. The log sink goes later because it writes into this fixture and must not
        // outlive it.
        HostCallbacks::close();
        loom::NotificationCenter::getInstance().removeAllObservers(this);
        loom::Director::getInstance().reset();
        loom::setLogSink(nullptr);
        gameLoginMode = 0;
        // The sink registered by the login test is a local of its body and is gone by now, so the
        // singleton must not keep the pointer.
        MissionFaceBook::getInstace()->setMissionSink(nullptr);
    }

    UserInfo& profile() { return sandbox.profile(); }
    // Takes a snapshot of the count of every item id, so that comparing two of them also shows a
    // grant that went to the wrong item.
    std::array<int, UserInfo::kPropCount> items() {
        std::array<int, UserInfo::kPropCount> counts{};
        for (int id = 0; id < UserInfo::kPropCount; ++id) counts[static_cast<size_t>(id)] = profile().getPropNum(id);
        return counts;
    }
    // Hands over the lines and empties the list in one locked step, so each call returns just what
    // was logged since the one before.
    std::vector<std::string> takeLog() {
        std::lock_guard lock(logMutex);
        return std::exchange(logLines, {});
    }
    // Queued effects run inside this step, so a test calls it between firing a callback and
    // looking at its result.
    static void frame() { loom::Director::getInstance().step(kFrame); }

    ProfileSandbox sandbox;
    std::mutex logMutex;
    std::vector<std::string> logLines;
    int giftNotices = 0;
};

// One purchase type with what it should add to the profile; an empty list means the type grants
// nothing.
struct Product {
    int type;
    std::vector<std::pair<int, int>> grants;  // item id, count
};

class PurchaseResult : public HostCallbacksTest, public ::testing::WithParamInterface<Product> {};

// Both ends are included: each(0, 3, 5) gives five of the items 0, 1, 2 and 3.
std::vector<std::pair<int, int>> each(int first, int last, int count) {
    std::vector<std::pair<int, int>> grants;
    for (int id = first; id <= last; ++id) grants.push_back({id, count});
    return grants;
}

// A result grants its product at the next frame, once; a repeat grants nothing and says so.
TEST_P(PurchaseResult, GrantsTheProductInFlightOnce) {
    std::array<int, UserInfo::kPropCount> expected = items();
    for (auto [id, count] : GetParam().grants) expected[static_cast<size_t>(id)] += count;
    const std::array<int, UserInfo::kPropCount> before = items();

    gameSdk::getInstance()->gamePay(GetParam().type);
    HostCallbacks::payResult();
    EXPECT_EQ(items(), before) << "nothing before the frame";
    frame();
    EXPECT_EQ(items(), expected);
    EXPECT_EQ(gameSdk::getInstance()->getPayType(), gameSdk::kNoPurchase);
    // Discards lines from the first result, so the single line counted below belongs to the
    // repeat.
    takeLog();

    HostCallbacks::payResult();
    frame();
    EXPECT_EQ(items(), expected);
    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no purchase in flight"), std::string::npos) << lines[0];
}

// The last two types, 6 and -3, grant nothing, yet they must still clear the purchase in flight
// and make a repeat report that none is left.
INSTANTIATE_TEST_SUITE_P(Products, PurchaseResult,
                         ::testing::Values(Product{0, {{UserInfo::PropCoin, 30}}}, Product{1, {{UserInfo::PropCoin, 65}}},
                                           Product{2, {{UserInfo::PropCoin, 165}}},
                                           Product{3, {{UserInfo::PropCoin, 340}}}, Product{4, each(0, 3, 5)},
                                           Product{5, each(1, 11, 5)}, Product{6, {}}, Product{-3, {}}));

// The records are compared byte by byte, so a change to a field outside the item counts fails the
// test too.
TEST_F(HostCallbacksTest, AResultWithNothingAskedForGrantsNothing) {
    const ProfileRecord before = profile().getRecord();
    HostCallbacks::payResult();
    frame();
    EXPECT_EQ(std::memcmp(&before, &profile().getRecord(), sizeof before), 0);
    EXPECT_EQ(takeLog().size(), 1u);
}

// All five calls are queued first and one frame runs them together. An absent gift code still
// gives its items, while an absent user id leaves the earlier one in place, and the line break in
// that id is stored unescaped.
TEST_F(HostCallbacksTest, VideoGiftCodeUserIdAndLogin) {
    struct Sink : IFaceBookMissionSink {
        int heard = 0;
        void onFbLoginSuccess(FbUserInfo) override { ++heard; }
    } sink;
    MissionFaceBook::getInstace()->setMissionSink(&sink);
    std::array<int, UserInfo::kPropCount> expected = items();
    expected[UserInfo::PropCoin] += 100;
    for (int id : {4, 5, 6}) expected[static_cast<size_t>(id)] += 3;

    HostCallbacks::adsCoin();
    HostCallbacks::giftCodeAccepted(std::nullopt);
    HostCallbacks::setUserId("player\n7");
    HostCallbacks::setUserId(std::nullopt);
    HostCallbacks::loginSuccess();
    EXPECT_EQ(gameLoginMode, 0);
    frame();
    EXPECT_EQ(items(), expected);
    EXPECT_EQ(giftNotices, 3);
    EXPECT_EQ(gameSdk::getInstance()->getUserIds(), std::vector<std::string>{"player\n7"});
    EXPECT_EQ(gameLoginMode, 1);
    EXPECT_EQ(sink.heard, 1);
}

// Closed callbacks (before the start, after the end) and effects due after the exit.
TEST_F(HostCallbacksTest, NothingHappensWhileTheGameIsNotRunning) {
    const ProfileRecord before = profile().getRecord();
    HostCallbacks::close();
    HostCallbacks::adsCoin();
    HostCallbacks::giftCodeAccepted("code");
    frame();
    // One line for each of the two refused callbacks.
    EXPECT_EQ(takeLog().size(), 2u);

    HostCallbacks::open();
    HostCallbacks::exitGame();
    HostCallbacks::adsCoin();  // due in the same frame, after the exit
    EXPECT_FALSE(loom::Director::getInstance().isEnding());
    frame();
    EXPECT_TRUE(loom::Director::getInstance().isEnding());
    EXPECT_EQ(std::memcmp(&before, &profile().getRecord(), sizeof before), 0);
    // The coin effect was accepted while the callbacks were open, but the exit queued ahead of it
    // ended the game, so it leaves a log line and no coins.
    EXPECT_EQ(takeLog().size(), 1u);
}

// The host's threads fire callbacks while the main thread runs frames: every effect lands once
// and only on the main thread (the thread sanitizer watches the profile and the notification
// centre, which have no locks).
TEST_F(HostCallbacksTest, CallbacksFromManyThreadsWhileFramesRun) {
    constexpr int kThreads = 6, kRounds = 300;
    const std::array<int, UserInfo::kPropCount> before = items();
    // Each host thread counts itself out when its rounds are done, and the main thread keeps
    // running frames until the count is zero.
    std::atomic<int> running{kThreads};
    std::vector<std::thread> hosts;
    for (int t = 0; t < kThreads; ++t) {
        hosts.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                HostCallbacks::adsCoin();
                HostCallbacks::giftCodeAccepted("code-" + std::to_string(i));
                HostCallbacks::setUserId("user-" + std::to_string(t));
                // No purchase was asked for, so these results must add nothing; the exact coin
                // total below would show it if they did.
                HostCallbacks::payResult();
                HostCallbacks::setPayTactics(std::string(500, 'p'));
            }
            --running;
        });
    }
    int frames = 0;
    while (running.load() > 0) {
        frame();
        ++frames;
    }
    for (std::thread& host : hosts) host.join();
    // Effects queued after the last frame of the loop are still waiting, so one more frame is
    // needed once no thread can add to them.
    frame();
    EXPECT_GT(frames, 0);
    // Six threads of 300 rounds make 1800 calls, hence 180000 coins; one lost or doubled effect
    // changes the sum.
    EXPECT_EQ(profile().getPropNum(UserInfo::PropCoin), before[UserInfo::PropCoin] + 100 * kThreads * kRounds);
    EXPECT_EQ(profile().getPropNum(UserInfo::PropResort), before[UserInfo::PropResort] + 3 * kThreads * kRounds);
    EXPECT_EQ(profile().getPropNum(UserInfo::PropLife), before[UserInfo::PropLife]);
    EXPECT_EQ(giftNotices, 3 * kThreads * kRounds);
    ASSERT_EQ(gameSdk::getInstance()->getUserIds().size(), 1u);
    // Which thread sets the id last depends on scheduling, so just the common prefix can be
    // checked.
    EXPECT_EQ(gameSdk::getInstance()->getUserIds()[0].rfind("user-", 0), 0u);
}

}  // namespace
