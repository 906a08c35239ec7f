// The modal dialog base: the veil, the panels' drop and rise, touch swallowing, removal.
#include "FrameFixture.h"

#include "Common/BaseLayer.h"
#include "input/TouchListener.h"
#include "render/Layer.h"
#include "ui/Widget.h"

#include <algorithm>

namespace {

// The standard back curves, written out here so that the test does not lean on the engine's.
float backOut(float x) {
    // This constant makes the curve overshoot by about a tenth. It starts at 0, peaks near 1.1 at
    // x = 0.58 and comes back to exactly 1.
    const float s = 1.70158f;
    x -= 1;
    return x * x * ((s + 1) * x + s) + 1;
}
float backIn(float x) {
    // The mirror image of backOut: it first dips to about -0.1 near x = 0.42, then runs up to 1.
    const float s = 1.70158f;
    return x * x * ((s + 1) * x - s);
}

class TestDialog : public BaseLayer {
public:
    static TestDialog* create(bool withPanels) {
        auto* d = new TestDialog();
        // A new object starts with one reference held by its creator. On failure that reference is
        // dropped here; on success it passes to the pool, so the caller must give the dialog a
        // parent or an owner within the frame.
        if (!d->initDialog(withPanels)) {
            d->release();
            return nullptr;
        }
        d->autorelease();
        return d;
    }

    bool initDialog(bool withPanels) {
        if (!BaseLayer::init()) return false;
        button = loom::ui::Widget::create();
        button->setContentSize({100, 100});
        button->setPosition({360, 200});
        button->setTouchEnabled(true);
        // Counts only completed taps; the other touch events are ignored.
        button->addTouchEventListener([this](loom::Ref*, loom::ui::TouchEventType type) {
            if (type == loom::ui::TouchEventType::Ended) ++buttonTaps;
        });
        addWidget(button);
        if (withPanels) {
            auto* main = loom::ui::Widget::create();
            main->setPosition({360, 640});
            auto* second = loom::ui::Widget::create();
            second->setPosition({100, 300});
            addWidget(main);
            addWidget(second);
            setMainPanel(main);
            setSecondPanel(second);
        }
        // Called once the panels stand in their resting places and are registered. The opening
        // test finds them a thousand higher before any frame has run, main at 1640 instead of 640.
        layerAppear(0.5f);
        return true;
    }

    loom::ui::Widget* button = nullptr;
    int buttonTaps = 0;
};

// Puts two listeners beneath the dialog, with a counter each, so a test can tell which of them a
// touch got past the dialog to reach.
class BaseLayerTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        scene = runEmptyScene();
        // The screen under the dialog, hearing touches the usual way.
        auto* screen = loom::Layer::create();
        auto* listener = loom::TouchListener::create();
        listener->onTouchBegan = [this](const loom::Touch&) {
            ++screenTouches;
            return true;
        };
        loom::TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(listener, screen);
        scene->addChild(screen);
        // Something that asks before the screens do, but after dialogs.
        auto* early = loom::TouchListener::create();
        early->onTouchBegan = [this](const loom::Touch&) {
            ++earlyTouches;
            // Declines the touch, so it travels on to the screen. Without a dialog one tap
            // therefore raises both counters.
            return false;
        };
        // Lies between the dialog's priority of -100, which is asked first, and the screen's
        // listener. A dialog that let touches through would show up here even if the screen stayed
        // silent.
        loom::TouchDispatcher::getInstance().addListenerWithFixedPriority(early, -50, screen);
    }

    // The scene owns the dialog afterwards. Tests that close it hold it in a RefPtr, as it leaves
    // the scene while they still read it.
    TestDialog* openDialog(bool withPanels) {
        TestDialog* d = TestDialog::create(withPanels);
        scene->addChild(d, 10);
        return d;
    }

    loom::Scene* scene = nullptr;
    int screenTouches = 0;
    int earlyTouches = 0;
};

TEST_F(BaseLayerTest, WithoutADialogTheScreenHearsTouches) {
    tap({50, 1200});
    EXPECT_EQ(screenTouches, 1);
    EXPECT_EQ(earlyTouches, 1);
}

TEST_F(BaseLayerTest, SwallowsTouchesAwayFromItsWidgets) {
    TestDialog* d = openDialog(false);
    EXPECT_EQ(d->getTouchPriority(), -100);
    // Two points near the edges and one at the middle of the 720 by 1280 screen, none on the
    // button at (360, 200).
    for (loom::Vec2 at : {loom::Vec2{50, 1200}, loom::Vec2{700, 10}, loom::Vec2{360, 640}}) tap(at);
    EXPECT_EQ(screenTouches, 0);
    EXPECT_EQ(earlyTouches, 0);
    EXPECT_EQ(d->buttonTaps, 0);
}

TEST_F(BaseLayerTest, ItsOwnWidgetsStillGetTheirTouches) {
    TestDialog* d = openDialog(false);
    tap({360, 200});
    EXPECT_EQ(d->buttonTaps, 1);
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(BaseLayerTest, ADialogWithoutPanelsShowsItsVeil) {
    TestDialog* d = openDialog(false);
    loom::LayerColor* veil = d->getGrayLayer();
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getParent(), d);
    EXPECT_EQ(veil->getLocalZOrder(), -1);
    EXPECT_EQ(veil->getColor(), (loom::Color3B{0, 0, 0}));
    EXPECT_EQ(veil->getContentSize(), (loom::Size{720, 1280}));
    EXPECT_EQ(veil->getOpacity(), 0);
    EXPECT_FLOAT_EQ(d->getAppearTime(), 0.5f);

    // The veil goes from 0 to 128 over the half second, so it is near 64 at half time. The
    // tolerance of 1 allows for rounding to a whole opacity.
    step(framesIn(0.25));
    EXPECT_NEAR(veil->getOpacity(), 64, 1);
    step(framesIn(0.25));
    EXPECT_EQ(veil->getOpacity(), 128);
    // Some frames more, to show that the fade stops at 128 instead of going on to full black.
    step(10);
    EXPECT_EQ(veil->getOpacity(), 128);
}

TEST_F(BaseLayerTest, ADialogWithoutPanelsFadesItsVeilAndLeavesAfterTheDisappearTime) {
    loom::RefPtr<TestDialog> d = openDialog(false);
    step(framesIn(0.5));
    d->layerDisappear(0.5f);
    EXPECT_FLOAT_EQ(d->getDisappearTime(), 0.5f);
    step(framesIn(0.25));
    EXPECT_NEAR(d->getGrayLayer()->getOpacity(), 64, 1);
    // Stops one frame short of the disappear time. The dialog must still be in the scene and hold
    // touches back; the single step further down completes the time.
    step(framesIn(0.25) - 1);
    EXPECT_EQ(d->getParent(), scene);
    // Still shown, still swallowing.
    tap({50, 1200});
    EXPECT_EQ(screenTouches, 0);
    step();
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_EQ(d->getGrayLayer()->getOpacity(), 0);

    // The same tap as before now gets through, so the dialog's listener went away along with it.
    tap({50, 1200});
    EXPECT_EQ(screenTouches, 1);
}

TEST_F(BaseLayerTest, PanelsDropInFromAThousandAboveWithAnOvershoot) {
    TestDialog* d = openDialog(true);
    loom::ui::Widget* main = d->getMainPanel();
    loom::ui::Widget* second = d->getSecondPanel();
    EXPECT_EQ(main->getPosition(), (loom::Vec2{360, 1640}));
    EXPECT_EQ(second->getPosition(), (loom::Vec2{100, 1300}));

    float lowest = main->getPositionY();
    for (int frame = 1; frame <= 30; ++frame) {
        step();
        float t = frame / 30.0f;
        // At frame 15 the curve is about 1.088, which puts main near 552, already below its
        // resting place of 640. By frame 30 it has risen back to it.
        EXPECT_NEAR(main->getPositionY(), 1640 - 1000 * backOut(t), 0.5) << "frame " << frame;
        EXPECT_NEAR(second->getPositionY(), 1300 - 1000 * backOut(t), 0.5) << "frame " << frame;
        EXPECT_FLOAT_EQ(main->getPositionX(), 360);
        lowest = std::min(lowest, main->getPositionY());
    }
    // The full overshoot is about 100, so asking for 50 leaves room for frames that miss the exact
    // peak.
    EXPECT_LT(lowest, 640 - 50);  // it went past its place before settling
    EXPECT_EQ(main->getPosition(), (loom::Vec2{360, 640}));
}

TEST_F(BaseLayerTest, PanelsWindUpAndRiseAThousandOnClosing) {
    loom::RefPtr<TestDialog> d = openDialog(true);
    // Held separately, since the panel's position is read after the dialog has left the scene.
    loom::RefPtr<loom::ui::Widget> main = d->getMainPanel();
    step(30);
    d->layerDisappear(0.5f);
    float lowest = main->getPositionY();
    // Leaves out frame 30, because that one both ends the rise and removes the dialog; it is
    // stepped on its own below.
    for (int frame = 1; frame < 30; ++frame) {
        step();
        // The curve is negative at first: at frame 15 it is about -0.088, so the panel stands near
        // 552 before it shoots up to 1640.
        EXPECT_NEAR(main->getPositionY(), 640 + 1000 * backIn(frame / 30.0f), 0.5) << "frame " << frame;
        lowest = std::min(lowest, main->getPositionY());
    }
    EXPECT_LT(lowest, 640 - 50);  // it wound up below its place before leaving
    step();
    EXPECT_NEAR(main->getPositionY(), 1640, 0.5);
    EXPECT_EQ(d->getParent(), nullptr);
}

} // namespace
