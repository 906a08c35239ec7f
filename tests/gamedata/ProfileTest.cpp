// The player profile: the first-run gift, power and its regeneration on a clock the tests turn,
// level scores and progress, items and coins, the sound switches, and what each change posts.
#include "support/ProfileSandbox.h"

#include "GameData/UserInfo.h"
#include "Platform/DesktopHost.h"
#include "core/KeyValueStore.h"
#include "core/NotificationCenter.h"
#include "levels/LevelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Counts the notifications a profile posts and gives access to the calls recorded by the desktop
// host. Tests that care about posts start from fresh(), which drops the noise of the first start.
// The sandbox supplies the save path, the clock and restarts.
class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        auto& centre = loom::NotificationCenter::getInstance();
        for (const char* name : {UserInfo::kUpdatePower, UserInfo::kChangeProp, UserInfo::kUpdateMusic}) {
            // One observer per name, each adding to its own counter. All are registered under this
            // fixture, so a single removal in TearDown covers them. That removal is needed because
            // the callbacks write to a member of the fixture.
            centre.addObserver(this, [this, name](loom::Ref*) { ++posted[name]; }, name);
        }
        DesktopHost::clearRecordedCalls();
    }
    void TearDown() override {
        loom::NotificationCenter::getInstance().removeAllObservers(this);
        DesktopHost::clearRecordedCalls();
    }

    // A started profile with nothing posted or recorded yet.
    UserInfo& fresh() {
        // Getting the profile comes first, since its first start hands out the gift and posts for
        // it. Clearing before that would leave 11 item posts in the counts. A fresh profile thus
        // already owns one each of items 1 to 11.
        UserInfo& p = sandbox.profile();
        posted.clear();
        DesktopHost::clearRecordedCalls();
        return p;
    }
    // Whether a call rewrites the save: the file is removed first.
    bool writesTheSave(const std::function<void()>& call) {
        // Removing a file that does not exist is no error, so this works before the first save
        // too. The check comes right after the call, so it expects the save to be written within
        // it.
        fs::remove(sandbox.savePath());
        call();
        return fs::exists(sandbox.savePath());
    }
    int recorded(const std::string& call) const {
        // Kept in a local so that both iterators come from the same list. The count is of exact
        // matches of the whole text, so "UseProp 7" does not match "UseProp 70".
        auto calls = DesktopHost::recordedCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // `k` counts stars from 1, so star(4, 2) reads index 1: the score needed for two stars on
    // level 4.
    static int star(int level, int k) { return LevelData[level]->starScoreNum[k - 1]; }

    ProfileSandbox sandbox;
    // Reading a name that was never posted creates an entry of 0, so tests can compare with 0
    // without looking it up first.
    std::map<std::string, int> posted;
};

TEST_F(Profile, TheFirstStartGivesOneOfEachBoosterOnce) {
    UserInfo& p = sandbox.profile();
    EXPECT_EQ(p.getRemainPowerNum(), 5);
    EXPECT_TRUE(p.getMusicBgState());
    EXPECT_TRUE(p.getMusicEffectState());
    for (int id = 0; id < UserInfo::kPropCount; ++id) {
        EXPECT_EQ(p.getPropNum(id), id >= 1 && id <= 11 ? 1 : 0) << "item " << id;
    }
    EXPECT_EQ(posted[UserInfo::kChangeProp], 11);
    // The default passed is true, so false can only come from a stored value: the first start has
    // marked itself as done.
    EXPECT_FALSE(loom::KeyValueStore::getInstance().getBoolForKey("isfirstlogin", true));
    EXPECT_EQ(p.getCurrentLevel(), 1);

    EXPECT_EQ(sandbox.restart().getPropNum(UserInfo::PropBrush), 1) << "a restart gives nothing";
}

// The gift is tied to the key-value store, not to the save.
TEST_F(Profile, TheGiftComesBackWithAClearedStoreButNotWithALostSave) {
    sandbox.profile();
    // The profile is dropped before its file is removed, so the restart has to build a new one
    // from what is left, which is the key-value store.
    UserInfo::purgeInstance();
    fs::remove(sandbox.savePath());
    EXPECT_EQ(sandbox.restart().getPropNum(UserInfo::PropBrush), 0) << "a lost save";

    loom::KeyValueStore::getInstance().deleteValueForKey("isfirstlogin");
    EXPECT_EQ(sandbox.restart().getPropNum(UserInfo::PropBrush), 1) << "a cleared store";
}

TEST_F(Profile, StartingALevelFromFullPowerStartsTheRegeneration) {
    UserInfo& p = fresh();
    ASSERT_TRUE(p.usePowerToPlay());
    EXPECT_EQ(p.getRemainPowerNum(), 4);
    EXPECT_EQ(p.getRecord().powerStamp, sandbox.now);
    EXPECT_EQ(p.getRecord().consumeType, ConsumePower);
    EXPECT_FALSE(p.isUseLife());
    // Once by the regeneration step (the whole epoch has elapsed since stamp 0), once by the spend.
    EXPECT_EQ(posted[UserInfo::kUpdatePower], 2);
}

TEST_F(Profile, WithoutPowerALevelCannotStart) {
    UserInfo& p = fresh();
    // This change posts as well, so the counter is cleared after it. The 0 expected below then
    // speaks for the refused start alone.
    p.changePowerNum(-5);
    posted.clear();
    EXPECT_FALSE(p.usePowerToPlay());
    EXPECT_EQ(p.getRemainPowerNum(), 0);
    EXPECT_EQ(p.getRecord().consumeType, ConsumeNone);
    EXPECT_EQ(posted[UserInfo::kUpdatePower], 0);
}

TEST_F(Profile, ALifeStartsALevelWithoutPower) {
    UserInfo& p = fresh();
    EXPECT_FALSE(p.useLifeToPlay()) << "no life owned";
    p.changePropNum(UserInfo::PropLife, 1);
    ASSERT_TRUE(p.useLifeToPlay());
    EXPECT_EQ(p.getPropNum(UserInfo::PropLife), 0);
    EXPECT_TRUE(p.isUseLife());
    // Power is still at its full 5, so a life replaces the unit of power and is not spent on top
    // of it.
    EXPECT_EQ(p.getRemainPowerNum(), 5);
}

// Regeneration: power is spent at the start time, then the clock moves on.
struct RegenCase {
    const char* name;
    bool fast;      // item 13 owned
    int spent;      // units spent at the start
    long advance;   // seconds the clock moves on (back, when negative)
    int power;      // afterwards
    bool full;
    int secondsLeft;     // to the next unit, when not full
    long stampFromStart; // the stamp afterwards, from the start time (ignored when full)
};

class PowerRegeneration : public Profile, public ::testing::WithParamInterface<RegenCase> {};

TEST_P(PowerRegeneration, AddsTheWholeIntervalsThatHavePassed) {
    const RegenCase& c = GetParam();
    UserInfo& p = fresh();
    if (c.fast) p.changePropNum(UserInfo::PropRestoreSpeed, 1);
    // The clock stands still during these spends, so the first one starts the interval at the
    // start time and the others leave that stamp in place.
    for (int i = 0; i < c.spent; ++i) ASSERT_TRUE(p.usePowerToPlay());
    sandbox.now += c.advance;
    // Values that a real countdown cannot have, so the test can tell "not written" from "0 left".
    // At full power the call must leave both alone.
    int minutes = -1, seconds = -1;
    EXPECT_EQ(p.updatePowerInfo(minutes, seconds), c.full);
    EXPECT_EQ(p.getRemainPowerNum(), c.power);
    if (c.full) {
        // A stamp of 0 stands for no interval running, which is the state at full power.
        EXPECT_EQ(p.getRecord().powerStamp, 0);
        EXPECT_EQ(minutes, -1) << "left untouched when full";
    } else {
        EXPECT_EQ(minutes, c.secondsLeft / 60);
        EXPECT_EQ(seconds, c.secondsLeft % 60);
        EXPECT_EQ(p.getRecord().powerStamp, ProfileSandbox::kStartTime + c.stampFromStart);
    }
}

// An interval is 360 s, or 120 s with item 13. After 800 s with 2 units left, two intervals (720
// s) add 2 units, the stamp moves on by 720, and the 80 s already run leave 280. A clock set back
// by 800 s gives minus two intervals with 80 s over: 3 units become 1, the stamp moves by -720,
// and 80 s are shown.
INSTANTIATE_TEST_SUITE_P(
    Profile, PowerRegeneration,
    ::testing::Values(RegenCase{"FullStaysFull", false, 0, 100000, 5, true, 0, 0},
                      RegenCase{"OverflowingUnitsClampAtTheCap", false, 1, 1000, 5, true, 0, 0},
                      RegenCase{"PartOfAnInterval", false, 3, 100, 2, false, 260, 0},
                      RegenCase{"TwoIntervalsAndABit", false, 3, 800, 4, false, 280, 720},
                      RegenCase{"FastRegenerationEvery120Seconds", true, 3, 130, 3, false, 110, 120},
                      RegenCase{"AClockThatWentBackTakesUnits", false, 2, -800, 1, false, 80, -720},
                      RegenCase{"AClockFarBackEmptiesButNoLower", false, 1, -100000, 0, false, 280, -99720}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Profile, PowerChangesPostEvenWhenTheClampKeepsTheValue) {
    UserInfo& p = fresh();
    // A change of 0 returns without saving or posting. A change of 1 at full power does both,
    // although the clamp keeps the value at 5.
    EXPECT_FALSE(writesTheSave([&] { p.changePowerNum(0); }));
    EXPECT_EQ(posted[UserInfo::kUpdatePower], 0);

    EXPECT_TRUE(writesTheSave([&] { p.changePowerNum(1); }));
    EXPECT_EQ(p.getRemainPowerNum(), 5);
    EXPECT_EQ(posted[UserInfo::kUpdatePower], 1);

    p.changePowerNum(-9);
    EXPECT_EQ(p.getRemainPowerNum(), 0);
    EXPECT_EQ(p.getRecord().powerStamp, sandbox.now);
    sandbox.now += 50;
    // From 0 to 2 is still below the cap, so the interval begun 50 s earlier goes on. Restarting
    // the stamp here would cost the player those 50 s.
    p.changePowerNum(2);
    EXPECT_EQ(p.getRecord().powerStamp, sandbox.now - 50) << "a running interval keeps its start";
}

TEST_F(Profile, TheRegenerationUpgradeRefillsOnceAndShortensTheInterval) {
    UserInfo& p = fresh();
    // Leaves 2 units, so the jump to 5 can only be the refill that comes with the first copy. The
    // drop to 4 afterwards gives a second refill something to show, if there were one.
    p.changePowerNum(-3);
    p.changePropNum(UserInfo::PropRestoreSpeed, 1);
    EXPECT_EQ(p.getRemainPowerNum(), 5);
    p.changePowerNum(-1);
    p.changePropNum(UserInfo::PropRestoreSpeed, 1);
    EXPECT_EQ(p.getRemainPowerNum(), 4) << "a second copy does not refill";
    sandbox.now += 120;
    p.updatePowerInfo();
    EXPECT_EQ(p.getRemainPowerNum(), 5) << "one unit every 120 s while the upgrade is owned";
}

TEST_F(Profile, ALevelScoreIsKeptFromTheFirstStarUpAndOnlyWhenItIsNoWorse) {
    UserInfo& p = fresh();
    const int first = star(1, 1);
    struct Step {
        int level;
        int score;
        int bestOfLevel1;
    };
    // The steps build on each other: each row gives the best score of level 1 after all rows up to
    // it. The last three use numbers outside 1 to 140 with a score high enough to count, so it is
    // the level number that turns them away.
    const Step steps[] = {
        {1, first - 1, 0},           // below the first star
        {1, first, first},           // the first star exactly
        {1, first + 100, first + 100},
        {1, first + 50, first + 100},  // worse than the best
        {0, 1'000'000, first + 100},   // not a map level
        {141, 1'000'000, first + 100},
        {-1, 1'000'000, first + 100},
    };
    for (const Step& s : steps) {
        // The return value does not tell whether the score was kept. That has to be read back with
        // getLevelScore.
        EXPECT_FALSE(p.setLevelScore(s.level, s.score)) << "always false";
        EXPECT_EQ(p.getLevelScore(1), s.bestOfLevel1) << "after " << s.level << ", " << s.score;
    }
    EXPECT_EQ(p.getLevelScore(0), 0);
    EXPECT_EQ(sandbox.restart().getLevelScore(1), first + 100);
}

TEST_F(Profile, TheCurrentLevelIsTheFirstWithoutAScore) {
    UserInfo& p = fresh();
    EXPECT_EQ(p.getCurrentLevel(), 1);
    p.setLevelScore(1, star(1, 1));
    p.setLevelScore(3, star(3, 1));
    EXPECT_EQ(p.getCurrentLevel(), 2) << "a level skipped over is still the newest open one";
    // Fills the gap at level 2 along with the rest, which moves the answer on to 140. Scoring 140
    // as well leaves it there, so the result never points past the last level.
    for (int level = 1; level <= 139; ++level) p.setLevelScore(level, star(level, 1));
    EXPECT_EQ(p.getCurrentLevel(), 140);
    p.setLevelScore(140, star(140, 1));
    EXPECT_EQ(p.getCurrentLevel(), 140);
}

TEST_F(Profile, StarsFollowTheBestScoreAndTheLevelsThresholds) {
    UserInfo& p = fresh();
    EXPECT_EQ(p.getLevelStars(4), 0);
    // The scores rise from row to row because a lower one would not replace the best. One point
    // below the second threshold still gives one star, so a threshold counts from its exact value.
    const std::pair<int, int> scoresAndStars[] = {{star(4, 1), 1}, {star(4, 2) - 1, 1}, {star(4, 2), 2}, {star(4, 3), 3}};
    for (auto [score, stars] : scoresAndStars) {
        p.setLevelScore(4, score);
        EXPECT_EQ(p.getLevelStars(4), stars) << score;
    }
    EXPECT_EQ(p.getLevelStars(0), 0);
    EXPECT_EQ(p.getLevelStars(141), 0);
}

TEST_F(Profile, ItemsAreBoughtWithCoinsOnlyWhenThereAreEnough) {
    UserInfo& p = fresh();
    // Two items at 20 coins cost 40, so 39 is one coin short. With the one added later the
    // purchase leaves exactly 0 coins and 1 + 2 = 3 items.
    p.changePropNum(UserInfo::PropCoin, 39);
    posted.clear();
    EXPECT_FALSE(p.exchangeProp(UserInfo::PropCrush, 2));
    EXPECT_EQ(p.getPropNum(UserInfo::PropCoin), 39);
    EXPECT_EQ(p.getPropNum(UserInfo::PropCrush), 1);
    EXPECT_EQ(posted[UserInfo::kChangeProp], 0);

    p.changePropNum(UserInfo::PropCoin, 1);
    EXPECT_TRUE(p.exchangeProp(UserInfo::PropCrush, 2));
    EXPECT_EQ(p.getPropNum(UserInfo::PropCoin), 0);
    EXPECT_EQ(p.getPropNum(UserInfo::PropCrush), 3);

    // Plenty of coins, so the refusals below come from the id or the count and not from the price.
    // A negative count must not turn a purchase into a refund.
    p.changePropNum(UserInfo::PropCoin, 1000);
    for (auto [id, count] : {std::pair{-1, 1}, std::pair{15, 1}, std::pair{3, 0}, std::pair{3, -2}}) {
        EXPECT_FALSE(p.exchangeProp(id, count)) << id << " x " << count;
    }
    EXPECT_EQ(p.getPropNum(UserInfo::PropCoin), 1000);
}

// 8 million upgrades at 288 coins cost more than a 32-bit count holds: worked out in 32 bits the
// price would wrap round to a negative one and the purchase would pay the player.
TEST_F(Profile, AHugeOrderNeverWrapsRoundIntoACheapOne) {
    UserInfo& p = fresh();
    p.changePropNum(UserInfo::PropCoin, INT_MAX);
    // The price is 288 x 8,000,000 = 2,304,000,000, above the 32-bit limit of 2,147,483,647.
    // Wrapped round it would be -1,990,967,296, which any number of coins would cover.
    EXPECT_FALSE(p.exchangeProp(UserInfo::PropRestoreSpeed, 8'000'000));
    EXPECT_EQ(p.getPropNum(UserInfo::PropCoin), INT_MAX);
    EXPECT_EQ(p.getPropNum(UserInfo::PropRestoreSpeed), 0);
    p.changePropNum(UserInfo::PropCoin, 5);
    EXPECT_EQ(p.getPropNum(UserInfo::PropCoin), INT_MAX) << "a count stops at the largest number, never wraps";
}

TEST_F(Profile, PricesFollowTheItemTable) {
    // Indexed by item id. Ids outside the table also give 0, the same as the last item, so a price
    // of 0 does not by itself tell that an item is on sale.
    const int prices[] = {20, 20, 20, 20, 40, 20, 20, 40, 20, 20, 20, 20, 1, 288, 0};
    for (int id = 0; id < 15; ++id) EXPECT_EQ(UserInfo::getPropPrice(id), prices[id]) << id;
    EXPECT_EQ(UserInfo::getPropPrice(-1), 0);
    EXPECT_EQ(UserInfo::getPropPrice(15), 0);
}

TEST_F(Profile, ItemCountsNeverGoBelowZeroAndOneUseIsReported) {
    UserInfo& p = fresh();
    p.changePropNum(UserInfo::PropColorfulIn, 1);  // 2 owned
    // Taking 5 from 2 stops at 0 and does not fail, so a caller that needs the full amount has to
    // check the count first.
    p.changePropNum(UserInfo::PropColorfulIn, -5);
    EXPECT_EQ(p.getPropNum(UserInfo::PropColorfulIn), 0);

    // Analytics hears of single uses of the items chosen before a level.
    p.changePropNum(UserInfo::PropColorfulOut, -5);
    EXPECT_EQ(recorded("UseProp 7"), 0) << "a change of -5 is not a use";
    p.changePropNum(UserInfo::PropBombOut, -1);
    EXPECT_EQ(recorded("UseProp 8"), 1);
    p.changePropNum(UserInfo::PropMoreStep, -1);
    // The total is compared instead of one text, so the use of this prop must not have been
    // recorded under any wording.
    EXPECT_EQ(DesktopHost::recordedCalls().size(), 1u) << "a prop used in play is not reported";
}

TEST_F(Profile, EveryItemChangeInRangePostsEvenWithoutAChange) {
    UserInfo& p = fresh();
    // Unlike a power change of 0, an item change of 0 still saves and posts. The limit is the id:
    // 15 and -1 lie outside the table and do neither.
    EXPECT_TRUE(writesTheSave([&] { p.changePropNum(3, 0); }));
    EXPECT_EQ(posted[UserInfo::kChangeProp], 1);
    EXPECT_FALSE(writesTheSave([&] { p.changePropNum(15, 1); }));
    p.changePropNum(-1, 1);
    EXPECT_EQ(posted[UserInfo::kChangeProp], 1);
    EXPECT_EQ(p.getPropNum(15), 0);
}

TEST_F(Profile, SoundSwitchesPostAndAreKept) {
    UserInfo& p = fresh();
    p.setMusicBgState(false);
    EXPECT_EQ(posted[UserInfo::kUpdateMusic], 1);
    p.setMusicEffectState(false);
    EXPECT_EQ(posted[UserInfo::kUpdateMusic], 2);
    // From here on the test uses the profile that restart returns and no longer touches the
    // earlier reference.
    UserInfo& again = sandbox.restart();
    EXPECT_FALSE(again.getMusicBgState());
    EXPECT_FALSE(again.getMusicEffectState());
    again.setMusicBgState(true);
    EXPECT_TRUE(sandbox.restart().getMusicBgState());
}

TEST_F(Profile, TheChoiceOfItemsBeforeALevelIsABitPerItem) {
    UserInfo& p = fresh();
    p.setPropSelectState(7, true);
    p.setPropSelectState(11, true);
    // Ids outside the table are ignored. They must neither read back as chosen nor disturb the
    // bits of items 7 and 11.
    p.setPropSelectState(15, true);
    p.setPropSelectState(-1, true);
    EXPECT_TRUE(p.getPropSelectState(7));
    EXPECT_TRUE(p.getPropSelectState(11));
    EXPECT_FALSE(p.getPropSelectState(8));
    EXPECT_FALSE(p.getPropSelectState(15));
    p.setPropSelectState(7, false);
    EXPECT_FALSE(p.getPropSelectState(7));
    p.resetPropSelectState();
    EXPECT_FALSE(p.getPropSelectState(11));
    EXPECT_FALSE(sandbox.restart().getPropSelectState(11)) << "the choice is not saved";
}

}  // namespace
