// The stage info dialog: its goal display for every mode, the item buttons, starting a level with
// and without power, and closing it over the stage map and over the play scene.
#include "playui/DialogFixture.h"

#include "Common/TipsLayer.h"
#include "Common/ZsGiftLayer.h"
#include "SelectStage/SelectStage.h"
#include "core/Scene.h"
#include "ui/ImageView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Reads what the dialog shows back as plain text and counts scene changes from the log, so the
// tests compare strings and numbers instead of walking the node tree themselves. It relies on
// DialogFixture for the level data, the scenes, the frame steps and the taps.
class StageInfoLayerTest : public DialogFixture {
protected:
    // The stage map's power unit flight before a level: 0.8 s of flight, 0.8 s of rest.
    static constexpr int kFlightFrames = 96;

    // The goal display, one line per piece: "image NAME at X Y" or "label TEXT at X Y".
    static std::vector<std::string> goalPieces(StageInfoLayer& dialog) {
        // Pieces are listed in the order of the holder's children, so the expected lists in the
        // goal table depend on the order in which the dialog adds them.
        std::vector<std::string> pieces;
        loom::ui::Widget* holder = widget(dialog.getLayout(), "Image_5");
        // A missing holder yields one marker line instead of a null dereference, and the
        // comparison then fails with a readable message.
        if (!holder) return {"<no Image_5>"};
        for (loom::Node* child : holder->getChildren()) {
            char at[64];
            // The %g format drops trailing zeros, so a position of -122.5 reads "-122.5" and one
            // of 60.0 reads "60", as the table writes them.
            std::snprintf(at, sizeof at, " at %g %g", child->getPositionX(), child->getPositionY());
            // Children that are neither an image nor an atlas label are passed over and leave no
            // line.
            if (auto* image = dynamic_cast<loom::ui::ImageView*>(child)) {
                pieces.push_back("image " + image->getTextureName() + at);
            } else if (auto* label = dynamic_cast<loom::ui::TextAtlas*>(child)) {
                pieces.push_back("label " + label->getStringValue() + at);
            }
        }
        return pieces;
    }

    // Looks at direct children only and returns the first match. The caller therefore has to name
    // the exact node that is expected to hold the power dialog.
    ZsGiftLayer* powerDialogIn(loom::Node* parent) const {
        for (loom::Node* child : parent->getChildren())
            if (auto* dialog = dynamic_cast<ZsGiftLayer*>(child)) return dialog;
        return nullptr;
    }

    // The count runs over the log as a whole, and setting up a scene can add lines of its own.
    // Tests that compare before and after therefore take the count first and check the difference.
    int sceneChangesTo(SceneType type) const {
        return countLogLines("SceneMgr::changeSceneType " + std::to_string(static_cast<int>(type)));
    }
};

TEST_F(StageInfoLayerTest, DropsInOverAHalfDarkDimmerAndShowsItsLevel) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    // The level reaches the dialog through this static field, so it has to be set before create().
    StageInfoLayer::stageLevel = kTestSlot;
    loom::RefPtr<StageInfoLayer> dialog = StageInfoLayer::create();
    ASSERT_NE(dialog, nullptr);
    loom::Director::getInstance().getRunningScene()->addChild(dialog.get(), 2);
    EXPECT_EQ(StageInfoLayer::stageInfoLayer, dialog.get());
    EXPECT_EQ(dialog->getTouchPriority(), -2);
    EXPECT_EQ(atlasText(widget(dialog->getLayout(), "levelLabel")), std::to_string(kTestSlot));
    // The dialog starts 1000 above its resting height of 640, that is at y 1640, and drops from
    // there.
    EXPECT_NEAR(dialog->getLayout()->getPositionY(), 640 + 1000, 1);
    EXPECT_EQ(dialog->getDimmer()->getOpacity(), 0);
    step(kAppearFrames);
    // 128 is half of the full opacity of 255, reached when the drop ends.
    EXPECT_EQ(dialog->getDimmer()->getOpacity(), 128);
    EXPECT_EQ(dialog->getLayout()->getPosition(), (loom::Vec2{360, 640}));
    // The start button, in the dialog's coordinates, where the power unit flies to.
    loom::ui::Widget* start = widget(dialog->getLayout(), "startBtn");
    EXPECT_EQ(dialog->getStartButtonPos(), start->getWorldPosition());

    // The RefPtr still holds the dialog after it leaves its parent. The static pointer is checked
    // only once that reference is given up as well.
    dialog->removeFromParent();
    dialog.reset();
    EXPECT_EQ(StageInfoLayer::stageInfoLayer, nullptr);
}

// --- the goal ---

struct GoalCase {
    const char* name;
    int32_t mode;
    // Targets for the two ingredient kinds; a kind with target 0 gets neither picture nor number.
    int32_t ingredients[2];
    // Pairs of collect type and target count; {0, 0} is an empty place.
    MapCollect collect[3];
    // Expected lines in the form goalPieces() writes them.
    std::vector<std::string> pieces;
};

class StageInfoGoal : public StageInfoLayerTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(StageInfoGoal, IsLaidOutForTheMode) {
    const GoalCase& c = GetParam();
    // The level data is filled in before the map starts, so that the dialog opened later finds the
    // goal complete.
    level.gameMode = c.mode;
    level.timeLimit = c.mode == ModeTime ? 60 : 0;
    // The score goal and the time goal both show this first star score, hence "label 4500" in
    // their two rows.
    level.starScoreNum[0] = 4500;
    level.numIngredient[0] = c.ingredients[0];
    level.numIngredient[1] = c.ingredients[1];
    for (int i = 0; i < 3; ++i) level.collect[i] = c.collect[i];
    // Three cells carry jelly and one of them has both bits set. Counting cells gives the expected
    // "/3", while counting bits would give 4.
    if (c.mode == ModeJelly) {
        cells[0] |= cellMask(MapCellJelly1);
        cells[10] |= cellMask(MapCellJelly2);
        cells[80] |= cellMask(MapCellJelly1) | cellMask(MapCellJelly2);  // one cell, counted once
    }
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    StageInfoLayer* dialog = openStageInfo(kTestSlot);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(goalPieces(*dialog), c.pieces);
}

// Ingredient pairs lie 120 apart, starting with a picture at x -50, and each number is 50 right of
// its picture. One kind alone moves by 60, from -50 to 10. Collect pictures lie 150 apart,
// starting at -160, with the number 70 further right. Two targets move by 37.5, giving -122.5 and
// 27.5, and a single target takes the middle place at -10. Empty places are closed up, so type 12
// in the second entry is still laid out as the only target.
INSTANTIATE_TEST_SUITE_P(
    Modes, StageInfoGoal,
    ::testing::Values(
        GoalCase{"Score", ModeScore, {0, 0}, {}, {"label 4500 at 0 -20"}},
        GoalCase{"Time", ModeTime, {0, 0}, {}, {"label 4500 at 0 -20"}},
        GoalCase{"Jelly",
                 ModeJelly,
                 {0, 0},
                 {},
                 {"image Image/CandyGame/CollectType/CollectJelly.png at 0 -30", "label /3 at 60 -30"}},
        GoalCase{"BothIngredients",
                 ModeIngredients,
                 {2, 3},
                 {},
                 {"image Image/CandyGame/CollectType/CollectFruit1.png at -50 -20", "label 2 at 0 -20",
                  "image Image/CandyGame/CollectType/CollectFruit2.png at 70 -20", "label 3 at 120 -20"}},
        // One kind alone sits half a step to the right.
        GoalCase{"OnlyTheSecondIngredient",
                 ModeIngredients,
                 {0, 4},
                 {},
                 {"image Image/CandyGame/CollectType/CollectFruit2.png at 10 -20", "label 4 at 60 -20"}},
        GoalCase{"CollectThree",
                 ModeCollect,
                 {0, 0},
                 {{1, 20}, {7, 2}, {9, 1}},
                 {"image Image/CandyGame/CollectType/CollectType1.png at -160 -30", "label /20 at -90 -30",
                  "image Image/CandyGame/CollectType/CollectType7.png at -10 -30", "label /2 at 60 -30",
                  "image Image/CandyGame/CollectType/CollectType9.png at 140 -30", "label /1 at 210 -30"}},
        // One empty target of three: a quarter step to the right.
        GoalCase{"CollectTwo",
                 ModeCollect,
                 {0, 0},
                 {{3, 15}, {4, 15}, {0, 0}},
                 {"image Image/CandyGame/CollectType/CollectType3.png at -122.5 -30", "label /15 at -52.5 -30",
                  "image Image/CandyGame/CollectType/CollectType4.png at 27.5 -30", "label /15 at 97.5 -30"}},
        GoalCase{"CollectOne",
                 ModeCollect,
                 {0, 0},
                 {{0, 0}, {12, 5}, {0, 0}},
                 {"image Image/CandyGame/CollectType/CollectType12.png at -10 -30", "label /5 at 60 -30"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The count comes from the level data alone, so no map or dialog is started here. Cell 5 carries
// only a lock and must not count, which leaves cells 3 and 4.
TEST_F(StageInfoLayerTest, CountsTheCellsThatStartWithJellyOfEitherThickness) {
    cells[3] |= cellMask(MapCellJelly1);
    cells[4] |= cellMask(MapCellJelly2);
    cells[5] |= cellMask(MapCellLock);
    useLevel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(StageInfoLayer::getCandyJellyTotalNum(kTestSlot), 2);
    EXPECT_EQ(StageInfoLayer::getCandyJellyTotalNum(0), 0) << "no such level";
}

// --- the items ---

struct ItemCase {
    const char* name;
    int32_t mode;
    // Number, from 1 to 5, of the one button this mode hides; the other four must stay visible.
    int hiddenButton;
};

class StageInfoItems : public StageInfoLayerTest, public ::testing::WithParamInterface<ItemCase> {};

// A hidden button must also be dead to touch and drawn dim, so all three states are checked for
// it. For the visible buttons touch is left open, because it depends on how many of the item the
// player owns.
TEST_P(StageInfoItems, OfferOnlyTheItemsTheModeCanUse) {
    level.gameMode = GetParam().mode;
    level.timeLimit = GetParam().mode == ModeTime ? 60 : 0;
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    StageInfoLayer* dialog = openStageInfo(kTestSlot);
    ASSERT_NE(dialog, nullptr);
    for (int n = 1; n <= 5; ++n) {
        loom::ui::Widget* button = dialog->getItemButton(n);
        ASSERT_NE(button, nullptr) << n;
        // The tags run from 520 for button 1 to 524 for button 5.
        EXPECT_EQ(button->getTag(), 519 + n);
        const bool hidden = n == GetParam().hiddenButton;
        EXPECT_EQ(button->isVisible(), !hidden) << "item button " << n;
        if (hidden) {
            EXPECT_FALSE(button->isTouchEnabled());
            EXPECT_FALSE(button->isBright());
        }
        // No item is marked as chosen when the dialog opens, whether its button is visible or not.
        EXPECT_FALSE(widget(button, "GetFlag")->isVisible()) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StageInfoItems,
                         ::testing::Values(ItemCase{"ScoreModeHasNoUseForMoreTime", ModeScore, 5},
                                           ItemCase{"TimeModeHasNoUseForMoreMoves", ModeTime, 4}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StageInfoLayerTest, ChoosingAnOwnedItemMarksItAndTheCountStaysUntilTheLevelStarts) {
    // Two colour bombs (whatever the first-run gift gave) and no striped candy.
    UserInfo* profile = UserInfo::getInstance();
    // changePropNum() takes a difference, not a new total. Adding 2 minus the present count always
    // ends at 2, and the next line takes away all there is to reach 0.
    profile->changePropNum(UserInfo::PropColorfulOut, 2 - profile->getPropNum(UserInfo::PropColorfulOut));
    profile->changePropNum(UserInfo::PropStripOut, -profile->getPropNum(UserInfo::PropStripOut));
    ASSERT_EQ(profile->getPropNum(UserInfo::PropColorfulOut), 2);
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    StageInfoLayer* dialog = openStageInfo(kTestSlot);
    ASSERT_NE(dialog, nullptr);
    loom::ui::Widget* colourBomb = dialog->getItemButton(1);
    EXPECT_TRUE(colourBomb->isTouchEnabled());
    EXPECT_FALSE(dialog->getItemButton(2)->isTouchEnabled()) << "not owned";
    EXPECT_EQ(atlasText(widget(colourBomb, "proplabel")), "/2");

    // The tap only sets the selection. The label stays at "/2" because nothing is spent until the
    // level starts.
    tap(colourBomb);
    EXPECT_TRUE(profile->getPropSelectState(UserInfo::PropColorfulOut));
    EXPECT_TRUE(widget(colourBomb, "GetFlag")->isVisible());
    EXPECT_EQ(atlasText(widget(colourBomb, "proplabel")), "/2");
    // A count that changes while the dialog is open shows at once.
    profile->changePropNum(UserInfo::PropColorfulOut, 1);
    // No frame is stepped between the change and this check, so the label has to follow the change
    // itself and not a later update.
    EXPECT_EQ(atlasText(widget(colourBomb, "proplabel")), "/3");
    // A second tap on the same button takes the choice back.
    tap(colourBomb);
    EXPECT_FALSE(profile->getPropSelectState(UserInfo::PropColorfulOut));
    EXPECT_FALSE(widget(colourBomb, "GetFlag")->isVisible());
}

// The selection lives in UserInfo and so outlasts a dialog. Opening a new one has to clear it, or
// an item chosen for an earlier level would carry over.
TEST_F(StageInfoLayerTest, ANewDialogForgetsTheItemsChosenBefore) {
    UserInfo* profile = UserInfo::getInstance();
    profile->changePropNum(UserInfo::PropBombOut, 1);
    profile->setPropSelectState(UserInfo::PropBombOut, true);
    // Makes sure the item really was selected, since otherwise the later check for false would
    // prove nothing.
    ASSERT_TRUE(profile->getPropSelectState(UserInfo::PropBombOut));
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    StageInfoLayer* dialog = openStageInfo(kTestSlot);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(profile->getPropSelectState(UserInfo::PropBombOut));
    EXPECT_FALSE(widget(dialog->getItemButton(3), "GetFlag")->isVisible());
}

// --- starting ---

TEST_F(StageInfoLayerTest, StartOverTheStageMapSpendsOnePowerUnitAndLoadsTheLevel) {
    setPower(2);
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    StageInfoLayer* dialog = openStageInfo(kTestSlot);
    ASSERT_NE(dialog, nullptr);
    // Set to another level first, so that finding kTestSlot here later shows that the start wrote
    // it.
    CandyManager::currentLevel = 1;
    tap(widget(dialog->getLayout(), "startBtn"));
    // The unit is paid at the tap, before the flight: 2 becomes 1 while the map is still the
    // current scene.
    EXPECT_EQ(UserInfo::getInstance()->getRemainPowerNum(), 1);
    // The power unit flies to the start button first; touches are ignored meanwhile.
    EXPECT_TRUE(dialog->isEntering());
    EXPECT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), SceneSelectStage);
    // The 1.6 s of flight and rest make 96 frames at 60 frames a second; one more lets the scene
    // change happen.
    step(kFlightFrames + 1);
    EXPECT_EQ(CandyManager::currentLevel, kTestSlot);
    // The loading screen is only a stop on the way, so the scene it leads to is checked
    // separately.
    EXPECT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(headingFor(), ScenePlayGame);
}

TEST_F(StageInfoLayerTest, StartWithoutPowerOpensThePowerDialogAndTheDialogStays) {
    setPower(0);
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    StageInfoLayer* dialog = openStageInfo(kTestSlot);
    ASSERT_NE(dialog, nullptr);
    const int changes = sceneChangesTo(ScenePlayGame);
    tap(widget(dialog->getLayout(), "startBtn"));
    // The power dialog hangs on the stage info dialog itself, not on the map, and so lies over it.
    ZsGiftLayer* power = powerDialogIn(dialog);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(UserInfo::getInstance()->getRemainPowerNum(), 0);
    EXPECT_EQ(sceneChangesTo(ScenePlayGame), changes);
    EXPECT_EQ(StageInfoLayer::stageInfoLayer, dialog);

    // The power dialog (a stand-in for now) closes back onto the stage info dialog.
    loom::RefPtr<ZsGiftLayer> held = power;
    // The power dialog has to finish its own entrance before its close button is tapped.
    step(kAppearFrames + 1);
    tap(loom::ui::Helper::seekWidgetByName(power->getMainPanel(), "closeBtn"));
    step(kAppearFrames + 1);
    // The extra reference keeps the closed dialog alive, so its parent can still be asked for.
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(StageInfoLayer::stageInfoLayer, dialog);
}

// Over the play scene (restart, next level) the level is loaded anew through the loading screen;
// once started, the dialog ignores every touch, so a second tap cannot pay again.
TEST_F(StageInfoLayerTest, StartOverThePlaySceneLoadsTheLevelOnceWhateverIsTapped) {
    setPower(3);
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    StageInfoLayer::stageLevel = 5;
    StageInfoLayer* dialog = StageInfoLayer::create();
    ASSERT_NE(dialog, nullptr);
    CandyManager::currentLayer->addChild(dialog, 10);
    step(kAppearFrames + 1);
    const int changes = sceneChangesTo(ScenePlayGame);
    loom::ui::Widget* start = widget(dialog->getLayout(), "startBtn");
    // The point is taken before the first tap, so the second tap lands on the same spot whatever
    // has become of the button by then.
    const loom::Vec2 at = start->getWorldPosition();
    tapAt(at);
    EXPECT_EQ(CandyManager::currentLevel, 5);
    EXPECT_EQ(headingFor(), ScenePlayGame);
    EXPECT_TRUE(dialog->isEntering());
    // Follows at once, without a frame between, while the dialog is still on the screen and
    // already entering.
    tapAt(at);
    EXPECT_EQ(sceneChangesTo(ScenePlayGame), changes + 1);
    EXPECT_EQ(UserInfo::getInstance()->getRemainPowerNum(), 2) << "paid once";
    // Left for the loading screen, not closed: no detour to the stage map.
    step();
    // Closing over the play scene leads to the stage map when the dialog is destroyed, as
    // StageInfoClose shows. A started dialog must not take that way.
    EXPECT_EQ(sceneChangesTo(SceneSelectStage), 0);
    EXPECT_EQ(headingFor(), ScenePlayGame);
}

// --- closing ---

struct CloseCase {
    const char* name;
    bool overPlay;
    int stageMapChanges;  // scene changes to the stage map once the dialog is gone
};

class StageInfoClose : public StageInfoLayerTest, public ::testing::WithParamInterface<CloseCase> {};

// Over the play scene there is no map to fall back on, so the end of the dialog asks for the stage
// map. Over the map the same close changes no scene.
TEST_P(StageInfoClose, GoesUpAndOverThePlaySceneLeadsToTheStageMap) {
    if (GetParam().overPlay) {
        startPlay();
    } else {
        startStageMap();
    }
    ASSERT_FALSE(HasFatalFailure());
    // Taken after the scene is up, because starting the map may itself have logged a change to it.
    const int before = sceneChangesTo(SceneSelectStage);
    // The cast gives both branches of the conditional a common type, since the layer and the scene
    // are different classes.
    loom::Node* parent = GetParam().overPlay ? static_cast<loom::Node*>(CandyManager::currentLayer)
                                             : loom::Director::getInstance().getRunningScene();
    StageInfoLayer::stageLevel = kTestSlot;
    loom::RefPtr<StageInfoLayer> dialog = StageInfoLayer::create();
    parent->addChild(dialog.get(), 10);
    step(kAppearFrames + 1);
    tap(widget(dialog->getLayout(), "closeBtn"));
    step(kAppearFrames / 2);
    // Halfway through the exit the dimmer has fallen from 128 to about 64.
    EXPECT_NEAR(dialog->getDimmer()->getOpacity(), 64, 2);
    step(kAppearFrames / 2 + 1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_NEAR(dialog->getLayout()->getPositionY(), 1640, 1);
    // The test's own reference keeps the removed dialog alive. This shows that the scene change
    // belongs to its destruction and not to its removal from the parent.
    EXPECT_EQ(sceneChangesTo(SceneSelectStage), before) << "nothing happens while the dialog still exists";
    dialog.reset();
    EXPECT_EQ(StageInfoLayer::stageInfoLayer, nullptr);
    EXPECT_EQ(sceneChangesTo(SceneSelectStage), before + GetParam().stageMapChanges);
    if (GetParam().stageMapChanges) {
        EXPECT_EQ(headingFor(), SceneSelectStage);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, StageInfoClose,
                         ::testing::Values(CloseCase{"OverThePlayScene", true, 1},
                                           CloseCase{"OverTheStageMap", false, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StageInfoLayerTest, TouchesAwayFromItsButtonsReachNothingBelow) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    StageInfoLayer::stageLevel = kTestSlot;
    CandyManager::currentLayer->addChild(StageInfoLayer::create(), 10);
    step(kAppearFrames + 1);
    // Two points near opposite corners of the 720 by 1280 design, away from the dialog's buttons.
    // The true result means that the touch was taken.
    EXPECT_TRUE(tapAt({20, 20}));
    EXPECT_TRUE(tapAt({700, 1260}));
}

// --- the tips prompt ---

TEST_F(StageInfoLayerTest, TheTipsPromptOpensThePowerDialogOverTheStageMapAndThePlayScene) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(SelectStage::selectStageLayer, nullptr);
    TipsLayer::currentTipsChange(6, 0.5f);
    // The prompt hangs the power dialog on whichever scene is live: the map's layer here, the play
    // layer further down.
    ZsGiftLayer* overMap = powerDialogIn(SelectStage::selectStageLayer);
    ASSERT_NE(overMap, nullptr);
    EXPECT_EQ(overMap->getLocalZOrder(), 10);

    // The map is torn down and the scene manager reset, so the play scene starts as it would in a
    // test of its own.
    stopLevel();
    SceneMgr::getInstance()->resetForTests();
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    TipsLayer::currentTipsChange(6, 0.5f);
    ZsGiftLayer* power = powerDialogIn(CandyManager::currentLayer);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->getLocalZOrder(), 10);
}

}  // namespace
