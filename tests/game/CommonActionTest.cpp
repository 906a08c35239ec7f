// The shared animations: where nodes are, how large and how opaque, at known times.
#include "FrameFixture.h"

#include "Common/CommonAction.h"
#include "core/Node.h"

#include <cmath>
#include <numbers>
#include <ostream>

namespace {

// The standard curves, written out here so that the test does not lean on the engine's.
constexpr float kBack = 1.70158f;
// At x = 0 the shifted x is -1, the product is -1 and the result 0. At x = 1 the product vanishes
// and leaves 1.
float backOut(float x) {
    x -= 1;
    return x * x * ((kBack + 1) * x + kBack) + 1;
}
// Equals 1 - backOut(1 - x), the same curve run backwards.
float backIn(float x) { return x * x * ((kBack + 1) * x - kBack); }
float elasticOut(float x, float period = 0.3f) {
    // The formula does not quite end at 1: at x = 1 it leaves a remainder of about 0.0005. Pinning
    // both ends makes the expected end position exact.
    if (x <= 0 || x >= 1) return x <= 0 ? 0 : 1;
    // A quarter of the period shifts the sine so that the curve starts at 0. With the default
    // period, x = 0.2 gives 0.25 * 0.5 + 1 = 1.125, an overshoot of an eighth.
    float s = period / 4;
    return std::pow(2.0f, -10 * x) * std::sin((x - s) * 2 * std::numbers::pi_v<float> / period) + 1;
}
// Equals 1 - elasticOut(1 - x): it swings around 0 with growing strength, for instance -0.125 at x
// = 0.8, before it jumps to 1.
float elasticIn(float x, float period = 0.3f) {
    if (x <= 0 || x >= 1) return x <= 0 ? 0 : 1;
    float s = period / 4;
    x -= 1;
    return -std::pow(2.0f, 10 * x) * std::sin((x - s) * 2 * std::numbers::pi_v<float> / period);
}

class CommonActionTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        scene = runEmptyScene();
    }

    // The scene owns the node. Tests in which the node is taken off its parent keep it in a
    // RefPtr, or they would read a destroyed object.
    loom::Node* addNode(loom::Vec2 at = {200, 300}) {
        loom::Node* node = loom::Node::create();
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }

    loom::Scene* scene = nullptr;
};

TEST_F(CommonActionTest, TipsStayFor2Point3SecondsWithAHoldOf0Point3AndFadesOf1) {
    loom::RefPtr<loom::Node> tip = addNode({10, 10});
    // Position, anchor and opacity all start at values the action has to overwrite, so the checks
    // right after the call can't pass by accident.
    tip->setAnchorPoint({0, 0});
    tip->setOpacity(200);
    CommonAction::showTipsAction(tip, 0.3f, 1.0f);
    EXPECT_EQ(tip->getPosition(), (loom::Vec2{360, 640}));
    EXPECT_EQ(tip->getAnchorPoint(), (loom::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(tip->getOpacity(), 0);

    // The timeline is a fade in of 1 s, a hold of 0.3 s and a fade out of 1 s. These steps look at
    // the middle and end of the first fade, the end of the hold and the middle of the last fade.
    step(framesIn(0.5));
    EXPECT_NEAR(tip->getOpacity(), 128, 1);
    step(framesIn(0.5));
    EXPECT_EQ(tip->getOpacity(), 255);
    step(framesIn(0.3));
    EXPECT_EQ(tip->getOpacity(), 255);
    step(framesIn(0.5));
    EXPECT_NEAR(tip->getOpacity(), 128, 1);
    // One frame before the end the tip must still be in the scene; the next step both finishes the
    // fade and removes it.
    step(framesIn(0.5) - 1);
    EXPECT_EQ(tip->getParent(), scene);
    step();
    EXPECT_EQ(tip->getParent(), nullptr);
    EXPECT_EQ(tip->getOpacity(), 0);
}

struct TipsCase {
    float hold, fade;
};
// Lets the test framework print a failing case as hold and fade, such as "2/0.25", instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const TipsCase& c) { return os << c.hold << "/" << c.fade; }

// Joins the scene setup of the base fixture with a parameter, which TEST_P needs from its fixture
// class.
class TipsLifetime : public CommonActionTest, public ::testing::WithParamInterface<TipsCase> {};

TEST_P(TipsLifetime, IsTheHoldPlusTwoFades) {
    loom::RefPtr<loom::Node> tip = addNode();
    CommonAction::showTipsAction(tip, GetParam().hold, GetParam().fade);
    // For a hold of 2 and fades of 0.25 this is 2.5 seconds. Checking the frame before and the
    // frame itself pins the removal to exactly one frame.
    int frames = framesIn(GetParam().hold + 2 * GetParam().fade);
    step(frames - 1);
    EXPECT_EQ(tip->getParent(), scene);
    step();
    EXPECT_EQ(tip->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Timings, TipsLifetime,
                         ::testing::Values(TipsCase{0.3f, 1}, TipsCase{0, 0.5f}, TipsCase{2, 0.25f}, TipsCase{1, 0.1f}));

TEST_F(CommonActionTest, AppearScaleStartsAtATenthAndSettlesOnTheScaleItHad) {
    loom::Node* node = addNode();
    // Set before the call, because the action takes the current scale as its goal and starts from
    // a tenth of it.
    node->setScale(2);
    int done = 0;
    CommonAction::runAppearScaleAction(node, 0.5f, [&] { ++done; });
    EXPECT_FLOAT_EQ(node->getScale(), 0.2f);

    float highest = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        step();
        // The way from 0.2 to 2 is 1.8. At frame 6 the curve gives 1.125, so the scale is already
        // 2.225, above its goal.
        EXPECT_NEAR(node->getScale(), 0.2f + 1.8f * elasticOut(frame / 30.0f), 1e-3) << "frame " << frame;
        highest = std::max(highest, node->getScale());
        // The callback has to come in the very frame in which the scale arrives, neither earlier
        // nor later.
        EXPECT_EQ(done, frame == 30 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_GT(highest, 2.0f);  // the spring overshoots
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
    // Further frames must not call the callback again.
    step(10);
    EXPECT_EQ(done, 1);
}

TEST_F(CommonActionTest, AppearScaleKeepsUnequalAxes) {
    loom::Node* node = addNode();
    // The axes differ so that an action working with one common scale would be caught: they must
    // start at 0.1 and 0.3 and return to 1 and 3.
    node->setScaleX(1);
    node->setScaleY(3);
    CommonAction::runAppearScaleAction(node, 0.2f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.1f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.3f);
    step(framesIn(0.2));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
}

// --- moves: where the node is at known times ---

enum class Move { Fall, GetUp, Ease, Linear };

struct MoveCase {
    const char* name;
    Move move;
    // Position before the call, then after 0, 6, 15 and 30 frames of a 0.5 s move by (0, 1000)
    // or (-400, 200).
    loom::Vec2 offset;
};
std::ostream& operator<<(std::ostream& os, const MoveCase& c) { return os << c.name; }

class MoveAtKnownTimes : public CommonActionTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveAtKnownTimes, FollowsItsCurveBetweenItsEnds) {
    const MoveCase& c = GetParam();
    const loom::Vec2 p{200, 300};
    loom::Node* node = addNode(p);
    int done = 0;
    auto countDone = [&] { ++done; };
    // from -> to, with the share of the way covered at progress x.
    loom::Vec2 from = p + c.offset, to = p;
    float (*curve)(float) = nullptr;
    // All moves but GetUp put the node at p plus the offset and bring it back to p. With an offset
    // of (0, 1000) y runs from 1300 to 300; for GetUp it runs from 300 to 1300.
    switch (c.move) {
    case Move::Fall:
        CommonAction::runFallDownAction(node, 0.5f, c.offset);
        curve = backOut;
        break;
    case Move::GetUp:
        CommonAction::runGetUpAction(node, 0.5f, c.offset);
        from = p;
        to = p + c.offset;
        curve = backIn;
        break;
    case Move::Ease:
        CommonAction::runEaseMoveAction(node, 0.5f, c.offset, countDone);
        // Wrapped in a lambda because elasticOut has a second parameter. Its default value is not
        // part of the function's type, so it does not fit the pointer directly.
        curve = [](float x) { return elasticOut(x); };
        break;
    case Move::Linear:
        CommonAction::runMoveAction(node, 0.5f, c.offset, countDone);
        curve = [](float x) { return x; };
        break;
    }
    // No frame has run yet: the jump to the starting point must happen within the call, or the
    // node would flash at its old place.
    EXPECT_EQ(node->getPosition(), from);
    int stepped = 0;
    for (int at : {6, 15, 24, 30}) {
        // The table of times is absolute while step takes a difference, so the calls advance by 6,
        // 9, 9 and 6 frames.
        step(at - stepped);
        stepped = at;
        float share = curve(at / 30.0f);
        // The share may lie outside 0 to 1. A fall by 1000 is at a share of about 1.088 in frame
        // 15, which gives y near 212, below the goal of 300.
        loom::Vec2 expected = from + (to - from) * share;
        EXPECT_NEAR(node->getPositionX(), expected.x, 0.5) << "frame " << at;
        EXPECT_NEAR(node->getPositionY(), expected.y, 0.5) << "frame " << at;
    }
    EXPECT_EQ(node->getPosition(), to);
    // The other two helpers were called without a callback, so done stays 0 for them.
    if (c.move == Move::Ease || c.move == Move::Linear) {
        EXPECT_EQ(done, 1);
    }
    // Another half second shows that the node rests at its end and nothing repeats.
    step(30);
    EXPECT_EQ(node->getPosition(), to);
}

// The lambda at the end turns the case names into test names, so they must be unique and contain
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Helpers, MoveAtKnownTimes,
    ::testing::Values(MoveCase{"FallDown", Move::Fall, {0, 1000}}, MoveCase{"GetUp", Move::GetUp, {0, 1000}},
                      MoveCase{"FallDownSideways", Move::Fall, {-400, 200}},
                      MoveCase{"GetUpSideways", Move::GetUp, {-400, 200}},
                      MoveCase{"EaseMove", Move::Ease, {0, 1000}}, MoveCase{"EaseMoveSideways", Move::Ease, {-400, 200}},
                      MoveCase{"LinearMove", Move::Linear, {0, 1000}},
                      MoveCase{"LinearMoveSideways", Move::Linear, {-400, 200}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct TargetCase {
    const char* name;
    loom::Vec2 target;
    bool springsOut;  // elastic out (up or to the left), else elastic in
};
std::ostream& operator<<(std::ostream& os, const TargetCase& c) { return os << c.name; }

class DelayedMoveToTarget : public CommonActionTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(DelayedMoveToTarget, WaitsThenUsesTheCurveItsDirectionCalls) {
    const TargetCase& c = GetParam();
    const loom::Vec2 p{300, 300};
    loom::Node* node = addNode(p);
    int done = 0;
    CommonAction::runDelayEaseMoveWithTarget(node, 0.25f, 0.5f, c.target, [&] { ++done; });
    // Stops one frame before the delay is over; the next single step uses it up, so that frame 1
    // of the loop is the first frame of the move.
    step(framesIn(0.25) - 1);
    EXPECT_EQ(node->getPosition(), p);  // still waiting
    step();
    for (int frame = 1; frame <= 30; ++frame) {
        step();
        float x = frame / 30.0f;
        // With elastic in, the node first swings away from its target: on the way from x = 300 to
        // 500 it stands at 275 in frame 24.
        float share = c.springsOut ? elasticOut(x) : elasticIn(x);
        loom::Vec2 expected = p + (c.target - p) * share;
        EXPECT_NEAR(node->getPositionX(), expected.x, 0.5) << "frame " << frame;
        EXPECT_NEAR(node->getPositionY(), expected.y, 0.5) << "frame " << frame;
    }
    EXPECT_EQ(node->getPosition(), c.target);
    EXPECT_EQ(done, 1);
}

// The start is (300, 300). One of the two conditions is enough for elastic out: UpRight qualifies
// only by going up, DownLeft only by going left. NoMove meets neither and has no distance to
// cover, but its callback must still come.
INSTANTIATE_TEST_SUITE_P(Directions, DelayedMoveToTarget,
                         ::testing::Values(TargetCase{"Up", {300, 500}, true}, TargetCase{"Left", {100, 300}, true},
                                           TargetCase{"UpRight", {500, 400}, true},
                                           TargetCase{"DownLeft", {100, 100}, true},
                                           TargetCase{"Down", {300, 100}, false},
                                           TargetCase{"Right", {500, 300}, false},
                                           TargetCase{"DownRight", {500, 100}, false},
                                           TargetCase{"NoMove", {300, 300}, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CommonActionTest, PulseGrowsAndShrinksForever) {
    loom::Node* node = addNode();
    CommonAction::runScaleAction(node, 0.5f);
    // One round lasts a second: half a second up to 1.05 and half a second down to 1. Several
    // rounds show that the pulse repeats and does not drift.
    for (int round = 0; round < 3; ++round) {
        step(framesIn(0.25));
        EXPECT_NEAR(node->getScale(), 1.025f, 1e-3);
        step(framesIn(0.25));
        EXPECT_NEAR(node->getScale(), 1.05f, 1e-4);
        step(framesIn(0.5));
        EXPECT_NEAR(node->getScale(), 1.0f, 1e-4);
    }
}

TEST_F(CommonActionTest, FloatingBobRisesTenAndComesBackEveryThreeSeconds) {
    loom::Node* node = addNode({100, 500});
    CommonAction::runMovePositionAction(node);
    // The node climbs from 500 to 510 in 1.5 seconds and needs the same time to return, so the
    // checks fall at half height, at the top and back at the start. The second round proves the
    // repetition.
    for (int round = 0; round < 2; ++round) {
        step(framesIn(0.75));
        EXPECT_NEAR(node->getPositionY(), 505, 0.01);
        step(framesIn(0.75));
        EXPECT_NEAR(node->getPositionY(), 510, 0.01);
        step(framesIn(1.5));
        EXPECT_NEAR(node->getPositionY(), 500, 0.01);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(CommonActionTest, RemoveCallBackTakesTheNodeOffItsParent) {
    // The scene's reference goes with the first removal, so this owner keeps the node valid for
    // the second call.
    loom::RefPtr<loom::Node> node = addNode();
    CommonAction::removeCallBack(node);
    EXPECT_EQ(node->getParent(), nullptr);
    CommonAction::removeCallBack(node);  // a second time does nothing
    CommonAction::removeCallBack(nullptr);
}

TEST_F(CommonActionTest, NullNodesAreLeftAlone) {
    // The callback fails the test if it is ever run: with no node there is no action that could
    // finish and call it.
    EXPECT_EQ(CommonAction::runAppearScaleAction(nullptr, 1, [] { FAIL(); }), nullptr);
    EXPECT_EQ(CommonAction::runEaseMoveAction(nullptr, 1, {1, 1}), nullptr);
    EXPECT_EQ(CommonAction::runDelayEaseMoveWithTarget(nullptr, 1, 1, {1, 1}), nullptr);
    EXPECT_EQ(CommonAction::runMoveAction(nullptr, 1, {1, 1}), nullptr);
    EXPECT_EQ(CommonAction::runFallDownAction(nullptr, 1, {1, 1}), nullptr);
    EXPECT_EQ(CommonAction::runGetUpAction(nullptr, 1, {1, 1}), nullptr);
    EXPECT_EQ(CommonAction::showTipsAction(nullptr, 1, 1), nullptr);
    EXPECT_EQ(CommonAction::runScaleAction(nullptr, 1), nullptr);
    EXPECT_EQ(CommonAction::runMovePositionAction(nullptr), nullptr);
    // Gives anything that was started by mistake time to run out, since the durations above are 1
    // second.
    step(120);
}

} // namespace
