// The play-state machine: the paths a level takes from the intros to a result dialog, the
// delayed change that drops requests while one is pending, and the level reports.
#include "rules/PlayStateBoard.h"

#include "GameData/UserInfo.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyTargetIntro.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyTarget.h"
#include "PlayGame/CandyShare.h"
#include "render/Layer.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using namespace playstate;

class CandyStatesMgrTest : public PlayStateBoard {
protected:
    // Collect three reds: the one move of the board reaches the goal.
    void startCollectLevel(int moves, int firstStar) {
        setup.gameMode = ModeCollect;
        setup.moveLimit = moves;
        setup.starScores[0] = firstStar;
        setup.collect[0] = MapCollect{CollectRed, 3};
        begin();
    }
};

TEST_F(CandyStatesMgrTest, AWinWithMovesLeftTurnsThemIntoStripesThatFireAndEndsInTheWinDialog) {
    startCollectLevel(4, 100);
    ASSERT_FALSE(HasFatalFailure());
    const ProfileRecord profileBefore = UserInfo::getInstance()->getRecord();
    ASSERT_TRUE(mgr().candyMove->moveCandy(kMoveFrom, kMoveTo, ChangeSwap));
    ASSERT_GT(stepUntilStable(), 0);
    EXPECT_EQ(CandyManager::collectCandy[0].remaining, 0);

    const int scoreBeforeBonus = mgr().candyScore->getCurrentScore();
    const size_t stepsBeforeBonus = steps.size();
    ASSERT_GT(followStates(StateWinDialog), 0) << pathText(path);
    EXPECT_EQ(pathText(path), "BonusStart BonusSpecials BonusSteps BonusSpecials WinFrame ResultDone WinDialog");
    EXPECT_EQ(CandyMove::moveLimit, 0);
    // The three moves left were taken one by one, each posted, each worth 3000.
    EXPECT_EQ(std::vector<int>(steps.begin() + static_cast<long>(stepsBeforeBonus), steps.end()),
              (std::vector<int>{2, 1, 0}));
    EXPECT_GE(mgr().candyScore->getCurrentScore(), scoreBeforeBonus + 3 * 3000);
    // The board's slot lies outside the stage map's levels 1..140: the profile keeps nothing of
    // it (a won map level's score is stored: ProfileLevelResultTest).
    EXPECT_EQ(std::memcmp(&profileBefore, &UserInfo::getInstance()->getRecord(), sizeof profileBefore), 0);
    stopLevel();
    EXPECT_EQ(countLogLines("finishLevel " + std::to_string(kTestSlot)), 1);
    EXPECT_EQ(countLogLines("failLevel"), 0);
}

TEST_F(CandyStatesMgrTest, TheBonusBeginsOneSecondAfterTheBoardRestsAndFiresAfterTheBanner) {
    startCollectLevel(2, 100);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(mgr().candyMove->moveCandy(kMoveFrom, kMoveTo, ChangeSwap));
    ASSERT_GT(stepUntilStable(), 0);
    const int bonusStart = followStates(StateBonusStart, 200);
    EXPECT_NEAR(bonusStart, 60, 2) << "1 s";
    const int specials = followStates(StateBonusSpecials, 200);
    EXPECT_NEAR(specials, 90 + 3, 3) << "1.5 s, counted once the board rests";
}

TEST_F(CandyStatesMgrTest, TheTimeModeFiresWhatIsLeftButNeverTurnsMovesIntoStripes) {
    setup.gameMode = ModeTime;
    setup.timeLimit = 60;
    setup.starScores[0] = 50;
    begin();
    ASSERT_FALSE(HasFatalFailure());
    mgr().candyScore->addCandyScore(100, {}, ColorRed);
    CandyMove::moveLimit = 5;  // not the budget of this mode: it must stay untouched
    CandyMove::timeLimit = -0.01f;
    ASSERT_GT(followStates(StateWinDialog), 0) << pathText(path);
    EXPECT_EQ(pathText(path), "BonusStart BonusSpecials WinFrame ResultDone WinDialog");
    EXPECT_EQ(CandyMove::moveLimit, 5);
    EXPECT_EQ(mgr().candyScore->getCurrentScore(), 100);
}

// Each way a level is lost, from a resting board in play, to the lose dialog.
struct LossCase {
    const char* name;
    int32_t mode;
    std::function<void(PlayStateBoard&)> cause;
    const char* path;
};

class StatesLossPaths : public CandyStatesMgrTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(StatesLossPaths, EndInTheLoseDialogThroughTheirOwnFrame) {
    const LossCase& c = GetParam();
    setup.gameMode = c.mode;
    setup.timeLimit = 60;
    setup.starScores[0] = 1000;
    if (c.mode == ModeCollect) setup.collect[0] = MapCollect{CollectRed, 0};  // nothing left to collect
    begin();
    ASSERT_FALSE(HasFatalFailure());
    c.cause(*this);
    ASSERT_GT(followStates(StateLoseDialog), 0) << pathText(path);
    EXPECT_EQ(pathText(path), c.path);
    stopLevel();
    EXPECT_EQ(countLogLines("failLevel " + std::to_string(kTestSlot)), 1);
    EXPECT_EQ(countLogLines("finishLevel"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, StatesLossPaths,
    ::testing::Values(
        LossCase{"ScoreModeMovesRunOutBelowTheStar", ModeScore, [](PlayStateBoard&) { CandyMove::moveLimit = 0; },
                 "MovesUp FailMoves ResultDone LoseDialog"},
        LossCase{"TimeRunsOutBelowTheStar", ModeTime, [](PlayStateBoard&) { CandyMove::timeLimit = 0; },
                 "TimeUp FailMoves ResultDone LoseDialog"},
        LossCase{"ATimedBombReachesZero", ModeScore,
                 [](PlayStateBoard& f) { f.armTimedBomb(cIndex(8, 0)); },
                 "BombExplode FailBomb ResultDone LoseDialog"},
        LossCase{"NoPlayableArrangement", ModeScore,
                 [](PlayStateBoard&) { CandyManager::getInstance()->candyStatesMgr->changeCandyState(StateNoMoves, 0); },
                 "NoMoves FailNoMoves ResultDone LoseDialog"},
        // The goal is met, but the score after the bonus is below the first star.
        LossCase{"GoalMetBelowTheFirstStar", ModeCollect, [](PlayStateBoard&) { CandyMove::moveLimit = 0; },
                 "BonusStart BonusSpecials FailScore ResultDone LoseDialog"}),
    [](const ::testing::TestParamInfo<LossCase>& p) { return std::string(p.param.name); });

// The level's end is reported once, when its result dialog opens, and never again.
TEST_F(CandyStatesMgrTest, AWonLevelReportsItsEndOnceWhenTheWinDialogOpens) {
    startCollectLevel(4, 100);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(mgr().candyMove->moveCandy(kMoveFrom, kMoveTo, ChangeSwap));
    const std::string finished = "finishLevel " + std::to_string(kTestSlot);
    while (state() != StateWinDialog && framesStepped < 3000) {
        EXPECT_EQ(countLogLines(finished), 0) << "reported before the dialog, in " << stateName(state());
        step();
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(state(), StateWinDialog);
    EXPECT_EQ(countLogLines(finished), 1);
    step(60);
    stopLevel();
    EXPECT_EQ(countLogLines(finished), 1);
    EXPECT_EQ(countLogLines("failLevel"), 0);
}

// The scene can go while the change to the result dialog still waits (a host that stops at the
// decision, a back key): the decided outcome is the one reported.
struct LeftEarlyCase {
    const char* name;
    CandyStatesType pendingTo;  // StatePlaying: no change pending, the level is left mid-play
    const char* reported;
};

class StatesLeftEarly : public CandyStatesMgrTest, public ::testing::WithParamInterface<LeftEarlyCase> {};

TEST_P(StatesLeftEarly, ReportTheDecidedOutcomeOnce) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    step(3);
    if (GetParam().pendingTo != StatePlaying) states().changeCandyState(GetParam().pendingTo, 0.5f);
    stopLevel();
    EXPECT_EQ(countLogLines(std::string(GetParam().reported) + " " + std::to_string(kTestSlot)), 1);
    EXPECT_EQ(countLogLines("finishLevel") + countLogLines("failLevel"), 1);
}

INSTANTIATE_TEST_SUITE_P(States, StatesLeftEarly,
                         ::testing::Values(LeftEarlyCase{"WinDialogPending", StateWinDialog, "finishLevel"},
                                           LeftEarlyCase{"LoseDialogPending", StateLoseDialog, "failLevel"},
                                           LeftEarlyCase{"PausePending", StatePause, "failLevel"},
                                           LeftEarlyCase{"MidPlay", StatePlaying, "failLevel"}),
                         [](const ::testing::TestParamInfo<LeftEarlyCase>& p) { return std::string(p.param.name); });

TEST_F(CandyStatesMgrTest, TheBombTakesTwoSecondsBeforeItsFrame) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    armTimedBomb(cIndex(8, 0));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(followStates(StateBombExplode, 200), 0);
    EXPECT_NEAR(followStates(StateFailBomb, 300), 120, 2);
}

// The goal is tested before the loss: the move that reaches the goal with the last move, or
// while a timed bomb is due, wins.
TEST_F(CandyStatesMgrTest, TheLastMoveThatReachesTheGoalWinsEvenWithABombDue) {
    startCollectLevel(1, 50);
    ASSERT_FALSE(HasFatalFailure());
    armTimedBomb(cIndex(8, 0));
    ASSERT_FALSE(HasFatalFailure());
    // The bomb is due at once; keep the board busy with the swap so that nothing is decided
    // before the move has been judged.
    ASSERT_TRUE(mgr().candyMove->moveCandy(kMoveFrom, kMoveTo, ChangeSwap));
    ASSERT_GT(followStates(StateBonusStart, 600), 0) << pathText(path);
    EXPECT_EQ(CandyMove::moveLimit, 0);
    EXPECT_EQ(pathText(path), "BonusStart");
}

TEST_F(CandyStatesMgrTest, TheLastMoveIsDecidedOnlyWhenItsClearsHaveComeToRest) {
    setup.moveLimit = 1;
    begin();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(mgr().candyMove->moveCandy(kMoveFrom, kMoveTo, ChangeSwap));
    int frames = 0;
    bool cleared = false;
    while (frames < 600 && state() == StatePlaying) {
        step();
        ++frames;
        cleared = cleared || candyAt(0, 8) == nullptr || candyAt(0, 8)->getCandyStates(CellStateDeleting);
        if (state() == StatePlaying) continue;
        EXPECT_TRUE(mgr().candyShare->getCandyIdleStable()) << "decided while pieces were still moving";
    }
    EXPECT_TRUE(cleared) << "the move was a match";
    EXPECT_EQ(CandyMove::moveLimit, 0);
    EXPECT_EQ(state(), StateChanging);
    EXPECT_EQ(states().getNextState(), StateMovesUp);
}

TEST_F(CandyStatesMgrTest, APauseAskedForDuringAPendingChangeIsDropped) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    CandyMove::moveLimit = 0;
    step(4);
    ASSERT_EQ(state(), StateChanging);
    ASSERT_EQ(states().getNextState(), StateMovesUp);
    states().changeCandyState(StatePause, 0);
    EXPECT_EQ(states().getNextState(), StateMovesUp) << "the first request wins";
    ASSERT_GT(followStates(StateLoseDialog), 0);
    EXPECT_EQ(pathText(path), "MovesUp FailMoves ResultDone LoseDialog");
}

TEST_F(CandyStatesMgrTest, APauseReturnsToTheStateItLeftHalfASecondAfterTheDialogCloses) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    step(3);
    states().changeCandyState(StatePause, 0);
    ASSERT_GT(followStates(StatePause, 10), 0);
    EXPECT_FLOAT_EQ(states().getEnteringDelay(), 0.5f) << "the dialog's appearance";
    EXPECT_FALSE(states().isPlayingState(false)) << "the board is frozen under the dialog";
    step(30);
    states().recallLastCandyState(0.5f);
    EXPECT_EQ(states().getNextState(), StatePlaying);
    EXPECT_NEAR(followStates(StatePlaying, 60), 30, 2);
}

TEST_F(CandyStatesMgrTest, AResultFrameEndsOnlyOnceByATouch) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    states().finishDisplayState();  // no result frame: nothing to end
    step(4);
    EXPECT_EQ(state(), StatePlaying);
    CandyMove::moveLimit = 0;
    ASSERT_GT(followStates(StateLoseDialog), 0);
    const int doneBefore = static_cast<int>(std::count(path.begin(), path.end(), StateResultDone));
    states().finishDisplayState();  // a late touch on the dialog
    step(40);
    EXPECT_EQ(state(), StateLoseDialog);
    EXPECT_EQ(static_cast<int>(std::count(path.begin(), path.end(), StateResultDone)), doneBefore);
}

TEST_F(CandyStatesMgrTest, ExtraMovesMakeSenseOnlyWhenTheMovesAreUsedUp) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = MapCollect{CollectRed, 3};
    begin();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(states().getResonableAddStep());
    CandyMove::moveLimit = 0;
    EXPECT_TRUE(states().getResonableAddStep());
    CandyManager::collectCandy[0].remaining = 0;  // the goal is met: the level is won, not short of moves
    EXPECT_FALSE(states().getResonableAddStep());
}

TEST_F(CandyStatesMgrTest, ALevelOpensWithTheHudIntroThenTheBannerThenPlay) {
    setup.playIntro = true;
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(countLogLines("startLevel " + std::to_string(kTestSlot)), 1);
    // The HUD's entrance takes 1.2 s; the banner follows.
    EXPECT_EQ(state(), StateUiIntro);
    EXPECT_FALSE(states().isPlayingState(false));
    EXPECT_EQ(followStates(StateTargetIntro, 100), 72);
    EXPECT_EQ(states().getLastState(), StateUiIntro);
    EXPECT_FALSE(states().isPlayingState(false));
    const int frames = followStates(StatePlaying, 400);
    // 0.1 s wait, 0.5 s in, 2 s shown, 0.5 s for the items, then a resting frame.
    EXPECT_NEAR(frames, 186 + 4, 4);
    EXPECT_EQ(CandyManager::currentLayer->getChildByTag(CandyTargetIntro::kBannerTag), nullptr);
}

TEST_F(CandyStatesMgrTest, TheTimeModeCountsDownBeforePlay) {
    setup.playIntro = true;
    setup.gameMode = ModeTime;
    setup.timeLimit = 60;
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(followStates(StateCountDown, 400), 0);
    ASSERT_GT(followStates(StatePlaying, 400), 0);
    EXPECT_EQ(pathText(path), "UiIntro TargetIntro CountDown Playing");
}

TEST_F(CandyStatesMgrTest, APropExcursionReturnsToPlay) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    step(3);
    states().changeCandyState(StateUsingProp, 0);
    ASSERT_GT(followStates(StateUsingProp, 10), 0);
    EXPECT_TRUE(states().isUsingPropState());
    EXPECT_FALSE(states().isPlayingState(false));
    states().recallLastCandyState(0);
    ASSERT_GT(followStates(StatePlaying, 10), 0);
}

}  // namespace
