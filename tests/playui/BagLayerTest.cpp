// The prop bag: the grid's placement rule (a table of layouts), what the bag shows of the
// profile, its counts following every change, and closing it.
#include "playui/ShopFixture.h"

#include "ui/TextAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// --- the grid ---

struct GridCase {
    const char* name;
    // 0 means that setColumn is not called and the view's default is tested.
    int columns;
    loom::Size model;
    // A negative offX leaves both default gaps in place; offY is not looked at on its own.
    int offX, offY;
    loom::Size view;
    int items;
    std::vector<loom::Vec2> positions;  // of every item, bottom-left corners
    // The larger of the view's height and the height of the rows with the gaps between them.
    float innerHeight;
};

class BagViewGrid : public ShopFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(BagViewGrid, PlacesItemsInRowsFromTheTopLeft) {
    const GridCase& c = GetParam();
    BagView* view = BagView::create();
    ASSERT_NE(view, nullptr);
    // The view is never added to a parent, so this reference keeps it alive for the whole test.
    loom::RefPtr<BagView> kept(view);
    view->setBagViewSize(c.view);
    if (c.columns > 0) view->setColumn(c.columns);
    if (c.offX >= 0) view->setItemOff(c.offX, c.offY);
    view->setModelSize(c.model);
    for (int i = 0; i < c.items; ++i) {
        loom::ui::Widget* item = loom::ui::Widget::create();
        item->setContentSize(c.model);
        view->addItem(item);
    }
    std::vector<loom::Vec2> placed;
    for (loom::ui::Widget* item : view->getItems()) {
        // With the anchor at zero an item's position is its bottom-left corner, which is what the
        // table lists.
        EXPECT_EQ(item->getAnchorPoint(), (loom::Vec2{0, 0}));
        placed.push_back(item->getPosition());
    }
    // x is column x (width + gap) and y is the inner height less the rows down to and including
    // the item's own. In the first layout the sixth item is in row 1, column 1: x = 150 and y =
    // 490 - 2 x 150 - 20 = 170.
    EXPECT_EQ(placed, c.positions);
    EXPECT_EQ(view->getScrollView()->getInnerContainerSize().height, c.innerHeight);
    EXPECT_EQ(view->getScrollView()->getSize(), c.view);
}

// gtest builds the test names from the last argument, so each row's name must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BagViewGrid,
    ::testing::Values(
        // The bag's own layout: nine items in 4, 4, 1; three rows need 3 x 150 + 2 x 20 = 490,
        // more than the view, so the area grows and the grid stays against its top.
        GridCase{"NineItemsGrowTheArea", 4, {130, 150}, 20, 20, {600, 400}, 9,
                 {{0, 340}, {150, 340}, {300, 340}, {450, 340}, {0, 170}, {150, 170}, {300, 170}, {450, 170}, {0, 0}},
                 490},
        // A taller view keeps its height; the rows hang from its top.
        GridCase{"NineItemsInATallView", 4, {130, 150}, 20, 20, {600, 700}, 9,
                 {{0, 550}, {150, 550}, {300, 550}, {450, 550}, {0, 380}, {150, 380}, {300, 380}, {450, 380}, {0, 210}},
                 700},
        // The defaults: one column, gaps of 10.
        GridCase{"DefaultsOneColumn", 0, {100, 50}, -1, -1, {100, 100}, 3, {{0, 120}, {0, 60}, {0, 0}}, 170},
        GridCase{"Empty", 4, {130, 150}, 20, 20, {600, 400}, 0, {}, 400}),
    [](const auto& row) { return std::string(row.param.name); });

// --- the bag ---

class BagLayerTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        startStageMap();
    }
    BagLayer* openBag() {
        BagLayer* bag = BagLayer::create();
        if (!bag) return nullptr;
        scene().addChild(bag, 102);
        // Runs one frame past the opening animation, so that the tests look at and tap a bag that
        // has come to rest.
        step(kAppearFrames + 1);
        return bag;
    }
    // "name count" of every item of the grid, in order.
    static std::vector<std::string> shown(BagLayer& bag) {
        // The item's name carries the prop id and the atlas label its count, so one string checks
        // the two together.
        std::vector<std::string> items;
        for (loom::ui::Widget* item : bag.getBagView()->getItems())
            items.push_back(item->getName() + " " + atlasText(widget(item, "countLabel")));
        return items;
    }
};

TEST_F(BagLayerTest, ShowsEveryOwnedItemButCoinsInIdOrder) {
    // Clears whatever the profile starts with, so that the grid holds just what the test sets.
    for (int id = 0; id < UserInfo::kPropCount; ++id) setCount(id, 0);
    setCount(UserInfo::PropLife, 2);
    setCount(UserInfo::PropCrush, 7);
    setCount(UserInfo::PropStepOut, 12);
    setCount(UserInfo::PropRestoreSpeed, 1);
    setCoins(300);
    BagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(shown(*bag), (std::vector<std::string>{"bagItem0 2", "bagItem3 7", "bagItem11 12", "bagItem13 1"}));

    loom::ui::Widget* first = bag->getBagView()->getItems().at(0);
    auto* picture = dynamic_cast<loom::ui::ImageView*>(first);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureName(), "bag/tck_bb_bg.png");
    auto* count = dynamic_cast<loom::ui::TextAtlas*>(widget(first, "countLabel"));
    ASSERT_NE(count, nullptr);
    // The label is placed from the item's right edge: 130 wide less 40 gives x = 90.
    EXPECT_EQ(count->getPosition(), (loom::Vec2{130 - 40, 20}));
}

TEST_F(BagLayerTest, APlayerWhoOwnsNothingSeesAnEmptyGrid) {
    for (int id = 0; id < UserInfo::kPropCount; ++id) setCount(id, 0);
    // Coins are a prop of the profile too, but owning them must not put an item in the grid.
    setCoins(50);
    BagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(shown(*bag).empty());
}

TEST_F(BagLayerTest, TheGridTakesThePlaceholdersRectangle) {
    BagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    loom::ui::Widget* place = widget(bag->getLayout(), "bagScrollView");
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->isVisible());
    BagView* view = bag->getBagView();
    // Both have the same parent, so their positions below are in the same coordinates and can be
    // compared.
    EXPECT_EQ(view->getParent(), place->getParent());
    EXPECT_EQ(view->getScrollView()->getSize(), place->getContentSize());
    // Takes the placeholder's anchor out to reach its bottom-left corner. A 600 x 400 placeholder
    // at (360, 500) with its anchor in the middle would put the view at (60, 300).
    EXPECT_EQ(view->getPosition(), place->getPosition() - loom::Vec2(place->getAnchorPoint().x * place->getContentSize().width,
                                                                     place->getAnchorPoint().y * place->getContentSize().height));
    EXPECT_EQ(view->getColumn(), 4);
    EXPECT_TRUE(view->getScrollView()->isBounceEnabled());
    EXPECT_EQ(bag->getTouchPriority(), -100);
    EXPECT_EQ(soundsRequested(SoundFallIn), 1);
}

TEST_F(BagLayerTest, CountsFollowTheProfileWhileOpen) {
    for (int id = 0; id < UserInfo::kPropCount; ++id) setCount(id, 0);
    setCount(UserInfo::PropBrush, 1);
    setCount(UserInfo::PropResort, 1);
    BagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    // Three kinds of change without reopening the bag: a count that grows from 1 to 5, one that
    // falls to 0 and loses its item, and one that starts from 0 and gains an item.
    profile().changePropNum(UserInfo::PropBrush, 4);
    profile().changePropNum(UserInfo::PropResort, -1);
    profile().changePropNum(UserInfo::PropBombOut, 2);
    EXPECT_EQ(shown(*bag), (std::vector<std::string>{"bagItem2 5", "bagItem8 2"}));
}

TEST_F(BagLayerTest, ClosesByItsButton) {
    BagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    // Closing takes the bag out of the scene; this reference keeps the object alive so that its
    // parent can still be read.
    loom::RefPtr<BagLayer> kept(bag);
    tap(widget(bag->getLayout(), "closeBtn"));
    EXPECT_EQ(soundsRequested(SoundTouchButton), 1);
    step(kAppearFrames + 1);
    EXPECT_EQ(kept->getParent(), nullptr);
}

} // namespace
