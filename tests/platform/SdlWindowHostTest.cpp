// The window host under SDL's dummy video driver: a real window and renderer that show
// nothing, fed with synthetic events.
#include "platform/sdl/SdlWindowHost.h"
#include "platform/sdl/SdlRenderer.h"

#include "PngFile.h"
#include "support/TempFolder.h"
#include "actions/MoveBy.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "render/ClippingNode.h"
#include "render/DrawNode.h"
#include "input/KeyListener.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "input/TouchListener.h"
#include "render/LayerColor.h"
#include "render/RedrawFilter.h"
#include "render/Sprite.h"
#include "render/Texture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace loom;

// Everything not set here stays zero, such as the window id and the click count. x and y are
// window coordinates, counted from the top left corner with y growing downwards, so a test has to
// flip y to get design units.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The state mask marks the left button as held, which makes this a step of a drag and not a hover.
// The relative movement fields stay 0.
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// SDL sets repeat to a non-zero value on the presses it reports while a key is held down; 0 is a
// fresh press.
SDL_Event keyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event keyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

// The director and both dispatchers are singletons shared by the whole test process, so they are
// reset before and after each test; a scene or listener left over would otherwise hear the next
// test's events. TearDown runs before the fixture's members are destroyed, so the reset happens
// while the host still exists.
class SdlWindowHostTest : public testing::Test {
protected:
    void SetUp() override {
        resetAll();
        // The dummy driver is chosen by the test environment; make sure when run by hand.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The driver variable has to be set before SDL's video starts; the 0 above keeps a driver
        // that the environment has already chosen. If the window does not open, this fatal failure
        // ends SetUp and gtest skips the test body.
        ASSERT_TRUE(host.open("test")) << SDL_GetError();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        Director::getInstance().reset();
        TouchDispatcher::getInstance().reset();
        KeyboardDispatcher::getInstance().reset();
    }

    // The window's size as mouse coordinates see it.
    Size window() const { return host.windowSize(); }

    // Drains whatever SDL has queued into the host, then sends one size event by hand, so the host
    // hears of the new size even if the driver queued nothing. Events a test pushed earlier would
    // be consumed here too.
    void resize(int w, int h) {
        SDL_SetWindowSize(host.window(), w, h);
        SDL_Event e;
        while (SDL_PollEvent(&e)) host.handleEvent(e);
        host.handleEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    }

    // One pixel of what the window shows, as r,g,b.
    std::string pixel(int x, int y) const {
        // RGBA32 is defined by byte order, so index 0 is red on every machine. The zeroed array
        // means a failed read returns "0,0,0", the same as a black bar; the EXPECT is what tells
        // the two apart. It can't be an ASSERT, because the method returns a value.
        Uint8 rgba[4] = {};
        SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(host.window()), &r, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0)
            << SDL_GetError();
        return std::to_string(rgba[0]) + "," + std::to_string(rgba[1]) + "," + std::to_string(rgba[2]);
    }

    SdlWindowHost host;
    Scene* scene = nullptr;
};

TEST_F(SdlWindowHostTest, OpensAWindowOfTheDesignAspectAndSetsTheFrameSize) {
    Size w = window();
    ASSERT_GT(w.width, 0);
    // The tolerance allows for a window of whole pixels: 337 x 600 gives 0.5617 against the exact
    // 0.5625.
    EXPECT_NEAR(w.width / w.height, 720.0 / 1280.0, 0.01);
    EXPECT_NE(Director::getInstance().getRenderer(), nullptr);
    EXPECT_EQ(Director::getInstance().getFrameSize(), w);
}

TEST_F(SdlWindowHostTest, MouseDragReachesTheTouchListenersInDesignUnits) {
    std::vector<std::string> heard;
    auto* listener = TouchListener::create();
    // Locations are floats, so they are rounded before being compared as text, and the expected
    // strings round the same way. Each callback holds its own copy of this lambda, but all the
    // copies write to the one vector.
    auto note = [&heard](const char* what, const Touch& t) {
        heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(std::lround(t.getLocation().x))) +
                        "," + std::to_string(static_cast<int>(std::lround(t.getLocation().y))));
    };
    listener->onTouchBegan = [note](const Touch& t) {
        note("began", t);
        return true;
    };
    listener->onTouchMoved = [note](const Touch& t) { note("moved", t); };
    listener->onTouchEnded = [note](const Touch& t) { note("ended", t); };
    TouchDispatcher::getInstance().addListenerWithFixedPriority(listener, -1);

    Size w = window();
    // The window's four quarter points, whatever size the dummy display gave it.
    int qx = static_cast<int>(w.width / 4), qy = static_cast<int>(w.height / 4);
    // Scales to 720 x 1280 and turns y over, since the design's origin is at the bottom left. In a
    // 360 x 640 window the point (90, 160) becomes (180, 1280 - 320 = 960). It takes the already
    // truncated integers, so the truncation of the quarter points does not show up as an error.
    auto design = [&](int x, int y) {
        return std::to_string(static_cast<int>(std::lround(x * 720.0 / w.width))) + "," +
               std::to_string(static_cast<int>(std::lround(1280.0 - y * 1280.0 / w.height)));
    };
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, qx, qy));
    host.handleEvent(mouseMotion(2 * qx, 2 * qy));
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 3 * qx, 3 * qy));

    EXPECT_EQ(heard, (std::vector<std::string>{"began " + design(qx, qy), "moved " + design(2 * qx, 2 * qy),
                                               "ended " + design(3 * qx, 3 * qy)}));
    EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
}

TEST_F(SdlWindowHostTest, EscapeAndBackspaceAreTheBackKey) {
    int backs = 0;
    auto* listener = KeyListener::create();
    listener->onBackPressed = [&backs] { ++backs; };
    KeyboardDispatcher::getInstance().addListener(listener, scene);

    host.handleEvent(keyUp(SDLK_ESCAPE));
    host.handleEvent(keyUp(SDLK_BACKSPACE));
    // The control case: an ordinary letter is released too, and the count must stay at two. All
    // three events are releases, as the back key is reported when the key comes up.
    host.handleEvent(keyUp(SDLK_a));
    EXPECT_EQ(backs, 2);
}

TEST_F(SdlWindowHostTest, WindowStateBecomesBackgroundAndForegroundOnce) {
    std::string calls;
    host.setLifecycleHooks({[&calls] { calls += 'b'; }, [&calls] { calls += 'f'; }});
    // Losing the focus already counts as going to the background, so the two minimise events after
    // it must not call the hook again.
    for (Uint8 e : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED}) {
        host.handleEvent(windowEvent(e));
    }
    EXPECT_EQ(calls, "b");
    EXPECT_FALSE(host.isForeground());
    // Exactly one of these three may call the foreground hook; the test leaves open which one.
    for (Uint8 e : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        host.handleEvent(windowEvent(e));
    }
    EXPECT_EQ(calls, "bf");
}

TEST_F(SdlWindowHostTest, GoingToTheBackgroundCancelsADragFirst) {
    std::string order;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [](const Touch&) { return true; };
    listener->onTouchCancelled = [&order](const Touch&) { order += "cancelled "; };
    listener->onTouchEnded = [&order](const Touch&) { order += "ended "; };
    TouchDispatcher::getInstance().addListenerWithFixedPriority(listener, -1);
    // Both touch callbacks and this hook append to one string, which is how the test sees their
    // order. The foreground hook stays empty, as the window does not come back here.
    host.setLifecycleHooks({[&order] { order += "background "; }, {}});

    host.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    host.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The button's release arrives after the window lost focus: the touch is already over.
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    // "ended" must be missing: the cancel closed the touch, and the late release must not finish
    // it a second time.
    EXPECT_EQ(order, "cancelled background ");
    EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
}

TEST_F(SdlWindowHostTest, RunsTheFramesAskedForWithSaneFrameTimes) {
    std::vector<float> dts;
    // An interval of 0 calls back on every frame, so four frames give four entries.
    scene->schedule([&dts](float dt) { dts.push_back(dt); }, 0, "dt");
    RunPlan plan;
    plan.frames = 4;
    RunResult r = host.run(plan);
    EXPECT_EQ(r.framesRun, 4);
    EXPECT_TRUE(r.succeeded);
    ASSERT_EQ(dts.size(), 4u);
    // Without a fixed frame time the steps come from a real clock and only their range can be
    // checked. The first frame is included, so time spent on setting up must not turn into one
    // long step.
    for (float dt : dts) {
        EXPECT_GT(dt, 0.0f);
        EXPECT_LE(dt, 0.1f);
    }
}

TEST_F(SdlWindowHostTest, EndingDirectorOrQuitEventEndsTheLoop) {
    int frames = 0;
    scene->schedule(
        [&frames](float) {
            // The director is ended from inside the third step; that frame is still completed and
            // counted, hence 3.
            if (++frames == 3) Director::getInstance().end();
        },
        0, "end");
    EXPECT_EQ(host.run(RunPlan{}).framesRun, 3);

    Director::getInstance().reset();
    // The first scene's callback would end the director again, so the second run gets a new scene
    // without one, and the quit event is what stops it.
    Director::getInstance().runWithScene(Scene::create());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before run starts: the loop must read its events before it steps, or one frame would
    // be counted.
    SDL_PushEvent(&quit);
    EXPECT_EQ(host.run(RunPlan{}).framesRun, 0);
    EXPECT_TRUE(host.quitRequested());
}

TEST_F(SdlWindowHostTest, InTheBackgroundItWaitsWithoutStepping) {
    int frames = 0;
    scene->schedule([&frames](float) { ++frames; }, 0, "count");
    // Pauses the director directly, without a window event. Paused turns are not counted, so the
    // plan's five frames would never be reached; the quit event below is what lets run return.
    Director::getInstance().stopAnimation();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    RunPlan plan;
    plan.frames = 5;
    RunResult r = host.run(plan);
    EXPECT_EQ(r.framesRun, 0);
    EXPECT_EQ(frames, 0);
}

// Focus gone (the app in the background, the game paused), the window is unmapped and mapped
// again, or uncovered: it shows the paused game again, drawn as it stands and not advanced.
TEST_F(SdlWindowHostTest, UncoveredInTheBackgroundItShowsThePausedGame) {
    auto* square = LayerColor::create(Color4B(200, 30, 40, 255), 720, 1280);
    scene->addChild(square);
    square->runAction(MoveBy::create(10, Vec2(300, 0)));
    RunPlan one;
    one.frames = 1;
    one.fixedFrameTime = 1.0f / 60;
    host.run(one);
    const Vec2 shown = square->getPosition();
    ASSERT_EQ(pixel(5, 5), "200,30,40");
    // What the window showed is gone (a window unmapped has no pixels).
    SDL_Surface* surface = SDL_GetWindowSurface(host.window());
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0);
    ASSERT_EQ(pixel(5, 5), "0,0,0");
    Director::getInstance().stopAnimation();
    for (Uint8 e : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED}) {
        SDL_Event event = windowEvent(e);
        event.window.windowID = SDL_GetWindowID(host.window());
        SDL_PushEvent(&event);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(host.run(RunPlan{}).framesRun, 0);
    EXPECT_EQ(pixel(5, 5), "200,30,40");
    EXPECT_EQ(square->getPosition(), shown) << "the paused game did not move on";
}

TEST_F(SdlWindowHostTest, APictureIsDrawnAtTheDesignSizeWhateverTheWindow) {
    TempFolder folder;
    RunPlan plan;
    plan.frames = 3;
    plan.screenshotPath = folder.file("window.png");
    // Frames are counted from 1, so the picture is taken in the middle of the run, and the third
    // frame must still follow it.
    plan.screenshotFrame = 2;
    RunResult r = host.run(plan);
    EXPECT_EQ(r.framesRun, 3);
    EXPECT_TRUE(r.succeeded);
    auto png = PngFile::read(plan.screenshotPath);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 720);
    EXPECT_EQ(png->height, 1280);
}

TEST_F(SdlWindowHostTest, TheFrameSizeFollowsTheWindow) {
    // 300 x 500 is not the design's aspect (0.6 against 0.5625). The frame size must be the whole
    // window, with no bars taken off.
    SDL_SetWindowSize(host.window(), 300, 500);
    SDL_Event e;
    while (SDL_PollEvent(&e)) host.handleEvent(e);
    host.handleEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(window(), Size(300, 500));
    EXPECT_EQ(Director::getInstance().getFrameSize(), Size(300, 500));
}

// The picture keeps the design's aspect in the middle of a wide window; a layer larger than
// the design screen still leaves the bars black.
TEST_F(SdlWindowHostTest, AWideWindowShowsThePictureBetweenBlackBars) {
    // The scale is the smaller of 800 / 720 and 640 / 1280, that is 0.5. The picture is 360 x 640
    // and leaves (800 - 360) / 2 = 220 pixels on each side, so it covers x from 220 to 579.
    resize(800, 640);
    auto* white = LayerColor::create(Color4B(255, 255, 255, 255), 3000, 3000);
    // From -1000 a side of 3000 reaches 2000 on both axes. At half scale that would cover the
    // window from x = -280 to 1220, both bars included, unless the drawing is clipped to the
    // picture.
    white->setPosition(-1000, -1000);
    scene->addChild(white);
    RunPlan plan;
    plan.frames = 1;
    ASSERT_EQ(host.run(plan).framesRun, 1);
    EXPECT_EQ(pixel(400, 320), "255,255,255");
    // This point and the next lie one pixel inside the picture's left and right edges; 218 and 582
    // below lie just outside them.
    EXPECT_EQ(pixel(221, 5), "255,255,255");
    EXPECT_EQ(pixel(578, 634), "255,255,255");
    EXPECT_EQ(pixel(100, 320), "0,0,0");
    EXPECT_EQ(pixel(218, 320), "0,0,0");
    EXPECT_EQ(pixel(582, 320), "0,0,0");
    EXPECT_EQ(pixel(700, 20), "0,0,0");
}

TEST_F(SdlWindowHostTest, AClickInALetterboxBarReachesNoListener) {
    resize(800, 640);
    std::vector<Vec2> began;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&began](const Touch& t) {
        began.push_back(t.getLocation());
        return true;
    };
    TouchDispatcher::getInstance().addListenerWithFixedPriority(listener, -1);
    // x = 100 is in the left bar and x = 700 in the right one, which starts at 580.
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 320));
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 100, 320));
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 700, 320));
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 700, 320));
    EXPECT_TRUE(began.empty());
    // The picture is 360 x 640 from x = 220: its centre is the design screen's.
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 320));
    host.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 400, 320));
    // (400 - 220) x 2 = 360 and 1280 - 320 x 2 = 640. The factor of 2 is exact in floats, so the
    // values can be compared without a tolerance. A single entry also shows that the clicks in the
    // bars left nothing behind.
    EXPECT_EQ(began, (std::vector<Vec2>{Vec2(360, 640)}));
}

TEST_F(SdlWindowHostTest, F11SwitchesFullScreenOnAndOffOncePerPress) {
    ASSERT_FALSE(host.isFullScreen());
    std::vector<KeyCode> keys;
    host.setKeySink([&keys](KeyCode k) { keys.push_back(k); });
    // Full screen switches on the press, while the game keys in these tests are sent on release.
    host.handleEvent(keyDown(SDLK_F11));
    EXPECT_TRUE(host.isFullScreen());
    // The key held down repeats; its release is not a game key.
    host.handleEvent(keyDown(SDLK_F11, 1));
    host.handleEvent(keyUp(SDLK_F11));
    EXPECT_TRUE(host.isFullScreen());
    // Neither the press, the repeat nor the release may get through to the game.
    EXPECT_TRUE(keys.empty());
    host.handleEvent(keyDown(SDLK_F11));
    EXPECT_FALSE(host.isFullScreen());
}

TEST_F(SdlWindowHostTest, TheArrowsAndTabAreGameKeys) {
    std::vector<KeyCode> keys;
    host.setKeySink([&keys](KeyCode k) { keys.push_back(k); });
    // The keypad's Enter is expected as the same KeyCode as the main Return key.
    for (SDL_Keycode k : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_TAB, SDLK_SPACE, SDLK_KP_ENTER})
        host.handleEvent(keyUp(k));
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right, KeyCode::Tab,
                                          KeyCode::Space, KeyCode::Enter}));
}

// While a script plays or a recording is made the game must see the frames a headless run
// would: a stall of the machine does not make a longer step.
TEST_F(SdlWindowHostTest, FixedFrameTimeStepsEveryFrameByExactlyThatDespiteAStall) {
    std::vector<float> dts;
    scene->schedule([&dts](float dt) { dts.push_back(dt); }, 0, "dt");
    // The hook before frame 2 sleeps for 40 ms, more than two frames of 1/60 s, so a step taken
    // from the clock would come out visibly longer.
    host.setFrameHooks({[](long frame) {
                            if (frame == 2) SDL_Delay(40);
                            return true;
                        },
                        {}});
    RunPlan plan;
    plan.frames = 4;
    plan.fixedFrameTime = 1.0f / 60.0f;
    EXPECT_EQ(host.run(plan).framesRun, 4);
    // Exact float equality is meant: the plan's value must arrive unchanged and not be measured or
    // summed up on the way.
    EXPECT_EQ(dts, std::vector<float>(4, 1.0f / 60.0f));
}

TEST_F(SdlWindowHostTest, FrameHooksRunAroundEachStepAndCanStopTheRun) {
    std::string order;
    scene->schedule([&order](float) { order += "s "; }, 0, "step");
    host.setFrameHooks({[&order](long f) {
                            order += "b" + std::to_string(f) + " ";
                            return true;
                        },
                        [&order](long f) {
                            order += "a" + std::to_string(f) + " ";
                            // Returns false after frame 2, which stops the run with three planned
                            // frames left. Frame 2 had already been stepped, so it counts.
                            return f < 2;
                        }});
    RunPlan plan;
    plan.frames = 5;
    EXPECT_EQ(host.run(plan).framesRun, 2);
    EXPECT_EQ(order, "b1 s a1 b2 s a2 ");
}

TEST_F(SdlWindowHostTest, KeysGoThroughTheKeySink) {
    std::vector<KeyCode> keys;
    host.setKeySink([&keys](KeyCode k) { keys.push_back(k); });
    host.handleEvent(keyUp(SDLK_ESCAPE));
    // A key without a KeyCode of its own must not call the sink at all, so three releases give two
    // entries.
    host.handleEvent(keyUp(SDLK_a));
    host.handleEvent(keyUp(SDLK_RETURN));
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Enter}));
}

} // namespace

namespace {

// The window draws a frame only when it would show something new: a scene at rest once; a
// mouse press, a key or the window uncovered or resized once more; while hidden, nothing.
TEST_F(SdlWindowHostTest, AWindowAtRestDrawsOnlyWhenSomethingComes) {
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 100, 100));
    RedrawFilter* filter = host.redrawFilter();
    ASSERT_NE(filter, nullptr);
    // The director draws through the filter, which is why the filter can tell whether a frame
    // would show anything new.
    EXPECT_EQ(Director::getInstance().getRenderer(), filter);
    // The counter runs on over the window's whole life, so each call returns the difference. The
    // director steps on every frame of the plan; what is measured is how many of them were drawn.
    auto drawnOver = [&](long frames) {
        const unsigned long before = filter->framesDrawn();
        RunPlan plan;
        plan.frames = frames;
        plan.fixedFrameTime = 1.0f / 60;
        host.run(plan);
        return filter->framesDrawn() - before;
    };
    // Nothing has been shown yet, so the first frame is drawn and the five equal ones after it are
    // not.
    EXPECT_EQ(drawnOver(6), 1u);
    EXPECT_EQ(drawnOver(3), 0u);
    const SDL_Event comes[] = {mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), mouseButton(SDL_MOUSEBUTTONUP, 5, 5),
                               keyUp(SDLK_LEFT), windowEvent(SDL_WINDOWEVENT_EXPOSED)};
    for (const SDL_Event& e : comes) {
        host.handleEvent(e);
        EXPECT_EQ(drawnOver(3), 1u) << "event " << e.type;
    }
    // Several size events may reach the host here, but all of them come before the next run, so
    // they cost one drawn frame together.
    resize(300, 400);
    EXPECT_EQ(drawnOver(3), 1u) << "resized";

    host.handleEvent(windowEvent(SDL_WINDOWEVENT_HIDDEN));
    // No app here sends the director to the background: it steps, the window draws nothing.
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 50, 50));
    EXPECT_EQ(drawnOver(3), 0u) << "hidden";
    host.handleEvent(windowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_EQ(drawnOver(3), 1u) << "shown again";
}

// A square moving over a still picture redraws only around itself: a patch painted straight into
// the window elsewhere stays until a whole frame is drawn again.
TEST_F(SdlWindowHostTest, AMovingSquareRedrawsOnlyAroundItself) {
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 720, 1280));
    auto* square = LayerColor::create(Color4B(0, 0, 255, 255), 60, 60);
    square->setPosition(120, 120);
    scene->addChild(square);
    RedrawFilter* filter = host.redrawFilter();
    ASSERT_NE(filter, nullptr);
    auto runFrames = [&](long frames) {
        RunPlan plan;
        plan.frames = frames;
        plan.fixedFrameTime = 1.0f / 60;
        host.run(plan);
    };
    // Window pixels of a design point (the window has the design's aspect: no bars).
    const Size w = window();
    auto at = [&](float x, float y) {
        return pixel(static_cast<int>(x * w.width / 720), static_cast<int>((1280 - y) * w.height / 1280));
    };
    runFrames(3);
    ASSERT_EQ(at(150, 150), "0,0,255");
    const SdlRenderer* renderer = host.renderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->lastShownInPart()) << "the first frames are whole";

    const unsigned long inPart = filter->framesDrawnInPart();
    square->setPosition(200, 120);
    runFrames(1);
    EXPECT_EQ(filter->framesDrawnInPart(), inPart + 1);
    EXPECT_EQ(at(230, 150), "0,0,255") << "where the square is now";
    EXPECT_EQ(at(130, 150), "255,255,255") << "where it was";
    // Shown: the square's old and new places (120..260 across, 120..180 up), little more.
    const std::optional<SDL_Rect> shown = renderer->lastShownInPart();
    ASSERT_TRUE(shown);
    const int left = static_cast<int>(120 * w.width / 720), right = static_cast<int>(260 * w.width / 720);
    const int top = static_cast<int>((1280 - 180) * w.height / 1280), bottom = static_cast<int>((1280 - 120) * w.height / 1280);
    EXPECT_LE(shown->x, left);
    EXPECT_GE(shown->x + shown->w, right);
    EXPECT_LE(shown->y, top);
    EXPECT_GE(shown->y + shown->h, bottom);
    EXPECT_LT(shown->w, right - left + 8);
    EXPECT_LT(shown->h, bottom - top + 8);

    filter->requestRedraw();
    runFrames(1);
    EXPECT_FALSE(renderer->lastShownInPart()) << "a redraw asked for is whole";
}

} // namespace

namespace {

// A picture of the given size whose every texel differs from its neighbours, so that a copy
// sampled a fraction of a texel off shows.
loom::Texture* noisePicture(int width, int height, uint8_t alpha) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    uint32_t state = 12345;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        state = state * 1664525u + 1013904223u;
        rgba[i] = static_cast<uint8_t>(state >> 24);
        rgba[i + 1] = static_cast<uint8_t>(state >> 16);
        rgba[i + 2] = static_cast<uint8_t>(state >> 8);
        rgba[i + 3] = alpha;
    }
    return loom::Texture::createWithPixels(width, height, std::move(rgba));
}

} // namespace

namespace {

// What a frame drawn in part shows is what a whole frame would: over a scaled background, a
// small "score" picture and a half-transparent "grid" as large as a board, pictures growing and
// shrinking in a row are redrawn in part, and every pixel where they lie then matches a redraw
// of all of it (cut scaled pictures sample other texels: the background cut to the damage once
// showed shifted edges). The background, the score and the grid are drawn once into a backdrop,
// whether one picture wiggles frame after frame (as the hint wiggles candies) or pictures change
// in turn (as pieces move during play), and every frame after is drawn over it. When the score
// changes too, every frame mends the backdrop where the score lies, and the score matches a
// whole redraw as well. Pictures that a clip cuts (as the board's clip cuts its top row) are cut
// alike in both.
struct WiggleCase {
    const char* name;
    bool inTurn;        // a different picture changes every frame
    bool comesAndGoes;  // the picture is shown and hidden in turn (a call comes and goes) instead
    bool scoreChanges;  // the score grows a little every frame too
    bool clipped = false;  // the pictures lie in a clip that cuts off their tops
    bool twoApart = false;  // the first and the last picture change together (drawn in two parts)
};

class FrameInPart : public SdlWindowHostTest, public ::testing::WithParamInterface<WiggleCase> {};

TEST_P(FrameInPart, ShowsWhatAWholeFrameWould) {
    resize(531, 944);  // 0.7375 of the design: pixels and design units meet only every 80 units
    auto* background = Sprite::createWithTexture(noisePicture(720, 1280, 255));
    background->setPosition(360, 640);
    scene->addChild(background);
    auto* score = Sprite::createWithTexture(noisePicture(60, 40, 255));
    score->setPosition(100, 1150);
    scene->addChild(score);
    auto* grid = Sprite::createWithTexture(noisePicture(720, 720, 120));
    grid->setPosition(360, 640);
    scene->addChild(grid);
    Node* piecesParent = scene;
    if (GetParam().clipped) {
        DrawNode* stencil = DrawNode::create();
        stencil->drawSolidRect(Vec2(100, 300), Vec2(620, 621.3f), Color4F{1, 1, 1, 1});
        ClippingNode* clip = ClippingNode::create(stencil);
        scene->addChild(clip);
        piecesParent = clip;
    }
    std::vector<Sprite*> pieces;
    for (int i = 0; i < 5; ++i) {
        auto* piece = Sprite::createWithTexture(noisePicture(64, 64, 200));
        piece->setPosition(200.0f + 70.0f * static_cast<float>(i), 600.0f);
        piece->setScale(1.1f);
        piecesParent->addChild(piece);
        pieces.push_back(piece);
    }
    RedrawFilter* filter = host.redrawFilter();
    ASSERT_NE(filter, nullptr);
    auto runFrame = [&] {
        RunPlan plan;
        plan.frames = 1;
        plan.fixedFrameTime = 1.0f / 60;
        host.run(plan);
    };
    const Size w = window();
    auto windowPixels = [&] {
        std::vector<uint8_t> rgba(static_cast<size_t>(w.width) * static_cast<size_t>(w.height) * 4);
        EXPECT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(host.window()), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                       static_cast<int>(w.width) * 4),
                  0)
            << SDL_GetError();
        return rgba;
    };
    const bool inTurn = GetParam().inTurn;
    auto pieceAt = [&](int step) { return inTurn ? step % 5 : 2; };
    // The piece's scale at a step, and the change made to it then.
    auto scaleAt = [&](int step) { return GetParam().comesAndGoes ? 1.1f : 1.1f + 0.013f * static_cast<float>(step % 7); };
    auto change = [&](int step) {
        if (GetParam().scoreChanges) score->setScale(1.0f + 0.01f * static_cast<float>(step));
        std::vector<Sprite*> changed{pieces[static_cast<size_t>(pieceAt(step))]};
        if (GetParam().twoApart) changed = {pieces.front(), pieces.back()};
        for (Sprite* piece : changed) {
            if (GetParam().comesAndGoes)
                piece->setVisible(!piece->isVisible());
            else
                piece->setScale(scaleAt(step));
        }
    };
    runFrame();
    runFrame();
    // The wiggle under way: its first frames make the backdrop, which holds the grid once the
    // changes have kept after it for a few frames (steps 15 on: other scales than the first
    // steps below give).
    for (int step = 15; step <= 15 + RedrawFilter::kSteadyFramesForBackdrop; ++step) {
        change(step);
        runFrame();
    }
    const unsigned long backdrops = filter->backdropsDrawn();
    ASSERT_GE(backdrops, 1u);
    const unsigned long inPart = filter->framesDrawnInPart();
    const unsigned long onBackdrop = filter->framesDrawnOnBackdrop();
    const unsigned long mended = filter->backdropsMended();
    const int wide = static_cast<int>(w.width);
    for (int step = 1; step <= 12; ++step) {
        const int moved = pieceAt(step);
        const float scale = scaleAt(step);
        change(step);
        runFrame();
        const std::vector<uint8_t> drawnInPart = windowPixels();
        filter->requestRedraw();
        runFrame();
        const std::vector<uint8_t> drawnWhole = windowPixels();
        // The pixels differing between the two in a design rectangle around (cx, cy).
        auto differIn = [&](float cx, float cy, float halfWide, float halfHigh) {
            const int x0 = static_cast<int>((cx - halfWide) * w.width / 720);
            const int x1 = static_cast<int>((cx + halfWide) * w.width / 720);
            const int y0 = static_cast<int>((1280 - cy - halfHigh) * w.height / 1280);
            const int y1 = static_cast<int>((1280 - cy + halfHigh) * w.height / 1280);
            size_t differ = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t i =
                            (static_cast<size_t>(y) * static_cast<size_t>(wide) + static_cast<size_t>(x)) * 4 + c;
                        differ += drawnInPart[i] != drawnWhole[i];
                    }
            return differ;
        };
        // Compared where the picture now lies (the frame shows at least that much anew), its
        // neighbours' edges and what lies under it included; and where the score lies.
        const float half = 32 * scale;
        if (!GetParam().twoApart) {
            EXPECT_EQ(differIn(200.0f + 70.0f * static_cast<float>(moved), 600, half, half), 0u) << "step " << step;
        } else {
            EXPECT_EQ(differIn(200, 600, half, half), 0u) << "the first picture, step " << step;
            EXPECT_EQ(differIn(480, 600, half, half), 0u) << "the last picture, step " << step;
        }
        if (GetParam().scoreChanges) {
            EXPECT_EQ(differIn(100, 1150, 36, 24), 0u) << "the score, step " << step;
        }
    }
    EXPECT_EQ(filter->framesDrawnInPart(), inPart + 12);
    EXPECT_EQ(filter->framesDrawnOnBackdrop(), onBackdrop + 12);
    EXPECT_EQ(filter->backdropsDrawn(), backdrops) << "the backdrop, once drawn, serves every frame after";
    EXPECT_EQ(filter->backdropsMended(), mended + (GetParam().scoreChanges ? 12 : 0));
}

INSTANTIATE_TEST_SUITE_P(Wiggles, FrameInPart,
                         ::testing::Values(WiggleCase{"OnePictureSteadily", false, false, false},
                                           WiggleCase{"PicturesInTurn", true, false, false},
                                           WiggleCase{"OnePictureShownAndHidden", false, true, false},
                                           WiggleCase{"OnePictureUnderAChangingScore", false, false, true},
                                           WiggleCase{"PicturesInTurnUnderAChangingScore", true, false, true},
                                           WiggleCase{"PicturesCutByAClipInTurn", true, false, false, true},
                                           WiggleCase{"TwoPicturesApart", false, false, false, false, true},
                                           WiggleCase{"TwoPicturesApartUnderAChangingScore", false, false, true, false,
                                                      true}),
                         [](const ::testing::TestParamInfo<WiggleCase>& param) { return std::string(param.param.name); });

} // namespace
