// The HUD's entrance at the start of a level, and the target banner that follows it and hands
// its goal items over to the HUD.
#include "playui/HudFixture.h"

#include "PlayGame/CandyBgGrid.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyTargetIntro.h"
#include "PlayGame/CandyLogic/CandyTarget.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextAtlas.h"

namespace {

using namespace hud;

class HudEntrance : public HudFixture {
protected:
    void startWithIntro(std::initializer_list<CellExtra> extras = {}) {
        setup.playIntro = true;
        startBoard(kOneMoveBoard, extras);
    }
};

TEST_F(HudEntrance, TheHudComesInThenTheBannerFollowsAfterOnePointTwoSeconds) {
    setup.playIntro = true;
    // The level's own starting candies: the ones the entrance grows.
    startLevel(cellsOfBoard(kOneMoveBoard));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(states().getCurrentState(), StateUiIntro);
    loom::ui::Widget* top = ui().getTopFrame();
    loom::Node* grid = mgr().candyBaseLayer->getChildByTag(CandyBgGrid::kGridTag);
    ASSERT_NE(grid, nullptr);
    CandyCell* candy = candyAt(0, 0);
    loom::ui::Button* button = ui().getPropButton(0);
    const loom::Vec2 start = top->getPosition();
    EXPECT_EQ(grid->getOpacity(), 0);
    EXPECT_FLOAT_EQ(button->getScale(), 0.01f);
    EXPECT_FLOAT_EQ(candy->getScale(), 0.01f);

    step(30);  // 0.5 s: the frame has come down 200 units, the grid is in
    EXPECT_EQ(top->getPosition(), start - loom::Vec2(0, 200));
    EXPECT_EQ(grid->getOpacity(), 255);
    EXPECT_NEAR(button->getScale(), 0.01f, 1e-4) << "the pieces wait for the frame";
    step(24);  // 0.9 s: grown past their size
    EXPECT_NEAR(button->getScale(), 1.1f, 1e-4);
    EXPECT_NEAR(candy->getScale(), 1.3f, 1e-4);
    step(12);  // 1.1 s: settled
    EXPECT_NEAR(button->getScale(), 1.0f, 1e-4);
    EXPECT_NEAR(candy->getScale(), 1.0f, 1e-4);
    step(5);  // 1.183 s
    EXPECT_EQ(states().getCurrentState(), StateUiIntro);
    step(1);  // 1.2 s
    EXPECT_EQ(states().getCurrentState(), StateTargetIntro);
    EXPECT_NE(CandyTarget::currentTarget->getBanner(), nullptr);
}

TEST_F(HudEntrance, ALevelThatMovedOnDuringTheEntranceIsLeftWhereItIs) {
    startWithIntro();
    ASSERT_FALSE(HasFatalFailure());
    states().setCurrentState(StatePlaying);
    path.clear();
    step(90);
    EXPECT_EQ(states().getCurrentState(), StatePlaying);
    EXPECT_TRUE(path.empty()) << pathText(path);
}

TEST_F(HudEntrance, TheBannerFliesItsItemsToTheHudWhichThenShowsThem) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = MapCollect{CollectRed, 6};
    setup.collect[2] = MapCollect{CollectBomb, 2};
    startWithIntro();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(followStates(StateTargetIntro, 100), 0);
    loom::ui::ImageView* first = ui().getCollectImage(0);
    loom::ui::ImageView* last = ui().getCollectImage(2);
    ASSERT_TRUE(first && last);
    EXPECT_FALSE(first->isVisible() || last->isVisible()) << "hidden while the banner shows the goal";
    step(6 + 30 + 120 + 28);  // in, shown, and all but the last frame of the copies' flight
    loom::Node* root = CandyManager::currentLayer;
    loom::Vec2 before[3];
    for (int i : {0, 2}) {
        loom::Node* copy = root->getChildByTag(CandyTargetIntro::kItemCopyTag + i);
        ASSERT_NE(copy, nullptr) << "copy " << i;
        before[i] = copy->getPosition();
    }
    step();
    for (int i : {0, 2}) {
        // One frame from the end of an even flight: the next step lands it.
        const loom::Vec2 now = root->getChildByTag(CandyTargetIntro::kItemCopyTag + i)->getPosition();
        expectSamePoint(now + (now - before[i]), ui().getTargetItemPos(i), "copy " + std::to_string(i) + " lands on the HUD");
    }
    EXPECT_FALSE(first->isVisible());
    ASSERT_GT(followStates(StatePlaying, 10), 0);
    EXPECT_TRUE(first->isVisible() && last->isVisible()) << "the HUD took over the goal";
    EXPECT_TRUE(ui().getCollectLabel(0)->isVisible());
    EXPECT_EQ(root->getChildByTag(CandyTargetIntro::kItemCopyTag), nullptr);
}

TEST_F(HudEntrance, ATouchDuringTheBannerShowsTheTargetsAtOnce) {
    setup.gameMode = ModeJelly;
    startWithIntro({{3, 3, cellMask(MapCellJelly1)}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(followStates(StateTargetIntro, 100), 0);
    step(20);
    EXPECT_FALSE(ui().getJellyImage()->isVisible());
    states().finishDisplayTarget();
    EXPECT_TRUE(ui().getJellyImage()->isVisible());
    EXPECT_TRUE(ui().getJellyLabel()->isVisible());
}

}  // namespace
