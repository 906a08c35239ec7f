/*
 * Checks which picture part, size and colour widgets end up with, without sending any touches. The
 * pictures are registered in memory, so each expected rectangle follows from the sizes given to
 * picture(). The loading bar runs through a table of percents and directions; the other widgets
 * get one test each, which sets a property and reads back the widget or the node inside it.
 */
#include "UiTestSupport.h"

#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/TextAtlas.h"

using namespace loom;
using namespace loom::ui;
using loom::uitest::UiTest;

namespace {

class WidgetLook : public UiTest {};

// One row of the loading bar table. The rect is compared only when shown is true, so hidden rows
// leave it empty.
struct BarCase {
    float percent;
    LoadingBarDirection direction;
    bool shown;
    Rect rect;  // the part of the 200 x 16 picture on show
};

// A quarter of 200 is 50, so Left keeps x 0..50 and Right keeps x 150..200. 150 must act like 100,
// and both 0 and -5 hide the sprite.
const BarCase kBars[] = {
    {25, LoadingBarDirection::Left, true, Rect(0, 0, 50, 16)},
    {25, LoadingBarDirection::Right, true, Rect(150, 0, 50, 16)},
    {100, LoadingBarDirection::Left, true, Rect(0, 0, 200, 16)},
    {150, LoadingBarDirection::Left, true, Rect(0, 0, 200, 16)},  // clamped
    {0, LoadingBarDirection::Left, false, Rect()},
    {-5, LoadingBarDirection::Right, false, Rect()},
};

class LoadingBarParts : public WidgetLook, public ::testing::WithParamInterface<BarCase> {};

TEST_P(LoadingBarParts, ShowsThePartThePercentCovers) {
    const BarCase& c = GetParam();
    picture("bar.png", 200, 16);
    LoadingBar* bar = LoadingBar::create("bar.png");
    bar->setDirection(c.direction);
    bar->setPercent(c.percent);
    EXPECT_GE(bar->getPercent(), 0);
    EXPECT_LE(bar->getPercent(), 100);
    // The widget reports the size of the whole bar at any percent, so a nearly empty bar takes as
    // much room as a full one.
    EXPECT_EQ(bar->getSize(), Size(200, 16));
    Sprite* s = bar->getBarSprite();
    EXPECT_EQ(s->isVisible(), c.shown);
    if (!c.shown) return;
    EXPECT_EQ(s->getTextureRect(), c.rect);
    // The shown part stays where it sits in the whole bar.
    const Rect box = s->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), c.rect.minX());
    EXPECT_FLOAT_EQ(box.size.width, c.rect.size.width);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingBarParts, ::testing::ValuesIn(kBars));

TEST_F(WidgetLook, LoadingBarFromASheetFrameCutsWithinTheFrame) {
    picture("sheet.png", 512, 64);
    Texture* sheet = TextureCache::getInstance().getTextureForKey("sheet.png");
    // The frame starts at x 100 in the sheet. Half of its 200 is 100, so Left shows x 100..200 and
    // Right starts at 100 + 100 = 200, y staying at 20.
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(sheet, Rect(100, 20, 200, 16)), "bar_frame.png");
    LoadingBar* bar = LoadingBar::create("bar_frame.png", 50);
    EXPECT_EQ(bar->getBarSprite()->getTextureRect(), Rect(100, 20, 100, 16));
    // Changing the direction alone has to cut the picture anew, with no further setPercent call.
    bar->setDirection(LoadingBarDirection::Right);
    EXPECT_EQ(bar->getBarSprite()->getTextureRect(), Rect(200, 20, 100, 16));
}

TEST_F(WidgetLook, TextAtlasIsAsWideAsItsGlyphs) {
    picture("digits.png", 250, 34);
    // The 250 wide picture holds ten glyphs of 25, starting at "0". One digit is therefore 25 wide
    // and "140" is 3 x 25 = 75.
    TextAtlas* t = TextAtlas::create("7", "digits.png", 25, 34, "0");
    EXPECT_EQ(t->getSize(), Size(25, 34));
    t->setStringValue("140");
    EXPECT_EQ(t->getStringValue(), "140");
    EXPECT_EQ(t->getSize(), Size(75, 34));
}

TEST_F(WidgetLook, ScaleNineButtonKeepsTheSizeItWasGiven) {
    picture("b.png", 40, 40);
    Button* b = Button::create();
    b->setScale9Enabled(true);
    b->setCapInsets(Rect(10, 10, 20, 20));
    // The size is set before the picture is loaded, so this also checks that loading a 40 x 40
    // picture does not overwrite it.
    b->setSize({200, 50});
    b->loadTextureNormal("b.png");
    EXPECT_EQ(b->getSize(), Size(200, 50));
    b->setScale9Enabled(false);
    EXPECT_EQ(b->getSize(), Size(40, 40));  // back to the picture's size
}

TEST_F(WidgetLook, PlainPictureIsStretchedOverAGivenSize) {
    picture("img.png", 30, 20);
    ImageView* v = ImageView::create("img.png");
    // The 30 x 20 picture is stretched by 2 across and by 3 up; its proportions are not kept.
    v->setSize({60, 60});
    Node* pic = v->getPictureNode();
    // ASSERT stops the test here, since the next line would dereference a null pointer.
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->getBoundingBox(), Rect(0, 0, 60, 60));
}

TEST_F(WidgetLook, LayoutBackgroundFollowsItsSize) {
    picture("bg.png", 64, 64);
    Layout* l = Layout::create();
    l->setBackGroundImageScale9Enabled(true);
    l->setBackGroundImage("bg.png");
    EXPECT_EQ(l->getSize(), Size(64, 64));  // no size yet: the picture's
    l->setSize({300, 100});
    EXPECT_TRUE(l->hasBackGroundImage());
    // The background is looked for among the children by its box, so the test does not depend on
    // its position in the list.
    bool found = false;
    for (Node* child : l->getChildren())
        if (child->getBoundingBox() == Rect(0, 0, 300, 100)) found = true;
    EXPECT_TRUE(found) << "the background was not stretched over the panel";
}

TEST_F(WidgetLook, TintReachesThePictures) {
    picture("img.png", 30, 20);
    ImageView* v = ImageView::create("img.png");
    v->setColor(Color3B{255, 0, 0});
    // The colour is set on the widget but read from the node inside it. The extra parentheses keep
    // the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(v->getPictureNode()->getDisplayedColor(), (Color3B{255, 0, 0}));
}

} // namespace
