// The pause, win and lose dialogs: how they come and go, every button, the win dialog's stars
// and reward, and the touch shield over the board.
#include "playui/DialogFixture.h"

#include "Common/ZsGiftLayer.h"
#include "PlayGame/CandyLayer/CandyTargetIntro.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "render/Layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <stdlib.h>

namespace {

// Runs the real play scene a frame at a time, moves its state machine into pause, win or lose, and
// checks what the dialog layer shows, hides and asks for in answer. Tests start the scene with
// startPlay(), then reach a dialog through openDialog(), or step up to the exact frame of entry
// when the start of an animation matters. Frames run at sixty a second, so 30 of them make the
// half second of a slide. Level, login mode and limits are globals shared with the game, so the
// point at which a test writes them, before or after the dialog opens, is part of the test.
class StatesLayerTest : public DialogFixture {
protected:
    loom::ui::Widget* button(loom::ui::Widget* dialog, const char* name) const { return widget(dialog, name); }

    // The stage info dialogs open on the play scene's root layer.
    StageInfoLayer* stageInfoOnPlayLayer() const {
        // Looks at direct children only, so a stage info dialog attached to the dialog layer, as
        // replay does it, is not found here.
        for (loom::Node* child : CandyManager::currentLayer->getChildren())
            if (auto* dialog = dynamic_cast<StageInfoLayer*>(child)) return dialog;
        // Null is a result in its own right: tests use it to prove that this kind of dialog was
        // not opened.
        return nullptr;
    }
    ZsGiftLayer* powerDialogOnPlayLayer() const {
        // Same search as above for the power dialog; the next button's test expects one of the two
        // to be found and the other to be null.
        for (loom::Node* child : CandyManager::currentLayer->getChildren())
            if (auto* dialog = dynamic_cast<ZsGiftLayer*>(child)) return dialog;
        return nullptr;
    }
};

// --- coming and going ---

struct AppearCase {
    // Becomes the end of the test's name, so it must be unique within the suite and hold nothing
    // that googletest forbids there.
    const char* name;
    CandyStatesType state;
    // Looked up by exact name inside the dialog; each must exist and accept touches as soon as the
    // dialog is created.
    std::vector<const char*> buttons;
};

// googletest allows one parameter type per fixture class, so each table of cases below has its own
// empty class on top of the shared helpers.
class DialogAppears : public StatesLayerTest, public ::testing::WithParamInterface<AppearCase> {};

TEST_P(DialogAppears, DropsInOverADimmerThatDarkensTo200) {
    startPlay();
    // A fatal assertion inside a helper returns from that helper alone. Without this check the
    // test would run on with a scene that never started.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dialogs().getTouchPriority(), CandyStatesLayer::kTouchPriority);
    // This only asks for the change. The loop then stops on the very frame the state is entered,
    // while the dialog is still at its starting height and the dimmer still clear.
    states().changeCandyState(GetParam().state, 0);
    while (states().getCurrentState() != GetParam().state) step();

    const CandyStatesType s = GetParam().state;
    // Lose is the fallback of this chain, so a case with another state needs its own branch here.
    loom::ui::Widget* shown = s == StatePause ? dialogs().getPauseDialog()
                            : s == StateWinDialog ? dialogs().getWinDialog()
                                                  : dialogs().getLoseDialog();
    ASSERT_NE(shown, nullptr);
    // Exactly one dialog may exist at a time: the getters of the other two must return null.
    EXPECT_EQ(dialogs().getPauseDialog() != nullptr, s == StatePause);
    EXPECT_EQ(dialogs().getWinDialog() != nullptr, s == StateWinDialog);
    EXPECT_EQ(dialogs().getLoseDialog() != nullptr, s == StateLoseDialog);
    for (const char* name : GetParam().buttons) {
        loom::ui::Widget* b = button(shown, name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isTouchEnabled()) << name;
    }
    loom::LayerColor* dimmer = dialogs().getDimmer();
    ASSERT_NE(dimmer, nullptr);
    // The order is below zero so that the dimmer darkens the board and not the dialog in front of
    // it.
    EXPECT_EQ(dimmer->getLocalZOrder(), -1);
    EXPECT_EQ(dimmer->getOpacity(), 0);
    EXPECT_FLOAT_EQ(dialogs().getAppearTime(), 0.5f);
    // Entered this frame: it starts a thousand above the middle of the screen.
    EXPECT_NEAR(shown->getPositionY(), 640 + 1000, 1);
    EXPECT_FLOAT_EQ(shown->getPositionX(), 360);

    // The fade is linear: 15 of 30 frames give half of 200, which is 100. One frame adds about
    // 6.7, so the tolerance of 2 also catches a fade that runs a frame early or late.
    step(15);
    EXPECT_NEAR(dimmer->getOpacity(), 100, 2);
    step(15);
    // Fade and slide end together on frame 30, so both final values are checked at the same
    // moment.
    EXPECT_EQ(dimmer->getOpacity(), 200);
    EXPECT_NEAR(shown->getPositionY(), 640, 0.01);
}

// The lambda names the tests after the row, such as Pause, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogAppears,
                         ::testing::Values(AppearCase{"Pause", StatePause, {"replayBtn", "contiueBtn", "selectBtn"}},
                                           AppearCase{"Win", StateWinDialog, {"nextBtn", "closeBtn"}},
                                           AppearCase{"Lose", StateLoseDialog, {"closeBtn", "restartBtn"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatesLayerTest, ContinueSendsThePauseDialogAwayAndPlayResumesHalfASecondLater) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    openDialog(StatePause);
    ASSERT_FALSE(HasFatalFailure());
    // These references keep both nodes alive after the layer drops them, so that their parent and
    // position can still be read at the end.
    loom::RefPtr<loom::ui::Widget> pause = dialogs().getPauseDialog();
    loom::RefPtr<loom::LayerColor> dimmer = dialogs().getDimmer();
    tap(button(pause.get(), "contiueBtn"));
    EXPECT_FLOAT_EQ(dialogs().getDisappearTime(), 0.5f);
    // The next state is known at once, but the current one stays StateChanging until the dialog
    // has gone; the board must not come back to life under it.
    EXPECT_EQ(states().getNextState(), StatePlaying);

    step(15);
    EXPECT_NEAR(dimmer->getOpacity(), 100, 2);
    EXPECT_EQ(states().getCurrentState(), StateChanging);
    // Frame 29 of 30: the dialog is still attached. The two steps after it reach frame 31, which
    // leaves one frame of slack on either side of the exact end.
    step(14);
    EXPECT_NE(pause->getParent(), nullptr) << "still on its way up";
    step(2);
    EXPECT_EQ(pause->getParent(), nullptr);
    EXPECT_EQ(dimmer->getParent(), nullptr);
    // It leaves the way it came, by the same thousand units: 640 + 1000 = 1640.
    EXPECT_NEAR(pause->getPositionY(), 1640, 1);
    EXPECT_EQ(states().getCurrentState(), StatePlaying);
}

// Every way out to the stage map goes through the loading screen.
struct LeaveCase {
    const char* name;
    // Picks both the state to open and, in the test, the getter that returns its dialog.
    CandyStatesType dialog;
    const char* button;
};

class DialogLeaves : public StatesLayerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(DialogLeaves, ForTheStageMap) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    openDialog(GetParam().dialog);
    ASSERT_FALSE(HasFatalFailure());
    loom::ui::Widget* shown = GetParam().dialog == StatePause ? dialogs().getPauseDialog()
                            : GetParam().dialog == StateWinDialog ? dialogs().getWinDialog()
                                                                  : dialogs().getLoseDialog();
    tap(button(shown, GetParam().button));
    // The tap itself switches to the loading scene, before any step; headingFor() tells which
    // scene the loading leads to.
    EXPECT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(headingFor(), SceneSelectStage);
    // The old scene is torn down by this step. From here on the dialog pointer and the helpers
    // that go through the manager must not be used.
    step();
    EXPECT_FALSE(CandyManager::hasInstance()) << "the play scene is gone";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLeaves,
                         ::testing::Values(LeaveCase{"PauseSelect", StatePause, "selectBtn"},
                                           LeaveCase{"WinClose", StateWinDialog, "closeBtn"},
                                           LeaveCase{"LoseClose", StateLoseDialog, "closeBtn"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatesLayerTest, ReplayOpensTheStageInfoDialogOfThisLevelOverThePauseDialog) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    // Deliberately differs from kTestSlot, so the check below fails if replay does not set the
    // level itself.
    StageInfoLayer::stageLevel = 7;  // the last one shown on the map, say
    openDialog(StatePause);
    ASSERT_FALSE(HasFatalFailure());
    tap(button(dialogs().getPauseDialog(), "replayBtn"));
    // Read from the static pointer, because this dialog hangs on the dialog layer and not on the
    // play layer that stageInfoOnPlayLayer() searches.
    StageInfoLayer* info = StageInfoLayer::stageInfoLayer;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getParent(), &dialogs());
    EXPECT_EQ(StageInfoLayer::stageLevel, kTestSlot);
    // Replay closes nothing and asks for no state: the pause dialog stays in place beneath the new
    // one.
    EXPECT_NE(dialogs().getPauseDialog(), nullptr);
    EXPECT_EQ(states().getCurrentState(), StatePause);
}

// --- the win dialog ---

TEST_F(StatesLayerTest, TheWinDialogShowsTheScoreAndLevelAndGivesBackOnePowerUnit) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    // Power and score are set before the dialog opens, since the dialog shows the one and the way
    // to it changes the other: 2 units plus the one given back make 3.
    setPower(2);
    mgr().candyScore->addCandyScore(2480, {}, ColorRed);
    openDialog(StateWinDialog);
    ASSERT_FALSE(HasFatalFailure());
    loom::ui::Widget* win = dialogs().getWinDialog();
    EXPECT_EQ(atlasText(widget(widget(win, "scoreImage"), "scoreLabel")), "2480");
    EXPECT_EQ(atlasText(widget(win, "levelLabel")), std::to_string(kTestSlot));
    EXPECT_EQ(UserInfo::getInstance()->getRemainPowerNum(), 3);

    // The reward shown: one power unit.
    loom::ui::Widget* box = widget(win, "rewardImage");
    ASSERT_NE(box, nullptr);
    // The loop keeps the last image child it meets; the picture name checked afterwards confirms
    // that it is the reward icon.
    loom::ui::ImageView* icon = nullptr;
    for (loom::Node* child : box->getChildren())
        if (auto* image = dynamic_cast<loom::ui::ImageView*>(child)) icon = image;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureName(), CandyStatesLayer::kRewardPicture);
    loom::ui::TextAtlas* count = nullptr;
    for (loom::Node* child : icon->getChildren())
        if (auto* label = dynamic_cast<loom::ui::TextAtlas*>(child)) count = label;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getStringValue(), "1");
    EXPECT_FLOAT_EQ(count->getScale(), 1.4f);
}

// A score between the first and second star scores: one lit star and two unlit ones, popping
// in at 0.5, 0.9 and 1.3 s after the dialog began to come in, each ending at its full size.
TEST_F(StatesLayerTest, TheStarsPopInOneAfterTheOtherLitOnlyWhenTheScoreReachedThem) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    mgr().candyScore->addCandyScore(1500, {}, ColorRed);
    // Stepping to the frame of entry makes it frame 0 of the count below, which the due times are
    // measured from.
    states().changeCandyState(StateWinDialog, 0);
    while (states().getCurrentState() != StateWinDialog) step();

    const char* expected[3] = {"win/LightStar.png", CandyStatesLayer::kUnlitStar, CandyStatesLayer::kUnlitStar};
    // -1 means not seen yet. A star that never appears keeps it and fails the comparison with its
    // due frame.
    int shownAt[3] = {-1, -1, -1};
    // Two seconds are enough for the last star, which appears around frame 78 and needs up to half
    // a second more to settle before its scale is checked.
    for (int frame = 0; frame <= 120; ++frame) {
        for (int i = 0; i < 3; ++i) {
            loom::ui::ImageView* star = dialogs().getStarImage(i);
            ASSERT_NE(star, nullptr);
            // Visibility is read before the step, so the number stored is that of the first frame
            // on which the star shows, counted from the frame of entry.
            if (shownAt[i] < 0 && star->isVisible()) shownAt[i] = frame;
        }
        step();
    }
    // The delays in frames: 0.5 × 60 = 30, 0.9 × 60 = 54 and 1.3 × 60 = 78, with one frame of
    // tolerance either way.
    const int due[3] = {30, 54, 78};
    for (int i = 0; i < 3; ++i) {
        loom::ui::ImageView* star = dialogs().getStarImage(i);
        EXPECT_EQ(star->getTextureName(), expected[i]) << "star " << i + 1;
        EXPECT_NEAR(shownAt[i], due[i], 1) << "star " << i + 1;
        EXPECT_NEAR(star->getScale(), 1.0f, 1e-4) << "star " << i + 1;
    }
}

TEST_F(StatesLayerTest, AStarStartsAtATenthOfItsSizeAndSpringsPastItsSize) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    // No score is added here, because a star pops in with the same movement whether it is lit or
    // not.
    states().changeCandyState(StateWinDialog, 0);
    while (states().getCurrentState() != StateWinDialog) step();
    loom::ui::ImageView* star = dialogs().getStarImage(0);
    while (!star->isVisible()) step();
    // The tolerance leaves room for the little the star may already have grown on the frame it is
    // first seen.
    EXPECT_NEAR(star->getScale(), 0.1f, 0.05f);
    float largest = 0;
    // The overshoot lasts a few frames only, so the scale is sampled on each one. After these 30
    // frames the star must have settled at its full size.
    for (int i = 0; i < 30; ++i) {
        step();
        largest = std::max(largest, star->getScale());
    }
    EXPECT_GT(largest, 1.0f) << "an elastic ending overshoots";
    EXPECT_NEAR(star->getScale(), 1.0f, 1e-4);
}

struct LoginCase {
    const char* name;
    int loginMode;
    bool shareShown;
    // Where the next button must stand: with the share button hidden it moves from x 470 to 351
    // and keeps its height of 168.
    loom::Vec2 nextAt;
};

class WinDialogLogin : public StatesLayerTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(WinDialogLogin, ShowsTheShareButtonOnlyAfterASocialLogin) {
    // Set before play starts, so the mode is already in place when the win dialog is built.
    gameLoginMode = GetParam().loginMode;
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    openDialog(StateWinDialog);
    ASSERT_FALSE(HasFatalFailure());
    loom::ui::Widget* share = button(dialogs().getWinDialog(), "shareBtn");
    loom::ui::Widget* next = button(dialogs().getWinDialog(), "nextBtn");
    ASSERT_NE(share, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(share->isVisible(), GetParam().shareShown);
    // Hiding is not enough: a button that is invisible but enabled would still answer a tap on its
    // place.
    EXPECT_EQ(share->isTouchEnabled(), GetParam().shareShown);
    EXPECT_EQ(next->getPosition(), GetParam().nextAt);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WinDialogLogin,
                         ::testing::Values(LoginCase{"Guest", 0, false, {351, 168}},
                                           // Where the layout puts it.
                                           LoginCase{"SocialLogin", 1, true, {470, 168}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatesLayerTest, ShareSavesAScreenshotInTheWritableDirectoryAndHandsItsPathOn) {
    // Needed for the tap below to work, as the share button is hidden and disabled for a guest.
    gameLoginMode = 1;
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    openDialog(StateWinDialog);
    ASSERT_FALSE(HasFatalFailure());
    const std::string path = loom::FileUtils::getInstance().getWritablePath() + "screenshot.png";
    // Removes a picture left by an earlier run, so that the file found after the tap must come
    // from this one. With the error code passed in, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    tap(button(dialogs().getWinDialog(), "shareBtn"));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_GT(std::filesystem::file_size(path, ec), 0u);
    // The log line is the visible trace of the path being passed on, and one tap must produce
    // exactly one.
    EXPECT_EQ(countLogLines("fullpath===" + path), 1);
    EXPECT_EQ(states().getCurrentState(), StateWinDialog) << "sharing leaves the dialog as it is";
}

// "Next" opens the next level's stage info dialog, except after the last level of the map.
struct NextCase {
    const char* name;
    int level;
    bool stageInfo;  // else the power dialog
};

class WinDialogNext : public StatesLayerTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(WinDialogNext, OpensTheNextLevelOrThePowerDialogAfterTheLast) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    openDialog(StateWinDialog);
    ASSERT_FALSE(HasFatalFailure());
    // Overwritten only once the dialog is open, so these levels need not be loaded: the button
    // reads the current level when it is tapped. From 139 it offers 140; from 140 there is no next
    // level, so the power dialog opens.
    CandyManager::currentLevel = GetParam().level;
    tap(button(dialogs().getWinDialog(), "nextBtn"));
    StageInfoLayer* info = stageInfoOnPlayLayer();
    ZsGiftLayer* power = powerDialogOnPlayLayer();
    if (GetParam().stageInfo) {
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getLocalZOrder(), 10);
        EXPECT_EQ(StageInfoLayer::stageLevel, GetParam().level + 1);
        EXPECT_EQ(power, nullptr);
    } else {
        ASSERT_NE(power, nullptr);
        EXPECT_EQ(power->getLocalZOrder(), 10);
        EXPECT_EQ(info, nullptr);
    }
    EXPECT_EQ(CandyManager::currentLevel, GetParam().level) << "nothing starts before the player says so";
    // Still the play scene: the new dialog lies over it, and the loading screen has not been
    // called.
    EXPECT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), ScenePlayGame);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WinDialogNext,
                         ::testing::Values(NextCase{"Level139", 139, true}, NextCase{"Level140", 140, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The dialog under an open stage info dialog is hidden, so that only one dialog shows.
TEST_F(StatesLayerTest, AStageInfoDialogHidesTheWinDialogWhileItIsOpen) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    openDialog(StateWinDialog);
    ASSERT_FALSE(HasFatalFailure());
    loom::ui::Widget* win = dialogs().getWinDialog();
    EXPECT_TRUE(win->isVisible());
    // Any level below the last would do; it makes the next button open a stage info dialog and not
    // the power dialog.
    CandyManager::currentLevel = 3;
    tap(button(win, "nextBtn"));
    // Allows one frame for the hiding to take effect before it is checked.
    step();
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(dialogs().getDimmer()->isVisible()) << "only the dialog itself hides";
    // Well past the 30 frames of the slide, to show that the win dialog stays hidden for as long
    // as the other is open, not just while it comes in.
    step(100);
    EXPECT_FALSE(win->isVisible());
    // Closed, the stage info dialog takes the player to the stage map.
    tap(widget(StageInfoLayer::stageInfoLayer->getLayout(), "closeBtn"));
    // Closing slides the dialog out first; only when that is over is the static pointer cleared
    // and the scene changed.
    step(kAppearFrames + 1);
    EXPECT_EQ(StageInfoLayer::stageInfoLayer, nullptr);
    EXPECT_EQ(headingFor(), SceneSelectStage);
}

// --- the lose dialog ---

struct RestartCase {
    const char* name;
    int32_t mode;
};

class LoseDialogRestart : public StatesLayerTest, public ::testing::WithParamInterface<RestartCase> {};

// The full limit of the level comes back, not what was left of it; then the stage info dialog of
// the same level opens over the board, and play resumes under it half a second later.
TEST_P(LoseDialogRestart, RestoresTheLevelsFullLimitAndOpensItsStageInfoDialog) {
    // The level is edited before startPlay(), so play begins with this mode and limit. The 60
    // seconds matter in time mode only.
    level.gameMode = GetParam().mode;
    level.timeLimit = GetParam().mode == ModeTime ? 60 : 0;
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    // With both limits at zero the level is lost in either mode, and the lose dialog is reached by
    // the game's own route through the states.
    CandyMove::moveLimit = 0;
    CandyMove::timeLimit = 0;
    ASSERT_GT(stepUntilStable(), 0);
    // Waits at most 600 frames, or ten seconds, so a state that never comes fails the assertion
    // below and does not hang the test.
    for (int i = 0; i < 600 && states().getCurrentState() != StateLoseDialog; ++i) step();
    ASSERT_EQ(states().getCurrentState(), StateLoseDialog);
    // Lets the dialog finish its slide, plus one frame, before a button on it is tapped.
    step(kAppearFrames + 1);
    EXPECT_EQ(atlasText(widget(dialogs().getLoseDialog(), "levelLabel")), std::to_string(kTestSlot));
    // Held because restart removes the dialog from the layer, and its parent is checked after
    // that.
    loom::RefPtr<loom::ui::Widget> lose = dialogs().getLoseDialog();

    tap(button(lose.get(), "restartBtn"));
    // Checked before any step: the tap itself must restore the limit. Both were zero, so 60
    // seconds or 20 moves can only come from the level's own data.
    if (GetParam().mode == ModeTime) {
        EXPECT_FLOAT_EQ(CandyMove::timeLimit, 60.0f);
    } else {
        EXPECT_EQ(CandyMove::moveLimit, 20);
    }
    StageInfoLayer* info = stageInfoOnPlayLayer();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLocalZOrder(), 10);
    EXPECT_EQ(StageInfoLayer::stageLevel, kTestSlot);
    // Play is already asked for although the stage info dialog has just opened; that dialog does
    // not hold the state machine back.
    EXPECT_EQ(states().getNextState(), StatePlaying);
    step(kAppearFrames + 2);
    EXPECT_EQ(lose->getParent(), nullptr) << "the lose dialog has gone up";
    EXPECT_EQ(states().getCurrentState(), StatePlaying);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LoseDialogRestart,
                         ::testing::Values(RestartCase{"TimeMode", ModeTime}, RestartCase{"MovesMode", ModeScore}),
                         [](const auto& row) { return std::string(row.param.name); });

// The advertisement chance must not draw from the board's generator: a seeded level replays
// exactly whatever the dialogs do.
TEST_F(StatesLayerTest, TheResultDialogsLeaveTheBoardsRandomNumbersAlone) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    // Draws the first two numbers of the seed, then seeds again so that the same two are due. If
    // entering the win state drew one, the next call would return the second number where the
    // first is expected.
    srand48(4242);
    const long first = lrand48();
    const long second = lrand48();
    srand48(4242);
    // Enters the state directly, with no frames in between in which the board itself could draw a
    // number.
    states().setCurrentState(StateWinDialog);
    EXPECT_EQ(lrand48(), first);
    states().setCurrentState(StateLoseDialog);
    EXPECT_EQ(lrand48(), second);
}

// --- the touch shield ---

struct ShieldCase {
    const char* name;
    CandyStatesType state;
    int level;   // 1 is a tutorial level; 0 keeps the test level
    bool taken;  // the touch stops at the dialog layer
    CandyStatesType asked;  // the change the touch asked for; StateChanging: none
};

class TouchShield : public StatesLayerTest, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(TouchShield, TakesTouchesOnlyWhereThePlayerMayNotActOnTheBoard) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    step(3);
    // Changed after the scene has started, so the board stays that of the test level and only the
    // decision about tutorials sees level 1.
    if (GetParam().level) CandyManager::currentLevel = GetParam().level;
    states().setCurrentState(GetParam().state);
    // Entering a state may itself ask for the next one. Recording this after the entry separates
    // such a request from one made by the touch.
    const bool pendingBefore = states().isChangePending();
    // A point near the top left corner of the 720 by 1280 screen, away from the middle where the
    // dialogs rest, so that the shield answers and not a button.
    EXPECT_EQ(tapAt({40, 1240}), GetParam().taken);
    if (GetParam().asked != StateChanging) {
        // Requires that nothing was pending before and something is now, which pins the request on
        // the touch.
        EXPECT_TRUE(!pendingBefore && states().isChangePending());
        EXPECT_EQ(states().getNextState(), GetParam().asked);
    } else {
        EXPECT_EQ(states().isChangePending(), pendingBefore) << "the touch changed nothing";
    }
}

// The two target banner rows differ in the level alone: normally the touch passes through and asks
// for play, while on level 1 it is held back and asks for nothing.
INSTANTIATE_TEST_SUITE_P(
    Shield, TouchShield,
    ::testing::Values(ShieldCase{"Playing", StatePlaying, 0, false, StateChanging},
                      ShieldCase{"BonusSteps", StateBonusSteps, 0, false, StateChanging},
                      ShieldCase{"UsingProp", StateUsingProp, 0, false, StateChanging},
                      ShieldCase{"MoreSteps", StateMoreSteps, 0, true, StateChanging},
                      ShieldCase{"CountDown", StateCountDown, 0, true, StateChanging},
                      // The target banner is cut short, outside the tutorial levels.
                      ShieldCase{"TargetIntro", StateTargetIntro, 0, false, StatePlaying},
                      ShieldCase{"TargetIntroInATutorial", StateTargetIntro, 1, true, StateChanging},
                      ShieldCase{"Pause", StatePause, 0, true, StateChanging},
                      ShieldCase{"LoseDialog", StateLoseDialog, 0, true, StateChanging}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatesLayerTest, ATouchDuringTheTargetBannerEndsIt) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    step(3);
    states().setCurrentState(StateTargetIntro);
    // Asserted before the touch, so that the banner's absence afterwards proves the touch removed
    // it.
    ASSERT_NE(CandyManager::currentLayer->getChildByTag(CandyTargetIntro::kBannerTag), nullptr);
    // The touch is not taken, yet the banner is gone with no step in between: it is removed within
    // the touch handling itself.
    EXPECT_FALSE(tapAt({360, 640}));
    EXPECT_EQ(CandyManager::currentLayer->getChildByTag(CandyTargetIntro::kBannerTag), nullptr);
    EXPECT_EQ(states().getNextState(), StatePlaying);
}

// A result banner is cut short by a touch that comes while it shows; the touch goes on to what
// lies below. (The effects layer ends its banner at once today, so the touch is made from the
// moment the banner's state is entered.)
TEST_F(StatesLayerTest, ATouchDuringAResultBannerEndsItAndIsNotTaken) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    step(3);
    // Stays at -1 if the watcher never sees the banner's state, so the test cannot pass without
    // the touch having been made.
    int taken = -1;
    CandyStatesType next = StatePlaying;
    // The watcher runs inside the state change, so the touch arrives before the banner can end by
    // itself. States other than StateFailMoves are ignored.
    CandyStatesMgr::setStateWatcher([&](CandyStatesType s) {
        if (s != StateFailMoves) return;
        taken = tapAt({360, 640}) ? 1 : 0;
        // The next state is read only while a change is pending; otherwise StatePlaying is kept,
        // which fails the final check.
        next = states().isChangePending() ? states().getNextState() : StatePlaying;
    });
    states().setCurrentState(StateFailMoves);
    // The watcher refers to local variables of this test and must be removed before they go out of
    // scope.
    CandyStatesMgr::setStateWatcher(nullptr);
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(next, StateResultDone);
}

TEST_F(StatesLayerTest, TheDialogsButtonsGetTheirTouchesBehindTheShield) {
    startPlay();
    ASSERT_FALSE(HasFatalFailure());
    openDialog(StateLoseDialog);
    ASSERT_FALSE(HasFatalFailure());
    // A taken touch alone proves little, since the shield takes touches in this state too. The
    // stage info dialog below shows that the button received it.
    EXPECT_TRUE(tapAt(button(dialogs().getLoseDialog(), "restartBtn")->getWorldPosition()));
    EXPECT_NE(stageInfoOnPlayLayer(), nullptr);
}

}  // namespace
