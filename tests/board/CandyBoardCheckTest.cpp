// The board check that the board tests and the autoplay run after every frame: a sound board
// passes, and each broken board rule is named in the words the board tests print.
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyBoardCheck.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct BreakCase {
    const char* name;
    std::function<void(CandyManager&)> corrupt;
    // A piece of the problem the check must name.
    const char* says;
};

class BoardCheck : public BoardFixture, public testing::WithParamInterface<BreakCase> {};

TEST_F(BoardCheck, ASoundBoardHasNoProblem) {
    startBoard(kDeadFullBoard);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(CandyBoardCheck::problems(mgr()).empty());
}

// Each broken rule is named, with the same words the board tests use.
TEST_P(BoardCheck, NamesTheBrokenRule) {
    startBoard(kDeadFullBoard);
    ASSERT_FALSE(HasFatalFailure());
    GetParam().corrupt(mgr());
    const std::vector<std::string> problems = CandyBoardCheck::problems(mgr());
    ASSERT_FALSE(problems.empty());
    bool named = false;
    for (const std::string& p : problems) named = named || p.find(GetParam().says) != std::string::npos;
    EXPECT_TRUE(named) << "first problem: " << problems.front();
    EXPECT_EQ(problems, boardProblems());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardCheck,
    testing::Values(
        BreakCase{"candyNamesAnotherCell",
                  [](CandyManager& m) { m.candyMapData->getCandyByIndex(cIndex(1, 1))->setIndex(cIndex(2, 2)); },
                  "the candy in (1, 1) believes it is in (2, 2)"},
        BreakCase{"candyInTwoSlots",
                  [](CandyManager& m) {
                      m.candyMapData->setCandyByIndex(cIndex(8, 8), m.candyMapData->getCandyByIndex(cIndex(0, 0)),
                                                      false, false);
                  },
                  "a candy sits in two slots"},
        BreakCase{"occupiedBitCleared",
                  [](CandyManager& m) { m.candyMapData->setMapCellStates(cIndex(4, 4), MapCellCandy, false); },
                  "(4, 4) holds a candy but is not marked occupied"},
        BreakCase{"slotEmptiedUnderItsBit",
                  [](CandyManager& m) {
                      m.candyMapData->setCandyByIndex(cIndex(5, 5), nullptr, false, false);
                      m.candyMapData->setMapCellStates(cIndex(5, 5), MapCellCandy, true);
                  },
                  "(5, 5) is marked occupied but holds no candy"},
        BreakCase{"candyOutsideEverySlot",
                  [](CandyManager& m) {
                      CandyCell* stray = CandyCell::create(cIndex(6, 6), ColorGreen, SpecialNone);
                      ASSERT_NE(stray, nullptr);
                      m.candyBaseLayer->addToCandyParent(stray);
                  },
                  "a candy heading for (6, 6) sits in no slot"}),
    [](const auto& c) { return std::string(c.param.name); });

// A candy in a slot that the board layer no longer holds.
TEST_F(BoardCheck, NamesACandyMissingFromTheBoardLayer) {
    startBoard(kDeadFullBoard);
    ASSERT_FALSE(HasFatalFailure());
    CandyCell* candy = candyAt(3, 3);
    candy->retain();
    loom::Node* parent = candy->getParent();
    candy->removeFromParent();
    const std::vector<std::string> problems = CandyBoardCheck::problems(mgr());
    parent->addChild(candy);
    candy->release();
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front(), "the candy in (3, 3) is not in the board layer");
}

} // namespace
