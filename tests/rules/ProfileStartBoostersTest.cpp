// The items a player takes into a level: applied to a real board once it is filled, each spent
// once, the choice cleared.
#include "board/support/BoardFixture.h"
#include "support/ProfileSandbox.h"

#include "GameData/UserInfo.h"
#include "Platform/DesktopHost.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The same colours as the quiet board, every piece striped: no normal candy anywhere.
constexpr const char* kNoNormalCandyBoard = R"(
    rh gv bh yv oh pv rh gv bh
    gv bh yv oh pv rh gv bh yv
    bh yv oh pv rh gv bh yv oh
    yv oh pv rh gv bh yv oh pv
    oh pv rh gv bh yv oh pv rh
    pv rh gv bh yv oh pv rh gv
    rh gv bh yv oh pv rh gv bh
    gv bh yv oh pv rh gv bh yv
    bh yv oh pv rh gv bh yv oh
)";

// Joins a real board to a profile of the test's own. The sandbox is built before SetUp runs and
// destroyed after TearDown, so no profile from another test is in place while the board starts,
// and the clock and folders are put back only once the board has been torn down.
class StartBoosters : public BoardFixture {
protected:
    // Pieces on the board by special kind.
    std::map<CandySpecial, int> specials() const {
        // A kind seen for the first time starts at 0 before the increment. Empty cells are
        // skipped, so the counts add up to 81 only on a full board.
        std::map<CandySpecial, int> count;
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                if (const CandyCell* c = candyAt(x, y)) ++count[c->getSpecial()];
            }
        }
        return count;
    }
    // Only marks the items as chosen; nothing is applied or spent until takePropEffect() runs.
    // Repeated calls add to the choice.
    void choose(std::initializer_list<int> ids) {
        for (int id : ids) UserInfo::getInstance()->setPropSelectState(id, true);
    }
    static bool nothingChosen() {
        for (int id = 0; id < UserInfo::kPropCount; ++id) {
            if (UserInfo::getInstance()->getPropSelectState(id)) return false;
        }
        return true;
    }

    ProfileSandbox sandbox;
};

TEST_F(StartBoosters, AColourBombAndThreeMoreMoves) {
    startBoard(kQuietBoard);
    ASSERT_FALSE(HasFatalFailure());
    UserInfo& profile = *UserInfo::getInstance();  // one of each from the first-run gift
    // Drops what starting the board may have recorded, so the list compared below holds only calls
    // made from here on.
    DesktopHost::clearRecordedCalls();
    const int moves = CandyMove::moveLimit;
    choose({UserInfo::PropColorfulOut, UserInfo::PropStepOut});
    profile.takePropEffect();

    // A copy that is not const, because operator[] inserts a missing kind as 0; an absent special
    // then fails the comparison instead of throwing.
    auto count = specials();
    EXPECT_EQ(count[SpecialColorful], 1);
    // One of the 81 normal candies became the colour bomb, which leaves 80; a second changed piece
    // or a hole would lower this.
    EXPECT_EQ(count[SpecialNone], 80);
    EXPECT_EQ(CandyMove::moveLimit, moves + 3);
    EXPECT_EQ(profile.getPropNum(UserInfo::PropColorfulOut), 0);
    EXPECT_EQ(profile.getPropNum(UserInfo::PropStepOut), 0);
    EXPECT_TRUE(nothingChosen());
    // Comparing whole vectors fixes the order and the number of calls, so an item reported twice
    // fails here.
    EXPECT_EQ(DesktopHost::recordedCalls(), (std::vector<std::string>{"UseProp 7", "UseProp 11"}));
    EXPECT_GT(stepUntilStable(), 0);
}

// One booster in one game mode with everything it may change. The zeros count too: both limits are
// compared in each case, so a booster that also moved the other limit would fail.
struct BoosterCase {
    const char* name;
    int id;
    int32_t mode;
    CandySpecial made;  // SpecialNone: none
    bool striped;       // a striped candy of either direction
    int moreMoves;
    float moreSeconds;
};

class EachStartBooster : public StartBoosters, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(EachStartBooster, DoesItsOneThing) {
    const BoosterCase& c = GetParam();
    // The mode and time limit have to be in the setup before startBoard() builds the level from
    // it.
    setup.gameMode = c.mode;
    setup.timeLimit = c.mode == ModeTime ? 60 : 0;
    startBoard(kQuietBoard);
    ASSERT_FALSE(HasFatalFailure());
    // Read after the start and before the boosters, so the differences below come from the booster
    // alone.
    const int moves = CandyMove::moveLimit;
    const float seconds = CandyMove::timeLimit;
    choose({c.id});
    UserInfo::getInstance()->takePropEffect();

    auto count = specials();
    // Counts each cell that no longer holds a normal candy, a hole included: 81 - 80 = 1 for a
    // board item, 81 - 81 = 0 for extra moves or seconds.
    const int changed = 81 - count[SpecialNone];
    EXPECT_EQ(changed, c.made != SpecialNone || c.striped ? 1 : 0);
    if (c.made != SpecialNone) {
        EXPECT_EQ(count[c.made], 1);
    }
    // The direction is left open, so the two kinds are summed: 1 + 0 and 0 + 1 both pass.
    if (c.striped) {
        EXPECT_EQ(count[SpecialHorizontal] + count[SpecialVertical], 1);
    }
    EXPECT_EQ(CandyMove::moveLimit, moves + c.moreMoves);
    EXPECT_FLOAT_EQ(CandyMove::timeLimit, seconds + c.moreSeconds);
    EXPECT_EQ(UserInfo::getInstance()->getPropNum(c.id), 0);
}

// PropTimeOut is listed twice because its effect follows the mode: ten moves in ModeScore, ten
// seconds in ModeTime. The case name becomes part of the test name, so it must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    StartBoosters, EachStartBooster,
    ::testing::Values(BoosterCase{"WrappedBomb", UserInfo::PropBombOut, ModeScore, SpecialBomb, false, 0, 0},
                      BoosterCase{"Stripes", UserInfo::PropStripOut, ModeScore, SpecialNone, true, 0, 0},
                      BoosterCase{"TenMoreMoves", UserInfo::PropTimeOut, ModeScore, SpecialNone, false, 10, 0},
                      BoosterCase{"TenMoreSeconds", UserInfo::PropTimeOut, ModeTime, SpecialNone, false, 0, 10},
                      BoosterCase{"ThreeMoreSeconds", UserInfo::PropStepOut, ModeTime, SpecialNone, false, 0, 3}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartBoosters, WithoutANormalCandyABoardItemIsStillSpent) {
    startBoard(kNoNormalCandyBoard);
    ASSERT_FALSE(HasFatalFailure());
    // The text of the whole board is kept, so a change to any piece shows, not just a change in
    // the counts.
    const std::string before = boardText();
    choose({UserInfo::PropColorfulOut, UserInfo::PropBombOut});
    UserInfo::getInstance()->takePropEffect();
    EXPECT_EQ(boardText(), before);
    EXPECT_EQ(UserInfo::getInstance()->getPropNum(UserInfo::PropColorfulOut), 0);
    EXPECT_EQ(UserInfo::getInstance()->getPropNum(UserInfo::PropBombOut), 0);
    EXPECT_TRUE(nothingChosen());
}

// Chosen in the stage info dialog, applied by the board itself when the level starts.
TEST_F(StartBoosters, TheBoardAppliesTheChoiceWhenTheLevelStarts) {
    UserInfo& profile = *UserInfo::getInstance();
    // The choice has to be made before startLevel(), since this test never calls takePropEffect()
    // itself.
    choose({UserInfo::PropColorfulOut, UserInfo::PropStepOut});
    setup.moveLimit = 20;
    startLevel(cellsOfBoard(kQuietBoard));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(specials()[SpecialColorful], 1);
    // The 20 moves of the setup plus 3 from PropStepOut; 26 would mean the choice was applied
    // twice.
    EXPECT_EQ(CandyMove::moveLimit, 23);
    EXPECT_TRUE(nothingChosen());
    EXPECT_EQ(profile.getPropNum(UserInfo::PropColorfulOut), 0);
}

}  // namespace
