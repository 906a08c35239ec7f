// The daily sign-in dialog over the stage map, on a clock the tests set: its slots and
// buttons, a week of collections across the year end with the rewards in the profile, a
// second visit the same day, a missed day, the clock set back and a damaged store. And its
// picture, compared with one that was looked at when it was made.
#include "playui/RewardsFixture.h"

#include "platform/PngFile.h"
#include "platform/headless/FrameCapture.h"
#include "support/TempFolder.h"
#include "ui/ImageView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Drives the sign-in dialog through whole days by moving the test clock, and judges each visit by
// three results: the stamps shown, the change in the item counts and the stored record. A visit
// usually goes through collectOnce, which opens the dialog, taps the collect button and waits for
// it to close. The clock and any prepared record must be set before the dialog opens. Unless a
// test sets another time, it is noon on 10 July 2024 with no history. The last test leaves out the
// map and compares a picture.
class SignLayerTest : public RewardsFixture {
protected:
    // Slots are numbered from 1, so the loop includes kSlotCount itself.
    int stamps(const SignLayer& dialog) const {
        int n = 0;
        for (int day = 1; day <= SignStreak::kSlotCount; ++day) n += dialog.isSlotStamped(day) ? 1 : 0;
        return n;
    }
    // Opens the dialog, taps the collect button, lets it close; the item counts it changed.
    std::array<int, UserInfo::kPropCount> collectOnce(int* stampsAtOpen = nullptr) {
        const auto before = items();
        // The reference keeps the dialog alive once it has left the scene, so its parent can still
        // be read below.
        loom::RefPtr<SignLayer> dialog = open<SignLayer>(kSignZ);
        if (!dialog) {
            // ASSERT macros need a function returning void; this one records the failure and hands
            // back all zeros instead.
            ADD_FAILURE() << "no dialog";
            return {};
        }
        // Read before the tap, because collecting adds the new day's stamp at once.
        if (stampsAtOpen) *stampsAtOpen = stamps(*dialog);
        tap(dialog->getOkButton());
        step(kAppearFrames + 1);
        EXPECT_EQ(dialog->getParent(), nullptr) << "the dialog closes after the collect button";
        auto delta = items();
        // Turns the new counts into differences: an item going from 2 to 7 leaves 5, and an
        // untouched one leaves 0. Comparing the whole array therefore also catches an item that
        // should not have changed.
        for (size_t i = 0; i < delta.size(); ++i) delta[i] -= before[i];
        return delta;
    }
    // The change of one item by `count`.
    static std::array<int, UserInfo::kPropCount> gain(int id, int count) {
        std::array<int, UserInfo::kPropCount> d{};
        d[static_cast<size_t>(id)] = count;
        return d;
    }
    static constexpr std::array<int, UserInfo::kPropCount> kNothing{};
};

TEST_F(SignLayerTest, ShowsEachDaysItemAndLeavesOnlyItsTwoButtonsTouchable) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    const int fallSounds = soundsRequested(SoundFallIn);
    // Created by hand instead of through open(), so the sound can be checked before any frame has
    // run.
    SignLayer* dialog = SignLayer::create();
    ASSERT_NE(dialog, nullptr);
    loom::Director::getInstance().getRunningScene()->addChild(dialog, kSignZ);
    EXPECT_EQ(soundsRequested(SoundFallIn), fallSounds + 1);
    EXPECT_EQ(dialog->getTouchPriority(), BaseLayer::kTouchPriority);
    step(kAppearFrames + 1);
    EXPECT_EQ(dialog->getMainPanel()->getPosition(), (loom::Vec2{360, 640}));

    // Item ids in slot order, read with day - 1: day 1 takes 9 and so expects
    // common/game_dj_dj9.png.
    const std::vector<int> slotItems = {9, 3, 6, 10, 2, 1, 7};
    for (int day = 1; day <= 7; ++day) {
        loom::ui::Widget* slot = dialog->getSlot(day);
        ASSERT_NE(slot, nullptr) << day;
        EXPECT_FALSE(slot->isTouchEnabled()) << day;
        auto* image = dynamic_cast<loom::ui::ImageView*>(widget(slot, "showImage"));
        ASSERT_NE(image, nullptr) << day;
        EXPECT_EQ(image->getTextureName(), "common/game_dj_dj" + std::to_string(slotItems[day - 1]) + ".png");
        EXPECT_FALSE(dialog->isSlotStamped(day)) << "nothing collected yet, day " << day;
    }
    EXPECT_EQ(widget(dialog->getMainPanel(), "closeBtn")->getTag(), SignLayer::kTagClose);
    EXPECT_EQ(dialog->getOkButton()->getTag(), SignLayer::kTagOk);
}

TEST_F(SignLayerTest, TheFirstCollectionGivesFiveStripedCandiesAndIsKeptOnDisk) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    setNow(localTime(2024, 7, 10, 8, 30));
    const auto before = items();
    loom::RefPtr<SignLayer> dialog = open<SignLayer>(kSignZ);
    ASSERT_NE(dialog, nullptr);
    const int clicks = soundsRequested(SoundTouchButton);
    tap(dialog->getOkButton());
    EXPECT_EQ(soundsRequested(SoundTouchButton), clicks) << "the collect button does not click";
    EXPECT_TRUE(dialog->isSlotStamped(1)) << "the new stamp shows while the dialog leaves";
    EXPECT_FALSE(dialog->isSlotStamped(2));
    auto after = items();
    // Taking the 5 off again must give back the old counts exactly, so a change to any other item
    // fails too.
    after[UserInfo::PropStripOut] -= 5;
    EXPECT_EQ(after, before) << "5 striped candies and nothing else";
    EXPECT_EQ(storedSign(), (SignRecord{"20240710", 1, true}));
    step(kAppearFrames + 1);
    EXPECT_EQ(dialog->getParent(), nullptr);

    loom::KeyValueStore::getInstance().reload();  // as after a restart
    EXPECT_EQ(storedSign(), (SignRecord{"20240710", 1, true}));
}

TEST_F(SignLayerTest, OpenedAgainTheSameDayItShowsOneStampAndTheButtonOnlyCloses) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    // This visit and the next lie almost 24 hours apart on one date, so the calendar day decides
    // and not the time passed.
    setNow(localTime(2024, 7, 10, 0, 0, 5));
    EXPECT_EQ(collectOnce(), gain(UserInfo::PropStripOut, 5));
    setNow(localTime(2024, 7, 10, 23, 59, 59));
    int stamped = -1;
    EXPECT_EQ(collectOnce(&stamped), kNothing);
    EXPECT_EQ(stamped, 1);
    EXPECT_EQ(storedSign(), (SignRecord{"20240710", 1, true}));
}

// Eight days in a row from the 28th of December, the first four at 23:59, the others at 00:01;
// then the 5th of January is missed.
TEST_F(SignLayerTest, AWeekAcrossTheYearEndWalksTheSlotsAndAMissedDayStartsOver) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::time_t> days;
    // From 23:59 on the 31st to 00:01 on the 1st is two minutes, yet it counts as the next day.
    for (int day = 28; day <= 31; ++day) days.push_back(localTime(2023, 12, day, 23, 59));
    for (int day = 1; day <= 4; ++day) days.push_back(localTime(2024, 1, day, 0, 1));
    const std::vector<int> expectedItems = {9, 3, 6, 10, 2, 1, 7, 9};
    for (size_t n = 0; n < days.size(); ++n) {
        SCOPED_TRACE("collection " + std::to_string(n + 1));
        setNow(days[n]);
        int stamped = -1;
        EXPECT_EQ(collectOnce(&stamped), gain(expectedItems[n], 5));
        // Stamps are counted before collecting: 0 on the first visit, 6 on the seventh, and 0
        // again on the eighth (7 % 7), when a new row begins.
        EXPECT_EQ(stamped, static_cast<int>(n % 7));
        // The stored count does not wrap with the slots; it reaches 8 here.
        EXPECT_EQ(storedSign().getCount, static_cast<int>(n + 1));
    }
    EXPECT_EQ(storedSign().lastDay, "20240104");

    // Less than 48 hours after the last collection, but the 5th lies between, so the streak
    // restarts at 1.
    setNow(localTime(2024, 1, 6, 0, 0, 1));
    int stamped = -1;
    EXPECT_EQ(collectOnce(&stamped), gain(UserInfo::PropStripOut, 5));
    EXPECT_EQ(stamped, 0);
    EXPECT_EQ(storedSign(), (SignRecord{"20240106", 1, true}));
}

TEST_F(SignLayerTest, TurningTheClockBackAndForthGivesNothingMore) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    setNow(localTime(2024, 7, 11, 9));  // the clock a day ahead
    EXPECT_EQ(collectOnce(), gain(UserInfo::PropStripOut, 5));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The stored day is now later than today. Nothing is due, the one stamp still shows, and
        // the record must stay at the 11th; if it were moved back to the 10th, the next step
        // forward would pay again.
        setNow(localTime(2024, 7, 10, 9));  // back to the true day
        int stamped = -1;
        EXPECT_EQ(collectOnce(&stamped), kNothing);
        EXPECT_EQ(stamped, 1);
        setNow(localTime(2024, 7, 11, 10));
        EXPECT_EQ(collectOnce(), kNothing);
    }
    EXPECT_EQ(storedSign(), (SignRecord{"20240711", 1, true}));
    setNow(localTime(2024, 7, 12, 9));  // the day after the stored one: due, streak kept
    // The second slot's item shows that the streak went on; a restart would have given striped
    // candies.
    EXPECT_EQ(collectOnce(), gain(UserInfo::PropCrush, 5));
}

TEST_F(SignLayerTest, ADamagedLastDayCountsAsNoHistory) {
    // Eight characters long, but with a letter among the digits. Were it taken for 9 July, the
    // dialog would open with 4 stamps and carry on the streak.
    storeSign({"2024x709", 4, true});
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    int stamped = -1;
    EXPECT_EQ(collectOnce(&stamped), gain(UserInfo::PropStripOut, 5));
    EXPECT_EQ(stamped, 0);
    EXPECT_EQ(storedSign(), (SignRecord{"20240710", 1, true}));
}

TEST_F(SignLayerTest, ANegativeCountCountsAsNone) {
    // The date is a good one, the day before the test's today, so only the count is at fault. It
    // is taken as 0, and collecting stores 1, not -2.
    storeSign({"20240709", -3, true});
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    int stamped = -1;
    EXPECT_EQ(collectOnce(&stamped), gain(UserInfo::PropStripOut, 5));
    EXPECT_EQ(stamped, 0);
    EXPECT_EQ(storedSign(), (SignRecord{"20240710", 1, true}));
}

TEST_F(SignLayerTest, TheCloseButtonClicksAndClosesWithoutCollecting) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    const auto before = items();
    loom::RefPtr<SignLayer> dialog = open<SignLayer>(kSignZ);
    ASSERT_NE(dialog, nullptr);
    const int clicks = soundsRequested(SoundTouchButton);
    tap(widget(dialog->getMainPanel(), "closeBtn"));
    EXPECT_EQ(soundsRequested(SoundTouchButton), clicks + 1);
    step(kAppearFrames + 1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(items(), before);
    // Still the record of an empty history, so closing has not used up the day.
    EXPECT_EQ(storedSign(), (SignRecord{"", 0, false}));
}

TEST_F(SignLayerTest, TouchesOutsideItsButtonsStopAtTheDialog) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    SignLayer* dialog = open<SignLayer>(kSignZ);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(tapAt(dialog->getSlot(3)->getWorldPosition())) << "a day slot";
    EXPECT_TRUE(tapAt({20, 20})) << "the veil";
    EXPECT_EQ(storedSign(), (SignRecord{"", 0, false}));
    EXPECT_EQ(dialog->getParent(), loom::Director::getInstance().getRunningScene());
}

TEST_F(SignLayerTest, AMissingWidgetIsOneLogLineAndTheRestWorks) {
    // Three days are collected, so slot 3 would carry a stamp if it were there. Slot 2 stamped and
    // slot 4 not shows that the gap does not shift its neighbours.
    storeSign({"20240709", 3, true});
    // Must come before the dialog is created, as the layout is looked up by search path.
    useLayoutWithout(SignLayer::kLayout, {"Button3", "okBtn"});
    // A failed ASSERT inside a helper leaves only that helper, so the test has to stop itself.
    ASSERT_FALSE(HasFatalFailure());
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    loom::RefPtr<SignLayer> dialog = open<SignLayer>(kSignZ);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(countLogLines("has no widget \"Button3\""), 1);
    EXPECT_EQ(countLogLines("has no widget \"okBtn\""), 1);
    EXPECT_EQ(dialog->getSlot(3), nullptr);
    EXPECT_TRUE(dialog->isSlotStamped(2));
    EXPECT_FALSE(dialog->isSlotStamped(4));
    tap(widget(dialog->getMainPanel(), "closeBtn"));
    step(kAppearFrames + 1);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

// Three days collected, the fourth due: the dialog alone on a black screen, once it has come in.
TEST_F(SignLayerTest, LooksAsItDidWhenReviewed) {
    storeSign({"20240709", 3, true});
    // An empty scene in place of the map keeps the picture independent of what the map draws.
    loom::Director::getInstance().runWithScene(loom::Scene::create());
    step();
    ASSERT_NE(open<SignLayer>(kSignZ), nullptr);
    TempFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string shot = folder.file("sign.png");
    ASSERT_TRUE(loom::FrameCapture::stepAndSave(kFrame, shot));
    const std::string golden = std::string(LOOM_TEST_DATA_DIR) + "/play/sign_dialog.png";
    // In this mode the new picture replaces the golden one and the test ends without comparing.
    if (const char* env = std::getenv("LOOM_UPDATE_GOLDENS"); env && std::string(env) == "1") {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    auto got = PngFile::read(shot);
    auto want = PngFile::read(golden);
    ASSERT_TRUE(got);
    ASSERT_TRUE(want) << "no golden picture " << golden << " (LOOM_UPDATE_GOLDENS=1 writes it)";
    // Sizes must agree first, because the loop reads both pictures by the bounds of one.
    ASSERT_EQ(got->width, want->width);
    ASSERT_EQ(got->height, want->height);
    constexpr int kTolerance = 16;
    int odd = 0;
    for (int y = 0; y < got->height; ++y) {
        for (int x = 0; x < got->width; ++x) {
            const loom::Color4B a = got->pixel(x, y), b = want->pixel(x, y);
            // A channel of 200 against 216 still passes, 217 does not. Alpha is not compared.
            const bool near = std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
                              std::abs(a.b - b.b) <= kTolerance;
            if (!near) ++odd;
        }
    }
    // One pixel in 500 may be off: a picture of 720 by 1280 would allow 1843.
    EXPECT_LE(odd, got->width * got->height / 500) << odd << " pixels differ";
    // Copies a failed shot out of the test's own folder, so it can be looked at beside the golden
    // one.
    if (odd > got->width * got->height / 500)
        std::filesystem::copy_file(shot, std::string(::testing::TempDir()) + "sign_dialog-actual.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace
