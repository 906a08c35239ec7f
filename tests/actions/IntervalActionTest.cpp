// Interval actions: what the node looks like at known frames, and when each one ends.
#include "ActionTestSupport.h"

#include "actions/Actions.h"

#include <functional>
#include <string>
#include <vector>

using namespace loom;
using namespace loom::test;

namespace {

// Runs interval actions on a node and checks what it shows after given numbers of 1/60 s frames,
// and in which frame the action ends. A table drives the plain actions: each row prepares a node,
// makes an action and reads one value at its checkpoints, then a second node replays the row to
// find the last frame. The separate tests cover what a table row cannot: actions started from
// callbacks and timers while a frame is being processed, eased fades near the limit of the range,
// and two moves sharing a node.
struct Checkpoint {
    int frame;  // frames of 1/60 s after the action was run between frames
    float value;
};

struct IntervalCase {
    std::string name;
    // Runs once for each of the two nodes a row uses, so it must set the start value completely.
    std::function<void(Node*)> prepare;
    // Called twice per row, and has to build a new action on each call, since the first one has
    // already been run on another node.
    std::function<FiniteTimeAction*()> make;
    std::function<float(Node*)> probe;
    // Must be in ascending order of frame: the test advances by the difference from the previous
    // checkpoint.
    std::vector<Checkpoint> checkpoints;
    int doneFrame;  // the first frame after which the action is no longer running
};

std::ostream& operator<<(std::ostream& os, const IntervalCase& c) { return os << c.name; }

float posX(Node* n) { return n->getPosition().x; }
float posY(Node* n) { return n->getPosition().y; }

std::vector<IntervalCase> intervalCases() {
    // Halfway values follow from start and end: MoveBy goes from 10 to 10 - 30 = -20, then to -50,
    // and still holds there at frame 20. RotateTo from 350 to 10 turns +20 and passes 360, read as
    // 0; from 10 to 270 it turns -100, passing -40, read as 320. Fractions round to the nearest
    // whole: a fade at 127.5 shows 128, a tint at 177.5 shows 178.
    return {
        {"MoveByHalfwayAndEnd", [](Node* n) { n->setPosition(10, 10); },
         [] { return MoveBy::create(0.2f, Vec2(30, -60)); }, posY, {{6, -20}, {12, -50}, {20, -50}}, 12},
        {"MoveToFromItsStart", [](Node* n) { n->setPosition(40, 0); },
         [] { return MoveTo::create(0.2f, Vec2(100, 0)); }, posX, {{3, 55}, {12, 100}}, 12},
        {"ScaleTo", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(0.5f, 3); },
         [](Node* n) { return n->getScaleY(); }, {{15, 2}, {30, 3}}, 30},
        {"ScaleByMultipliesTheStart", [](Node* n) { n->setScale(1.5f); }, [] { return ScaleBy::create(0.5f, 2); },
         [](Node* n) { return n->getScaleX(); }, {{15, 2.25f}, {30, 3}}, 30},
        {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(0.5f, 180); },
         [](Node* n) { return n->getRotation(); }, {{15, 120}, {30, 210}}, 30},
        {"RotateToTakesTheShortWayAndEndsOnTheAngle", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(0.2f, 10); }, [](Node* n) { return n->getRotation(); }, {{6, 0}, {12, 10}}, 12},
        {"RotateToBackwards", [](Node* n) { n->setRotation(10); }, [] { return RotateTo::create(0.2f, 270); },
         [](Node* n) { return n->getRotation(); }, {{6, 320}, {12, 270}}, 12},
        {"FadeTo", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(0.2f, 55); },
         [](Node* n) { return float(n->getOpacity()); }, {{6, 155}, {12, 55}}, 12},
        {"FadeInFromTransparent", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.5f); },
         [](Node* n) { return float(n->getOpacity()); }, {{15, 128}, {30, 255}}, 30},
        {"FadeOutFromHalf", [](Node* n) { n->setOpacity(128); }, [] { return FadeOut::create(1.0f); },
         [](Node* n) { return float(n->getOpacity()); }, {{30, 64}, {60, 0}}, 60},
        {"TintTo", [](Node* n) { n->setColor(Color3B{255, 255, 255}); },
         [] { return TintTo::create(0.2f, 0, 100, 200); }, [](Node* n) { return float(n->getColor().g); },
         {{6, 178}, {12, 100}}, 12},
        {"DelayTimeChangesNothing", [](Node* n) { n->setPosition(5, 5); }, [] { return DelayTime::create(0.25f); },
         posX, {{14, 5}, {15, 5}}, 15},
        {"ZeroLengthEndsAtTheFirstStep", [](Node* n) { n->setPosition(0, 0); },
         [] { return MoveBy::create(0, Vec2(7, 0)); }, posX, {{1, 7}}, 1},
        {"NegativeLengthCountsAsZero", [](Node* n) { n->setPosition(0, 0); },
         [] { return MoveBy::create(-1, Vec2(7, 0)); }, posX, {{1, 7}}, 1},
    };
}

// Takes the node and frame stepping from ActionTest and the row from the parameter interface.
class IntervalTable : public ActionTest, public ::testing::WithParamInterface<IntervalCase> {};

} // namespace

TEST_P(IntervalTable, ValuesAtKnownFramesAndEnd) {
    const IntervalCase& c = GetParam();
    c.prepare(node.get());
    node->runAction(c.make());
    int frame = 0;
    for (const Checkpoint& cp : c.checkpoints) {
        // Steps on from the last checkpoint: for frames 6, 12 and 20 it runs 6, 6 and 8.
        frames(cp.frame - frame);
        frame = cp.frame;
        EXPECT_NEAR(c.probe(node.get()), cp.value, 1e-3) << "at frame " << frame;
    }
    // Replay on a fresh node to see the exact frame the action ends in.
    RefPtr<Node> other = Node::create();
    Director::getInstance().getRunningScene()->addChild(other.get());
    c.prepare(other.get());
    other->runAction(c.make());
    // Stops one frame short of the end. For a zero-length action this is frames(0), so the next
    // check demands that it still counts as running until its first step.
    frames(c.doneFrame - 1);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u) << "ended early";
    frames(1);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u) << "did not end at frame " << c.doneFrame;
}

INSTANTIATE_TEST_SUITE_P(Actions, IntervalTable, ::testing::ValuesIn(intervalCases()),
                         [](const auto& p) { return p.param.name; });

TEST_F(ActionTest, ActionStartedInsideAFrameCountsFromThatFrame) {
    // A delay, then a callback that waits 0.2 s and calls again: the rhythm of a count-up.
    std::vector<unsigned> fired;
    // A named std::function, because the body has to refer to itself to start the next round.
    std::function<void()> tick = [&] {
        fired.push_back(frameNumber());
        // The fifth call starts nothing more, which ends the chain.
        if (fired.size() < 5) node->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create(tick)}));
    };
    node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create(tick)}));
    frames(120);
    // 0.5 s is 30 frames and 0.2 s is 12. Were a new action to lose a frame at its start, the
    // error would add up: 30, 43, 56. The run goes on to frame 120, so a sixth call at 90 would
    // show as well.
    EXPECT_EQ(fired, (std::vector<unsigned>{30, 42, 54, 66, 78}));
}

TEST_F(ActionTest, ActionStartedFromATimerCountsFromTheTimerFrame) {
    unsigned timerFrame = 0, doneFrame = 0;
    node->scheduleOnce(
        [&](float) {
            timerFrame = frameNumber();
            node->runAction(Sequence::create({DelayTime::create(1.2f), CallFunc::create([&] { doneFrame = frameNumber(); })}));
        },
        0.5f, "later");
    frames(200);
    // Without this, a timer that did not fire would leave both numbers at 0 and give a misleading
    // difference below.
    ASSERT_GT(timerFrame, 0u);
    // 1.2 s is 72 frames, counted from the timer's own frame and not from the one after it.
    EXPECT_EQ(doneFrame - timerFrame, 72u);
}

TEST_F(ActionTest, ZeroLengthActionStartedByACallbackEndsInTheSameFrame) {
    unsigned calledIn = 0;
    node->setPosition(0, 0);
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                          calledIn = frameNumber();
                                          node->runAction(MoveBy::create(0, Vec2(0, 9)));
                                      })}));
    // 0.1 s is exactly six frames, so the move made by the callback has no later frame in which to
    // take effect.
    frames(6);
    EXPECT_EQ(calledIn, 6u);
    EXPECT_FLOAT_EQ(node->getPositionY(), 9);
}

TEST_F(ActionTest, EasedOvershootStaysWithinTheOpacityRange) {
    node->setOpacity(250);
    // Back out peaks near 1.1, so unclamped the fade would head for 250 + 5 * 1.1 = 255.5. A value
    // that wrapped past 255 would drop to near 0 and fail the lower bound in the loop.
    node->runAction(EaseBackOut::create(FadeTo::create(0.2f, 255)));
    for (int i = 0; i < 12; ++i) {
        frames(1);
        EXPECT_GE(node->getOpacity(), 250);
    }
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, MovesOnOneNodeAddUp) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(0.2f, Vec2(20, 0)));
    node->runAction(MoveBy::create(0.1f, Vec2(0, 10)));
    // The long move is half done and the short one has just ended. If each wrote a position
    // reckoned from its own start, one would wipe out the other's axis.
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
    // The finished move must leave its 10 in y while the other one completes x.
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
}
