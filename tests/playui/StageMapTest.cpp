// The stage map: the pages and their stage buttons, the marks of played, newest and locked
// stages, the power counter and its timer on a clock of the test's own, where the map opens,
// swiping it with the mouse and with a finger, the buttons and the dialogs they open, and the
// power unit's flight into a level.
#include "playui/DialogFixture.h"

#include "Common/BagLayer.h"
#include "Common/SignLayer.h"
#include "Common/ZsGiftLayer.h"
#include "Cover/SettingLayer.h"
#include "Platform/DesktopHost.h"
#include "SelectStage/PropMarketLayer.h"
#include "SelectStage/SelectStage.h"
#include "SelectStage/SelectStageLayer.h"
#include "core/KeyValueStore.h"
#include "platform/sdl/DesignMapping.h"
#include "platform/sdl/HostTouch.h"
#include "platform/sdl/MouseTouchBridge.h"
#include "particles/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LayoutTemplate.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// Noon of a day in the local time zone.
std::time_t noonOf(int year, int month, int day) {
    std::tm noon{};
    // tm counts years from 1900 and months from 0, so 5 March 2024 goes in as 124, 2 and 5.
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    // A negative value lets mktime work out whether summer time applies. The zero left by the
    // initialiser would mean standard time and could move noon by an hour.
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test has to come first: with a tail longer than s the unsigned subtraction would
    // wrap round, and compare would throw for a start beyond the end.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The dialog of a class among the live map's children, or null.
template <class Dialog>
Dialog* dialogOnMap() {
    // Looks at direct children only and returns the first match. It reads the static map pointer,
    // so a map must be open when it is called.
    for (loom::Node* child : SelectStage::selectStageLayer->getChildren())
        if (auto* d = dynamic_cast<Dialog*>(child)) return d;
    return nullptr;
}

// Frames of 1/60 s in `seconds`.
constexpr int framesIn(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

// The fixture for the map tests. A test sets up scores, power, clock or login mode first and then
// calls openMap(), so that the map is built from that state. The helpers pages(), stage() and
// viewOffset() go through SelectStage::selectStageLayer and need an open map.
class StageMapTest : public DialogFixture {
protected:
    // One second counted in frames for step(), at 60 frames a second.
    static constexpr int kSecond = 60;

    void SetUp() override {
        DialogFixture::SetUp();
        clock = noonOf(2024, 3, 5);
        // The lambda reads the member through this each time it is called, so a test moves the
        // game's time simply by adding to clock. The member is set before the lambda is handed
        // over.
        UserInfo::setClock([this] { return clock; });
    }
    void TearDown() override {
        DialogFixture::TearDown();
        // The lambda holds a pointer to this fixture, so it is replaced by an empty function
        // before the fixture goes away. The base class has torn down by then, still on the test's
        // clock.
        UserInfo::setClock({});
    }

    // The stage map as the running scene, entered.
    SelectStage& openMap() {
        startStageMap();
        step();
        EXPECT_NE(SelectStage::selectStageLayer, nullptr);
        return *SelectStage::selectStageLayer;
    }
    SelectStageLayer& pages() { return *SelectStage::selectStageLayer->getStageLayer(); }
    loom::ui::Widget* stage(int s) { return pages().getStageButton(s); }

    // Levels 1 .. last won with their first star.
    static void passStages(int last) {
        // LevelData is indexed by the level number, from 1. The score is exactly the first star's
        // threshold, which earns one star. With last = 0 the loop does nothing and the profile
        // stays new.
        for (int level = 1; level <= last; ++level)
            UserInfo::getInstance()->setLevelScore(level, LevelData[level]->starScoreNum[0]);
    }

    // The images of a stage button by picture, and its number label.
    static int imagesOf(loom::ui::Widget* button, const std::string& picture) {
        int n = 0;
        // Counts instead of just finding, so that a test can demand exactly one mark as well as
        // none. The picture name must match in full.
        for (loom::Node* child : button->getChildren())
            if (auto* image = dynamic_cast<loom::ui::ImageView*>(child); image && image->getTextureName() == picture) ++n;
        return n;
    }
    static loom::ParticleSystem* glowOf(loom::ui::Widget* button) {
        for (loom::Node* child : button->getChildren())
            if (auto* glow = dynamic_cast<loom::ParticleSystem*>(child)) return glow;
        return nullptr;
    }
    static std::string numberOf(loom::ui::Widget* button) {
        // A button without a number label gives "", which is what the tests expect of locked
        // stages.
        for (loom::Node* child : button->getChildren())
            if (auto* label = dynamic_cast<loom::ui::TextAtlas*>(child)) return label->getStringValue();
        return "";
    }

    // The offset is 0 with the bottom of the map in view and grows more negative as higher pages
    // come in, down to 1280 - 16 * 1280 = -19200 at the top.
    float viewOffset() { return pages().getScrollView()->getInnerContainer()->getPositionY(); }
    bool onScreen(loom::ui::Widget* w) {
        // Only the height of the widget's centre counts, against the 1280 units of the design
        // screen. A button cut by an edge is still on screen while its centre is inside.
        const float y = loom::ui::Helper::getWorldCentre(*w).y;
        return y > 0 && y < 1280;
    }

    int hostCalls(const std::string& call) const {
        // Compares whole strings, arguments and spaces included. Tests clear the record just
        // before the action they check, so that earlier calls are not counted.
        const auto calls = DesktopHost::recordedCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    std::time_t clock = 0;
};

// --- pages, numbering and tags ---

struct NumberingCase {
    int stage;
    int page;
    // Which of the four page designs the page is built from. They repeat in turn, so page 5 uses
    // design 1 again.
    int design;
    int button;  // "levelBtn%d" on its page
};

TEST_F(StageMapTest, SixteenPagesOfFourDesignsNumberTheStagesFromTheBottomUp) {
    openMap();
    EXPECT_EQ(pages().getPageCount(), 16);
    EXPECT_EQ(pages().getScrollView()->getInnerContainerSize(), (loom::Size{720, 16 * 1280}));
    // The designs hold 9, 10, 7 and 9 stages, 35 in a round of four pages, and the cases sit on
    // the first and last stage of pages. Stage 36 therefore starts page 5 with design 1, and four
    // rounds give 4 * 35 = 140 stages on 16 pages.
    const NumberingCase cases[] = {
        {1, 1, 1, 1},   {9, 1, 1, 9},   {10, 2, 2, 1},  {19, 2, 2, 10}, {20, 3, 3, 1},   {26, 3, 3, 7},
        {27, 4, 4, 1},  {35, 4, 4, 9},  {36, 5, 1, 1},  {44, 5, 1, 9},  {45, 6, 2, 1},   {139, 16, 4, 8},
        {140, 16, 4, 9},
    };
    for (const NumberingCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        EXPECT_EQ(SelectStageLayer::pageOfStage(c.stage), c.page);
        EXPECT_EQ(SelectStageLayer::templateOfPage(c.page), c.design);
        loom::ui::Widget* button = stage(c.stage);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getName(), "levelBtn" + std::to_string(c.button));
        // The tag carries the stage number: stage 1 has 1011 and stage 140 has 1150, clear of the
        // map's own button tags such as 1003 to 1008.
        EXPECT_EQ(button->getTag(), c.stage + 1010);
        auto* page = dynamic_cast<loom::ui::Widget*>(button->getParent());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getName(), "Image_" + std::to_string(c.design));
        // Pages are stacked upwards without gaps, each one screen high: page 1 stands at y 0, page
        // 5 at 5120.
        EXPECT_EQ(page->getPosition(), (loom::Vec2{360, (c.page - 1) * 1280.0f}));
        // The order falls from 99 on page 1 to 84 on page 16, so each page ranks above the one
        // over it on the map.
        EXPECT_EQ(page->getLocalZOrder(), 100 - c.page);
    }
    // One past the last stage gives null and does not run on into a seventeenth page.
    EXPECT_EQ(stage(141), nullptr);
}

// --- the marks ---

TEST_F(StageMapTest, ANewProfileOpensStageOneAsTheNewestAndLocksTheRest) {
    openMap();
    loom::ui::Widget* first = stage(1);
    EXPECT_EQ(pages().getNewestStage(), 1);
    EXPECT_TRUE(first->isTouchEnabled());
    EXPECT_EQ(imagesOf(first, "main/xg_txk.png"), 1);
    EXPECT_NE(glowOf(first), nullptr);
    // Neither count can be negative, so a sum of 0 proves that lit and empty stars are both
    // absent.
    EXPECT_EQ(imagesOf(first, "main/Star.png") + imagesOf(first, "main/star2.png"), 0);
    EXPECT_EQ(numberOf(first), "1");
    for (int s = 2; s <= 140; ++s) {
        // The texture names belong to Button, hence the cast. The assertion after it stops the
        // test both for a missing stage and for a widget of another class.
        auto* button = dynamic_cast<loom::ui::Button*>(stage(s));
        ASSERT_NE(button, nullptr) << s;
        EXPECT_FALSE(button->isTouchEnabled()) << s;
        // A locked stage has the grey picture as its normal one, so its look does not depend on
        // the button being in the disabled state.
        EXPECT_EQ(button->getNormalTextureName(), "main/StageUnactive.png") << s;
        EXPECT_EQ(numberOf(button), "") << s;
        EXPECT_EQ(glowOf(button), nullptr) << s;
    }
}

TEST_F(StageMapTest, PlayedStagesShowTheirIconAndOnlyTheNextOneIsMarkedNewest) {
    passStages(3);
    openMap();
    EXPECT_EQ(pages().getNewestStage(), 4);
    for (int s = 1; s <= 3; ++s) {
        auto* button = dynamic_cast<loom::ui::Button*>(stage(s));
        EXPECT_EQ(button->getNormalTextureName(), "main/StageIcon.png") << s;
        EXPECT_EQ(button->getDisabledTextureName(), "main/StageUnactive.png") << s;
        EXPECT_TRUE(button->isTouchEnabled()) << s;
        EXPECT_EQ(imagesOf(button, "main/xg_txk.png"), 0) << s;
        EXPECT_EQ(numberOf(button), std::to_string(s));
    }
    auto* newest = dynamic_cast<loom::ui::Button*>(stage(4));
    EXPECT_EQ(newest->getNormalTextureName(), "main/StageCurrent.png") << "the page design's own look";
    EXPECT_EQ(imagesOf(newest, "main/xg_txk.png"), 1);
    EXPECT_TRUE(newest->isTouchEnabled());
    EXPECT_FALSE(stage(5)->isTouchEnabled());
}

TEST_F(StageMapTest, TheLastStageSitsLowerAndCarriesTheMarksOnceAllOthersArePlayed) {
    passStages(139);
    openMap();
    EXPECT_EQ(pages().getNewestStage(), 140);
    EXPECT_EQ(imagesOf(stage(140), "main/xg_txk.png"), 1);
    // The expected heights come from a fresh copy of the page design, so the test survives a
    // change to the layout; only the 50 units of shift are fixed here. Stage 140 is button 9 of
    // design 4 and stage 139 is button 8. Both sides are positions within the page, so they
    // compare directly.
    loom::RefPtr<loom::ui::LayoutTemplate> designs = loom::ui::LayoutTemplate::create(SelectStageLayer::kTemplateLayout);
    loom::ui::Widget* design = designs->createWidget("Image_4");
    const float designY = loom::ui::Helper::seekWidgetByName(design, "levelBtn9")->getPositionY();
    EXPECT_EQ(stage(140)->getPositionY(), designY - 50);
    EXPECT_EQ(stage(139)->getPositionY(),
              loom::ui::Helper::seekWidgetByName(design, "levelBtn8")->getPositionY()) << "only the last one moves";
}

struct StarCase {
    const char* name;
    int thresholdIndex;  // the score is that star score of level 1 plus `extra`; -1: no score
    int extra;
    int lit;             // -1: no stars at all
};

class StageMapStars : public StageMapTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StageMapStars, ShowTheStarsTheBestScoreEarned) {
    const StarCase& c = GetParam();
    if (c.thresholdIndex >= 0) {
        // With index 1 and extra -1, for example, the score is one point short of the second star
        // and must still show one.
        const int score = LevelData[1]->starScoreNum[c.thresholdIndex] + c.extra;
        // A false result from setLevelScore is accepted as long as the stored score is the wanted
        // one, which the next line requires in either case.
        ASSERT_TRUE(UserInfo::getInstance()->setLevelScore(1, score) || UserInfo::getInstance()->getLevelScore(1) == score);
        ASSERT_EQ(UserInfo::getInstance()->getLevelScore(1), score);
    }
    openMap();
    loom::ui::Widget* button = stage(1);
    // Without a score there are no star images at all, not three empty ones, so the checks of
    // places and sizes below do not apply.
    if (c.lit < 0) {
        EXPECT_EQ(imagesOf(button, "main/Star.png") + imagesOf(button, "main/star2.png"), 0);
        return;
    }
    EXPECT_EQ(imagesOf(button, "main/Star.png"), c.lit);
    EXPECT_EQ(imagesOf(button, "main/star2.png"), 3 - c.lit);
    // Left to right over the button's top, the outer ones leaning out; empty stars smaller.
    std::vector<loom::ui::ImageView*> stars;
    for (loom::Node* child : button->getChildren())
        if (auto* image = dynamic_cast<loom::ui::ImageView*>(child); image && image->getTextureName() != "main/xg_txk.png")
            stars.push_back(image);
    ASSERT_EQ(stars.size(), 3u);
    const loom::Vec2 places[3] = {{10, 80}, {45, 90}, {85, 80}};
    const float tilts[3] = {100, 0, -100};
    // Relies on the stars being added from left to right, with the lit ones first. For two lit
    // stars the scales are 1, 1 and 0.7.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stars[i]->getPosition(), places[i]) << i;
        EXPECT_EQ(stars[i]->getRotation(), tilts[i]) << i;
        EXPECT_FLOAT_EQ(stars[i]->getScale(), i < c.lit ? 1.0f : 0.7f) << i;
    }
}

// Each threshold is tried exactly, and the second and third also one point below, which pins down
// that reaching the score is enough for the star.
INSTANTIATE_TEST_SUITE_P(Thresholds, StageMapStars,
                         ::testing::Values(StarCase{"NoScoreNoStars", -1, 0, -1},
                                           StarCase{"FirstStarScore", 0, 0, 1},
                                           StarCase{"JustBelowTheSecond", 1, -1, 1},
                                           StarCase{"SecondStarScore", 1, 0, 2},
                                           StarCase{"JustBelowTheThird", 2, -1, 2},
                                           StarCase{"ThirdStarScore", 2, 0, 3},
                                           StarCase{"FarAboveTheThird", 2, 100000, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- where the map opens, and swiping it ---

struct OpeningCase {
    const char* name;
    int passed;   // stages 1 .. passed played
    float offset; // the inner container's y: 0 shows the bottom of the map
};

class StageMapOpening : public StageMapTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(StageMapOpening, ShowsTheNewestStage) {
    passStages(GetParam().passed);
    openMap();
    // The newest stage is the one after the last played, held at 140 because the map ends there.
    // The cases give stages 1, 41 and 140.
    loom::ui::Widget* newest = stage(GetParam().passed + 1 > 140 ? 140 : GetParam().passed + 1);
    EXPECT_TRUE(onScreen(newest));
    // The expected offsets come to 0, -5160 and -19200. For stage 41 that is page 5's start at
    // 5120 plus the button's 680, less the half screen of 640.
    EXPECT_NEAR(viewOffset(), GetParam().offset, 0.5f);
}

// Stage 41 sits on page 5 at the height of its design's button 6 (y 680): it comes to the middle
// of the screen. The first and the last stages cannot: the map shows its bottom or its top.
INSTANTIATE_TEST_SUITE_P(Newest, StageMapOpening,
                         ::testing::Values(OpeningCase{"FirstStageAtTheBottom", 0, 0},
                                           OpeningCase{"MiddleStageInTheMiddle", 40, -(4 * 1280 + 680 - 640)},
                                           OpeningCase{"LastStageAtTheTop", 139, 1280 - 16 * 1280}),
                         [](const auto& row) { return std::string(row.param.name); });

// A swipe down the screen pulls the map's next page into view; the stage button it started on
// lets go and opens nothing. The desktop window's mouse does it as a finger does.
struct SwipeCase {
    const char* name;
    bool mouse;
};

class StageMapSwipe : public StageMapTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(StageMapSwipe, PullsTheNextPageIntoView) {
    // With 40 stages played the map opens with stage 41 in the middle, on page 5. That page ends
    // with stage 44, so stage 45 is the first one above it.
    passStages(40);
    openMap();
    const float opened = viewOffset();
    ASSERT_FALSE(onScreen(stage(45))) << "the first stage of the next page";
    const loom::Vec2 from = loom::ui::Helper::getWorldCentre(*stage(41));
    // The start must be near the middle, because the swipe goes down ten times 60 units and from
    // 640 ends at about y 40, still on the screen.
    ASSERT_NEAR(from.y, 640, 60);
    constexpr int kMoves = 10;
    constexpr float kStep = 60;

    // The mouse works in the pixels of the window, here half the design size, y down.
    const loom::DesignMapping mapping({360, 640}, {720, 1280});
    // One bridge serves the whole gesture, so that press, motion and release reach the same
    // object.
    loom::MouseTouchBridge bridge;
    // A finger's position goes to the dispatcher as it is, in design units. For the mouse the same
    // position becomes an SDL event and passes through the bridge, so both cases end in the same
    // dispatcher and must move the map alike.
    auto send = [&](loom::HostTouch::Phase phase, loom::Vec2 at) {
        if (!GetParam().mouse) {
            loom::deliverToTouchDispatcher({phase, at});
            return;
        }
        SDL_Event e{};
        // Design (360, 640) becomes window pixel (180, 320). The cast drops fractions, but a move
        // of 60 units is exactly 30 pixels, so the distance travelled stays exact.
        const int x = static_cast<int>(at.x / 2), y = static_cast<int>((1280 - at.y) / 2);
        if (phase == loom::HostTouch::Phase::Moved) {
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
            // SDL reports the held buttons in every motion event, so a drag has to carry the left
            // button here.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.type = phase == loom::HostTouch::Phase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // The bridge's result is optional: only an event that it turns into a touch is delivered.
        if (auto touch = bridge.translate(e, mapping)) loom::deliverToTouchDispatcher(*touch);
    };
    // Down on stage 41, moved down the screen a frame at a time, held still, lifted.
    send(loom::HostTouch::Phase::Began, from);
    for (int i = 1; i <= kMoves; ++i) {
        step();
        // Each position is reckoned from the start point, not from the previous one, so no
        // rounding adds up.
        send(loom::HostTouch::Phase::Moved, from - loom::Vec2(0, kStep * static_cast<float>(i)));
    }
    // Twelve still frames, a fifth of a second, take the speed out of the swipe before it is
    // lifted. A throw would carry the map beyond the pointer's 600 units and spoil the exact
    // offset checked below.
    step(12);
    send(loom::HostTouch::Phase::Ended, from - loom::Vec2(0, kStep * kMoves));
    step(kSecond);

    // The offset goes from -5160 to -5760. Page 6 starts at 6400 on the map, so its lower edge
    // comes down from y 1240 to y 640.
    EXPECT_NEAR(viewOffset(), opened - kStep * kMoves, 1) << "the map follows the pointer";
    EXPECT_TRUE(onScreen(stage(45)));
    EXPECT_EQ(StageInfoLayer::stageInfoLayer, nullptr) << "a swipe opens no stage";
}

INSTANTIATE_TEST_SUITE_P(Inputs, StageMapSwipe,
                         ::testing::Values(SwipeCase{"Finger", false}, SwipeCase{"Mouse", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- power, timer and coins ---

struct PowerCase {
    const char* name;
    int power;
    int elapsed;             // seconds since the running regeneration began
    const char* timer;       // "" when the timer is hidden
    bool full;               // the full-power mark
};

class StageMapPower : public StageMapTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(StageMapPower, CounterTimerAndFullMark) {
    const PowerCase& c = GetParam();
    // Power is set before the clock moves on, so the regeneration has been running for c.elapsed
    // seconds when the map opens. A unit takes 360 s: after 100 s there are 260 s left, shown as
    // 04/20 with a slash between minutes and seconds.
    setPower(c.power);  // a regeneration that begins now, unless power is full
    clock += c.elapsed;
    SelectStage& map = openMap();
    EXPECT_EQ(atlasText(map.getWidget("powerNum")), std::to_string(c.power));
    EXPECT_EQ(map.getWidget("powerOver")->isVisible(), c.full);
    loom::ui::TextAtlas* timer = map.getTimingLabel();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->isVisible(), c.timer[0] != 0);
    if (c.timer[0]) {
        EXPECT_EQ(timer->getStringValue(), c.timer);
    }
    EXPECT_EQ(timer->getPosition(), (loom::Vec2{118, 1220}));
}

INSTANTIATE_TEST_SUITE_P(Clock, StageMapPower,
                         ::testing::Values(PowerCase{"FullPowerHidesTheTimer", 5, 0, "", true},
                                           PowerCase{"ThreeUnitsAHundredSecondsIn", 3, 100, "04/20", false},
                                           PowerCase{"NoPowerJustStarted", 0, 1, "05/59", false},
                                           PowerCase{"FourUnitsOneSecondLeft", 4, 359, "00/01", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The timer counts down once a second on the map, and a unit that comes in shows in the counter.
TEST_F(StageMapTest, TheTimerTicksEachSecondAndARegeneratedUnitShows) {
    setPower(3);
    clock += 100;
    SelectStage& map = openMap();
    ASSERT_EQ(map.getTimingLabel()->getStringValue(), "04/20");
    clock += 1;
    // The label is refreshed by the map's own count of frames, not by the clock moving. The clock
    // is already a second on, yet 58 frames leave the old text; the two after them bring the new
    // one.
    step(kSecond - 2);
    EXPECT_EQ(map.getTimingLabel()->getStringValue(), "04/20") << "not before the second is up";
    step(2);
    EXPECT_EQ(map.getTimingLabel()->getStringValue(), "04/19");
    clock += 260;  // 361 s in: the fourth unit came 1 s ago
    // At 361 s one unit has come in and the next is 359 s away, hence 4 units and 05/59.
    step(kSecond);
    EXPECT_EQ(atlasText(map.getWidget("powerNum")), "4");
    EXPECT_EQ(map.getTimingLabel()->getStringValue(), "05/59");
    // Now 1441 s have passed, enough for four units on top of the three. The counter stops at the
    // full 5, and the timer gives way to the full mark.
    clock += 3 * 360;
    step(kSecond);
    EXPECT_EQ(atlasText(map.getWidget("powerNum")), "5");
    EXPECT_FALSE(map.getTimingLabel()->isVisible());
    EXPECT_TRUE(map.getWidget("powerOver")->isVisible());
}

TEST_F(StageMapTest, CoinsAndPowerChangedElsewhereShowAtOnce) {
    SelectStage& map = openMap();
    UserInfo* profile = UserInfo::getInstance();
    EXPECT_EQ(atlasText(map.getWidget("diaomNum")), std::to_string(profile->getPropNum(UserInfo::PropCoin)));
    // changePropNum takes a difference, so the present count is subtracted to land on exactly 120.
    // No frame is run before the check: the label must change within the call itself.
    profile->changePropNum(UserInfo::PropCoin, 120 - profile->getPropNum(UserInfo::PropCoin));
    EXPECT_EQ(atlasText(map.getWidget("diaomNum")), "120");
    setPower(2);
    EXPECT_EQ(atlasText(map.getWidget("powerNum")), "2");
}

// --- the buttons ---

struct ButtonCase {
    const char* name;         // widget in the layout; "" for the share button made in code
    int tag;
    bool floats;
    // Empty for the buttons that only ask the host. The test returns before calling it in those
    // cases, since calling an empty std::function throws.
    std::function<loom::Node*()> opened;  // the dialog it opened, or null
    int z;
    const char* hostCall;     // what the host was asked, or ""
};

class StageMapButtons : public StageMapTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(StageMapButtons, OpenTheirDialogOrAskTheHost) {
    const ButtonCase& c = GetParam();
    // Set before the map is opened, because the share button is hidden and untouchable without a
    // social login.
    gameLoginMode = 1;  // so that the share button is there
    SelectStage& map = openMap();
    loom::ui::Widget* button = c.name[0] ? map.getWidget(c.name) : map.getShareButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), c.tag);
    // The height is read right after opening, and 0.75 s, or 45 frames, later a floating button
    // must be 5 units above it. The power and coin buttons must not have moved.
    const float restY = button->getPositionY();
    step(framesIn(0.75));
    EXPECT_NEAR(button->getPositionY() - restY, c.floats ? 5 : 0, 0.2f) << "halfway up its bob";
    // Drops what the host was asked while the map opened, so that only the tap's own call is
    // counted.
    DesktopHost::clearRecordedCalls();
    tap(button);
    if (c.hostCall[0]) {
        EXPECT_EQ(hostCalls(c.hostCall), 1);
        return;
    }
    loom::Node* dialog = c.opened();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), c.z);
}

// dialogOnMap is named for each dialog class without being called; it runs only after the tap. Two
// buttons lead to the same shop class, which cannot be confused because each case has its own map.
// The share button has no layout name, so it gets one for the test, as gtest does not accept an
// empty name.
INSTANTIATE_TEST_SUITE_P(
    Tags, StageMapButtons,
    ::testing::Values(
        ButtonCase{"setBtn", 999, true, dialogOnMap<SettingLayer>, 101, ""},
        ButtonCase{"bagBtn", 1004, true, dialogOnMap<BagLayer>, 102, ""},
        ButtonCase{"shopBtn", 910, true, dialogOnMap<PropMarketLayer>, 3, ""},
        ButtonCase{"signBtn", 1003, true, dialogOnMap<SignLayer>, 103, ""},
        ButtonCase{"powerBtn", 1006, false, dialogOnMap<ZsGiftLayer>, 3, ""},
        ButtonCase{"diaomBtn", 1008, false, dialogOnMap<PropMarketLayer>, 3, ""},
        ButtonCase{"signBtn_0", 121822, true, nullptr, 0, "showGoogleAdsRewardedVideo"},
        ButtonCase{"", 121823, true, nullptr, 0, "shareFacebook  0"}),
    [](const auto& row) { return std::string(row.param.name[0] ? row.param.name : "shareButton"); });

struct ShareCase {
    const char* name;
    int loginMode;
    bool shown;
};

class StageMapShare : public StageMapTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(StageMapShare, TheShareButtonNeedsASocialLogin) {
    gameLoginMode = GetParam().loginMode;
    SelectStage& map = openMap();
    loom::ui::Button* share = map.getShareButton();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->isVisible(), GetParam().shown);
    EXPECT_EQ(share->isTouchEnabled(), GetParam().shown);
    loom::ui::Widget* sign = map.getWidget("signBtn");
    EXPECT_EQ(share->getParent(), sign->getParent());
    // Both buttons have the same parent, so their positions can be compared directly: the share
    // button hangs 200 units below the sign-in button.
    EXPECT_EQ(share->getPosition(), sign->getPosition() - loom::Vec2(0, 200));
    DesktopHost::clearRecordedCalls();
    // Touches the place on the screen whether or not the button shows, so the guest case proves
    // that a hidden button does not react.
    tapAt(loom::ui::Helper::getWorldCentre(*share));
    EXPECT_EQ(hostCalls("shareFacebook  0"), GetParam().shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(LoginModes, StageMapShare,
                         ::testing::Values(ShareCase{"Guest", 0, false}, ShareCase{"SocialLogin", 1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StageMapTest, TellsTheHostOnceARunThatThePlayerIsOnTheMap) {
    openMap();
    // The first map is checked by the stored event value and the second by the host's record,
    // cleared in between. Leaving the scene and resetting the scene manager must not make the map
    // report again.
    EXPECT_EQ(CppCallJava::eventValue, 9);
    DesktopHost::clearRecordedCalls();
    stopLevel();
    SceneMgr::getInstance()->resetForTests();
    openMap();
    EXPECT_EQ(hostCalls("sendEvent 9 0"), 0) << "a second map in the same run";
}

// --- the stages ---

TEST_F(StageMapTest, TouchingAnUnlockedStageOpensItsInfoDialogOverTheMap) {
    passStages(6);
    SelectStage& map = openMap();
    // Starts from another level, so that the 7 found below can only come from the tap.
    CandyManager::currentLevel = 1;
    tap(stage(7));
    ASSERT_NE(StageInfoLayer::stageInfoLayer, nullptr);
    EXPECT_EQ(StageInfoLayer::stageInfoLayer->getParent(), &map);
    EXPECT_EQ(StageInfoLayer::stageInfoLayer->getLocalZOrder(), 2);
    EXPECT_EQ(StageInfoLayer::stageLevel, 7);
    EXPECT_EQ(CandyManager::currentLevel, 7);
}

TEST_F(StageMapTest, ALockedStageOpensNothing) {
    openMap();
    tapAt(loom::ui::Helper::getWorldCentre(*stage(2)));
    EXPECT_EQ(StageInfoLayer::stageInfoLayer, nullptr);
}

// The start button of stage 1's dialog: the unit flies from the counter to the button, bursts
// there, and after a rest the level loads. A level paid with a life flies a heart from the top.
struct FlightCase {
    const char* name;
    bool life;
    const char* picture;
    loom::Vec2 start;
};

class StageMapFlight : public StageMapTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(StageMapFlight, FliesToTheStartButtonThenPlays) {
    setPower(2);
    SelectStage& map = openMap();
    tap(stage(1));
    // Lets the dialog finish coming in, so that the start button is at rest when its position is
    // read and it is tapped.
    step(kAppearFrames + 1);
    StageInfoLayer* dialog = StageInfoLayer::stageInfoLayer;
    ASSERT_NE(dialog, nullptr);
    const loom::Vec2 target = dialog->getStartButtonPos();
    if (GetParam().life) {
        // What the dialog's start does, paid with a life instead.
        ASSERT_TRUE(UserInfo::getInstance()->usePowerToPlay());
        // The power unit has already been spent by the line above, so both cases leave 1 of 2
        // units; the type set here only changes which picture flies and from where.
        UserInfo::getInstance()->setConsumeType(ConsumeLife);
        dialog->enteringGame();
    } else {
        tap(widget(dialog->getLayout(), "startBtn"));
    }
    EXPECT_EQ(UserInfo::getInstance()->getRemainPowerNum(), 1);
    loom::Sprite* icon = nullptr;
    for (loom::Node* child : map.getChildren())
        if (auto* sprite = dynamic_cast<loom::Sprite*>(child)) icon = sprite;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getLocalZOrder(), 1000);
    ASSERT_NE(icon->getTexture(), nullptr);
    // Compares the end of the path only, since the texture's path may begin with the resource
    // folder.
    EXPECT_TRUE(endsWith(icon->getTexture()->getPath(), GetParam().picture)) << icon->getTexture()->getPath();
    EXPECT_EQ(icon->getPosition(), GetParam().start);
    EXPECT_EQ(soundsRequested(SoundConsumeLife), 1);

    // The flight takes 0.8 s, 48 frames, looked at halfway and at its end: the icon shrinks to 0.8
    // by the middle and to 0.1 at the button.
    step(framesIn(0.4));
    EXPECT_NEAR(icon->getScale(), 0.8f, 0.02f);
    step(framesIn(0.4));
    EXPECT_NEAR(icon->getPosition().x, target.x, 0.5f);
    EXPECT_NEAR(icon->getPosition().y, target.y, 0.5f);
    EXPECT_NEAR(icon->getScale(), 0.1f, 0.02f);
    EXPECT_FALSE(icon->isVisible()) << "burst at the button";
    // The icon is gone but the map stays for the rest after the burst. Only after another 0.8 s
    // and a frame does the loading scene take over, with the level as its destination.
    EXPECT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), SceneSelectStage);
    step(framesIn(0.8) + 1);
    EXPECT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(headingFor(), ScenePlayGame);
    step(8);
    EXPECT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), ScenePlayGame);
    EXPECT_EQ(CandyManager::currentLevel, 1);
}

INSTANTIATE_TEST_SUITE_P(Payment, StageMapFlight,
                         ::testing::Values(FlightCase{"Power", false, "main/xg_lich.png", {120, 1200}},
                                           FlightCase{"Life", true, "main/xg_life.png", {360, 1230}}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- the daily sign-in prompt ---

TEST_F(StageMapTest, TheSignInDialogOpensByItselfOnceADayOnTheWayFromTheTitle) {
    auto& store = loom::KeyValueStore::getInstance();
    // The store can outlast a test, and a day already marked would keep the dialog from opening,
    // so both days used here start unmarked.
    store.deleteValueForKey("sign_2024_3_5");
    store.deleteValueForKey("sign_2024_3_6");
    // Leaves the present scene and comes to the map by way of the title, which is what makes the
    // prompt due. A failed assertion only leaves the lambda, so the first caller checks
    // HasFatalFailure() before going on.
    auto throughTitle = [&] {
        stopLevel();
        SceneMgr::getInstance()->resetForTests();
        ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneCover, false));
        step();
        ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneSelectStage, false));
        step();
    };
    // Back from a level, not from the title: no prompt.
    openMap();
    EXPECT_EQ(dialogOnMap<SignLayer>(), nullptr);
    // Entering by another way must not mark the day, or it would use up the prompt that is due
    // after the title.
    EXPECT_FALSE(store.getBoolForKey("sign_2024_3_5"));

    throughTitle();
    ASSERT_FALSE(HasFatalFailure());
    SignLayer* sign = dialogOnMap<SignLayer>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getLocalZOrder(), 103);
    EXPECT_TRUE(store.getBoolForKey("sign_2024_3_5"));

    throughTitle();  // later the same day
    EXPECT_EQ(dialogOnMap<SignLayer>(), nullptr);

    // From noon to noon, so the date moves on by exactly one day even if the clocks change by an
    // hour in between.
    clock += 24 * 3600;  // the next day
    throughTitle();
    EXPECT_NE(dialogOnMap<SignLayer>(), nullptr);
    EXPECT_TRUE(store.getBoolForKey("sign_2024_3_6"));
}

// --- building ---

TEST_F(StageMapTest, WithoutItsLayoutTheMapIsNotBuilt) {
    auto& files = loom::FileUtils::getInstance();
    const std::string root = files.getResourceRoot();
    files.setResourceRoot(std::filesystem::temp_directory_path() / "sugarloom-no-such-resources");
    // An EXPECT and not an ASSERT, so that the next line still puts the resource root back after a
    // failure. FileUtils is shared, and later tests would otherwise find no resources.
    EXPECT_EQ(SelectStage::scene(), nullptr);
    files.setResourceRoot(root);
    // The failure passes upwards with one log line from init and one from scene, and the static
    // map pointer must remain null.
    EXPECT_EQ(countLogLines("SelectStage::init failed"), 1);
    EXPECT_EQ(countLogLines("SelectStage::scene failed"), 1);
    EXPECT_EQ(SelectStage::selectStageLayer, nullptr);
}

TEST_F(StageMapTest, EnteringTheMapStartsItsMusic) {
    openMap();
    // Exactly one request: the frame that openMap() runs must not ask for the music a second time.
    EXPECT_EQ(soundsRequested(SoundSelectStageMusic), 1);
}

}  // namespace
