// Score awards, their floating labels, the combo of a cascade with its praise, and the
// gathering of one long effect's points.
#include "rules/PlayStateBoard.h"

#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyScoreLabel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyShare.h"
#include "render/Label.h"

#include <algorithm>
#include <set>

namespace {

using namespace playstate;

// Checks how points become a score, a posted total and a floating label, and how the combo and the
// gathering flag change what is awarded. The first two tests call static functions and need no
// board; the others start one and then use the score object directly or play a swap. The fixture's
// lists record each posted total and each requested sound, so tests compare whole sequences or
// clear the list just before the step under test. Posted values are running totals, and a single
// award is the difference between two neighbours.
TEST(CandyScoreFormula, PraiseComesInPairsOfComboStepsFromFour) {
    // From combo 4 the level is (combo - 4) / 2, capped at 3: 9 gives 2, 10 gives 3 and 25 still
    // gives 3. Below 4 it is -1, no praise.
    const std::pair<int, int> cases[] = {{0, -1}, {3, -1}, {4, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 2}, {9, 2}, {10, 3}, {25, 3}};
    for (auto [combo, praise] : cases) EXPECT_EQ(CandyScore::praiseLevel(combo), praise) << "combo " << combo;
}

TEST(ScoreLabelFont, UsesTheCandysColourFontAndTheSecondOneOtherwise) {
    // Red and purple have fonts of their own. Colourless, ingredient, licorice and the invalid
    // value -1 must all fall back to Score1 and not build a path from their number.
    const std::pair<CandyColor, const char*> cases[] = {
        {ColorRed, "fonts/Score0/font.fnt"},        {ColorPurple, "fonts/Score5/font.fnt"},
        {ColorColorless, "fonts/Score1/font.fnt"},  {ColorIngredientB, "fonts/Score1/font.fnt"},
        {ColorLicorice, "fonts/Score1/font.fnt"},   {static_cast<CandyColor>(-1), "fonts/Score1/font.fnt"},
    };
    for (auto [colour, font] : cases) EXPECT_EQ(CandyScoreLabel::fontOf(colour), font) << colour;
}

class CandyScoreTest : public PlayStateBoard {
protected:
    CandyScore& score() const { return *mgr().candyScore; }
    // Children of the board layer at the labels' z-order.
    std::vector<loom::Node*> labels() const {
        // The child order is kept, and tests rely on it: back() is taken as the label added last.
        std::vector<loom::Node*> out;
        for (loom::Node* child : mgr().candyBaseLayer->getChildren())
            if (child->getLocalZOrder() == CandyBaseLayer::kScoreLabelZ) out.push_back(child);
        return out;
    }
};

TEST_F(CandyScoreTest, AnAwardBelowOneShowsAndPostsNothing) {
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    // Zero and a negative award are both dropped whole, so a negative one cannot lower the score.
    for (int points : {0, -40}) score().addCandyScore(points, {100, 100}, ColorRed);
    EXPECT_EQ(score().getCurrentScore(), 0);
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(labels().empty());
}

TEST_F(CandyScoreTest, AnAwardPostsTheNewScoreAndFloatsALabelThatGoesAway) {
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    score().addCandyScore(80, {100, 200}, ColorGreen);
    score().addCandyScore(1234, {300, 400}, ColorBlue);
    // The second entry is 80 + 1234 = 1314, the new total and not the award.
    EXPECT_EQ(scores, (std::vector<int>{80, 1314}));
    ASSERT_EQ(labels().size(), 2u);
    // Held here: the label removes itself in the frame its rise ends.
    loom::RefPtr<loom::Node> label = labels().back();
    EXPECT_EQ(label->getPosition(), loom::Vec2(300, 400));
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    step(12);  // 0.2 s: grown to full size
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    // One more second at 60 frames a second, in which y goes from 400 to 425.
    step(60);  // risen by 25
    EXPECT_NEAR(label->getPosition().y, 425, 0.01);
    // Leaves time for the label to remove itself. The first label is just as old, so the list must
    // be empty.
    step(2);
    EXPECT_TRUE(labels().empty());
}

// 1234: the second, third and fourth digits are pulled 8, 16 and 24 units to the left.
TEST_F(CandyScoreTest, ALongNumberHasItsLaterDigitsPulledTogether) {
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    score().addCandyScore(1234, {300, 400}, ColorBlue);
    ASSERT_EQ(labels().size(), 1u);
    const auto& digits = labels()[0]->getChildren();
    ASSERT_EQ(digits.size(), 4u);
    float natural = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        auto* digit = dynamic_cast<loom::Label*>(digits.at(i));
        ASSERT_NE(digit, nullptr);
        EXPECT_EQ(digit->getString(), std::string(1, "1234"[i]));
        EXPECT_GT(digit->getContentSize().width, 0) << "the score font is loaded";
        // natural is the summed width of the digits before this one. The fourth digit therefore
        // stands at three widths minus 24.
        EXPECT_FLOAT_EQ(digit->getPosition().x, natural - 8.0f * static_cast<float>(i)) << "digit " << i;
        natural += digit->getContentSize().width;
    }
}

TEST_F(CandyScoreTest, TheComboMultipliesTheMatchPoints) {
    // The factor is combo + 1 on a match worth 60: combo 3 gives 60 * 4 = 240.
    for (auto [combo, points] : {std::pair{0, 60}, std::pair{1, 120}, std::pair{3, 240}}) {
        SCOPED_TRACE(combo);
        startBoard(kOneMoveBoard);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(mgr().candyMove->moveCandy(kMoveFrom, kMoveTo, ChangeSwap));
        // The swap has started but its match is not scored yet, so the raised combo applies to it.
        for (int i = 0; i < combo; ++i) score().increaseComboNumber();  // a cascade already under way
        stepUntilStable();
        EXPECT_EQ(score().getCurrentScore(), points);
        EXPECT_EQ(score().getComboNumber(), 0) << "the combo ends with the cascade";
        // Each pass starts its own board, so this level has to end before the next one begins.
        stopLevel();
    }
}

TEST_F(CandyScoreTest, EachComboStepPlaysTheNextComboSound) {
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    soundRequests.clear();
    for (int i = 0; i < 14; ++i) score().increaseComboNumber();
    EXPECT_EQ(score().getComboNumber(), 14);
    // Steps 2 to 13 ask for sound step + 6. The first step is held at 8 and the fourteenth at 19,
    // so both ends repeat.
    EXPECT_EQ(soundRequests, (std::vector<int>{8, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19}));
}

// A combo reached in a given state, and the one praise sound it should bring.
struct PraiseCase {
    const char* name;
    CandyStatesType state;
    int combo;
    int sound;  // 0: no praise
};

class ScorePraise : public CandyScoreTest, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(ScorePraise, ComesWhenTheBoardRestsAfterALongPlayerCascade) {
    const PraiseCase& c = GetParam();
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    step(3);
    states().setCurrentState(c.state);
    for (int i = 0; i < c.combo; ++i) score().increaseComboNumber();
    // Drops the sounds of the combo steps above, so only requests made by the update remain.
    soundRequests.clear();
    score().updateCandyScore();
    // The combo ends in every case, whether it earned praise or not.
    EXPECT_EQ(score().getComboNumber(), 0);
    // All four sounds are checked, so a wrong or second praise fails as well. A case with sound 0
    // matches none of them and expects silence.
    for (int sound = SoundComboPraise1; sound <= SoundComboPraise4; ++sound)
        EXPECT_EQ(soundsRequested(sound), sound == c.sound ? 1 : 0) << sound;
}

// The expected sound is 20 plus the praise level: combo 9 has level 2 and gives 22. Combo 8 would
// reach level 2 too, but the bonus state suppresses it.
INSTANTIATE_TEST_SUITE_P(
    Score, ScorePraise,
    ::testing::Values(PraiseCase{"ThreeIsNotPraised", StatePlaying, 3, 0},
                      PraiseCase{"FiveEarnsTheFirstPraise", StatePlaying, 5, 20},
                      PraiseCase{"SixEarnsTheSecond", StatePlaying, 6, 21},
                      PraiseCase{"NineEarnsTheThird", StatePlaying, 9, 22},
                      PraiseCase{"TwelveEarnsTheHighest", StatePlaying, 12, 23},
                      PraiseCase{"TheEndBonusIsNeverPraised", StateBonusSteps, 8, 0}),
    [](const ::testing::TestParamInfo<PraiseCase>& p) { return std::string(p.param.name); });

TEST_F(CandyScoreTest, TheComboIsKeptWhileTheBoardIsBusy) {
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(mgr().candyMove->moveCandy(kMoveFrom, kMoveTo, ChangeSwap));
    score().increaseComboNumber();
    // No frame has passed since the swap, so the board is still moving and the update must leave
    // the combo alone.
    score().updateCandyScore();
    EXPECT_EQ(score().getComboNumber(), 1);
}

TEST_F(CandyScoreTest, AGatheredTotalIsAwardedOnceMoreInTheMiddleOfTheBoard) {
    startBoard(kOneMoveBoard);
    ASSERT_FALSE(HasFatalFailure());
    score().addCandyScore(100, {}, ColorRed);  // before the gathering: not part of it
    // The first argument turns gathering on or off; the second asks for the gathered total to be
    // awarded.
    score().setAccumulateScoreFlag(true, false);
    for (int i = 0; i < 3; ++i) score().addCandyScore(80, {}, ColorBlue);
    score().addCandyScore(5000, {}, ColorRed);
    EXPECT_EQ(score().getCurrentScore(), 100 + 5240) << "each award counts at once";
    score().setAccumulateScoreFlag(false, true);
    // The gathered 3 * 80 + 5000 = 5240 is added a second time, while the 100 from before the
    // gathering counts once: 10580.
    EXPECT_EQ(score().getCurrentScore(), 100 + 2 * 5240);
    EXPECT_EQ(scores.back(), 100 + 2 * 5240);
    EXPECT_EQ(score().getAccumulatedScore(), 0);
    EXPECT_EQ(labels().back()->getPosition(), mgr().candyShare->getPosByIndex(cIndex(4, 4)));
    // Off without a flush keeps the points out of any later total.
    score().setAccumulateScoreFlag(true, false);
    score().addCandyScore(300, {}, ColorRed);
    // Switching off without a flush must also forget the 300, or the next flush would award it
    // again.
    score().setAccumulateScoreFlag(false, false);
    score().setAccumulateScoreFlag(true, false);
    score().addCandyScore(40, {}, ColorRed);
    score().setAccumulateScoreFlag(false, true);
    // The 300 counts once and the 40 twice, so 380 is added to the 10580 from before.
    EXPECT_EQ(score().getCurrentScore(), 100 + 2 * 5240 + 300 + 2 * 40);
}

TEST_F(CandyScoreTest, TwoColourBombsCountEveryCellThenTheBonusThenAllOfItAgain) {
    startBoard(R"(
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
        y o p r g b y o p
        o p r * * y o p r
        p r g b y o p r g
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
    )");
    ASSERT_FALSE(HasFatalFailure());
    // The two colour bombs lie side by side in the middle row and are swapped with each other.
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(3, 4), cIndex(4, 4), ChangeSwap));
    stepUntilStable(3000);
    ASSERT_GE(scores.size(), 2u);
    const int total = scores.back();
    const int beforeFlush = scores[scores.size() - 2];
    // This holds only if gathering began before the first award and nothing scored after the
    // flush.
    EXPECT_EQ(total, 2 * beforeFlush) << "the flush adds everything gathered once more";
    std::vector<int> awards;
    // Turns running totals back into single awards, the first measured from 0. The last total is
    // left out because it is the flush.
    for (size_t i = 0; i + 1 < scores.size(); ++i) awards.push_back(scores[i] - (i ? scores[i - 1] : 0));
    EXPECT_EQ(std::count(awards.begin(), awards.end(), 5000), 1) << "the combination's own 5000";
    // The 81 cells less the two bombs leave 79 candies, so 70 is a loose lower bound.
    EXPECT_GE(std::count(awards.begin(), awards.end(), 80), 70) << "every cleared candy's 80";
}

}  // namespace
