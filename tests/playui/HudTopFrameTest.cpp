// The HUD's top frame: the score with its bar and star effects, the move (or time) counter with
// its pulse and number change, the level and the coins.
#include "playui/HudFixture.h"

#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/TextAtlas.h"

#include <string>
#include <vector>

namespace {

using namespace hud;
using loom::ui::TextAtlas;

// Drives the top frame by posting the score and step notifications that the game logic uses, then
// reads the labels, bar, pictures and running actions back from the UI layer. The checks follow a
// post with no frame in between, so the HUD has to answer before the post returns; frames are
// stepped just to let animations move on or end. Some tests play a real move instead and compare
// the HUD with the resulting score or move count. Changes to the setup come before startSettled,
// which starts the level with them.
class HudTopFrame : public HudFixture {
protected:
    static void postScore(int score) {
        loom::NotificationCenter::getInstance().postNotificationInt(CandyScore::kUpdateScore, score);
    }
    static void postStep(int value) {
        loom::NotificationCenter::getInstance().postNotificationInt(CandyMove::kUpdateStep, value);
    }
    std::vector<loom::Node*> starEffects() const {
        return effectNodes(&effects(), CandyEffectLayer::kEffectScoreBarStar);
    }
    // Looks for the tagged action and not at the scale, since a beat passes through the normal
    // size too.
    bool pulsing(int button) const {
        return ui().getPropButton(button)->getActionByTag(CandyUiLayer::kPulseTag) != nullptr;
    }
};

struct ScoreCase {
    int from;  // the score shown before
    int to;
    // The share of the highest star score, cut to a whole number and held at 100: 2500 of 3000 is
    // 83.3 and gives 83, 9000 gives 100.
    float percent;
    std::vector<int> stars;  // the star marks whose effect plays
};

TEST_F(HudTopFrame, TheScoreMovesTheBarAndPlaysEachStarItPasses) {
    // Star scores 1000, 2000, 3000.
    const ScoreCase cases[] = {
        {0, 500, 16, {}},
        {0, 1000, 33, {0}},
        {500, 2500, 83, {0, 1}},  // a jump over two stars plays both
        {1000, 1999, 66, {}},     // a star already passed plays no more
        {2999, 3000, 100, {2}},
        {0, 9000, 100, {0, 1, 2}},
        {3000, 2998, 99, {}},  // the bar's percent is cut, not rounded
    };
    startSettled();
    // A fatal assertion inside a helper ends just that helper, so the test has to ask for it and
    // stop here itself.
    ASSERT_FALSE(HasFatalFailure());
    for (const ScoreCase& c : cases) {
        const std::string what = std::to_string(c.from) + " -> " + std::to_string(c.to);
        ui().setScoreNum(c.from);
        step(241);  // the effects shown so far have gone
        // A star effect left from the case before would be counted as one of this case's.
        ASSERT_TRUE(starEffects().empty()) << what;
        postScore(c.to);
        EXPECT_EQ(ui().getScoreLabel()->getString(), std::to_string(c.to)) << what;
        EXPECT_FLOAT_EQ(ui().getScoreBar()->getPercent(), c.percent) << what;
        const auto shown = starEffects();
        // Fatal on a mismatch, because the loop below uses the index of a shown effect to read
        // c.stars.
        ASSERT_EQ(shown.size(), c.stars.size()) << what;
        for (size_t i = 0; i < shown.size(); ++i) {
            // Where the star mark is drawn on the bar.
            const loom::Vec2 star = drawnAt(ui().getStarMark(c.stars[i]));
            expectSamePoint(shown[i]->getPosition(), star, what + ", star " + std::to_string(c.stars[i]));
        }
        EXPECT_EQ(CandyUiLayer::lastScore, c.to) << what;
    }
}

TEST_F(HudTopFrame, AMatchedRunShowsItsScore) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ui().getScoreLabel()->getString(), "0");
    EXPECT_FLOAT_EQ(ui().getScoreBar()->getPercent(), 0);
    CandyIndex from = kMoveFrom, to = kMoveTo;
    ASSERT_TRUE(mgr().candyBaseLayer->tryToExchangeCandy(from, to));
    ASSERT_GT(stepUntilStable(), 0);
    // back() on an empty vector is undefined, so a run that reported no score has to stop the test
    // here.
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(ui().getScoreLabel()->getString(), std::to_string(scores.back()));
}

TEST_F(HudTopFrame, TheLevelAndTheMovesLeftAreShownFromTheStart) {
    setup.moveLimit = 23;
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ui().getLevelLabel()->getString(), std::to_string(kTestSlot));
    EXPECT_EQ(ui().getStepLabel()->getString(), "23");
    EXPECT_EQ(ui().getStepImage()->getTextureName(), "game/game_step.png");
    EXPECT_EQ(ui().getCoinLabel()->getString(), std::to_string(owned(UserInfo::PropCoin)));
    CandyIndex from = kMoveFrom, to = kMoveTo;
    ASSERT_TRUE(mgr().candyBaseLayer->tryToExchangeCandy(from, to));
    ASSERT_GT(stepUntilStable(), 0);
    EXPECT_EQ(ui().getStepLabel()->getString(), "22") << "a booked move";
}

TEST_F(HudTopFrame, TheTimeModeShowsTheSecondsOnTheClockPicture) {
    setup.gameMode = ModeTime;
    setup.timeLimit = 45;
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ui().getStepImage()->getTextureName(), "game/game_time.png");
    // Compared with the logic's own count and not with 45, so seconds that pass while the level
    // settles do no harm.
    EXPECT_EQ(ui().getStepLabel()->getString(), std::to_string(mgr().candyMove->getCurrentStep()));
}

TEST_F(HudTopFrame, TheExtraMoveButtonsPulseFromFiveLeftUntilNone) {
    for (int32_t mode : {ModeScore, ModeTime}) {
        setup.gameMode = mode;
        setup.timeLimit = 60;
        const std::string what = mode == ModeTime ? "seconds" : "moves";
        startSettled();
        ASSERT_FALSE(HasFatalFailure());
        postStep(6);
        EXPECT_FALSE(pulsing(3) || pulsing(4)) << what;
        postStep(5);
        EXPECT_TRUE(pulsing(3) && pulsing(4)) << what;
        // Half a beat: 30 frames up to 1.2, then 30 more back to 1.0.
        step(30);
        EXPECT_NEAR(ui().getPropButton(3)->getScale(), 1.2f, 1e-4) << what;
        step(30);
        EXPECT_NEAR(ui().getPropButton(3)->getScale(), 1.0f, 1e-4) << what;
        // Leaves the buttons part of the way into a beat, so that the scale of 1.0 expected after
        // the stop has to come from a reset.
        step(15);
        postStep(4);
        postStep(1);
        EXPECT_TRUE(pulsing(3) && pulsing(4)) << what << ": still pulsing below five";
        postStep(0);
        EXPECT_FALSE(pulsing(3) || pulsing(4)) << what;
        EXPECT_FLOAT_EQ(ui().getPropButton(3)->getScale(), 1.0f) << what << ": not left swollen";
        EXPECT_FLOAT_EQ(ui().getPropButton(4)->getScale(), 1.0f) << what;
        // Five again, as after extra moves, pulses once more (one beat, not two on top).
        postStep(5);
        EXPECT_EQ(ui().getPropButton(3)->getNumberOfRunningActions(), 1u) << what;
        postStep(5);
        EXPECT_EQ(ui().getPropButton(3)->getNumberOfRunningActions(), 1u) << what;
        // The next round starts a new level in the other mode, so this one has to end first.
        stopLevel();
    }
}

TEST_F(HudTopFrame, ANewCountSwellsAndFadesOverTheCounter) {
    setup.moveLimit = 12;
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    TextAtlas* label = ui().getStepLabel();
    loom::Node* parent = label->getParent();
    // The swelling copy of the number has no getter; it is recognised as one more child of the
    // label's parent, the last in the list.
    const size_t before = parent->getChildrenCount();
    postStep(12);
    EXPECT_EQ(parent->getChildrenCount(), before) << "the count it already shows changes nothing";
    postStep(11);
    EXPECT_EQ(label->getString(), "11");
    ASSERT_EQ(parent->getChildrenCount(), before + 1);
    // The reference keeps the node alive after it leaves its parent at frame 24, as its scale and
    // opacity are read after that.
    loom::RefPtr<loom::Node> puff(parent->getChildren().back());
    EXPECT_EQ(puff->getPosition(), label->getPosition());
    step(23);
    EXPECT_NE(puff->getParent(), nullptr);
    step(1);  // 0.4 s
    EXPECT_FLOAT_EQ(puff->getScale(), 2.0f);
    EXPECT_EQ(puff->getOpacity(), 0);
    EXPECT_EQ(puff->getParent(), nullptr);
    postStep(-3);
    EXPECT_EQ(label->getString(), "0") << "never below zero";
}

}  // namespace
