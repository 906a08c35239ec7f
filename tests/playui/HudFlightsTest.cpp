// The board effects that fly to or from the HUD meet it where it is drawn: collected pieces land
// on their goal's picture, the end-bonus shots leave the move counter, and the time mode's clock
// shrinks into it.
#include "playui/HudFixture.h"

#include "PlayGame/CandyElement/CandyIngredients.h"
#include "render/Sprite.h"
#include "ui/ImageView.h"
#include "ui/TextAtlas.h"

namespace {

using namespace hud;

class HudFlights : public HudFixture {
protected:
    // The effect layer's newest sprite (flights and shots are added last).
    loom::Sprite* newestSprite() const {
        const auto& children = effects().getChildren();
        for (size_t i = children.size(); i-- > 0;) {
            if (auto* sprite = dynamic_cast<loom::Sprite*>(children[i])) return sprite;
        }
        return nullptr;
    }
    // Collects a piece at a cell and answers where it is when its 0.6 s flight is over.
    loom::Vec2 landingOf(int k) {
        CandyIndex from = cIndex(4, 4);
        effects().displayCollectAction(from, k);
        loom::RefPtr<loom::Sprite> piece(newestSprite());
        if (!piece) {
            ADD_FAILURE() << "nothing flies for " << k;
            return {};
        }
        step(36);
        return piece->getPosition();
    }
};

TEST_F(HudFlights, TheMoveCounterIsWhereItsNumberIsDrawn) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    const loom::Vec2 counter = ui().getStepNumPos();
    expectSamePoint(counter, drawnAt(ui().getStepLabel()), "the counter's number");
    EXPECT_TRUE(drawnRect(ui().getStepImage()).containsPoint(counter)) << "inside the counter's picture";
}

TEST_F(HudFlights, AnEndBonusShotLeavesTheMoveCounter) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    effects().displayUseStepToStrip();
    loom::Sprite* bullet = newestSprite();
    ASSERT_NE(bullet, nullptr);
    expectSamePoint(bullet->getPosition(), ui().getStepNumPos(), "the shot's start");
}

TEST_F(HudFlights, TheCountdownClockShrinksIntoTheCounter) {
    setup.gameMode = ModeTime;
    setup.timeLimit = 60;
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    effects().displayCountTime();
    // The "0" shows at 3 s; the clock waits 0.8 s and flies for 0.4 s.
    step(180 + 48 + 22);
    loom::RefPtr<loom::Node> clock(effects().getChildByTag(CandyEffectLayer::kCountClockTag));
    ASSERT_TRUE(clock);
    const loom::Vec2 before = clock->getPosition();
    step();
    const loom::Vec2 now = clock->getPosition();
    expectSamePoint(now + (now - before), ui().getStepNumPos(), "the clock's flight ends on the counter");
    step();
    EXPECT_EQ(clock->getParent(), nullptr);
}

TEST_F(HudFlights, ACollectedFruitLandsOnItsKindsPicture) {
    setup.gameMode = ModeIngredients;
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    CandyIngredients::numIngredient = {3, 3};
    ASSERT_TRUE(ui().createUiLayer());
    ASSERT_NE(ui().getTargetItemPos(0), ui().getTargetItemPos(1));
    for (int k : {0, 1}) {
        expectSamePoint(landingOf(k), drawnAt(ui().getFruitImage(k)), "fruit " + std::to_string(k));
    }
}

TEST_F(HudFlights, ACollectedCandyLandsOnTheSlotOfItsKind) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = MapCollect{CollectRed, 4};
    setup.collect[1] = MapCollect{CollectBlue, 4};
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    expectSamePoint(landingOf(CollectBlue), drawnAt(ui().getCollectImage(1)), "blue");
    expectSamePoint(landingOf(CollectRed), drawnAt(ui().getCollectImage(0)), "red");
}

TEST_F(HudFlights, AClearedJellyLandsOnTheJellyPicture) {
    setup.gameMode = ModeJelly;
    startSettled(kOneMoveBoard, {{4, 4, cellMask(MapCellJelly1)}});
    ASSERT_FALSE(HasFatalFailure());
    expectSamePoint(landingOf(0), drawnAt(ui().getJellyImage()), "jelly");
}

}  // namespace
