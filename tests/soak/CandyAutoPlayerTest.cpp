// The autoplay driver on hand-made boards: the move it picks, the swap it makes through the
// board layer, when it holds back, and how it reads the end of a level.
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyAutoPlayer.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyLogic/MoveFinder.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string cellText(CandyIndex c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// A swap as an unordered pair of cells, for comparing.
std::set<std::pair<int, int>> pairOf(CandyIndex a, CandyIndex b) {
    return {{a.x, a.y}, {b.x, b.y}};
}

// Every distinct swap the move search can answer, whatever cell it starts from.
std::set<std::set<std::pair<int, int>>> everyMoveFound(const BoardSnapshot& board) {
    std::set<std::set<std::pair<int, int>>> moves;
    for (int start = 0; start < kCellCount; ++start) {
        std::optional<MoveHint> hint = MoveFinder::findMove(board, start);
        if (!hint) continue;
        if (hint->cells[2].x < 0) {
            moves.insert(pairOf(hint->cells[0], hint->cells[1]));
            continue;
        }
        for (CandyIndex n : MoveFinder::neighbours(hint->cells[0])) {
            std::optional<MoveHint> again = MoveFinder::plainSwap(board, n, hint->cells[0]);
            if (again && cIndexEqual(again->cells[1], hint->cells[1]) && cIndexEqual(again->cells[2], hint->cells[2]))
                moves.insert(pairOf(hint->cells[0], n));
        }
    }
    return moves;
}

class AutoPlayer : public BoardFixture {
protected:
    // Starts the board in the state that waits for the player, whatever intro the level has.
    void startWaitingBoard(std::string_view text) {
        startBoard(text);
        if (HasFatalFailure()) return;
        mgr().candyStatesMgr->setCurrentState(StatePlaying);
    }
    // Frames without the player until the board waits for a move; false if it never does.
    bool stepUntilWaiting(int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !HasFailure(); ++i) {
            step();
            if (CandyAutoPlayer::isWaitingForPlayer(mgr())) return true;
        }
        return false;
    }
    // Frames, each followed by the player's turn; stops early once `until` holds.
    void play(int frames, const std::function<bool()>& until = {}) {
        for (int i = 0; i < frames && !HasFailure(); ++i) {
            step();
            player.afterFrame();
            if (until && until()) return;
        }
    }

    CandyAutoPlayer player;
};

struct SwapCase {
    const char* name;
    std::string board;
    CandyIndex mover;
    CandyIndex landing;
};

class AutoPlayerSwap : public AutoPlayer, public testing::WithParamInterface<SwapCase> {};

// Each board has exactly one move; the player finds it, whichever cell the hint search began at.
TEST_P(AutoPlayerSwap, PicksTheOnlyMoveOfTheBoard) {
    const SwapCase& c = GetParam();
    startWaitingBoard(c.board);
    ASSERT_FALSE(HasFatalFailure());
    const std::set<std::set<std::pair<int, int>>> moves = everyMoveFound(CandyCorrectMap::snapshotBoard());
    ASSERT_EQ(moves.size(), 1u) << "the board should have one move\n" << boardText();
    ASSERT_EQ(*moves.begin(), pairOf(c.mover, c.landing)) << boardText();

    ASSERT_TRUE(stepUntilWaiting()) << boardText();
    std::optional<CandyAutoPlayer::Swap> swap = CandyAutoPlayer::chooseSwap(mgr());
    ASSERT_TRUE(swap);
    EXPECT_TRUE(cIndexEqual(swap->from, c.mover)) << cellText(swap->from);
    EXPECT_TRUE(cIndexEqual(swap->to, c.landing)) << cellText(swap->to);
}

INSTANTIATE_TEST_SUITE_P(Table, AutoPlayerSwap,
                         testing::Values(
                             // The blue at (3, 0) slides left along its own row.
                             SwapCase{"alongTheLine", oneMoveDeadBoard(), cIndex(3, 0), cIndex(2, 0)},
                             // The orange at (2, 1) comes up into the row above.
                             SwapCase{"fromTheSide", boardWith(kDeadFullBoard, {{0, 0, "o"}, {1, 0, "o"}, {2, 1, "o"}}),
                                      cIndex(2, 1), cIndex(2, 0)},
                             // Two striped candies side by side: no line, but a special swap.
                             SwapCase{"twoStripes", boardWith(kDeadFullBoard, {{4, 4, "rh"}, {5, 4, "bv"}}),
                                      cIndex(4, 4), cIndex(5, 4)}),
                         [](const auto& c) { return std::string(c.param.name); });

// Through the board layer, as a finger would: the move is counted, the three line up and go.
TEST_F(AutoPlayer, MakesTheMoveThroughTheBoardLayer) {
    startWaitingBoard(oneMoveDeadBoard());
    ASSERT_FALSE(HasFatalFailure());
    const int movesBefore = CandyMove::moveLimit;
    play(120, [this] { return player.getMovesMade() > 0; });
    ASSERT_EQ(player.getMovesMade(), 1) << boardText();
    EXPECT_EQ(player.getMovesRefused(), 0);
    stepUntilStable();
    EXPECT_EQ(CandyMove::moveLimit, movesBefore - 1);
    // The three blues of the top row are gone and nothing refills a board without spawn cells;
    // the red that traded places now stands at (3, 0).
    for (int x = 0; x < 3; ++x) EXPECT_EQ(candyAt(x, 0), nullptr) << "column " << x << "\n" << boardText();
    ASSERT_NE(candyAt(3, 0), nullptr);
    EXPECT_EQ(candyAt(3, 0)->getColor(), ColorRed);
}

// Two moves: the blues of the top row, or the oranges of the bottom row over jelly. In a jelly
// level the level bot takes the jelly, through the board layer like the first-move player, and
// its result line tells the mode and the stars.
TEST_F(AutoPlayer, TheLevelBotClearsTheJelly) {
    setup.gameMode = ModeJelly;
    startBoard(boardWith(kDeadFullBoard, {{0, 0, "b"}, {0, 8, "o"}, {1, 8, "o"}, {3, 8, "o"}}),
               {{0, 8, cellMask(MapCellJelly1)}, {1, 8, cellMask(MapCellJelly1)}, {2, 8, cellMask(MapCellJelly1)},
                {8, 0, cellMask(MapCellJelly1)}});
    ASSERT_FALSE(HasFatalFailure());
    mgr().candyStatesMgr->setCurrentState(StatePlaying);
    player.useLevelBot(1);
    play(120, [this] { return player.getMovesMade() > 0; });
    ASSERT_EQ(player.getMovesMade(), 1) << boardText();
    stepUntilStable();
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(mgr().candyJelly->getCandyJellyLayerNum(cIndex(x, 8)), 0) << "column " << x << "\n" << boardText();
    }
    // The top row's move was not made: its two blues stand, one row lower now.
    for (int x = 0; x < 2; ++x) {
        ASSERT_NE(candyAt(x, 1), nullptr) << boardText();
        EXPECT_EQ(candyAt(x, 1)->getColor(), ColorBlue) << boardText();
    }
    player.afterFrame();
    const std::string line = player.resultLine();
    EXPECT_EQ(line.rfind("level=" + std::to_string(kTestSlot) + " mode=jelly result=unfinished ", 0), 0u) << line;
    // The fixture's star scores are 1000, 2000 and 3000.
    const int stars = CandyAutoPlayer::starsFor(mgr().candyScore->getCurrentScore(), {1000, 2000, 3000});
    EXPECT_NE(line.find(" stars=" + std::to_string(stars) + " moves_left=29 "), std::string::npos) << line;
}

// Once the goal is reached the level bot leaves the board to the end bonus, and remembers the
// moves it had left.
TEST_F(AutoPlayer, TheLevelBotMakesNoMoveOnceTheGoalIsReached) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = {CollectRed, 3};
    startWaitingBoard(oneMoveDeadBoard());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(stepUntilWaiting()) << boardText();
    player.useLevelBot(1);
    CandyManager::collectCandy[0].remaining = 0;
    const int movesAtGoal = CandyMove::moveLimit;
    player.afterFrame();
    EXPECT_EQ(player.getMovesMade(), 0);
    EXPECT_EQ(player.getMovesRefused(), 0);
    // The end bonus spends the moves left; the result line keeps the ones there were to spare.
    CandyMove::moveLimit = 0;
    player.afterFrame();
    EXPECT_NE(player.resultLine().find(" moves_left=" + std::to_string(movesAtGoal) + " "), std::string::npos)
        << player.resultLine();
}

struct StarsCase {
    int score;
    std::array<int32_t, 3> starScores;
    int stars;
};

// A star score is reached at exactly its score; a star score of 0 is no star at all.
TEST(AutoPlayerStars, CountsTheStarScoresReached) {
    const StarsCase cases[] = {{0, {1000, 2000, 3000}, 0},    {999, {1000, 2000, 3000}, 0},
                               {1000, {1000, 2000, 3000}, 1}, {2999, {1000, 2000, 3000}, 2},
                               {3000, {1000, 2000, 3000}, 3}, {5000, {1000, 0, 0}, 1}};
    for (const StarsCase& c : cases) {
        EXPECT_EQ(CandyAutoPlayer::starsFor(c.score, c.starScores), c.stars) << "score " << c.score;
    }
}

struct HoldCase {
    const char* name;
    std::function<void(CandyManager&)> arrange;
};

class AutoPlayerHolds : public AutoPlayer, public testing::WithParamInterface<HoldCase> {};

// While the board does not wait for the player, no move is made and the board stays as it is.
TEST_P(AutoPlayerHolds, MakesNoMove) {
    startWaitingBoard(oneMoveDeadBoard());
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = boardText();
    GetParam().arrange(mgr());
    play(120);
    EXPECT_EQ(player.getMovesMade(), 0);
    EXPECT_EQ(player.getMovesRefused(), 0);
    EXPECT_EQ(boardText(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, AutoPlayerHolds,
                         testing::Values(HoldCase{"paused", [](CandyManager& m) {
                                                      m.candyStatesMgr->setCurrentState(StatePause);
                                                  }},
                                         HoldCase{"usingAProp", [](CandyManager& m) {
                                                      m.candyStatesMgr->setCurrentState(StateUsingProp);
                                                  }},
                                         HoldCase{"noMovesLeft", [](CandyManager&) { CandyMove::moveLimit = 0; }}),
                         [](const auto& c) { return std::string(c.param.name); });

// A hint that no longer fits the board (a candy of it was replaced) is not played; a fresh
// search gives a move that is one.
TEST_F(AutoPlayer, AStaleHintGivesWayToAFreshSearch) {
    startWaitingBoard(boardWith(kDeadFullBoard, {{0, 0, "b"}, {0, 8, "o"}, {1, 8, "o"}, {3, 8, "o"}}));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(stepUntilWaiting()) << boardText();
    // Whichever of the two moves the hint names, break that one.
    const std::array<CandyIndex, 3> hint = mgr().candyCorrectMap->getHintCells();
    const bool topRow = hint[0].y == 0;
    placePiece(topRow ? cIndex(0, 0) : cIndex(0, 8), ColorPurple, SpecialNone);
    std::optional<CandyAutoPlayer::Swap> swap = CandyAutoPlayer::chooseSwap(mgr());
    ASSERT_TRUE(swap) << boardText();
    EXPECT_EQ(swap->from.y, topRow ? 8 : 0) << cellText(swap->from);
    EXPECT_TRUE(MoveFinder::plainSwap(CandyCorrectMap::snapshotBoard(), swap->to, swap->from)) << boardText();
}

TEST_F(AutoPlayer, ADeadBoardOffersNoSwap) {
    startWaitingBoard(kDeadFullBoard);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(CandyAutoPlayer::chooseSwap(mgr()));
}

struct EndCase {
    const char* name;
    std::vector<CandyStatesType> entered;
    CandyAutoPlayer::Outcome outcome;
};

class AutoPlayerEnd : public AutoPlayer, public testing::WithParamInterface<EndCase> {};

using Outcome = CandyAutoPlayer::Outcome;

// The play states entered in turn, then the player looks once with the board frozen: is the
// level over, and how did it end? Only an open result dialog ends it: after StateResultDone the
// dialog is still to come.
TEST_P(AutoPlayerEnd, ReadsTheResult) {
    startWaitingBoard(kDeadFullBoard);
    ASSERT_FALSE(HasFatalFailure());
    for (CandyStatesType s : GetParam().entered) mgr().candyStatesMgr->setCurrentState(s);
    player.afterFrame();
    EXPECT_EQ(player.getOutcome(), GetParam().outcome) << player.resultLine();
    EXPECT_EQ(player.isLevelOver(), GetParam().outcome != Outcome::Unfinished);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AutoPlayerEnd,
    testing::Values(EndCase{"stillPlaying", {StatePlaying}, Outcome::Unfinished},
                    EndCase{"bonusIsNotTheEnd", {StateBonusSpecials}, Outcome::Unfinished},
                    EndCase{"pausedIsNotTheEnd", {StatePause}, Outcome::Unfinished},
                    EndCase{"winFrameThenDone", {StateWinFrame, StateResultDone}, Outcome::Unfinished},
                    EndCase{"bombThenDone", {StateFailBomb, StateResultDone}, Outcome::Unfinished},
                    EndCase{"winDialog", {StateWinDialog}, Outcome::Won},
                    EndCase{"loseDialog", {StateLoseDialog}, Outcome::Lost}),
    [](const auto& c) { return std::string(c.param.name); });

// A dialog that is only due (its change still waits for its delay) is not the end: the player
// waits until it has opened, and counts the frames up to there.
TEST_F(AutoPlayer, APendingChangeToAResultDialogEndsTheLevelWhenTheDialogOpens) {
    startWaitingBoard(kDeadFullBoard);
    ASSERT_FALSE(HasFatalFailure());
    mgr().candyStatesMgr->changeCandyState(StateLoseDialog, 0.5f);
    play(600, [this] { return player.isLevelOver(); });
    ASSERT_EQ(player.getOutcome(), Outcome::Lost);
    EXPECT_EQ(mgr().candyStatesMgr->getCurrentState(), StateLoseDialog);
    const std::string line = player.resultLine();
    EXPECT_EQ(line.rfind("level=" + std::to_string(kTestSlot) + " result=lost state=StateLoseDialog score=", 0), 0u)
        << line;
    // Half a second of a resting board, then the change in the next frame.
    EXPECT_NEAR(player.getFrames(), 31, 3) << line;
}

struct PlayedEndCase {
    const char* name;
    CandyStatesType resultFrame;
    Outcome outcome;
    CandyStatesType dialog;
};

class AutoPlayerPlayedEnd : public AutoPlayer, public testing::WithParamInterface<PlayedEndCase> {};

// Played on from a result frame, the level runs into its dialog, and that is where the player
// says it ended.
TEST_P(AutoPlayerPlayedEnd, EndsAtTheDialog) {
    startWaitingBoard(kDeadFullBoard);
    ASSERT_FALSE(HasFatalFailure());
    mgr().candyStatesMgr->setCurrentState(GetParam().resultFrame);
    play(600, [this] { return player.isLevelOver(); });
    ASSERT_TRUE(player.isLevelOver()) << player.resultLine();
    EXPECT_EQ(player.getOutcome(), GetParam().outcome);
    EXPECT_NE(player.resultLine().find(std::string(" state=") + CandyAutoPlayer::stateName(GetParam().dialog) + " "),
              std::string::npos)
        << player.resultLine();
    // By the time the player tells the result, the level has reported the same one, once.
    const bool won = GetParam().outcome == Outcome::Won;
    const std::string level = " " + std::to_string(kTestSlot);
    EXPECT_EQ(countLogLines((won ? "finishLevel" : "failLevel") + level), 1);
    stopLevel();
    EXPECT_EQ(countLogLines((won ? "finishLevel" : "failLevel") + level), 1);
    EXPECT_EQ(countLogLines(won ? "failLevel" : "finishLevel"), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, AutoPlayerPlayedEnd,
                         testing::Values(PlayedEndCase{"won", StateWinFrame, Outcome::Won, StateWinDialog},
                                         PlayedEndCase{"lost", StateFailMoves, Outcome::Lost, StateLoseDialog}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
