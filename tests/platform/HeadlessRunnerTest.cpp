/*
 * Runs HeadlessRunner against the real Director and TouchDispatcher and checks frame counts, saved
 * pictures, scripted touches and frame hooks. A test builds a runner, which installs its null
 * renderer in the director, then usually shows a scene that counts its own updates, and passes a
 * RunPlan to run(). The scene paints a colour derived from the frame number, so a pixel read back
 * from a PNG tells which frame was captured. Director and dispatcher are singletons shared by the
 * tests, so the fixture resets both around each one.
 */
#include "platform/headless/HeadlessRunner.h"

#include "PngFile.h"
#include "support/TempFolder.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "input/TouchDispatcher.h"
#include "input/TouchListener.h"
#include "render/LayerColor.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using namespace loom;

// Leaves the picture fields of the plan at their defaults, so success then depends on no
// screenshot.
RunPlan framesOnly(long frames) {
    RunPlan plan;
    plan.frames = frames;
    return plan;
}

// A screenshotFrame of 0 selects the last frame of the run, so pictureAt(6, path, 0) captures
// frame 6; other values count frames from 1.
RunPlan pictureAt(long frames, const std::string& path, long screenshotFrame) {
    RunPlan plan;
    plan.frames = frames;
    plan.screenshotPath = path;
    plan.screenshotFrame = screenshotFrame;
    return plan;
}

// The colour the test scene shows in frame k, different for every frame of a short run.
Color3B colourOfFrame(int k) {
    // Frame 1 gives {20, 235, 90} and frame 12 gives {240, 15, 90}. From frame 13 the casts wrap
    // modulo 256, 260 becoming 4 and -5 becoming 251, which is well defined for an unsigned type,
    // so longer runs may use it too.
    return {static_cast<uint8_t>(20 * k), static_cast<uint8_t>(255 - 20 * k), 90};
}

// Test bodies own their runner as a local, so it is destroyed before TearDown runs, while the
// scene's callback still points at this fixture.
class HeadlessRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        Director::getInstance().reset();
        TouchDispatcher::getInstance().reset();
    }
    // The counting callback captures the fixture and some listeners capture locals of the test
    // body. Resetting here keeps a later test from stepping into objects that no longer exist.
    void TearDown() override {
        Director::getInstance().reset();
        TouchDispatcher::getInstance().reset();
    }

    // A full-screen colour layer that counts its frames and changes colour in each; it ends
    // the director in frame `endAt` when that is set.
    void showCountingScene(int endAt = 0) {
        Scene* scene = Scene::create();
        LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 255), 720, 1280);
        scene->addChild(layer);
        // An interval of 0 makes the callback run in each frame. The counter goes up before the
        // colour is chosen, so the first frame shows colourOfFrame(1), matching the runner's
        // numbering from 1. With endAt left at 0 the comparison cannot match, because updates is
        // at least 1 by then.
        scene->schedule(
            [this, layer, endAt](float dt) {
                ++updates;
                frameTimes.push_back(dt);
                layer->setColor(colourOfFrame(updates));
                if (updates == endAt) Director::getInstance().end();
            },
            0, "count");
        Director::getInstance().runWithScene(scene);
    }

    // Doubles as the number of the frame being stepped. It is not cleared between runs within one
    // test.
    int updates = 0;
    std::vector<float> frameTimes;
};

TEST_F(HeadlessRunnerTest, StepsExactlyTheFramesAskedForAtOneSixtiethEach) {
    HeadlessRunner runner;
    showCountingScene();
    RunResult r = runner.run(framesOnly(37));
    EXPECT_EQ(r.framesRun, 37);
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(updates, 37);
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 37u);
    // Exact float equality is intended: the step is a fixed 1/60, not a measured time, so even the
    // last bit must agree in all 37 frames.
    for (float dt : frameTimes) ASSERT_EQ(dt, 1.0f / 60.0f);
}

TEST_F(HeadlessRunnerTest, DrawsIntoTheNullRendererWhileItIsAlive) {
    {
        // The inner scope ends the runner's life before the last check, which expects its
        // destructor to leave the director with no renderer.
        HeadlessRunner runner;
        EXPECT_EQ(Director::getInstance().getRenderer(), &runner.nullRenderer());
        showCountingScene();
        runner.run(framesOnly(3));
        // The colour layer is drawn every frame, into nothing.
        EXPECT_GE(runner.nullRenderer().drawCalls(), 3u);
    }
    EXPECT_EQ(Director::getInstance().getRenderer(), nullptr);
}

// A runner told to skip the draws of frames without a picture still updates every frame and
// still makes its pictures whole; the frames after the last picture reach the null renderer
// with no draw at all.
TEST_F(HeadlessRunnerTest, SkippedDrawsLeaveUpdatesAndPicturesAsTheyWere) {
    TempFolder folder;
    const std::string path = folder.file("frame.png");
    HeadlessRunner runner;
    runner.setSkipsDrawsWithoutPicture(true);
    showCountingScene();
    RunResult r = runner.run(pictureAt(6, path, 2));
    ASSERT_TRUE(r.screenshotSaved);
    EXPECT_EQ(updates, 6);
    // Zero covers the whole run: neither frames 1 and 2, up to the picture, nor frames 3 to 6
    // after it may count a draw here.
    EXPECT_EQ(runner.nullRenderer().drawCalls(), 0u);
    auto png = PngFile::read(path);
    ASSERT_TRUE(png) << IMG_GetError();
    Color4B got = png->pixel(360, 640);
    EXPECT_EQ((Color3B{got.r, got.g, got.b}), colourOfFrame(2));
}

TEST_F(HeadlessRunnerTest, WithoutAFrameCountRunsUntilTheDirectorEnds) {
    HeadlessRunner runner;
    // The plan has no frame count, so the scene has to end the director itself or run() would not
    // return. The frame that calls end() still counts, hence 12 and not 11.
    showCountingScene(/*endAt=*/12);
    RunResult r = runner.run(RunPlan{});
    EXPECT_EQ(r.framesRun, 12);
    EXPECT_EQ(updates, 12);
    EXPECT_TRUE(r.succeeded);
}

TEST_F(HeadlessRunnerTest, AnEndingDirectorStopsACountedRunEarly) {
    HeadlessRunner runner;
    showCountingScene(/*endAt=*/4);
    RunResult r = runner.run(framesOnly(100));
    EXPECT_EQ(r.framesRun, 4);
}

// One run length and requested picture frame, with the frame whose colour the PNG must show. For
// {6, 0} that is frame 6, by the rule that 0 means the last.
struct CaptureCase {
    const char* name;
    long frames;
    long screenshotFrame;
    int expectedFrame;
};

// Takes WithParamInterface rather than TestWithParam because the fixture already derives from
// testing::Test, and a second Test base would be ambiguous.
class HeadlessCapture : public HeadlessRunnerTest, public testing::WithParamInterface<CaptureCase> {};

TEST_P(HeadlessCapture, SavesThePictureOfTheRequestedFrame) {
    const CaptureCase& c = GetParam();
    TempFolder folder;
    ASSERT_TRUE(folder.valid());
    std::string path = folder.file("frame.png");

    HeadlessRunner runner;
    showCountingScene();
    RunResult r = runner.run(pictureAt(c.frames, path, c.screenshotFrame));
    // The run goes on to its full length even when the picture is taken earlier, as with frame 2
    // of 6.
    EXPECT_EQ(r.framesRun, c.frames);
    EXPECT_TRUE(r.screenshotSaved);
    EXPECT_TRUE(r.succeeded);
    // The picture frame goes back to the null renderer afterwards.
    EXPECT_EQ(Director::getInstance().getRenderer(), &runner.nullRenderer());
    // Drawing the picture needed neither a display nor a sound device.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0u);

    auto png = PngFile::read(path);
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->width, 720);
    EXPECT_EQ(png->height, 1280);
    Color3B want = colourOfFrame(c.expectedFrame);
    // Two opposite corners and the middle: a picture drawn too small or shifted would miss the
    // colour in at least one of them.
    for (auto [x, y] : {std::pair{0, 0}, {360, 640}, {719, 1279}}) {
        Color4B got = png->pixel(x, y);
        EXPECT_EQ((Color3B{got.r, got.g, got.b}), want) << "pixel " << x << "," << y << " frame " << c.expectedFrame;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HeadlessCapture,
                         testing::Values(CaptureCase{"lastFrameByDefault", 6, 0, 6},
                                         CaptureCase{"anEarlierFrame", 6, 2, 2},
                                         CaptureCase{"theFirstFrame", 3, 1, 1},
                                         CaptureCase{"lastFrameNamed", 5, 5, 5}),
                         [](const auto& c) { return std::string(c.param.name); });

// The play scene bakes its background into a render texture once, in its first frame; a
// picture taken later must show what was baked, not an empty texture.
TEST_F(HeadlessRunnerTest, PictureShowsWhatAnEarlierFrameBakedIntoARenderTexture) {
    TempFolder folder;
    std::string path = folder.file("baked.png");
    HeadlessRunner runner;
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    scene->scheduleOnce(
        [scene](float) {
            RenderTexture* target = RenderTexture::create(720, 1280);
            LayerColor* paint = LayerColor::create(Color4B(200, 40, 120, 255), 720, 1280);
            // The layer is given no parent, so this reference holds it while it is drawn into the
            // texture.
            RefPtr<Node> keep = paint;
            // Clears to opaque black, so a texture that lost its paint could not pass for {200,
            // 40, 120}.
            target->beginWithClear(0, 0, 0, 255);
            target->visitNode(paint);
            target->end();
            Sprite* baked = target->getSprite();
            // With the anchor and the position both at the origin, the 720 x 1280 sprite covers
            // the whole design screen, including the middle pixel read below.
            baked->setAnchorPoint({0, 0});
            baked->setPosition(0, 0);
            scene->addChild(baked);
        },
        0, "bake");
    RunResult r = runner.run(pictureAt(5, path, 5));
    ASSERT_TRUE(r.screenshotSaved);
    auto png = PngFile::read(path);
    ASSERT_TRUE(png) << IMG_GetError();
    Color4B got = png->pixel(360, 640);
    EXPECT_EQ((Color3B{got.r, got.g, got.b}), (Color3B{200, 40, 120}));
}

TEST_F(HeadlessRunnerTest, RunEndingBeforeThePictureFrameIsAFailure) {
    TempFolder folder;
    std::string path = folder.file("never.png");
    HeadlessRunner runner;
    showCountingScene(/*endAt=*/3);
    // The requested frame resolves to 10, the planned last frame, not to frame 3 where the
    // director ends. No picture is taken in its place, and a missing picture fails the run.
    RunResult r = runner.run(pictureAt(10, path, 0));
    EXPECT_EQ(r.framesRun, 3);
    EXPECT_FALSE(r.screenshotSaved);
    EXPECT_FALSE(r.succeeded);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(HeadlessRunnerTest, PictureThatCannotBeWrittenIsAFailure) {
    TempFolder folder;
    HeadlessRunner runner;
    showCountingScene();
    // The parent folders do not exist, so the write fails. Both frames are still stepped, and the
    // failure shows only in the result.
    RunResult r = runner.run(pictureAt(2, folder.file("no/such/folder/x.png"), 0));
    EXPECT_EQ(r.framesRun, 2);
    EXPECT_FALSE(r.succeeded);
}

struct Heard {
    char what;
    unsigned framesBefore;  // frames stepped when the listener heard it
    Vec2 where;
};

TEST_F(HeadlessRunnerTest, ScriptedTouchesReachTheDispatcherBeforeTheirFrame) {
    HeadlessRunner runner;
    showCountingScene();
    std::vector<Heard> heard;
    auto* listener = TouchListener::create();
    // Builds the moved and ended callbacks. The letter is captured by value because the parameter
    // is gone once note returns; began is written out separately since its callback must return a
    // bool.
    auto note = [&heard](char what) {
        return [&heard, what](const Touch& t) { heard.push_back({what, Director::getInstance().getTotalFrames(), t.getLocation()}); };
    };
    listener->onTouchBegan = [&heard](const Touch& t) {
        heard.push_back({'b', Director::getInstance().getTotalFrames(), t.getLocation()});
        return true;
    };
    listener->onTouchMoved = note('m');
    listener->onTouchEnded = note('e');
    TouchDispatcher::getInstance().addListenerWithFixedPriority(listener, -1);

    runner.setScript(ScriptedInput().tap(3, Vec2(100, 200)).drag(6, Vec2(0, 0), Vec2(40, 80), 2));
    runner.run(framesOnly(12));

    ASSERT_EQ(heard.size(), 6u);
    auto expect = [&](size_t i, char what, unsigned before, Vec2 where) {
        EXPECT_EQ(heard[i].what, what) << i;
        EXPECT_EQ(heard[i].framesBefore, before) << i;
        EXPECT_EQ(heard[i].where, where) << i;
    };
    // A touch scripted for frame n is heard with n - 1 frames stepped. The tap begins at frame 3
    // and ends at 4. The drag begins at 6, its two moves split the way into (20, 40) at 7 and (40,
    // 80) at 8, and it ends at 9, one frame after the last move.
    expect(0, 'b', 2, Vec2(100, 200));
    expect(1, 'e', 3, Vec2(100, 200));
    expect(2, 'b', 5, Vec2(0, 0));
    expect(3, 'm', 6, Vec2(20, 40));
    expect(4, 'm', 7, Vec2(40, 80));
    expect(5, 'e', 8, Vec2(40, 80));
}

TEST_F(HeadlessRunnerTest, ScriptedTouchesKeepTheirOrderWithinAFrame) {
    HeadlessRunner runner;
    std::vector<HostTouch> got;
    runner.setTouchSink([&got](const HostTouch& t) { got.push_back(t); });
    // The touch for frame 1 is added last yet must arrive first: delivery goes by frame, and
    // touches of the same frame keep the order in which they were added.
    runner.setScript(ScriptedInput()
                         .touchBegan(2, Vec2(1, 1))
                         .touchMoved(2, Vec2(2, 2))
                         .touchCancelled(2, Vec2(3, 3))
                         .touchBegan(1, Vec2(9, 9)));
    runner.run(framesOnly(2));
    using P = HostTouch::Phase;
    EXPECT_EQ(got, (std::vector<HostTouch>{{P::Began, {9, 9}}, {P::Began, {1, 1}}, {P::Moved, {2, 2}},
                                           {P::Cancelled, {3, 3}}}));
}

TEST_F(HeadlessRunnerTest, ScriptPastTheLastFrameIsNotDelivered) {
    HeadlessRunner runner;
    std::vector<HostTouch> got;
    runner.setTouchSink([&got](const HostTouch& t) { got.push_back(t); });
    // A tap at frame 2 would end at frame 3, which a run of two frames does not reach, so only its
    // beginning arrives.
    runner.setScript(ScriptedInput().tap(2, Vec2(5, 5)));
    runner.run(framesOnly(2));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].phase, HostTouch::Phase::Began);
}

TEST_F(HeadlessRunnerTest, FrameHooksRunAroundEachStepAndCanStopTheRun) {
    HeadlessRunner runner;
    showCountingScene();
    std::string order;
    runner.setTouchSink([&order](const HostTouch&) { order += "t "; });
    runner.setScript(ScriptedInput().touchBegan(2, Vec2(1, 1)));
    // The first hook runs before the step and the second after it; returning false from either
    // stops the run. Each notes the frame number and the updates so far, so "b2/1 a2/2" shows the
    // step falling between them, and the "t" in front shows touches arriving before the before
    // hook.
    runner.setFrameHooks({[&](long f) {
                              order += "b" + std::to_string(f) + "/" + std::to_string(updates) + " ";
                              return f < 4;
                          },
                          [&](long f) {
                              order += "a" + std::to_string(f) + "/" + std::to_string(updates) + " ";
                              return true;
                          }});
    RunResult r = runner.run(framesOnly(10));
    // The before hook of frame 4 stops the run without stepping it.
    EXPECT_EQ(r.framesRun, 3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(order, "b1/0 a1/1 t b2/1 a2/2 b3/2 a3/3 b4/3 ");

    order.clear();
    runner.setScript({});
    // An empty before hook is allowed. Frame numbers start at 1 again in a second run, and the
    // after hook stops it at frame 2, which was already stepped and so counts.
    runner.setFrameHooks({{}, [](long f) { return f < 2; }});
    EXPECT_EQ(runner.run(framesOnly(10)).framesRun, 2);
}

// Pictures of several frames in one run (a script's shots beside --screenshot): each is its
// own frame, and every one shows what an earlier frame drew, as the one picture does.
TEST_F(HeadlessRunnerTest, PicturesOfSeveralFramesAreEachOfTheirFrame) {
    TempFolder folder;
    HeadlessRunner runner;
    showCountingScene();
    RunPlan plan = pictureAt(6, folder.file("shot3.png"), 3);
    // Deliberately out of order and with frame 5 twice: the list need not be sorted, and two
    // pictures of one frame must both be written.
    plan.pictures = {{5, folder.file("five.png")}, {2, folder.file("two.png")}, {5, folder.file("five-again.png")}};
    RunResult r = runner.run(plan);
    EXPECT_TRUE(r.succeeded);
    EXPECT_TRUE(r.screenshotSaved);
    EXPECT_EQ(r.picturesMissing, 0u);
    EXPECT_EQ(Director::getInstance().getRenderer(), &runner.nullRenderer());
    for (auto [name, frame] : {std::pair{"shot3.png", 3}, {"five.png", 5}, {"two.png", 2}, {"five-again.png", 5}}) {
        auto png = PngFile::read(folder.file(name));
        ASSERT_TRUE(png) << name;
        Color4B got = png->pixel(360, 640);
        EXPECT_EQ((Color3B{got.r, got.g, got.b}), colourOfFrame(frame)) << name;
    }
}

TEST_F(HeadlessRunnerTest, PictureAfterTheLastFrameIsMissing) {
    TempFolder folder;
    HeadlessRunner runner;
    showCountingScene();
    RunPlan plan = framesOnly(3);
    // Frame 7 lies past the three frames run, so its picture counts as missing and fails the run,
    // while the one for frame 2 is still saved.
    plan.pictures = {{2, folder.file("two.png")}, {7, folder.file("seven.png")}};
    RunResult r = runner.run(plan);
    EXPECT_EQ(r.framesRun, 3);
    EXPECT_EQ(r.picturesMissing, 1u);
    EXPECT_FALSE(r.succeeded);
    EXPECT_TRUE(std::filesystem::exists(folder.file("two.png")));
}

} // namespace
