// The desktop answers to the game's host calls: guest play, no external storage, purchases
// that grant nothing, ads and sharing that only say they are not there, and the analytics
// reports that reach the host's counters.
#include "support/ProfileSandbox.h"

#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "Platform/DesktopHost.h"
#include "Platform/MissionFaceBook.h"
#include "Platform/UmengSdk.h"
#include "Platform/gameSdk.h"
#include "core/Director.h"
#include "core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Tests read the facade through two records: the calls noted by DesktopHost and the log lines
// caught by the sink. Both, like the chosen pay channel, belong to objects that outlive a test, so
// SetUp and TearDown put them back.
class HostFacade : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopHost::clearRecordedCalls();
        loom::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and must go before the fixture does, or the
        // next log line would be written into a destroyed vector.
        loom::setLogSink(nullptr);
        DesktopHost::clearRecordedCalls();
        // gamePay() picks its channel by this value, and the purchase test leaves it at one that
        // does not exist.
        gameSdk::getInstance()->setCurrSdk(SdkLetong);
    }
    std::vector<std::string> calls() const { return DesktopHost::recordedCalls(); }

    std::vector<std::string> logLines;
};

TEST_F(HostFacade, ThePlayerIsAGuestWithoutExternalStorage) {
    EXPECT_EQ(gameLoginMode, 0);
    EXPECT_EQ(CppCallJava::isSDExist(), 0);
    EXPECT_EQ(CppCallJava::getSdCardDir(), "");
    CppCallJava::loginFacebook();
    EXPECT_EQ(gameLoginMode, 0) << "no social login on desktop";
    // Counted before the sandbox is made, so that nothing logged while a profile opens can enter
    // the count.
    EXPECT_EQ(logLines.size(), 1u);

    ProfileSandbox sandbox;
    EXPECT_EQ(sandbox.profile().getExternalSavePath(), "");
}

// A purchase names its product in one log line and changes nothing in the profile.
TEST_F(HostFacade, PurchasesAreNotAvailableAndGrantNothing) {
    ProfileSandbox sandbox;
    UserInfo& profile = sandbox.profile();
    // This has to be a copy. A reference would compare the record with itself below and could
    // never differ.
    const ProfileRecord before = profile.getRecord();
    DesktopHost::clearRecordedCalls();

    gameSdk::getInstance()->gamePay(3);
    gameSdk::getInstance()->setCurrSdk(SdkYuanlang);
    gameSdk::getInstance()->gamePay(5);
    // The pay type is the product of the latest purchase, here 5 and no longer 3, whichever
    // channel took it.
    EXPECT_EQ(gameSdk::getInstance()->getPayType(), 5);
    EXPECT_EQ(calls(), (std::vector<std::string>{"letongPay 3", "yuanlangPay 5"}));
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("product 3"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[1].find("product 5"), std::string::npos) << logLines[1];
    EXPECT_EQ(std::memcmp(&before, &profile.getRecord(), sizeof before), 0);

    // 7 matches neither channel, so confirmPay() finds nobody to ask and the record stays at the
    // two purchases.
    gameSdk::getInstance()->setCurrSdk(static_cast<SDK_ENUM>(7));
    gameSdk::getInstance()->confirmPay();
    EXPECT_EQ(calls().size(), 2u) << "an unknown channel asks nobody";
}

TEST_F(HostFacade, VideosAndSharingSayOneLineEachAndRewardNothing) {
    ProfileSandbox sandbox;
    UserInfo& profile = sandbox.profile();
    const int coins = profile.getPropNum(UserInfo::PropCoin);
    // Both records are emptied after the sandbox is set up, so the two lines and two calls counted
    // below come from the ad and the share alone.
    logLines.clear();
    DesktopHost::clearRecordedCalls();
    CppCallJava::showGoogleAdsRewardedVideo();
    MissionFaceBook::getInstace()->shareUrlFaceBook("/tmp/screenshot.png", 1);
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines.back().find("/tmp/screenshot.png"), std::string::npos);
    EXPECT_EQ(profile.getPropNum(UserInfo::PropCoin), coins);
    EXPECT_EQ(calls(), (std::vector<std::string>{"showGoogleAdsRewardedVideo", "shareFacebook /tmp/screenshot.png 1"}));
}

TEST_F(HostFacade, LevelReportsAndPreLevelItemsReachTheHostsCounters) {
    UmengSdk::startLevel(5);
    UmengSdk::failLevel(5);
    UmengSdk::finishLevel(6);
    // Fifteen ids are reported but the host hears of 7 to 11 only; the rest are dropped without an
    // entry.
    for (int prop = 0; prop <= 14; ++prop) UmengSdk::useProp(prop, 1, 0.0);
    UmengSdk::payProp(3, 2, 20);
    UmengSdk::beginScene("PlayGame");
    // The number after CountLevel tells the reports apart: 0 for a start, 1 for a failure, 2 for a
    // finish. payProp() and beginScene() leave nothing in this list.
    EXPECT_EQ(calls(), (std::vector<std::string>{"CountLevel 0 Level_5", "CountLevel 1 Level_5", "CountLevel 2 Level_6",
                                                 "UseProp 7", "UseProp 8", "UseProp 9", "UseProp 10", "UseProp 11"}));
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "UmengSdk: startLevel 5"), 1);
}

TEST_F(HostFacade, AnEventIsRememberedAndAnsweredByNobody) {
    CppCallJava::sendEvent(9, 0);
    EXPECT_EQ(CppCallJava::eventValue, 9);
    EXPECT_EQ(calls(), (std::vector<std::string>{"sendEvent 9 0"}));
}

TEST_F(HostFacade, ExitEndsTheMainLoop) {
    ASSERT_FALSE(loom::Director::getInstance().isEnding());
    CppCallJava::ExitGame();
    EXPECT_TRUE(loom::Director::getInstance().isEnding());
    // The director is shared by the whole program, so its ending state must not reach the next
    // test.
    loom::Director::getInstance().reset();
}

TEST_F(HostFacade, TheSocialLoginHandsBothTextsToTheSink) {
    struct Sink : IFaceBookMissionSink {
        std::vector<FbUserInfo> got;
        void onFbLoginSuccess(FbUserInfo info) override { got.push_back(info); }
    } sink;
    MissionFaceBook& mission = *MissionFaceBook::getInstace();
    // Without a sink the texts are dropped, not kept for later: the sink set next receives a
    // single login.
    mission.Req_Access_token("nobody", "listens");  // no sink yet
    mission.setMissionSink(&sink);
    mission.Req_Access_token("id-1", "token-2");
    // The sink is a local object, so it is detached before the checks, where a failed ASSERT could
    // leave the test early and the mission with a dangling pointer.
    mission.setMissionSink(nullptr);
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(sink.got[0].userId, "id-1");
    EXPECT_EQ(sink.got[0].token, "token-2");
}

TEST_F(HostFacade, TheUserIdListIsTheOneTextGiven) {
    gameSdk::getInstance()->initID("first");
    gameSdk::getInstance()->initID("second");
    // The second call replaces the list instead of adding to it.
    EXPECT_EQ(gameSdk::getInstance()->getUserIds(), (std::vector<std::string>{"second"}));
}

TEST_F(HostFacade, TheCallRecordKeepsTheNewest256) {
    for (int i = 0; i < 300; ++i) CppCallJava::UseProp(i);
    const auto kept = calls();
    ASSERT_EQ(kept.size(), 256u);
    // 300 calls less the 256 kept means the oldest 44, numbers 0 to 43, have fallen out, so 44
    // comes first.
    EXPECT_EQ(kept.front(), "UseProp 44");
    EXPECT_EQ(kept.back(), "UseProp 299");
}

}  // namespace
