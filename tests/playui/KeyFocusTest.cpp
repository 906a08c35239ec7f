// Tab and Enter over the play scene: the focus ring visits the HUD's buttons and the board,
// or only the buttons of the open dialog, and Enter presses the focused one as a finger would.
#include "playui/HudFixture.h"

#include "PlayGame/CandyLayer/CandyKeyLayer.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyStatesLayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/PlayGame.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "input/KeyboardDispatcher.h"
#include "ui/Button.h"
#include "ui/FocusRing.h"
#include "ui/Helper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace hud;
using loom::KeyCode;

class KeyFocus : public HudFixture {
protected:
    static void press(KeyCode key) { loom::KeyboardDispatcher::getInstance().handleKeyReleased(key); }

    CandyKeyLayer& keys() const {
        auto* layer = dynamic_cast<CandyKeyLayer*>(CandyManager::currentLayer->getChildByTag(PlayGame::kKeyLayerTag));
        EXPECT_NE(layer, nullptr);
        return *layer;
    }

    // Presses Tab until the widget has the focus; false when a whole round of the ring
    // did not reach it.
    bool tabTo(const loom::ui::Widget* target) {
        for (int i = 0; i < 12; ++i) {
            press(KeyCode::Tab);
            if (keys().getFocusedButton() == target) return true;
        }
        return false;
    }

    // The ring is drawn around the focused button.
    void expectRingAround(const loom::ui::Widget* button) {
        ASSERT_TRUE(keys().getRing()->isVisible());
        const loom::Rect b = loom::ui::FocusRing::worldBounds(*button);
        ASSERT_FALSE(keys().getRing()->getOutlines().empty());
        float x0 = 1e9f, x1 = -1e9f;
        for (const auto& outline : keys().getRing()->getOutlines())
            for (loom::Vec2 p : outline) {
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
            }
        EXPECT_LT(x0, b.minX());
        EXPECT_GT(x1, b.maxX());
        EXPECT_LT(x1 - x0, b.size.width + 4 * CandyKeyLayer::kRingMargin);
    }
};

TEST_F(KeyFocus, NothingShowsBeforeAKeyIsUsed) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    step(3);
    EXPECT_FALSE(keys().getRing()->isVisible());
    EXPECT_FALSE(mgr().candyBaseLayer->getKeyCursorNode()->isVisible());
}

TEST_F(KeyFocus, TabReachesTheHammerEnterTakesItAndTheBoardChoosesItsCell) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    setOwned(UserInfo::PropCrush, 1);
    loom::ui::Widget* hammer = ui().getPropButton(1);
    ASSERT_TRUE(tabTo(hammer));
    expectRingAround(hammer);
    EXPECT_FALSE(mgr().candyBaseLayer->getKeyCursorNode()->isVisible()) << "the board has not the focus";

    press(KeyCode::Enter);
    EXPECT_TRUE(CandyUiLayer::usingPropFlag);
    ASSERT_GT(followStates(StateUsingProp, 2), 0);
    EXPECT_EQ(keys().getFocusedButton(), nullptr) << "the board takes the focus to choose the cell";
    EXPECT_TRUE(mgr().candyBaseLayer->getKeyCursorNode()->isVisible());
    step(3);
    press(KeyCode::Left);
    press(KeyCode::Enter);
    EXPECT_FALSE(CandyUiLayer::usingPropFlag) << "the board has the cell";
    ASSERT_GT(followStates(StatePlaying, 30), 0);
    EXPECT_EQ(owned(UserInfo::PropCrush), 0) << "one hammer for the strike";
}

TEST_F(KeyFocus, TheHudRingGoesRoundThroughTheBoard) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    const loom::ui::FocusRing::Stops stops = loom::ui::FocusRing::frontButtons(loom::Director::getInstance().getRunningScene());
    ASSERT_EQ(stops.group, ui().getWidgetLayer());
    ASSERT_GE(stops.buttons.size(), 2u);
    // Reading order: the pause button at the top comes first.
    EXPECT_EQ(stops.buttons.front(), ui().getPauseButton());
    for (loom::ui::Widget* b : stops.buttons) {
        press(KeyCode::Tab);
        EXPECT_EQ(keys().getFocusedButton(), b);
    }
    press(KeyCode::Tab);
    EXPECT_EQ(keys().getFocusedButton(), nullptr) << "after the last button, the board";
    EXPECT_TRUE(mgr().candyBaseLayer->getKeyCursorNode()->isVisible());
    EXPECT_FALSE(keys().getRing()->isVisible());
    press(KeyCode::Tab);
    EXPECT_EQ(keys().getFocusedButton(), stops.buttons.front());
    // Escape on a HUD button hands the focus back to the board.
    press(KeyCode::Back);
    EXPECT_EQ(keys().getFocusedButton(), nullptr);
}

// A player waiting for a move gets the hint; Tab round to the board puts the cursor on it, so
// that Space picks up a candy of the move.
TEST_F(KeyFocus, TabToTheBoardWhileAHintShowsPutsTheCursorOnIt) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    press(KeyCode::Right);  // the cursor is somewhere else
    press(KeyCode::Tab);
    ASSERT_NE(keys().getFocusedButton(), nullptr);
    for (int i = 0; i < 400 && !mgr().candyCorrectMap->getHintCandy(0); ++i) step();
    CandyCell* hinted = mgr().candyCorrectMap->getHintCandy(0);
    ASSERT_NE(hinted, nullptr) << "no hint after 400 idle frames";
    ASSERT_FALSE(cIndexEqual(mgr().candyBaseLayer->getKeyCursor().getCell(), hinted->getIndex()));
    press(KeyCode::Back);  // back to the board
    EXPECT_TRUE(cIndexEqual(mgr().candyBaseLayer->getKeyCursor().getCell(), hinted->getIndex()));
    press(KeyCode::Space);
    EXPECT_TRUE(mgr().candyBaseLayer->isCandySelected());
}

TEST_F(KeyFocus, APauseDialogTakesTheRingAndItsContinueButtonIsPressedWithEnter) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tabTo(ui().getPauseButton()));
    press(KeyCode::Enter);
    ASSERT_GT(followStates(StatePause, 5), 0);
    step(40);  // the dialog has come in
    loom::ui::Widget* dialog = mgr().candyStatesLayer->getPauseDialog();
    ASSERT_NE(dialog, nullptr);
    loom::ui::Widget* cont = loom::ui::Helper::seekWidgetByName(dialog, "contiueBtn");
    ASSERT_NE(cont, nullptr);

    const loom::ui::FocusRing::Stops stops = loom::ui::FocusRing::frontButtons(loom::Director::getInstance().getRunningScene());
    EXPECT_EQ(stops.group, mgr().candyStatesLayer.get());
    EXPECT_EQ(stops.buttons.size(), 3u) << "the dialog's three buttons, no HUD button";
    // The focus left with the pause button: the first key in the dialog shows where it is.
    press(KeyCode::Enter);
    EXPECT_EQ(keys().getFocusedButton(), stops.buttons.front());
    EXPECT_EQ(states().getCurrentState(), StatePause) << "nothing pressed yet";
    for (int i = 0; i < 3 && keys().getFocusedButton() != cont; ++i) press(KeyCode::Right);
    ASSERT_EQ(keys().getFocusedButton(), cont);
    expectRingAround(cont);
    soundRequests.clear();
    press(KeyCode::Space);
    EXPECT_EQ(soundsRequested(SoundTouchButton), 1) << "pressed as a finger presses it";
    ASSERT_GT(followStates(StatePlaying, 60), 0);
    step(2);
    EXPECT_EQ(keys().getFocusedButton(), nullptr);
    EXPECT_FALSE(keys().getRing()->isVisible());
}

} // namespace
