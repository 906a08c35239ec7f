/*
 * Drives scroll, list and page views through a touch group with simulated touches and counted
 * frames, and reads the result from the position of the inner container. The views share one
 * scheme: content sits in a container at least as large as the view, and scrolling moves that
 * container. A drag is press, moves and release in that order, and step lets time pass, which the
 * timed scrolls, the spring back and the carry-on after a release depend on. Frames count as
 * sixtieths of a second, so step(30) is half a second.
 */
#include "UiTestSupport.h"

#include "core/Renderer.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"

#include <string>
#include <vector>

using namespace loom;
using namespace loom::ui;
using loom::uitest::UiTest;

namespace {

// A vertical view of 400 x 600 at (100, 100) over a 400 x 2000 container.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        group = addGroup();
        view = ScrollView::create();
        view->setContentSize({400, 600});
        view->setPosition(100, 100);
        view->setInnerContainerSize({400, 2000});
        group->addWidget(view);
    }
    // Y grows upwards, so 0 shows the bottom of the container and 600 - 2000 = -1400 shows its
    // top. Without bounce the value stays between these two, and a larger value means the content
    // has moved up.
    float innerY() const { return view->getInnerContainer()->getPositionY(); }

    TouchGroup* group = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, NewContainerShowsItsTop) {
    EXPECT_FLOAT_EQ(innerY(), 600 - 2000);
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(innerY(), 0);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(innerY(), -1400);
    // The percentage counts from the top: half of the 1400 range above -1400 is -700.
    view->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(innerY(), -700);
}

// Each side is raised by itself, 100 to 400 and 100 to 600. Container and view are then equally
// high, so the range is 600 - 600 = 0 and only position 0 is left.
TEST_F(ScrollViewTest, ContainerIsNeverSmallerThanTheView) {
    view->setInnerContainerSize({100, 100});
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 600));
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, ScrollToBottomArrivesAfterItsTime) {
    view->scrollToBottom(1.0f, false);
    step(30);
    // One frame covers 1400 / 60, about 23, so a tolerance of 30 allows for being one frame off.
    EXPECT_NEAR(innerY(), -700, 30);  // linear: about half way after half the time
    EXPECT_TRUE(view->isAutoScrolling());
    // Together with the 30 before, this makes 61 frames for a scroll of 60. The extra one covers
    // rounding in the summed frame times.
    step(31);
    EXPECT_FLOAT_EQ(innerY(), 0);
    EXPECT_FALSE(view->isAutoScrolling());
    step(10);
    EXPECT_FLOAT_EQ(innerY(), 0);  // and stays there
}

TEST_F(ScrollViewTest, AttenuatedScrollIsFasterAtFirstAndArrivesOnTime) {
    view->scrollToBottom(1.0f, true);
    step(30);
    // The limit is -300, so at least 1100 of the 1400 must be behind it by now, where a linear
    // scroll would have done 700.
    EXPECT_GT(innerY(), -700 + 400);  // well past half way after half the time
    EXPECT_LT(innerY(), 0);
    step(31);
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, ShortScrollOfTheStageMapReachesTheBottom) {
    view->scrollToBottom(0.1f, false);
    // A tenth of a second is six frames, and the seventh is the margin.
    step(7);
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
    Widget* w = Widget::create();
    w->setName("item");
    view->addChild(w);
    EXPECT_EQ(w->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("item"), w);
    // Removing all children empties the container but keeps the container itself, which the next
    // line still uses.
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, DragMovesTheContentAndIsClampedWithoutBounce) {
    press({300, 400});
    move({300, 450});
    move({300, 500});
    EXPECT_TRUE(view->isDragging());
    // The finger went from 400 to 500, and the full 100 counts, including the part covered before
    // the drag was recognised.
    EXPECT_FLOAT_EQ(innerY(), -1400 + 100);  // the content follows the finger once it drags
    // The finger drops 400 from its highest point. Unclamped, the content would land at -1300 -
    // 400 = -1700, so it is held at -1400.
    move({300, 100});
    EXPECT_FLOAT_EQ(innerY(), -1400);  // cannot go past the top
    release({300, 100});
    step(30);
    EXPECT_FLOAT_EQ(innerY(), -1400);
}

// Five units are too few to start a drag, so a slightly unsteady tap leaves the content where it
// was. The button test below relies on the same tolerance.
TEST_F(ScrollViewTest, SmallFingerMovesDoNotScroll) {
    press({300, 400});
    move({300, 405});
    release({300, 405});
    EXPECT_FLOAT_EQ(innerY(), -1400);
}

TEST_F(ScrollViewTest, BounceLetsTheContentOverrunAndSpringBack) {
    view->setBounceEnabled(true);
    press({300, 400});
    move({300, 300});
    move({300, 200});
    EXPECT_LT(innerY(), -1400);  // pulled past the top
    // The finger moved down 200, so following it at full speed would give -1600. The content has
    // to stop short of that.
    EXPECT_GT(innerY(), -1400 - 200);  // but at reduced speed
    release({300, 200});
    // The spring back lasts kBounceTime seconds. Times 60 that is its length in frames, and two
    // more make sure it has ended.
    step(static_cast<int>(ScrollView::kBounceTime * 60) + 2);
    EXPECT_FLOAT_EQ(innerY(), -1400);
}

TEST_F(ScrollViewTest, QuickReleaseCarriesOn) {
    press({300, 400});
    move({300, 420});
    // The steps between the moves let time pass, so the finger has a speed when it lifts. Without
    // them the moves would all fall in one frame.
    step();
    move({300, 460});
    step();
    move({300, 500});
    release({300, 500});
    const float atRelease = innerY();
    step(60);
    EXPECT_GT(innerY(), atRelease + 50);
}

TEST_F(ScrollViewTest, ReleaseAfterTheFingerStoppedDoesNotFling) {
    press({300, 400});
    move({300, 500});
    // Half a second with the finger held still must wipe out the speed of the move before it. The
    // content rests at -1300, inside its range, so nothing pulls it back either.
    step(30);
    release({300, 500});
    const float atRelease = innerY();
    step(60);
    EXPECT_FLOAT_EQ(innerY(), atRelease);
}

TEST_F(ScrollViewTest, DraggingFromAButtonCancelsTheButton) {
    picture("b.png", 100, 100);
    Button* b = Button::create("b.png");
    b->setPosition(200, 1700);  // in the container; on screen at (300, 400) while the top shows
    std::string events;
    b->addTouchEventListener([&](Ref*, TouchEventType t) {
        events += t == TouchEventType::Began ? "Began " : t == TouchEventType::Moved ? "Moved "
                  : t == TouchEventType::Ended ? "Ended " : "Canceled ";
    });
    view->addChild(b);
    press({300, 400});
    move({300, 405});  // still a press
    move({300, 430});  // now a drag
    move({300, 440});
    release({300, 440});
    // The move of 5 still reaches the button. The move to 430 makes the view take the touch over,
    // so the button gets one Canceled, then neither the later move nor an Ended.
    EXPECT_EQ(events, "Began Moved Canceled ");
    EXPECT_FLOAT_EQ(innerY(), -1400 + 40);
    EXPECT_EQ(b->getShownPicture(), 0);

    // A tap on it still works.
    events.clear();
    // The content moved up 40 with the drag and took the button along, from 400 to 440 on screen,
    // so the tap has to follow it.
    press({300, 440});
    release({300, 440});
    EXPECT_EQ(events, "Began Ended ");
}

TEST_F(ScrollViewTest, ButtonScrolledOutOfViewCannotBeTouched) {
    picture("b.png", 100, 100);
    Button* b = Button::create("b.png");
    view->addChild(b);
    view->setPosition(100, 800);  // the view spans y 800..1400 and shows the container's top
    b->setPosition(200, 1350);    // on screen at y 800 - 1400 + 1350 = 750, below the view
    bool touched = false;
    b->addTouchEventListener([&](Ref*, TouchEventType) { touched = true; });
    // The button itself accepts this point, as it spans 700 to 800 on screen. Only the view's
    // lower edge at 800 can keep the touch away, and without this check the test could pass by
    // simply missing the button.
    ASSERT_TRUE(b->hitTest({300, 750}));
    press({300, 750});
    release({300, 750});
    EXPECT_FALSE(touched);
}

TEST_F(ScrollViewTest, ReleaseOnThePartOfAButtonThatIsClippedAwayCancels) {
    picture("b.png", 100, 100);
    Button* b = Button::create("b.png");
    b->setPosition(0, 1700);  // on screen 50..150 across, half of it left of the view's edge at 100
    std::string events;
    b->addTouchEventListener([&](Ref*, TouchEventType t) {
        if (t == TouchEventType::Ended) events += "Ended ";
        if (t == TouchEventType::Canceled) events += "Canceled ";
    });
    view->addChild(b);
    // The press at 120 is on the visible half. The move to 70 stays on the button but leaves the
    // view, whose edge is at 100, so the clip alone decides that the release does not count.
    press({120, 400});
    move({70, 400});  // sideways: no drag of a vertical view
    EXPECT_FALSE(b->isHighlighted());
    release({70, 400});
    EXPECT_EQ(events, "Canceled ");
}

// A renderer that only writes down the clip rectangles it is given.
class ClipRecorder : public Renderer {
public:
    void beginFrame(Color4B) override {}
    void endFrame() override {}
    void drawTriangles(Texture*, const Vertex*, int, const int*, int, BlendMode) override {}
    void pushClipRect(const Rect& r) override { pushed.push_back(r); }
    // Counted so that a push without its pop shows up. A clip left open would also cut off
    // whatever is drawn after the view.
    void popClipRect() override { ++pops; }
    bool beginTarget(Texture*, Color4B, bool) override { return false; }
    void endTarget() override {}
    bool drawsPixels() const override { return false; }
    std::vector<Rect> pushed;
    int pops = 0;
};

TEST_F(ScrollViewTest, ClipsToItsOwnRectangle) {
    ClipRecorder recorder;
    Director::getInstance().setRenderer(&recorder);
    step();
    // The recorder lives on this stack frame, so the director must let go of it before the test
    // returns. That is done ahead of the ASSERT below, which leaves the function at once when it
    // fails.
    Director::getInstance().setRenderer(nullptr);
    ASSERT_EQ(recorder.pushed.size(), 1u);
    EXPECT_EQ(recorder.pushed[0], Rect(100, 100, 400, 600));
    EXPECT_EQ(recorder.pops, 1);
}

// --- list views ---

TEST_F(ScrollViewTest, ListStacksItemsFromTheTopWithMargins) {
    ListView* list = ListView::create();
    list->setContentSize({300, 200});
    list->setItemsMargin(10);
    group->addWidget(list);
    for (int i = 0; i < 3; ++i) {
        Widget* item = Widget::create();
        item->setContentSize({100, 80});  // anchor at the centre
        list->pushBackCustomItem(item);
    }
    // 3 x 80 + 2 x 10 = 260: taller than the view.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 260));
    // Positions are centres, because of the anchor. The first is 260 - 80 / 2 = 220, and each next
    // one lies 80 + 10 = 90 lower. Across, 300 / 2 = 150 centres the items.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(150, 220));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(150, 130));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(150, 40));
    EXPECT_EQ(list->getItem(3), nullptr);
    EXPECT_EQ(list->getIndex(list->getItem(1)), 1);

    list->removeItem(0);
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200));  // 170 fits: the view's height
    // Two items need 2 x 80 + 10 = 170, and the container stays at the view's 200. Items still
    // hang from the top, so the first centre is 200 - 40 = 160 and the spare 30 is left below.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(150, 160));

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, HorizontalListRunsLeftToRight) {
    ListView* list = ListView::create();
    list->setDirection(ScrollDirection::Horizontal);
    list->setContentSize({300, 100});
    list->setItemsMargin(5);
    for (int i = 0; i < 2; ++i) {
        Widget* item = Widget::create();
        item->setAnchorPoint({0, 0});
        item->setContentSize({50, 40});
        list->pushBackCustomItem(item);
    }
    // With the anchor at the lower left corner, centring an item of 40 in a height of 100 gives
    // (100 - 40) / 2 = 30. The second starts at 50 + 5 = 55, with no margin before the first.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 30));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(55, 30));
}

// --- page views ---

class PageViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        pages = PageView::create();
        pages->setContentSize({600, 400});
        pages->setPosition(60, 100);
        // The pages get no size here. They take the view's 600 x 400, which has been set by then.
        for (int i = 0; i < 3; ++i) pages->addPage(Layout::create());
        pages->addEventListener([this](Ref* sender, PageViewEventType) {
            EXPECT_EQ(sender, pages);
            ++turns;
        });
        addGroup()->addWidget(pages);
    }
    // Page n is in view at -600 x n, so -1200 is the last of the three.
    float innerX() const { return pages->getInnerContainer()->getPositionX(); }
    // Swipes at a height inside the view, in two moves so that the view sees a drag under way and
    // not just a jump. The steps at the end give the view half a second to settle on a page, so
    // callers can check a resting position.
    void drag(float fromX, float toX) {
        press({fromX, 300});
        move({(fromX + toX) / 2, 300});
        move({toX, 300});
        release({toX, 300});
        step(30);
    }

    PageView* pages = nullptr;
    int turns = 0;
};

TEST_F(PageViewTest, PagesSitSideBySide) {
    EXPECT_EQ(pages->getInnerContainerSize(), Size(1800, 400));
    EXPECT_EQ(pages->getPage(1)->getPosition(), Vec2(600, 0));
    EXPECT_EQ(pages->getPage(2)->getSize(), Size(600, 400));
    EXPECT_EQ(pages->getCurPageIndex(), 0u);
}

TEST_F(PageViewTest, ScrollToPageTurnsThere) {
    pages->scrollToPage(2);
    // The index changes with the call, before the content has moved, so code that reads it during
    // the scroll sees the target page.
    EXPECT_EQ(pages->getCurPageIndex(), 2u);
    step(30);
    EXPECT_FLOAT_EQ(innerX(), -1200);
    pages->scrollToPage(9);  // past the end: the last page
    step(30);
    EXPECT_EQ(pages->getCurPageIndex(), 2u);
    EXPECT_EQ(turns, 0);  // only the finger's turns are reported
}

TEST_F(PageViewTest, DragBeyondTheThresholdTurnsOnePage) {
    // A quarter of the page width is 600 / 4 = 150. The content follows the finger, so going left
    // brings in the next page.
    drag(500, 300);  // 200 to the left: more than a quarter of 600
    EXPECT_EQ(pages->getCurPageIndex(), 1u);
    EXPECT_FLOAT_EQ(innerX(), -600);
    EXPECT_EQ(turns, 1);
    drag(200, 400);  // back to the right
    EXPECT_EQ(pages->getCurPageIndex(), 0u);
    EXPECT_FLOAT_EQ(innerX(), 0);
    EXPECT_EQ(turns, 2);
}

TEST_F(PageViewTest, ShortDragSettlesBackOnTheSamePage) {
    drag(500, 400);  // 100: less than 150
    EXPECT_EQ(pages->getCurPageIndex(), 0u);
    EXPECT_FLOAT_EQ(innerX(), 0);
    EXPECT_EQ(turns, 0);
}

TEST_F(PageViewTest, NoTurnPastTheEnds) {
    // 300 is twice the distance that turns a page, so only the lack of a page before the first one
    // holds the view in place.
    drag(200, 500);  // rightwards on the first page
    EXPECT_EQ(pages->getCurPageIndex(), 0u);
    EXPECT_FLOAT_EQ(innerX(), 0);
    pages->scrollToPage(2);
    step(30);
    drag(500, 100);
    EXPECT_EQ(pages->getCurPageIndex(), 2u);
    EXPECT_FLOAT_EQ(innerX(), -1200);
    EXPECT_EQ(turns, 0);
}

TEST_F(PageViewTest, RemovingPagesKeepsAValidCurrentPage) {
    pages->scrollToPage(2);
    step(30);
    pages->removePageAtIndex(2);
    // The page in view was the one removed, so the index falls back to the new last page. The
    // container is at -600 at once, without a step.
    EXPECT_EQ(pages->getCurPageIndex(), 1u);
    EXPECT_FLOAT_EQ(innerX(), -600);
    pages->removeAllPages();
    // An index of 0 does not mean there is a page: an empty view reports 0 too, and getPage then
    // gives null.
    EXPECT_EQ(pages->getCurPageIndex(), 0u);
    EXPECT_EQ(pages->getPage(0), nullptr);
}

} // namespace
