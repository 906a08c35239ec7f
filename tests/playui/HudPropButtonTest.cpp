// The HUD's six prop buttons: which take part in a level, their counts, and using a prop from
// the press to the board and back; the pause button and the button sound.
#include "playui/HudFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextAtlas.h"

#include <string>

namespace {

using namespace hud;
using loom::ui::Button;

// Button index -> item id, and whether it is there outside and inside the time mode.
struct ButtonCase {
    // A row is one button of the panel, and the two flags are what the HUD must answer for it:
    // shown, touchable and carrying a count when true, hidden and without a count label when
    // false.
    int button;
    int item;
    bool inMoveModes;
    bool inTimeMode;
};
// Buttons 3 and 4 exclude each other: extra moves have no use under a clock and extra time none
// under a move limit, so a level shows five of the six.
constexpr ButtonCase kButtons[] = {
    {0, UserInfo::PropColorfulIn, true, true}, {1, UserInfo::PropCrush, true, true},
    {2, UserInfo::PropBrush, true, true},      {3, UserInfo::PropMoreStep, true, false},
    {4, UserInfo::PropMoreTime, false, true},  {5, UserInfo::PropResort, true, true},
};

// These indices follow the rows of kButtons, so they must change together with the table.
constexpr int kBrushButton = 2;
constexpr int kHammerButton = 1;
constexpr int kMoreStepButton = 3;
constexpr int kResortButton = 5;

class HudPropButtons : public HudFixture {
protected:
    Button* button(int i) const { return ui().getPropButton(i); }
    loom::Node* grayLayer() const { return ui().getRoot()->getChildByTag(CandyUiLayer::kGrayLayerTag); }
    // The tip has no accessor, so it is recognised by being a sprite at the z order reserved for
    // it on the play layer; null means that no tip is shown.
    loom::Node* chooseTip() const {
        for (loom::Node* child : CandyManager::currentLayer->getChildren()) {
            auto* sprite = dynamic_cast<loom::Sprite*>(child);
            if (sprite && sprite->getLocalZOrder() == CandyUiLayer::kChooseCandyZ) return sprite;
        }
        return nullptr;
    }
    // Every taking part button but `except` takes touches, or none does.
    void expectOthersTouchable(int except, bool touchable, const std::string& what) const {
        // Passing -1 for `except` matches no index, so it checks the whole row. Buttons that sit
        // out the mode are skipped because they refuse touches whatever is chosen.
        for (int i = 0; i < CandyUiLayer::kPropButtonCount; ++i) {
            if (i == except || !ui().isPropButtonEnabled(i)) continue;
            EXPECT_EQ(button(i)->isTouchEnabled(), touchable) << what << ", button " << i;
        }
    }
};

TEST_F(HudPropButtons, EachModeShowsItsButtonsWithTheirItemsAndTags) {
    for (int32_t mode : {ModeScore, ModeJelly, ModeTime}) {
        setup.gameMode = mode;
        // The limit is set for the move modes as well, so the loop needs no special case for
        // ModeTime.
        setup.timeLimit = 60;
        startSettled();
        ASSERT_FALSE(HasFatalFailure());
        for (const ButtonCase& c : kButtons) {
            const std::string what = "mode " + std::to_string(mode) + ", button " + std::to_string(c.button);
            // For button 3 this picks true in ModeScore and ModeJelly and false in ModeTime;
            // button 4 gets the reverse.
            const bool enabled = mode == ModeTime ? c.inTimeMode : c.inMoveModes;
            Button* b = button(c.button);
            ASSERT_NE(b, nullptr) << what;
            EXPECT_EQ(ui().getPropType(c.button), c.item) << what;
            EXPECT_EQ(ui().isPropButtonEnabled(c.button), enabled) << what;
            EXPECT_EQ(b->isVisible(), enabled) << what;
            EXPECT_EQ(b->isTouchEnabled(), enabled) << what;
            EXPECT_EQ(ui().getPropNumLabel(c.button) != nullptr, enabled) << what << ": a count only when enabled";
            if (enabled) {
                EXPECT_EQ(b->getTag(), CandyUiLayer::kFirstPropTag + c.button) << what;
            }
        }
        EXPECT_EQ(ui().getPauseButton()->getTag(), CandyUiLayer::kPauseTag);
        // Each mode needs a level of its own, so this one is taken down before the next pass
        // starts another.
        stopLevel();
    }
}

TEST_F(HudPropButtons, ACountShowsOnItsBadgeAndNoneShowsThePlus) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    // One item is set to zero and one above it, so that both looks of a button can be compared on
    // the same HUD.
    setOwned(UserInfo::PropBrush, 0);
    setOwned(UserInfo::PropCrush, 3);
    setOwned(UserInfo::PropCoin, 250);
    for (int i : {kHammerButton, kBrushButton}) {
        const std::string what = "button " + std::to_string(i);
        const bool some = i == kHammerButton;
        EXPECT_EQ(ui().getPlusMark(i)->isVisible(), !some) << what;
        EXPECT_EQ(ui().getPropNumBg(i)->isVisible(), some) << what;
        // The label keeps its text up to date even at zero, where its badge is hidden and the plus
        // takes the place.
        EXPECT_EQ(ui().getPropNumLabel(i)->getString(), some ? "3" : "0") << what;
        EXPECT_EQ(ui().getPropNumLabel(i)->getParent(), ui().getPropNumBg(i)) << what;
        EXPECT_EQ(ui().getPlusMark(i)->getPosition(), ui().getPropNumBg(i)->getPosition()) << what;
    }
    // The badge is not at the same height on every button: the brush has it 10 units higher than
    // the hammer.
    EXPECT_EQ(ui().getPropNumBg(kHammerButton)->getPosition(), loom::Vec2(25, 25));
    EXPECT_EQ(ui().getPropNumBg(kBrushButton)->getPosition(), loom::Vec2(25, 35));
    EXPECT_EQ(ui().getCoinLabel()->getString(), "250");
    // A change of the profile reaches the buttons at once.
    setOwned(UserInfo::PropBrush, 7);
    EXPECT_EQ(ui().getPropNumLabel(kBrushButton)->getString(), "7");
    EXPECT_FALSE(ui().getPlusMark(kBrushButton)->isVisible());
    EXPECT_TRUE(ui().getPropNumBg(kBrushButton)->isVisible());
}

// Pressing the brush only chooses it; the profile pays when the board uses it. That is why a
// second press can cancel by putting the looks and the state back, with no refund to make.
TEST_F(HudPropButtons, TheBrushPressedTwiceIsPutBackWithoutTakingOne) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    setOwned(UserInfo::PropBrush, 2);
    tap(button(kBrushButton));
    EXPECT_EQ(CandyUiLayer::selectedPropButton, kBrushButton);
    EXPECT_EQ(CandyUiLayer::selectedPropType, UserInfo::PropBrush);
    EXPECT_TRUE(CandyUiLayer::usingPropFlag);
    ASSERT_GT(followStates(StateUsingProp, 2), 0);
    // The chosen look: the screen dimmed behind the chosen button, which alone takes touches.
    loom::Node* gray = grayLayer();
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->getLocalZOrder(), CandyUiLayer::kGrayLayerZ);
    EXPECT_EQ(gray->getContentSize(), loom::Size(720, 1280));
    EXPECT_EQ(gray->getPosition(), loom::Vec2(360, 640));
    EXPECT_EQ(button(kBrushButton)->getLocalZOrder(), CandyUiLayer::kLivelyButtonZ);
    EXPECT_TRUE(button(kBrushButton)->isTouchEnabled());
    // The other buttons are shut off so that a second prop cannot be chosen while this one waits
    // for a cell.
    expectOthersTouchable(kBrushButton, false, "while chosen");
    EXPECT_NE(chooseTip(), nullptr) << "the choose-a-candy tip";
    EXPECT_EQ(owned(UserInfo::PropBrush), 2) << "taken only when the board uses it";

    // The chosen button stayed touchable for this press, which means cancel as long as no cell has
    // been picked.
    tap(button(kBrushButton));
    ASSERT_GT(followStates(StatePlaying, 2), 0);
    EXPECT_EQ(owned(UserInfo::PropBrush), 2);
    EXPECT_EQ(grayLayer(), nullptr);
    EXPECT_EQ(button(kBrushButton)->getLocalZOrder(), 0);
    // With -1 the brush itself is checked too, not just the buttons that were shut off.
    expectOthersTouchable(-1, true, "after the cancel");
}

TEST_F(HudPropButtons, TheHammerIsTakenWhenItHasStruckAndThePlayGoesOn) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    // With a single hammer in stock, the fall to 0 further down shows that exactly one was taken.
    setOwned(UserInfo::PropCrush, 1);
    tap(button(kHammerButton));
    ASSERT_GT(followStates(StateUsingProp, 2), 0);
    step(3);  // the board takes touches once it has rested
    tapCell(cIndex(4, 4));
    // The flag falls as soon as a cell is accepted, while the item is still owned; the count drops
    // later, by the time play resumes. Code that reads the flag as "already paid" would be wrong
    // in between.
    EXPECT_FALSE(CandyUiLayer::usingPropFlag) << "the board has the cell";
    EXPECT_EQ(owned(UserInfo::PropCrush), 1);
    ASSERT_GT(followStates(StatePlaying, 30), 0);
    EXPECT_EQ(owned(UserInfo::PropCrush), 0) << "one hammer for the strike";
    EXPECT_EQ(grayLayer(), nullptr);
    expectOthersTouchable(-1, true, "after the strike");
}

// The same second press that cancels a waiting brush must do nothing once a cell is picked: it may
// neither call the strike off nor choose the brush anew.
TEST_F(HudPropButtons, ThePropButtonPressedDuringTheStrikeChangesNothing) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    setOwned(UserInfo::PropBrush, 2);
    tap(button(kBrushButton));
    ASSERT_GT(followStates(StateUsingProp, 2), 0);
    step(3);
    tapCell(cIndex(4, 4));
    ASSERT_FALSE(CandyUiLayer::usingPropFlag);
    step(2);
    tap(button(kBrushButton));  // the brush is on its way down
    ASSERT_GT(followStates(StatePlaying, 30), 0);
    // Half a second more in play gives a wrongly queued state change the time to show itself.
    step(30);
    EXPECT_EQ(states().getCurrentState(), StatePlaying) << pathText(path);
    // Two brushes less one for the strike: the extra press neither saved the first nor cost the
    // second.
    EXPECT_EQ(owned(UserInfo::PropBrush), 1);
    EXPECT_TRUE(isStriped(candyAt(4, 4)->getSpecial()));
}

TEST_F(HudPropButtons, ExtraMovesTakeOneAndAddFiveMoves) {
    setup.moveLimit = 10;
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    setOwned(UserInfo::PropMoreStep, 1);
    tap(button(kMoreStepButton));
    // Unlike the brush and the hammer, this prop needs no cell, so it is taken on the press,
    // before StateMoreSteps is entered.
    EXPECT_EQ(owned(UserInfo::PropMoreStep), 0);
    ASSERT_GT(followStates(StateMoreSteps, 2), 0);
    ASSERT_GT(followStates(StatePlaying, 120), 0);
    // 10 moves plus 5 give 15, and the counter shows the same number because no move has been
    // made.
    EXPECT_EQ(CandyMove::moveLimit, 15);
    EXPECT_EQ(ui().getStepLabel()->getString(), "15");
}

TEST_F(HudPropButtons, TheColourBombAndTheReshuffleActAtOnce) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    setOwned(UserInfo::PropColorfulIn, 1);
    setOwned(UserInfo::PropResort, 1);
    // Empty cells give a null candy, so the pointer is tested first; each match then adds 1 to the
    // sum.
    auto colourBombs = [this] {
        int n = 0;
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) n += candyAt(x, y) && candyAt(x, y)->getSpecial() == SpecialColorful;
        }
        return n;
    };
    EXPECT_TRUE(ui().uiButtonUseProp(0));
    EXPECT_EQ(colourBombs(), 1);
    EXPECT_EQ(owned(UserInfo::PropColorfulIn), 0);
    // The board has to come to rest first, since a prop is refused while it moves.
    ASSERT_GT(stepUntilStable(), 0);

    EXPECT_TRUE(ui().uiButtonUseProp(kResortButton));
    EXPECT_EQ(owned(UserInfo::PropResort), 0);
    EXPECT_EQ(soundsRequested(SoundTipsEffect), 1) << "the reshuffle sound";
    // 29 frames are just short of the 30 that make half a second, so the state must not have
    // changed yet; the next 3 frames must bring StateResort.
    step(29);
    EXPECT_EQ(states().getCurrentState(), StateChanging) << "the reshuffle waits half a second";
    ASSERT_GT(followStates(StateResort, 3), 0);
}

TEST_F(HudPropButtons, APropWithoutStockOrOnAMovingBoardDoesNothing) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    setOwned(UserInfo::PropMoreStep, 0);
    // The result tells whether the press was accepted, not whether a prop was used: it is true
    // here with an empty stock, and the state stays StatePlaying.
    EXPECT_TRUE(ui().uiButtonUseProp(kMoreStepButton)) << "chosen, but nothing to use";
    EXPECT_EQ(CandyUiLayer::selectedPropType, UserInfo::PropMoreStep);
    step(2);
    EXPECT_EQ(states().getCurrentState(), StatePlaying);

    setOwned(UserInfo::PropMoreStep, 1);
    CandyIndex from = kMoveFrom, to = kMoveTo;
    ASSERT_TRUE(mgr().candyBaseLayer->tryToExchangeCandy(from, to));
    // One frame after the swap has begun the board is in motion, and now the call answers false
    // although a prop is in stock.
    step();
    EXPECT_FALSE(ui().uiButtonUseProp(kMoreStepButton)) << "the board is moving";
    EXPECT_EQ(owned(UserInfo::PropMoreStep), 1);
}

TEST_F(HudPropButtons, ButtonsTakePressesOnlyWhileThePlayerMayMove) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    // With one in stock the press would work in StatePlaying, so a refusal can come only from the
    // state set next.
    setOwned(UserInfo::PropMoreStep, 1);
    states().setCurrentState(StateBonusStart);
    tap(button(kMoreStepButton));
    EXPECT_EQ(owned(UserInfo::PropMoreStep), 1);
    EXPECT_NE(states().getNextState(), StateMoreSteps);
}

TEST_F(HudPropButtons, ThePauseButtonAsksForThePauseAtOnceWithTheButtonSound) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    // The count is taken before the tap, so sounds requested while the level started do not
    // matter.
    const int sounds = soundsRequested(SoundTouchButton);
    tap(ui().getPauseButton());
    EXPECT_EQ(soundsRequested(SoundTouchButton), sounds + 1) << "the button sound, on the finger going down";
    EXPECT_TRUE(states().isChangePending());
    EXPECT_EQ(states().getNextState(), StatePause);
    // The state must be reached on the very first step; a greater answer would mean that the
    // request carried a delay.
    ASSERT_EQ(followStates(StatePause, 2), 1) << "no delay";
}

}  // namespace
