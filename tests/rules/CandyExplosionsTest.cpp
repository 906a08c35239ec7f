// Timed bombs: laid out by the level without making a match, topped up after every move and
// produced every explosionSpawn moves, counting down once per completed move with digits and
// a last-moves warning, and ending the level when one reaches zero.
#include "LevelRecordFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

loom::SpriteFrame* digitFrame(int digit) {
    return loom::SpriteFrameCache::getInstance().getSpriteFrameByName("CandyExplosionNum" + std::to_string(digit) +
                                                                       ".png");
}

// The picture a digit child shows, as the digit; -1 for no child, -2 for another picture.
int shownDigit(CandyCell* bomb, int tag) {
    auto* digit = dynamic_cast<loom::Sprite*>(bomb->getChildByTag(tag));
    if (!digit) return -1;
    for (int d = 0; d < 10; ++d) {
        if (digit->isFrameDisplayed(digitFrame(d))) return d;
    }
    return -2;
}

bool warns(CandyCell* bomb) { return bomb->getChildByTag(CandyExplosions::kWarningTag) != nullptr; }

class BombBoard : public LevelRecordFixture {
protected:
    // A bomb made the way the spawn cells make one, put into a cell.
    CandyCell* addBomb(CandyIndex at) {
        CandyCell* bomb = mgr().candyExplosions->createExplosion(at);
        if (!bomb) return nullptr;
        clearCell(at);
        mgr().candyBaseLayer->addToCandyParent(bomb);
        mgr().candyMapData->setCandyByIndex(at, bomb, true, true);
        return bomb;
    }
};

struct CountdownCase {
    const char* name;
    int moves;
    int shows;
    bool warning;
    bool due;
};

class BombCountdownTest : public BombBoard, public ::testing::WithParamInterface<CountdownCase> {};

// A level countdown of 8, one bomb laid out by the level.
TEST_P(BombCountdownTest, EachMoveTakesOneFromTheCountdown) {
    const CountdownCase& c = GetParam();
    startRecord(R"(
        .........
        .ooooooo.
        .ooooooo.
        .oooBooo.
        .ooooooo.
        .........
        .........
        .........
        .........
    )", [](MapDataLevel& r) { r.explosionTurns = 8; });
    ASSERT_FALSE(HasFailure());
    CandyCell* bomb = candyAt(4, 3);
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(bomb->getSpecial(), SpecialExplosion);
    EXPECT_EQ(shownDigit(bomb, CandyExplosions::kUnitsTag), 8);
    for (int i = 0; i < c.moves; ++i) mgr().candyMove->moveDone();
    EXPECT_EQ(bomb->getExplosionTime(), c.shows);
    EXPECT_EQ(shownDigit(bomb, CandyExplosions::kUnitsTag), c.shows);
    EXPECT_EQ(shownDigit(bomb, CandyExplosions::kTensTag), -1);
    EXPECT_EQ(warns(bomb), c.warning);
    EXPECT_EQ(CandyExplosions::isReadyToExplode(), c.due);
    EXPECT_EQ(mgr().candyExplosions->getExplosionsCandy(), c.due ? bomb : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Moves, BombCountdownTest,
                         ::testing::Values(CountdownCase{"New", 0, 8, false, false},
                                           CountdownCase{"AfterTheFifthMove", 5, 3, false, false},
                                           CountdownCase{"TheSixthMoveStartsTheWarning", 6, 2, true, false},
                                           CountdownCase{"AfterTheSeventhMove", 7, 1, true, false},
                                           CountdownCase{"TheEighthMoveIsTheLast", 8, 0, true, true}),
                         caseName<CountdownCase>);

struct DigitCase {
    const char* name;
    int turns;
    int tens;   // -1: no tens digit
    int units;
};

class BombDigitTest : public BombBoard, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(BombDigitTest, TheCountdownIsDrawnAsDigitsAroundTheBase) {
    const DigitCase& c = GetParam();
    startBoard(kThreeRowBoard);
    ASSERT_FALSE(HasFailure());
    CandyCell* bomb = addBomb(cIndex(4, 4));
    ASSERT_NE(bomb, nullptr);
    CandyExplosions::setCandyExplosionTime(bomb, c.turns);
    EXPECT_EQ(bomb->getExplosionTime(), c.turns);
    EXPECT_EQ(shownDigit(bomb, CandyExplosions::kTensTag), c.tens);
    EXPECT_EQ(shownDigit(bomb, CandyExplosions::kUnitsTag), c.units);
    auto* units = bomb->getChildByTag(CandyExplosions::kUnitsTag);
    ASSERT_NE(units, nullptr);
    EXPECT_FLOAT_EQ(units->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(units->getPositionY(), 26);
    // Two digits sit side by side, each half its width off the base point.
    const float half = units->getContentSize().width * 1.1f / 2;
    if (c.tens < 0) {
        EXPECT_FLOAT_EQ(units->getPositionX(), 36);
        return;
    }
    auto* tens = bomb->getChildByTag(CandyExplosions::kTensTag);
    EXPECT_FLOAT_EQ(tens->getPositionX(), 36 - half);
    EXPECT_FLOAT_EQ(units->getPositionX(), 36 + half);
}

INSTANTIATE_TEST_SUITE_P(Values, BombDigitTest,
                         ::testing::Values(DigitCase{"Fifteen", 15, 1, 5}, DigitCase{"Ten", 10, 1, 0},
                                           DigitCase{"Nine", 9, -1, 9}, DigitCase{"Zero", 0, -1, 0},
                                           // Past zero the bomb has gone off: no minus sign to draw.
                                           DigitCase{"PastZero", -3, -1, 0}),
                         caseName<DigitCase>);

TEST_F(BombBoard, RedrawingTheCountdownReplacesTheDigits) {
    startBoard(kThreeRowBoard);
    ASSERT_FALSE(HasFailure());
    CandyCell* bomb = addBomb(cIndex(4, 4));
    ASSERT_NE(bomb, nullptr);
    CandyExplosions::setCandyExplosionTime(bomb, 12);
    const size_t twoDigits = bomb->getChildrenCount();
    CandyExplosions::setCandyExplosionTime(bomb, 11);
    EXPECT_EQ(bomb->getChildrenCount(), twoDigits) << "old digits were left behind";
    CandyExplosions::setCandyExplosionTime(bomb, 7);
    EXPECT_EQ(bomb->getChildrenCount(), twoDigits - 1) << "the tens digit was left behind";
    EXPECT_EQ(shownDigit(bomb, CandyExplosions::kTensTag), -1);
    EXPECT_EQ(shownDigit(bomb, CandyExplosions::kUnitsTag), 7);
}

// A bomb that reaches its last moves some other way (a copy out of a portal, a short level
// countdown) warns as well, and never twice.
TEST_F(BombBoard, TheWarningIsAddedOnce) {
    startBoard(kThreeRowBoard);
    ASSERT_FALSE(HasFailure());
    CandyCell* bomb = addBomb(cIndex(4, 4));
    ASSERT_NE(bomb, nullptr);
    CandyExplosions::setCandyExplosionTime(bomb, 3);
    EXPECT_FALSE(warns(bomb));
    CandyExplosions::setCandyExplosionTime(bomb, 2);
    EXPECT_TRUE(warns(bomb));
    mgr().candyExplosions->decreaseExplosionsTime();
    CandyExplosions::addExplosionsAnimation(bomb);
    int warnings = 0;
    for (loom::Node* child : bomb->getChildren()) warnings += child->getTag() == CandyExplosions::kWarningTag;
    EXPECT_EQ(warnings, 1);
}

struct DueCase {
    const char* name;
    std::vector<int> countdowns;  // bombs at x = 1, 2, ... of row 4, in container order
    int beingCleared;             // the bomb (by position in the list) already shrinking, or -1
    int due;                      // the bomb that goes off, or -1
};

class BombDueTest : public BombBoard, public ::testing::WithParamInterface<DueCase> {};

TEST_P(BombDueTest, TheFirstBombAtZeroGoesOff) {
    const DueCase& c = GetParam();
    startBoard(kThreeRowBoard);
    ASSERT_FALSE(HasFailure());
    std::vector<CandyCell*> bombs;
    for (size_t i = 0; i < c.countdowns.size(); ++i) {
        CandyCell* bomb = addBomb(cIndex(1 + static_cast<int>(i), 4));
        ASSERT_NE(bomb, nullptr);
        CandyExplosions::setCandyExplosionTime(bomb, c.countdowns[i]);
        bombs.push_back(bomb);
    }
    if (c.beingCleared >= 0) bombs[static_cast<size_t>(c.beingCleared)]->runCandyDeleteAction();
    EXPECT_EQ(CandyExplosions::getCurrentExplosionsNum(), static_cast<int>(c.countdowns.size()));
    EXPECT_EQ(mgr().candyExplosions->getExplosionsCandy(), c.due >= 0 ? bombs[static_cast<size_t>(c.due)] : nullptr);
    EXPECT_EQ(CandyExplosions::isReadyToExplode(), c.due >= 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, BombDueTest,
                         ::testing::Values(DueCase{"NoBomb", {}, -1, -1}, DueCase{"OneMoveLeft", {1}, -1, -1},
                                           DueCase{"AtZero", {0}, -1, 0},
                                           DueCase{"TheFirstOfTwoBelowOne", {4, 0, -1}, -1, 1},
                                           DueCase{"ABombBeingClearedIsGone", {0}, 0, -1},
                                           DueCase{"TheNextOneStillCounts", {0, 0}, 0, 1}),
                         caseName<DueCase>);

struct StartCase {
    const char* name;
    long seed;
};

class BombStartTest : public BombBoard, public ::testing::WithParamInterface<StartCase> {};

// Five bombs side by side and three colours: some draws would line up three of a colour, and
// those are drawn again.
TEST_P(BombStartTest, TheLevelsBombsAreLaidOutWithoutAMatch) {
    srand48(GetParam().seed);
    startRecord(R"(
        .........
        .........
        .ooooooo.
        .oBBBBBo.
        .ooooooo.
        .........
        .........
        .........
        .........
    )", [](MapDataLevel& r) {
        r.numberOfColours = 3;
        r.explosionTurns = 12;
    });
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(CandyExplosions::getCurrentExplosionsNum(), 5);
    for (int x = 2; x <= 6; ++x) {
        CandyCell* bomb = candyAt(x, 3);
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->getSpecial(), SpecialExplosion);
        EXPECT_EQ(bomb->getExplosionTime(), 12);
        EXPECT_EQ(shownDigit(bomb, CandyExplosions::kTensTag), 1);
        EXPECT_EQ(shownDigit(bomb, CandyExplosions::kUnitsTag), 2);
    }
    for (int x = 2; x <= 4; ++x) {
        const CandyColor c = candyAt(x, 3)->getColor();
        EXPECT_FALSE(candyAt(x + 1, 3)->getColor() == c && candyAt(x + 2, 3)->getColor() == c)
            << "three bombs of one colour from x = " << x << "\n" << boardText();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BombStartTest,
                         ::testing::Values(StartCase{"Seed1", 1}, StartCase{"Seed2", 2}, StartCase{"Seed3", 3},
                                           StartCase{"Seed4", 4}, StartCase{"Seed5", 5}),
                         caseName<StartCase>);

struct SpawnCase {
    const char* name;
    int max, spawn;
    int onBoard;  // bombs on the board
    int moves;    // completed moves since the board started
    std::vector<bool> answers;
};

class BombSpawnTest : public BombBoard, public ::testing::WithParamInterface<SpawnCase> {};

// The answers a spawn cell gets after the board has settled: first the top-up, then the extra
// bomb once more than explosionSpawn moves have passed since the last one.
TEST_P(BombSpawnTest, TheSpawnCellsTopUpAndAddTheExtraBomb) {
    const SpawnCase& c = GetParam();
    startBoard(kThreeRowBoard);
    ASSERT_FALSE(HasFailure());
    for (int i = 0; i < c.onBoard; ++i) ASSERT_NE(addBomb(cIndex(1 + i, 3)), nullptr);
    CandyExplosions::explosionMax = c.max;
    CandyExplosions::explosionSpawn = c.spawn;
    CandyExplosions& bombs = *mgr().candyExplosions;
    for (int i = 0; i < c.moves; ++i) bombs.decreaseExplosionsSpawn();
    bombs.decreaseExplosionsSpawn();  // a move has just been made: the next settle tops up
    for (int i = 0; i < c.moves; ++i) bombs.decreaseExplosionsSpawn();
    stepUntilStable();
    EXPECT_TRUE(bombs.isTopUpDone());
    std::vector<bool> answers;
    for (size_t i = 0; i < c.answers.size(); ++i) answers.push_back(bombs.isNeedToCreateNewExplosion());
    EXPECT_EQ(answers, c.answers);
    // The top-up is worked out once per move: more quiet frames ask for nothing more.
    step(5);
    EXPECT_FALSE(bombs.isNeedToCreateNewExplosion());
}

INSTANTIATE_TEST_SUITE_P(
    Level97, BombSpawnTest,
    ::testing::Values(SpawnCase{"AnEmptyBoardGetsThree", 3, 4, 0, 0, {true, true, true, false, false}},
                      SpawnCase{"OneOnTheBoardGetsTwo", 3, 4, 1, 0, {true, true, false, false}},
                      SpawnCase{"AFullBoardGetsNone", 3, 4, 3, 0, {false, false}},
                      SpawnCase{"MoreThanTheMaximumGetsNone", 3, 4, 5, 0, {false, false}},
                      SpawnCase{"NoLevelBombsGetsNone", 0, 0, 0, 9, {false, false}}),
    caseName<SpawnCase>);

struct IntervalCase {
    const char* name;
    int spawn;
    int moves;  // completed moves since the last extra bomb
    std::vector<bool> answers;
};

class BombIntervalTest : public BombBoard, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(BombIntervalTest, OneExtraBombEverySpawnMoves) {
    const IntervalCase& c = GetParam();
    startBoard(kThreeRowBoard);
    ASSERT_FALSE(HasFailure());
    CandyExplosions::explosionMax = 0;
    CandyExplosions::explosionSpawn = c.spawn;
    CandyExplosions& bombs = *mgr().candyExplosions;
    for (int i = 0; i < c.moves; ++i) bombs.decreaseExplosionsSpawn();
    std::vector<bool> answers;
    for (size_t i = 0; i < c.answers.size(); ++i) answers.push_back(bombs.isNeedToCreateNewExplosion());
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(bombs.getMovesSinceSpawn(), c.answers.front() ? 1 : 1 + c.moves);
}

INSTANTIATE_TEST_SUITE_P(Level97, BombIntervalTest,
                         ::testing::Values(IntervalCase{"ThreeMoves", 4, 3, {false, false}},
                                           IntervalCase{"FourMoves", 4, 4, {true, false, false}},
                                           IntervalCase{"ManyMovesStillOne", 4, 11, {true, false}},
                                           IntervalCase{"NoInterval", 0, 11, {false}},
                                           IntervalCase{"NegativeInterval", -2, 11, {false}}),
                         caseName<IntervalCase>);

// After a move, the refill brings the board up to the level's bombs, each with the level's
// countdown.
TEST_F(BombBoard, TheRefillAfterAMoveTopsTheBoardUp) {
    startBoard(R"(
        r+ g+ b+ y+ .  .  .  .  .
        g  b  y  o  .  .  .  .  .
        b  y  g  b  .  .  .  .  .
        g  g  p  b  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
    )");
    ASSERT_FALSE(HasFailure());
    CandyExplosions::explosionMax = 2;
    CandyExplosions::explosionSpawn = 0;
    CandyExplosions::explosionTurns = 9;
    mgr().candyExplosions->decreaseExplosionsSpawn();  // the top-up of the starting board, with these numbers
    stepUntilStable();
    ASSERT_EQ(mgr().candyExplosions->getBombsToProduce(), 2);
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(2, 2), cIndex(2, 3), ChangeSwap));
    stepUntilStable();
    EXPECT_EQ(CandyExplosions::getCurrentExplosionsNum(), 2) << boardText();
    int found = 0;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            CandyCell* piece = candyAt(x, y);
            if (!piece || piece->getSpecial() != SpecialExplosion) continue;
            ++found;
            EXPECT_EQ(piece->getExplosionTime(), 9);
            EXPECT_TRUE(isOrdinaryColor(piece->getColor()));
        }
    }
    EXPECT_EQ(found, 2);
}

// The last move of a bomb: the board settles, the bomb goes off and the level is lost. Row 6
// keeps a move open, so that the board has no other reason to end.
TEST_F(BombBoard, ABombAtZeroEndsTheLevel) {
    startBoard(R"(
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  y  g  p  r  g  b  .  .
        .  p  r  r  b  o  y  .  .
        .  g  b  y  g  p  o  .  .
        .  r  r  g  r  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
    )");
    ASSERT_FALSE(HasFailure());
    CandyCell* bomb = addBomb(cIndex(6, 5));
    ASSERT_NE(bomb, nullptr);
    CandyExplosions::setCandyExplosionTime(bomb, 1);
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(4, 3), cIndex(4, 4), ChangeSwap));
    stepUntilStable();
    EXPECT_EQ(bomb->getExplosionTime(), 0);
    EXPECT_TRUE(CandyExplosions::isReadyToExplode());
    // The states the level heads for, frame by frame, until the result frame: a state whose
    // entry asks for the next change at once is seen only as the target of a change.
    std::vector<int> states{StatePlaying};
    for (int i = 0; i < 900 && states.back() != StateFailBomb; ++i) {
        step();
        const CandyStatesMgr& machine = *mgr().candyStatesMgr;
        const int heading = machine.isChangePending() ? machine.getNextState() : machine.getCurrentState();
        if (heading != states.back()) states.push_back(heading);
    }
    std::string path;
    for (int s : states) path += std::to_string(s) + " ";
    const auto exploded = std::find(states.begin(), states.end(), StateBombExplode);
    EXPECT_NE(exploded, states.end()) << "the bomb never went off: " << path;
    EXPECT_EQ(std::find(exploded, states.end(), StateFailBomb), states.end() - 1) << path;
    for (int s : {StateFailScore, StateFailMoves, StateFailNoMoves, StateLoseDialog}) {
        EXPECT_EQ(std::find(states.begin(), states.end(), s), states.end()) << "another loss first: " << path;
    }
}

}  // namespace
