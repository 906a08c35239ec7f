// A parsed input script played into a headless run through the runner's frame hooks: taps on
// widgets by name, scene checks, and the recorder that writes what the game heard as a script
// that plays back the same.
#include "platform/headless/InputScriptPlayer.h"

#include "core/Director.h"
#include "core/Scene.h"
#include "input/KeyListener.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/InputRecorder.h"
#include "ui/Helper.h"
#include "ui/TouchGroup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace loom;

const std::vector<std::string_view> kScenes = {"SceneCover", "ScenePlayGame"};

InputScript parsed(const std::string& text) {
    InputScript::ParseResult r = InputScript::parse(text, "demo.txt", kScenes);
    EXPECT_TRUE(r.script) << r.error;
    return r.script ? std::move(*r.script) : InputScript();
}

// How the program finds a widget for `tap NAME`: in the running scene.
std::optional<Vec2> widgetInRunningScene(const std::string& name) {
    const ui::Widget* w = ui::Helper::seekTouchableWidgetByName(Director::getInstance().getRunningScene(), name);
    if (!w) return std::nullopt;
    return ui::Helper::getWorldCentre(*w);
}

RunPlan frames(long n) {
    RunPlan plan;
    plan.frames = n;
    return plan;
}

class InputScriptPlayerTest : public testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        Director::getInstance().reset();
        TouchDispatcher::getInstance().reset();
        KeyboardDispatcher::getInstance().reset();
    }

    // Runs the script's frames with the player in the runner's hooks.
    RunResult play(InputScriptPlayer& player, long count) {
        runner.setFrameHooks({[&player](long f) { return player.beforeFrame(f); },
                              [&player](long f) { return player.afterFrame(f); }});
        return runner.run(frames(count));
    }

    HeadlessRunner runner;
};

// --- tap NAME ---

struct WidgetCase {
    const char* name;
    // Makes the button (named "Play", 80 x 40 with its corner at 100, 200) and the panel it
    // sits on in the group fit the case.
    void (*arrange)(ui::TouchGroup& group, ui::Widget& panel, ui::Widget& button);
    bool tappable;
};

class TapByName : public InputScriptPlayerTest, public testing::WithParamInterface<WidgetCase> {};

TEST_P(TapByName, TapsTheCentreOfATouchableWidgetOrFailsBeforeTheFrame) {
    Scene* scene = Scene::create();
    ui::TouchGroup* group = ui::TouchGroup::create();
    scene->addChild(group);
    ui::Widget* panel = ui::Widget::create();
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({720, 1280});
    group->addWidget(panel);
    ui::Widget* button = ui::Widget::create();
    button->setName("Play");
    button->setAnchorPoint({0, 0});
    button->setPosition(100, 200);
    button->setContentSize({80, 40});
    button->setTouchEnabled(true);
    panel->addChild(button);
    struct Heard {
        ui::TouchEventType type;
        unsigned framesBefore;
    };
    std::vector<Heard> heard;
    button->addTouchEventListener([&heard](Ref*, ui::TouchEventType type) {
        heard.push_back({type, Director::getInstance().getTotalFrames()});
    });
    GetParam().arrange(*group, *panel, *button);
    Director::getInstance().runWithScene(scene);

    InputScript script = parsed("# the play button\nat 3 tap Play\n");
    std::vector<HostTouch> sent;
    InputScriptPlayer player(script, {[&sent](const HostTouch& t) {
                                          sent.push_back(t);
                                          deliverToTouchDispatcher(t);
                                      },
                                      {}, widgetInRunningScene, {}});
    RunResult r = play(player, 6);

    if (GetParam().tappable) {
        EXPECT_EQ(r.framesRun, 6);
        EXPECT_TRUE(player.error().empty()) << player.error();
        using P = HostTouch::Phase;
        EXPECT_EQ(sent, (std::vector<HostTouch>{{P::Began, {140, 220}}, {P::Ended, {140, 220}}}));
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].type, ui::TouchEventType::Began);
        EXPECT_EQ(heard[0].framesBefore, 2u);
        EXPECT_EQ(heard[1].type, ui::TouchEventType::Ended);
        EXPECT_EQ(heard[1].framesBefore, 3u);
    } else {
        // The run stops before the frame of the tap, and the message names the line.
        EXPECT_EQ(r.framesRun, 2);
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(player.error(),
                  "demo.txt:2: at 3 tap Play: no visible, touchable widget of that name in the running scene");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TapByName,
    testing::Values(
        WidgetCase{"found", [](ui::TouchGroup&, ui::Widget&, ui::Widget&) {}, true},
        WidgetCase{"notFound", [](ui::TouchGroup&, ui::Widget&, ui::Widget& b) { b.setName("Pause"); }, false},
        WidgetCase{"invisible", [](ui::TouchGroup&, ui::Widget&, ui::Widget& b) { b.setVisible(false); }, false},
        WidgetCase{"insideAHiddenPanel", [](ui::TouchGroup&, ui::Widget& p, ui::Widget&) { p.setVisible(false); },
                   false},
        WidgetCase{"notTouchEnabled", [](ui::TouchGroup&, ui::Widget&, ui::Widget& b) { b.setTouchEnabled(false); },
                   false},
        WidgetCase{"disabled", [](ui::TouchGroup&, ui::Widget&, ui::Widget& b) { b.setEnabled(false); }, false},
        WidgetCase{"insideADisabledPanel", [](ui::TouchGroup&, ui::Widget& p, ui::Widget&) { p.setEnabled(false); },
                   false},
        WidgetCase{"inAGroupThatTakesNoTouches",
                   [](ui::TouchGroup& g, ui::Widget&, ui::Widget&) { g.setTouchEnabled(false); }, false}),
    [](const auto& c) { return std::string(c.param.name); });

// Of two widgets of one name (a dialog's button over the screen's), the tap goes to the one
// drawn on top, the one a finger would press.
TEST_F(InputScriptPlayerTest, TapByNameTakesTheWidgetDrawnOnTop) {
    Scene* scene = Scene::create();
    ui::TouchGroup* group = ui::TouchGroup::create();
    scene->addChild(group);
    auto closeAt = [group](Vec2 corner, int z) {
        ui::Widget* w = ui::Widget::create();
        w->setName("Close");
        w->setAnchorPoint({0, 0});
        w->setPosition(corner.x, corner.y);
        w->setContentSize({20, 20});
        w->setTouchEnabled(true);
        w->setLocalZOrder(z);
        group->addWidget(w);
    };
    closeAt({0, 0}, 5);
    closeAt({300, 300}, 1);
    Director::getInstance().runWithScene(scene);

    InputScript script = parsed("at 1 tap Close");
    std::vector<HostTouch> sent;
    InputScriptPlayer player(script, {[&sent](const HostTouch& t) { sent.push_back(t); }, {}, widgetInRunningScene, {}});
    play(player, 2);
    ASSERT_FALSE(sent.empty()) << player.error();
    EXPECT_EQ(sent[0].point, Vec2(10, 10));
}

// --- expect scene ---

TEST_F(InputScriptPlayerTest, ExpectSceneLooksAtTheSceneTheFrameLeaves) {
    Director::getInstance().runWithScene(Scene::create());
    // The "game" switches from the cover to the play scene in its third frame.
    std::string running = "SceneCover";
    Director::getInstance().getRunningScene()->schedule(
        [&running](float) {
            if (Director::getInstance().getTotalFrames() == 2) running = "ScenePlayGame";
        },
        0, "switch");
    InputScript script = parsed("at 2 expect scene SceneCover\nat 3 expect scene ScenePlayGame\n"
                                "at 5 expect scene SceneCover\nat 9 expect scene SceneCover\n");
    InputScriptPlayer player(script, {{}, {}, {}, [&running] { return running; }});
    RunResult r = play(player, 8);
    // The third check fails and stops the run after its frame; the fourth is never made.
    EXPECT_EQ(r.framesRun, 5);
    EXPECT_EQ(player.error(), "demo.txt:3: at 5 expect scene SceneCover: the running scene is ScenePlayGame");
}

TEST_F(InputScriptPlayerTest, ChecksAfterTheEndOfTheRunAreReportedAsNotMade) {
    InputScript script = parsed("at 2 expect scene SceneCover\nat 10 expect scene SceneCover\n");
    InputScriptPlayer player(script, {{}, {}, {}, [] { return std::string("SceneCover"); }});
    Director::getInstance().runWithScene(Scene::create());
    RunResult r = play(player, 4);
    EXPECT_EQ(r.framesRun, 4);
    EXPECT_TRUE(player.error().empty());
    EXPECT_EQ(player.checksNotReached(4),
              (std::vector<std::string>{"demo.txt:2: at 10 expect scene SceneCover: the run ended after 4 frames, "
                                        "before this check"}));
}

// --- keys and pictures ---

TEST_F(InputScriptPlayerTest, KeysReachTheKeyListenersBeforeTheirFrame) {
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    std::vector<unsigned> backAt;
    auto* keys = KeyListener::create();
    keys->onBackPressed = [&backAt] { backAt.push_back(Director::getInstance().getTotalFrames()); };
    KeyboardDispatcher::getInstance().addListener(keys, scene);

    InputScript script = parsed("at 2 key back\nat 4 key back\n");
    InputScriptPlayer player(script, {});
    play(player, 5);
    EXPECT_EQ(backAt, (std::vector<unsigned>{1, 3}));
}

TEST_F(InputScriptPlayerTest, ShotsBecomeThePicturesOfThePlan) {
    InputScript script = parsed("at 4 shot a.png\nat 2 tap 1 1\nat 9 shot b.png\n");
    InputScriptPlayer player(script, {});
    EXPECT_EQ(player.pictures(), (std::vector<FramePicture>{{4, "a.png"}, {9, "b.png"}}));
}

// --- recording ---

struct Delivered {
    long frame;
    HostTouch touch;
    bool operator==(const Delivered&) const = default;
};

// Plays `script` and records it; what reached the game, frame by frame, and the recording.
std::pair<std::vector<Delivered>, std::string> playAndRecord(HeadlessRunner& runner, const InputScript& script,
                                                             long count) {
    std::ostringstream text;
    InputRecorder recorder(text);
    std::vector<Delivered> delivered;
    long frame = 0;
    auto game = [&delivered, &frame](const HostTouch& t) { delivered.push_back({frame, t}); };
    InputScriptPlayer player(script, {recorder.touchSink(game), recorder.keySink({}), {}, {}});
    runner.setFrameHooks({[&](long f) {
                              frame = f;
                              return player.beforeFrame(f);
                          },
                          [&](long f) {
                              recorder.frameStepped(f);
                              return player.afterFrame(f);
                          }});
    runner.run(frames(count));
    runner.setFrameHooks({});
    return {delivered, text.str()};
}

TEST_F(InputScriptPlayerTest, RecordingWritesWhatTheGameHeardAndReplaysIt) {
    Director::getInstance().runWithScene(Scene::create());
    // A drag whose moves land between whole units, a tap and a key.
    InputScript script = parsed("at 2 drag 100 300 177 301\nat 9 tap 0.1 -3\nat 9 key back\n");
    auto [heard, recording] = playAndRecord(runner, script, 12);
    EXPECT_EQ(recording, "at 2 down 100 300\n"
                         "at 3 move 119.25 300.25\n"
                         "at 4 move 138.5 300.5\n"
                         "at 5 move 157.75 300.75\n"
                         "at 6 move 177 301\n"
                         "at 7 up 177 301\n"
                         "at 9 down 0.1 -3\n"
                         "at 9 key back\n"
                         "at 10 up 0.1 -3\n");

    // Played again, the recording hands the game the very same touches at the same frames.
    InputScript replay = parsed(recording);
    auto [heardAgain, recordedAgain] = playAndRecord(runner, replay, 12);
    EXPECT_EQ(heardAgain, heard);
    EXPECT_EQ(recordedAgain, recording);
}

// A point from the mouse is any float: the recording keeps it to the last bit.
TEST(InputRecorder, CoordinatesReadBackAsTheSameFloat) {
    for (float value : {0.1f, 1.0f / 3.0f, 639.99994f, -1e-5f, 1279.0f, 123456.79f}) {
        const std::string text = InputRecorder::formatCoordinate(value);
        InputScript::ParseResult r = InputScript::parse("at 1 down " + text + " 0", "r.txt", {});
        ASSERT_TRUE(r.script) << r.error;
        EXPECT_EQ(r.script->commands()[0].point.x, value) << text;
    }
}

TEST(InputRecorder, StampsWhatComesBetweenFramesWithTheNextFrame) {
    std::ostringstream text;
    InputRecorder recorder(text);
    recorder.writeSeed(17);
    recorder.touch({HostTouch::Phase::Began, {5, 6}});
    recorder.frameStepped(1);
    recorder.frameStepped(2);
    recorder.touch({HostTouch::Phase::Cancelled, {7, 8}});
    recorder.key(KeyCode::None);  // not a key the game hears: nothing written
    EXPECT_EQ(text.str(), "seed 17\nat 1 down 5 6\nat 3 cancel 7 8\n");
}

} // namespace
