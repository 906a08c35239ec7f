// The HUD's target panel: what each game mode shows and where, the counts, the reveal at the
// end of the target banner, and the tick that replaces a finished count.
#include "playui/HudFixture.h"

#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "core/NotificationCenter.h"
#include "ui/ImageView.h"
#include "ui/TextAtlas.h"

#include <string>
#include <vector>

namespace {

using namespace hud;
using loom::ui::ImageView;
using loom::ui::TextAtlas;

constexpr uint32_t kJelly = cellMask(MapCellJelly1);

// Keys of the play screen's layout block.
enum : int {
    // The values are positions in the layout block, counted on from 2 up to 12 for
    // TargetFruitOffsetX, so an entry put in or moved shifts all those after it.
    TargetScoreNumX = 2,
    TargetScoreNumY,
    TargetJellyX,
    TargetJellyY,
    TargetJellyNumX,
    TargetJellyNumY,
    TargetFruitX,
    TargetFruitY,
    TargetFruitNumX,
    TargetFruitNumY,
    TargetFruitOffsetX,
};

// A missing image gives a text that matches no path, so a comparison fails with a readable message
// instead of a crash.
std::string textureOf(const ImageView* image) { return image ? image->getTextureName() : "(none)"; }

class HudTargetPanel : public HudFixture {
protected:
    loom::ui::Widget* top() const { return ui().getTopFrame(); }

    // The target widget is a hidden child of the top frame at `at`, and the HUD answers the
    // place where it is drawn.
    void expectWaiting(const loom::ui::Widget* widget, loom::Vec2 at, const std::string& what) const {
        // A fatal assertion in a helper leaves just the helper, not the test that called it.
        // Callers therefore test the pointers again before they use them.
        ASSERT_NE(widget, nullptr) << what;
        EXPECT_EQ(widget->getParent(), top()) << what;
        EXPECT_EQ(widget->getPosition(), at) << what;
        EXPECT_FALSE(widget->isVisible()) << what << " waits for the banner";
    }

    // A tick is known by its texture among the direct children of the top frame, and the list is
    // built anew on each call, so it shows the panel as it is now.
    std::vector<ImageView*> ticks() const {
        std::vector<ImageView*> out;
        for (loom::Node* child : top()->getChildren()) {
            auto* image = dynamic_cast<ImageView*>(child);
            if (image && image->getTextureName() == "Image/Setting/Selected.png") out.push_back(image);
        }
        return out;
    }
};

TEST_F(HudTargetPanel, TheScoreModesShowTheFirstStarScore) {
    for (int32_t mode : {ModeScore, ModeTime}) {
        setup.gameMode = mode;
        setup.timeLimit = 60;
        // The goal shown is the first star's score, so this value must come back as the label's
        // text.
        setup.starScores[0] = 4500;
        startSettled();
        ASSERT_FALSE(HasFatalFailure());
        TextAtlas* label = ui().getTargetScoreLabel();
        const loom::Vec2 at(layoutValue(TargetScoreNumX) + 20, layoutValue(TargetScoreNumY));
        expectWaiting(label, at, "mode " + std::to_string(mode));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "4500");
        EXPECT_EQ(ui().getTargetItemPos(0), drawnAt(label));
        // The widgets of the other modes are not merely hidden but absent, and their getters
        // answer null.
        EXPECT_EQ(ui().getJellyImage(), nullptr);
        EXPECT_EQ(ui().getCollectImage(0), nullptr);
        stopLevel();
    }
}

TEST_F(HudTargetPanel, TheJellyModeShowsTheJellyAndTheCellsLeft) {
    setup.gameMode = ModeJelly;
    // Three cells with jelly make the count "/3": it counts cells left to clear.
    startSettled(kOneMoveBoard, {{1, 1, kJelly}, {2, 1, kJelly}, {7, 7, kJelly}});
    ASSERT_FALSE(HasFatalFailure());
    ImageView* image = ui().getJellyImage();
    TextAtlas* label = ui().getJellyLabel();
    expectWaiting(image, {layoutValue(TargetJellyX) + 40, layoutValue(TargetJellyY)}, "jelly image");
    expectWaiting(label, {layoutValue(TargetJellyNumX) + 30, layoutValue(TargetJellyNumY)}, "jelly count");
    ASSERT_TRUE(image && label);
    EXPECT_EQ(textureOf(image), "Image/CandyGame/CollectType/CollectJelly.png");
    EXPECT_EQ(label->getString(), "/3");
    EXPECT_FLOAT_EQ(label->getScale(), 1.4f);
    // Every slot of the jelly mode is the jelly.
    EXPECT_EQ(ui().getTargetItemPos(0), drawnAt(image));
    EXPECT_EQ(ui().getTargetItemPos(2), drawnAt(image));
    EXPECT_EQ(ui().getTargetScoreLabel(), nullptr);
}

// Both arrays are indexed by kind. A kind with 0 asked has no widgets, whereas one asked for and
// fully delivered keeps them and counts 0.
struct FruitCase {
    const char* name;
    std::array<int32_t, 2> asked;
    std::array<int32_t, 2> delivered;
};

TEST_F(HudTargetPanel, TheIngredientsModeShowsTheAskedKindsInARow) {
    const FruitCase cases[] = {
        {"both kinds", {2, 3}, {1, 3}},
        {"the second kind only", {0, 2}, {0, 0}},
        {"the first kind only", {4, 0}, {1, 0}},
    };
    setup.gameMode = ModeIngredients;
    // One level serves all cases: each case overwrites the static counts and has the HUD built
    // again. The counts must be written before createUiLayer, which reads them to lay out the
    // panel.
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    // The HUD places the kinds 35 units closer together than the layout's number says.
    const float spacing = layoutValue(TargetFruitOffsetX) - 35;
    for (const FruitCase& c : cases) {
        CandyIngredients::numIngredient = c.asked;
        CandyIngredients::ingredientNumDropDone = c.delivered;
        ASSERT_TRUE(ui().createUiLayer()) << c.name;
        // Each comparison adds 0 or 1, so asking for {0, 2} gives one kind.
        const int kinds = (c.asked[0] != 0) + (c.asked[1] != 0);
        // A single kind sits in the middle of the two places.
        float shift = kinds == 1 ? spacing / 2 : 0;
        for (int k = 0; k < 2; ++k) {
            const std::string what = std::string(c.name) + ", kind " + std::to_string(k);
            ImageView* image = ui().getFruitImage(k);
            TextAtlas* label = ui().getFruitLabel(k);
            if (c.asked[static_cast<size_t>(k)] == 0) {
                EXPECT_EQ(image, nullptr) << what;
                EXPECT_EQ(label, nullptr) << what;
                // A kind without a picture still has an answer: the position of the top frame.
                EXPECT_EQ(ui().getTargetItemPos(k), top()->getPosition()) << what;
                continue;
            }
            expectWaiting(image, {layoutValue(TargetFruitX) + shift, layoutValue(TargetFruitY)}, what);
            expectWaiting(label, {layoutValue(TargetFruitNumX) + shift, layoutValue(TargetFruitNumY)}, what);
            ASSERT_TRUE(image && label) << what;
            EXPECT_EQ(textureOf(image), "Image/CandyGame/CollectType/CollectFruit" + std::to_string(k + 1) + ".png") << what;
            // For "both kinds" this is 2 - 1 = 1 for the first and 3 - 3 = 0 for the second. The
            // text has no slash, unlike the jelly and collect counts.
            const int left = c.asked[static_cast<size_t>(k)] - c.delivered[static_cast<size_t>(k)];
            EXPECT_EQ(label->getString(), std::to_string(left)) << what;
            EXPECT_EQ(ui().getTargetItemPos(k), drawnAt(image)) << what;
            // Reached just for a kind that is shown, so an absent first kind takes no room: with
            // {0, 2} the second kind sits at half a spacing, not at one and a half.
            shift += spacing;
        }
    }
}

// The places in imageX are packed: they belong to the used slots in turn, not to the slot numbers,
// and the leftover entries are never read.
struct CollectCase {
    const char* name;
    std::array<MapCollect, 3> slots;
    std::array<float, 3> imageX;  // of the used slots, in order
};

TEST_F(HudTargetPanel, TheCollectModeCentresTheUsedSlots) {
    // Three slots start at -90 and stand 50 apart. With two the start is -90 + 12.5 = -77.5 and
    // the next is at -77.5 + 75 = -2.5; with one it is -90 + 50 = -40.
    const CollectCase cases[] = {
        {"three slots", {MapCollect{CollectRed, 5}, MapCollect{CollectStriped, 2}, MapCollect{CollectBomb, 1}}, {-90, -40, 10}},
        // One slot unused: a quarter step further right, and 75 apart.
        {"two slots", {MapCollect{CollectBlue, 8}, MapCollect{}, MapCollect{CollectColorful, 3}}, {-77.5f, -2.5f, 0}},
        // Two unused: one step further right.
        {"one slot", {MapCollect{}, MapCollect{CollectGreen, 12}, MapCollect{}}, {-40, 0, 0}},
    };
    for (const CollectCase& c : cases) {
        setup.gameMode = ModeCollect;
        // All three slots are written, the unused ones with a count of 0, so nothing of the case
        // before is left in the setup.
        for (size_t i = 0; i < 3; ++i) setup.collect[i] = c.slots[i];
        startSettled();
        ASSERT_FALSE(HasFatalFailure());
        size_t used = 0;
        for (int k = 0; k < 3; ++k) {
            const MapCollect& slot = c.slots[static_cast<size_t>(k)];
            const std::string what = std::string(c.name) + ", slot " + std::to_string(k);
            ImageView* image = ui().getCollectImage(k);
            TextAtlas* label = ui().getCollectLabel(k);
            if (slot.num == 0) {
                EXPECT_EQ(image, nullptr) << what;
                EXPECT_EQ(label, nullptr) << what;
                continue;
            }
            // The index moves on for used slots alone: in "two slots", slot 2 reads entry 1, which
            // is -2.5.
            const float x = c.imageX[used++];
            expectWaiting(image, {x, 0}, what);
            // The count sits below the picture, 15 units left of its centre.
            expectWaiting(label, {x + 30 - 45, -20}, what);
            ASSERT_TRUE(image && label) << what;
            // The picture follows the type collected and not the slot, so a type keeps its picture
            // wherever it stands.
            EXPECT_EQ(textureOf(image), "Image/CandyGame/CollectType/CollectType" + std::to_string(slot.type) + ".png")
                << what;
            EXPECT_EQ(label->getString(), "/" + std::to_string(slot.num)) << what;
            EXPECT_FLOAT_EQ(label->getScale(), 1.4f) << what;
            EXPECT_EQ(ui().getTargetItemPos(k), drawnAt(image)) << what;
        }
        stopLevel();
    }
}

TEST_F(HudTargetPanel, TheTargetsPopAndFadeInWhenRevealed) {
    setup.gameMode = ModeJelly;
    startSettled(kOneMoveBoard, {{4, 4, kJelly}});
    ASSERT_FALSE(HasFatalFailure());
    ImageView* image = ui().getJellyImage();
    TextAtlas* label = ui().getJellyLabel();
    ASSERT_TRUE(image && label);
    ui().displayTargetItemAction();
    EXPECT_TRUE(image->isVisible());
    EXPECT_TRUE(label->isVisible());
    // The picture starts from its resting scale of 0.65, and the count is already visible but
    // fully transparent; both run from here.
    EXPECT_FLOAT_EQ(image->getScale(), 0.65f);
    EXPECT_EQ(label->getOpacity(), 0);
    // The target effect plays over the panel.
    const loom::Rect r = ui().getTargetRect();
    // The rectangle reaches 30 units below and above the frame's position, so its middle height is
    // the frame's own y.
    EXPECT_EQ(r, loom::Rect(top()->getPositionX() - 222, top()->getPositionY() - 30, 480, 60));
    const auto glow = effectNodes(&effects(), CandyEffectLayer::kEffectTargetFrame);
    ASSERT_EQ(glow.size(), 1u);
    // Across, the glow sits 50 units right of the rectangle's middle: -222 + 240 + 50 puts it 68
    // units right of the frame's position.
    EXPECT_EQ(glow[0]->getPosition(), loom::Vec2(r.origin.x + r.size.width / 2 + 50, r.origin.y + r.size.height / 2));

    step(18);  // 0.3 s: the first swell
    // The factors apply to the resting scale: 0.65 * 1.2 = 0.78 here and 0.65 * 0.85 = 0.5525 at
    // the dip. An animation that scaled to plain 1.2 would end at the wrong size.
    EXPECT_NEAR(image->getScale(), 0.65f * 1.2f, 1e-4);
    step(18);  // 0.6 s: the dip
    EXPECT_NEAR(image->getScale(), 0.65f * 0.85f, 1e-4);
    step(24);  // 1.0 s: settled, and the count faded in
    EXPECT_NEAR(image->getScale(), 0.65f, 1e-4);
    EXPECT_EQ(label->getOpacity(), 255);
}

TEST_F(HudTargetPanel, TheScoreTargetPopsAtItsOwnScale) {
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    TextAtlas* label = ui().getTargetScoreLabel();
    ASSERT_NE(label, nullptr);
    ui().displayTargetItemAction();
    EXPECT_TRUE(label->isVisible());
    step(18);
    EXPECT_NEAR(label->getScale(), 1.2f, 1e-4);
    // 18 + 42 frames make the full second, after which the label must be back at its own scale of
    // 1 and opaque.
    step(42);
    EXPECT_NEAR(label->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(label->getOpacity(), 255);
}

TEST_F(HudTargetPanel, AFinishedCountIsReplacedByATickOnce) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = MapCollect{CollectRed, 2};
    setup.collect[1] = MapCollect{CollectBlue, 5};
    startSettled();
    ASSERT_FALSE(HasFatalFailure());
    // The counts are hidden until the reveal, so without it the checks that red disappears would
    // pass for the wrong reason.
    ui().displayTargetItemAction();
    TextAtlas* red = ui().getCollectLabel(0);
    TextAtlas* blue = ui().getCollectLabel(1);
    ASSERT_TRUE(red && blue);
    CandyIndex cell = cIndex(4, 4);
    // Each call takes one off the count of that type: red goes from 2 to 1 here, and the second
    // call finishes it.
    mgr().candyShare->updateCollectNum(CollectRed, cell);
    EXPECT_EQ(red->getString(), "/1");
    EXPECT_TRUE(red->isVisible());
    EXPECT_TRUE(ticks().empty());

    mgr().candyShare->updateCollectNum(CollectRed, cell);
    EXPECT_FALSE(red->isVisible());
    ASSERT_EQ(ticks().size(), 1u);
    // The hidden label keeps its position, which is where the tick has to stand.
    EXPECT_EQ(ticks()[0]->getPosition(), red->getPosition());
    EXPECT_FLOAT_EQ(ticks()[0]->getScale(), 0.7f);
    EXPECT_TRUE(blue->isVisible()) << "the other count stays";

    // Later changes of the board, and a reveal played again, leave the one tick alone.
    loom::NotificationCenter::getInstance().postNotification("CandyUpdateTarget");
    mgr().candyShare->updateCollectNum(CollectBlue, cell);
    // The reveal makes waiting targets visible, but a finished count must stay hidden behind its
    // tick, and no second tick may be added.
    ui().displayTargetItemAction();
    EXPECT_EQ(ticks().size(), 1u);
    EXPECT_FALSE(red->isVisible());
    EXPECT_EQ(blue->getString(), "/4");
}

TEST_F(HudTargetPanel, TheLastJellyGoneShowsTheTick) {
    setup.gameMode = ModeJelly;
    startSettled(kOneMoveBoard, {{4, 4, kJelly}});
    ASSERT_FALSE(HasFatalFailure());
    ui().displayTargetItemAction();
    TextAtlas* label = ui().getJellyLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "/1");
    // The board's single jelly goes, so the count falls from 1 to 0. No frame is stepped before
    // the checks: the label must give way to the tick within this call.
    mgr().candyJelly->removeCandyJellyOne(cIndex(4, 4), false);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(ticks().size(), 1u);
}

}  // namespace
