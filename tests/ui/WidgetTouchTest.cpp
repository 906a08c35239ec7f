/*
 * Plays finger paths against buttons, check boxes and touch groups and compares what they report.
 * Listeners append a word and a space per event to a string, so one comparison checks kind, order
 * and count together. A press is offered to the groups by priority, and inside a group the topmost
 * widget under the finger takes it. That widget then hears the rest of the touch, ending in Ended
 * or Canceled. Most button tests start from the one button that WidgetTouch places and change what
 * surrounds it or how it is set.
 */
#include "UiTestSupport.h"

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Layout.h"

#include <string>
#include <vector>

using namespace loom;
using namespace loom::ui;
using loom::uitest::UiTest;

namespace {

std::string name(TouchEventType t) {
    switch (t) {
    case TouchEventType::Began: return "Began";
    case TouchEventType::Moved: return "Moved";
    case TouchEventType::Ended: return "Ended";
    case TouchEventType::Canceled: return "Canceled";
    }
    // Reached only by a value outside the four cases; it would show up as "? " in a compared
    // string.
    return "?";
}

class WidgetTouch : public UiTest {
protected:
    // The base set-up comes first because addGroup needs the scene, and the pictures are
    // registered before Button::create asks for them by name.
    void SetUp() override {
        UiTest::SetUp();
        // All three looks have the same size, so switching between them does not move the edges
        // that the finger paths rely on.
        picture("btn_n.png", 80, 40);
        picture("btn_p.png", 80, 40);
        picture("btn_d.png", 80, 40);
        group = addGroup();
        // 80 x 40 centred on (200, 300): x 160..240, y 280..320.
        button = Button::create("btn_n.png", "btn_p.png", "btn_d.png");
        button->setPosition(200, 300);
        button->addTouchEventListener([this](Ref* sender, TouchEventType t) {
            EXPECT_EQ(sender, button);
            events += name(t) + " ";
        });
        group->addWidget(button);
    }

    TouchGroup* group = nullptr;
    Button* button = nullptr;
    // Each word is followed by a space, so expected strings end in one too: a tap reads "Began
    // Ended ".
    std::string events;
};

// --- a press and what follows, as a table of finger paths ---

struct PathCase {
    // Printed with a failed check to tell the rows apart; it plays no part in the test itself.
    const char* title;
    std::vector<Vec2> path;  // press at the first point, move through the middle, release at the last
    std::string events;
};

// The last point decides between Ended and Canceled. Moves are reported outside the button too, as
// at y 360 with the edge at 320. At x 241, one past the edge at 240, the release cancels although
// no move came before it. A press that starts outside stays unreported even when the finger slides
// onto the button.
const PathCase kPaths[] = {
    {"tap inside", {{200, 300}, {200, 300}}, "Began Ended "},
    {"press, wiggle inside, release inside", {{200, 300}, {210, 305}, {230, 310}}, "Began Moved Ended "},
    {"press inside, release outside", {{200, 300}, {200, 360}, {200, 400}}, "Began Moved Canceled "},
    {"slide out and back in, release inside", {{200, 300}, {300, 300}, {200, 300}, {201, 301}},
     "Began Moved Moved Ended "},
    {"released just past the edge", {{200, 300}, {241, 300}}, "Began Canceled "},
    {"press outside", {{100, 100}, {200, 300}, {200, 300}}, ""},
};

class ButtonPaths : public WidgetTouch, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ButtonPaths, ReportsTheTouchSequence) {
    const PathCase& c = GetParam();
    press(c.path.front());
    // The last point is left for the release, so a path of four points gives two moves and a path
    // of two gives none.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
    release(c.path.back());
    EXPECT_EQ(events, c.events) << c.title;
    // However the touch ended, the button must not stay in its pressed state.
    EXPECT_FALSE(button->isHighlighted()) << c.title;
    EXPECT_FALSE(button->isFocused()) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonPaths, ::testing::ValuesIn(kPaths));

TEST_F(WidgetTouch, PressedLookOnlyWhileTheFingerIsInside) {
    // The numbers stand for the looks: 0 is normal, 1 is pressed, 2 is disabled.
    EXPECT_EQ(button->getShownPicture(), 0);
    press({200, 300});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_TRUE(button->isFocused());
    EXPECT_EQ(button->getShownPicture(), 1);
    move({400, 300});
    // Highlight follows the finger, while focus stays with the button until the touch is over.
    // That is why sliding back in shows the pressed look again without a new press.
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_TRUE(button->isFocused());
    EXPECT_EQ(button->getShownPicture(), 0);
    move({200, 300});
    EXPECT_EQ(button->getShownPicture(), 1);
    release({200, 300});
    EXPECT_EQ(button->getShownPicture(), 0);
}

TEST_F(WidgetTouch, DisabledButtonGetsNothingAndLetsTheTouchThrough) {
    std::string below;
    auto* under = TouchListener::create();
    under->onTouchBegan = [&](const Touch&) {
        below += "began ";
        return true;
    };
    // Priority 10 comes after the group's 0, so this listener hears only the presses that the
    // group did not take.
    TouchDispatcher::getInstance().addListenerWithFixedPriority(under, 10);

    button->setEnabled(false);
    EXPECT_EQ(button->getShownPicture(), 2);
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "");
    EXPECT_EQ(below, "began ");

    button->setEnabled(true);
    EXPECT_EQ(button->getShownPicture(), 0);
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "Began Ended ");
    EXPECT_EQ(below, "began ");  // the group swallowed the touch its button took
}

TEST_F(WidgetTouch, ChildrenOfADisabledPanelGetNothing) {
    Layout* panel = Layout::create();
    panel->setContentSize({400, 400});
    button->removeFromParent();
    panel->addChild(button);
    group->addWidget(panel);
    // The button itself stays enabled; the state of its parent alone has to keep the touch away.
    panel->setEnabled(false);
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "");
}

TEST_F(WidgetTouch, NotBrightShowsTheDisabledLookButStaysTouchable) {
    // setBright changes only the look here, whereas setEnabled(false) changes the look and stops
    // touches as well.
    button->setBright(false);
    EXPECT_EQ(button->getShownPicture(), 2);
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "Began Ended ");
}

TEST_F(WidgetTouch, MissingPressedPictureKeepsTheNormalOne) {
    Button* plain = Button::create("btn_n.png");
    group->addWidget(plain);
    plain->setHighlighted(true);
    // The pressed state is still reported as 1 with no pressed picture given, and the widget keeps
    // the 80 x 40 of its normal one.
    EXPECT_EQ(plain->getShownPicture(), 1);
    EXPECT_EQ(plain->getSize(), Size(80, 40));
}

TEST_F(WidgetTouch, DisablingDuringThePressCancels) {
    press({200, 300});
    // Exactly one Canceled must arrive and no Ended. The check comes after the release, so it
    // leaves open which of the two calls sends the cancel.
    button->setEnabled(false);
    release({200, 300});
    EXPECT_EQ(events, "Began Canceled ");
}

TEST_F(WidgetTouch, TouchDisabledWidgetIsPassedOver) {
    // This switch is separate from setEnabled; either one alone is enough to stop the events.
    button->setTouchEnabled(false);
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "");
    EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
}

TEST_F(WidgetTouch, HiddenAncestorHidesTheButtonFromTouches) {
    // The button is still marked visible itself, so the search for a widget has to take its
    // ancestors into account.
    group->getRootWidget()->setVisible(false);
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "");
}

TEST_F(WidgetTouch, TopmostWidgetTakesTheTouch) {
    std::string other;
    Button* cover = Button::create("btn_n.png");
    cover->setPosition(210, 300);  // overlaps the button, added later: drawn on top
    cover->addTouchEventListener([&](Ref*, TouchEventType t) { other += name(t) + " "; });
    group->addWidget(cover);
    // The cover spans x 170..250 and the button x 160..240, so x 200 lies on both and only the
    // drawing order can decide.
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(other, "Began Ended ");
    EXPECT_EQ(events, "");

    // A higher z puts the first one back on top.
    button->setLocalZOrder(5);
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "Began Ended ");
}

TEST_F(WidgetTouch, ReleaseHandlerMayRemoveTheButton) {
    // This takes the place of the listener from SetUp. If both were kept, each event would be
    // written twice and the comparison below would fail.
    button->addTouchEventListener([this](Ref*, TouchEventType t) {
        events += name(t) + " ";
        if (t == TouchEventType::Ended) button->removeFromParent();
    });
    step();  // only the group holds the button now
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "Began Ended ");
    // The button may already be destroyed by now, so the last check asks the group and does not
    // touch the button pointer.
    EXPECT_EQ(group->getWidgetByName("anything"), nullptr);
}

TEST_F(WidgetTouch, GroupLeavingTheSceneMidTouchCancelsThePress) {
    // Holds the group, and through it the button, after it leaves the scene. Without this
    // reference the later reads of button could reach freed memory.
    RefPtr<TouchGroup> keep = group;
    press({200, 300});
    group->removeFromParent();
    EXPECT_EQ(events, "Began Canceled ");
    EXPECT_FALSE(button->isHighlighted());
    // The press was already closed by the cancel, so this release must add nothing.
    release({200, 300});
    EXPECT_EQ(events, "Began Canceled ");
}

TEST_F(WidgetTouch, HitTestFollowsScaleAndParents) {
    Layout* panel = Layout::create();
    panel->setPosition(100, 100);
    panel->setScale(2);
    Widget* w = Widget::create();
    w->setContentSize({10, 10});
    // With the anchor at its corner, w starts at 100 + 5 x 2 = 110 and is 10 x 2 = 20 wide on
    // screen.
    w->setAnchorPoint({0, 0});
    w->setPosition(5, 5);
    panel->addChild(w);
    group->addWidget(panel);
    // In the screen, w covers 110..130 on both axes.
    EXPECT_TRUE(w->hitTest({111, 129}));
    // These two points lie one unit outside the left and right edges, so a missing scale or parent
    // offset would show.
    EXPECT_FALSE(w->hitTest({109, 120}));
    EXPECT_FALSE(w->hitTest({131, 120}));
    EXPECT_EQ(w->getWorldPosition(), Vec2(110, 110));
}

// --- touch groups among themselves ---

class ModalGroup : public TouchGroup {
public:
    static ModalGroup* create() { return createAutoreleased<ModalGroup>(); }
    bool onTouchBegan(const Touch& touch) override {
        // The base call still passes the press to this group's own widgets. Its result is dropped
        // because the touch is claimed whether or not a widget was hit.
        TouchGroup::onTouchBegan(touch);
        return true;  // nothing below hears a touch while this is shown
    }
};

TEST_F(WidgetTouch, ModalGroupSwallowsEveryTouch) {
    ModalGroup* modal = ModalGroup::create();
    // -100 is asked before the 0 of the button's group. The z order of -5 below shows that drawing
    // order does not decide between groups.
    modal->setTouchPriority(-100);
    scene->addChild(modal, -5);  // drawn below, but its priority comes first
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "");

    // Once the group has left the scene, the same press has to reach the button again.
    modal->removeFromParent();
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "Began Ended ");
}

TEST_F(WidgetTouch, ModalGroupStillServesItsOwnButtons) {
    ModalGroup* modal = ModalGroup::create();
    modal->setTouchPriority(-100);
    scene->addChild(modal);
    std::string closeEvents;
    Button* close = Button::create("btn_n.png");
    close->setPosition(500, 500);
    close->setTag(608);
    close->addTouchEventListener([&](Ref*, TouchEventType t) { closeEvents += name(t) + " "; });
    modal->addWidget(close);
    press({500, 500});
    release({500, 500});
    EXPECT_EQ(closeEvents, "Began Ended ");
    EXPECT_EQ(modal->getWidgetByTag(608), close);
    EXPECT_EQ(events, "");
}

TEST_F(WidgetTouch, GroupThatMissesLetsTheTouchThroughToTheNextGroup) {
    TouchGroup* front = addGroup(-10);
    Button* elsewhere = Button::create("btn_n.png");
    // This button covers x 560..640 and y 980..1020. Its group is asked first but finds nothing at
    // 200, 300, so the press goes on to the group at priority 0.
    elsewhere->setPosition(600, 1000);
    front->addWidget(elsewhere);
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(events, "Began Ended ");
}

// --- check boxes ---

class CheckBoxTouch : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        picture("box.png", 50, 50);
        picture("box_p.png", 50, 50);
        picture("cross.png", 50, 50);
        box = CheckBox::create("box.png", "box_p.png", "cross.png");
        // The 50 x 50 box is centred here and covers 75..125 on both axes.
        box->setPosition(100, 100);
        box->addEventListener([this](Ref* sender, CheckBoxEventType t) {
            EXPECT_EQ(sender, box);
            // The conditional is worked out before the append, so each change adds exactly one
            // word.
            events += t == CheckBoxEventType::Selected ? "Selected " : "Unselected ";
        });
        addGroup()->addWidget(box);
    }
    CheckBox* box = nullptr;
    std::string events;
};

TEST_F(CheckBoxTouch, TapsFlipTheStateAndReportIt) {
    press({100, 100});
    release({100, 100});
    EXPECT_TRUE(box->getSelectedState());
    EXPECT_TRUE(box->isCrossShown());
    press({100, 100});
    // The finger may drift during a tap: 110, 110 is still inside the box, so this counts.
    release({110, 110});
    EXPECT_FALSE(box->getSelectedState());
    EXPECT_FALSE(box->isCrossShown());
    EXPECT_EQ(events, "Selected Unselected ");
}

// The state changes on a release inside, not on the press, so sliding off before letting go leaves
// the box as it was.
TEST_F(CheckBoxTouch, ReleaseOutsideChangesNothing) {
    press({100, 100});
    move({300, 300});
    release({300, 300});
    EXPECT_FALSE(box->getSelectedState());
    EXPECT_EQ(events, "");
}

TEST_F(CheckBoxTouch, SettingTheStateFromCodeReportsNothing) {
    // Only taps are reported, so a listener may set the state without setting itself off again.
    // The tap below starts from selected and therefore gives Unselected.
    box->setSelectedState(true);
    EXPECT_TRUE(box->isCrossShown());
    EXPECT_EQ(events, "");
    press({100, 100});
    release({100, 100});
    EXPECT_EQ(events, "Unselected ");
}

TEST_F(CheckBoxTouch, AlsoReportsPlainTouchEvents) {
    std::string touches;
    // The two listeners are kept apart: adding this one does not replace the one from SetUp, and a
    // single tap reaches both.
    box->addTouchEventListener([&](Ref*, TouchEventType t) { touches += name(t) + " "; });
    press({100, 100});
    release({100, 100});
    EXPECT_EQ(touches, "Began Ended ");
    EXPECT_EQ(events, "Selected ");
}

} // namespace
