// Sequence, Spawn, Repeat and RepeatForever: leftover time, exact totals, callbacks.
#include "ActionTestSupport.h"

#include "actions/Actions.h"

#include <functional>
#include <string>
#include <vector>

using namespace loom;
using namespace loom::test;

namespace {

// One row of the parameterised test. The body is a function so that the actions are created inside
// the running test and not while the table is built. The name becomes part of the test name, so it
// must be unique and made of letters and digits.
struct TotalCase {
    std::string name;
    std::function<FiniteTimeAction*()> body;  // ends by removing the node
    int removedAtFrame;
};

// GoogleTest uses this to print the parameter; without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& os, const TotalCase& c) { return os << c.name; }

std::vector<TotalCase> totalCases() {
    return {
        {"FadeInHoldFadeOut",
         [] {
             return Sequence::create({FadeIn::create(1), DelayTime::create(0.3f), FadeOut::create(1), RemoveSelf::create()});
         },
         138},
        {"BannerWithSpawn",
         [] {
             return Sequence::create({ScaleTo::create(0.3f, 1.4f), MoveBy::create(0.6f, Vec2(0, 40)),
                                      Spawn::create({MoveBy::create(0.2f, Vec2(0, 8)), FadeOut::create(0.2f)}),
                                      RemoveSelf::create()});
         },
         66},
        {"FlyThenShrink",
         [] {
             return Sequence::create({MoveTo::create(0.6f, Vec2(300, 900)), ScaleTo::create(0.3f, 0.65f), RemoveSelf::create()});
         },
         54},
        {"ShortSteps",
         [] {
             return Sequence::create({ScaleTo::create(0.1f, 2), DelayTime::create(0.15f), FadeOut::create(0.05f),
                                      RemoveSelf::create()});
         },
         18},
        {"RepeatedPulse",
         [] {
             return Sequence::create({Repeat::create(Sequence::create({ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 0.9f)}), 2),
                                      RemoveSelf::create()});
         },
         72},
        {"NestedSequences",
         [] {
             return Sequence::create({Sequence::create({DelayTime::create(0.1f), DelayTime::create(0.2f)}),
                                      Sequence::create({DelayTime::create(0.3f)}), RemoveSelf::create()});
         },
         36},
    };
}

class SequenceTotals : public ActionTest, public ::testing::WithParamInterface<TotalCase> {};

} // namespace

// Checks both sides of the limit: the child must still be there one frame before the expected one
// and gone on it. Rounding errors that build up over many steps would move the removal by a frame
// and fail here.
TEST_P(SequenceTotals, NodeIsRemovedExactlyWhenTheStepsAddUp) {
    RefPtr<Node> child = Node::create();
    node->addChild(child.get());
    child->runAction(GetParam().body());
    frames(GetParam().removedAtFrame - 1);
    EXPECT_EQ(child->getParent(), node.get()) << "removed early";
    frames(1);
    EXPECT_EQ(child->getParent(), nullptr) << "not removed at frame " << GetParam().removedAtFrame;
    frames(10);  // nothing runs on after the removal
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, SequenceTotals, ::testing::ValuesIn(totalCases()),
                         [](const auto& p) { return p.param.name; });

// The two moves together cover 20 units in 0.2 s, 100 units a second, so the position shows how
// much time was used. In the second run 0.13 s finishes the first move and passes 0.03 s on,
// giving 13. Time beyond the end is dropped: 0.25 s still stops at 20.
TEST_F(ActionTest, SequenceHandsLeftoverTimeToTheNextStep) {
    struct Run {
        std::vector<float> dts;
        std::vector<float> xs;  // after each frame
    };
    const std::vector<Run> runs = {
        {{0.07f, 0.07f, 0.07f}, {7, 14, 20}},
        {{0.13f, 0.05f, 0.02f}, {13, 18, 20}},
        {{0.25f}, {20}},
    };
    for (const Run& run : runs) {
        // Both moves are relative to where the node stands, so each run has to start from 0 again.
        node->setPosition(0, 0);
        node->runAction(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(10, 0))}));
        for (size_t i = 0; i < run.dts.size(); ++i) {
            frames(1, run.dts[i]);
            EXPECT_NEAR(node->getPositionX(), run.xs[i], 1e-4) << "frame " << i << " of run starting " << run.dts[0];
        }
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// With different axes, the leftover 0.05 s must show as 5 on y, while x stays at exactly 10 and
// does not overshoot.
TEST_F(ActionTest, LeftoverTimeGoesToADifferentNextStep) {
    node->setPosition(0, 0);
    node->runAction(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(0, 10))}));
    frames(1, 0.15f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4);
}

TEST_F(ActionTest, StepsCrossedInOneFrameAllRunInOrder) {
    std::string calls;
    // The letter is captured by value because the parameter is gone once mark returns; the string
    // is captured by reference so that all steps append to the same one.
    auto mark = [&](char c) { return CallFunc::create([&calls, c] { calls += c; }); };
    node->runAction(Sequence::create({mark('a'), DelayTime::create(0.05f), mark('b'), DelayTime::create(0.05f), mark('c'),
                                      DelayTime::create(0.5f), mark('d')}));
    // The first 0.2 s passes a at 0, b at 0.05 and c at 0.1, leaving 0.1 s for the long delay.
    // That delay ends at 0.6 s, so d comes in the third frame and nothing is called after it.
    frames(1, 0.2f);
    EXPECT_EQ(calls, "abc");
    frames(1, 0.2f);
    EXPECT_EQ(calls, "abc");
    frames(1, 0.2f);
    EXPECT_EQ(calls, "abcd");
    frames(5, 0.2f);
    EXPECT_EQ(calls, "abcd");
}

// Each call records its frame number, so comparing with a list of just 30 checks both the time
// (0.5 s * 60) and that there is no second call in the remaining frames.
TEST_F(ActionTest, CallbackFiresOnceAtItsTime) {
    std::vector<unsigned> fired;
    node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { fired.push_back(frameNumber()); })}));
    frames(100);
    EXPECT_EQ(fired, std::vector<unsigned>{30});
}

// The move keeps the Spawn running for 30 frames, and the callback, which takes no time, must not
// fire again in any of them.
TEST_F(ActionTest, CallbackInsideASpawnFiresOnceAtTheStart) {
    int calls = 0;
    node->runAction(Spawn::create({MoveBy::create(0.5f, Vec2(50, 0)), CallFunc::create([&] { ++calls; })}));
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(40);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, CallFuncNReceivesTheNodeRunningIt) {
    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    frames(1);
    EXPECT_EQ(seen, node.get());
}

// Callbacks made from null take no time and do not break the chain, so the third step is still
// reached in the first frame.
TEST_F(ActionTest, EmptyCallbackIsASkippedStep) {
    bool after = false;
    node->runAction(Sequence::create({CallFunc::create(nullptr), CallFuncN::create(nullptr), CallFunc::create([&] { after = true; })}));
    frames(1);
    EXPECT_TRUE(after);
}

// The move ends at frame 6 and the fade at frame 18. In between the Spawn counts as one running
// action, and the finished move must leave x at 10.
TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestAction) {
    node->setPosition(0, 0);
    node->setOpacity(255);
    node->runAction(Spawn::create({MoveBy::create(0.1f, Vec2(10, 0)), FadeTo::create(0.3f, 0)}));
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);  // the short move is finished, not repeated
    frames(6);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// One frame of 0.25 s outlasts the 0.1 s move, which must stop at 10. The other move covers 100
// units a second and reaches 25.
TEST_F(ActionTest, SpawnFinishesAShortActionInsideALongFrame) {
    node->setPosition(0, 0);
    node->runAction(Spawn::create({MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.4f, Vec2(0, 40))}));
    frames(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 25, 1e-4);
}

// The first 0.15 s completes round one and half of round two, so x is 15 with one round counted.
// The second 0.15 s finishes rounds two and three, reaching 30 at exactly 0.3 s.
TEST_F(ActionTest, RepeatCarriesLeftoverTimeIntoTheNextRound) {
    int rounds = 0;
    node->setPosition(0, 0);
    node->runAction(Repeat::create(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] { ++rounds; })}), 3));
    frames(1, 0.15f);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-4);
    EXPECT_EQ(rounds, 1);
    frames(1, 0.15f);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// All three rounds need 0.3 s; the other 0.7 s of the frame is dropped and must not start a
// fourth.
TEST_F(ActionTest, RepeatRoundsAllRunWithinOneLongFrame) {
    int rounds = 0;
    node->setPosition(0, 0);
    node->runAction(Repeat::create(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] { ++rounds; })}), 3));
    frames(1, 1.0f);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
    EXPECT_EQ(rounds, 3);
}

// An instant uses no time, so all four rounds fit into the first frame. RepeatForever differs: it
// runs an instant once per frame, as a loop without an end could not finish in one.
TEST_F(ActionTest, RepeatOfAnInstantRunsEveryRoundAtOnce) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    frames(1);
    EXPECT_EQ(calls, 4);
    frames(5);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, RepeatZeroTimesDoesNothing) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 0));
    frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// 600 frames are 10 s and a round takes 0.25 s, which makes 40 rounds. The last one ends exactly
// on frame 600, so even a small delay building up over the rounds would leave 39.
TEST_F(ActionTest, RepeatForeverKeepsItsRhythmAndNeverEnds) {
    int calls = 0;
    auto* forever = RepeatForever::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })}));
    node->runAction(forever);
    frames(600);
    EXPECT_EQ(calls, 40);
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Frames of 0.2 s do not divide a 0.5 s round evenly: the third passes its end with 0.1 s left,
// which must go into the next round. 1.0 s makes two rounds (20), and 0.15 s more adds 3.
TEST_F(ActionTest, RepeatForeverDoesNotLoseTimeAtRoundEnds) {
    node->setPosition(0, 0);
    node->runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0))));
    frames(5, 0.2f);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-4);
    frames(1, 0.15f);
    EXPECT_NEAR(node->getPositionX(), 23, 1e-4);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(7);
    EXPECT_EQ(calls, 7);
}

TEST_F(ActionTest, NullInnerActionGivesNullAndOneAssertion) {
    std::vector<std::string> lines;
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    // The sink is removed before ASSERT_EQ because that check leaves the function when it fails,
    // and the sink would then still point to the dead vector.
    setLogSink(nullptr);
    // Has to be ASSERT and not EXPECT: the lines below read the first entry, which does not exist
    // if nothing was logged.
    ASSERT_EQ(lines.size(), 4u);  // one assertion each: its two lines come as one entry
    EXPECT_EQ(lines[0].rfind("Assert failed: ", 0), 0u);
    EXPECT_NE(lines[0].find("\n"), std::string::npos);
    EXPECT_NE(lines[0].find(" function:"), std::string::npos);
}

// Of five entries only the callback and the delay count. The nulls may neither add to the duration
// nor end the sequence early, even when one comes first.
TEST_F(ActionTest, NullEntriesOfASequenceAreLeftOut) {
    int calls = 0;
    auto* seq = Sequence::create({nullptr, CallFunc::create([&] { ++calls; }), nullptr, DelayTime::create(0.1f), nullptr});
    EXPECT_EQ(seq->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.1f);
    node->runAction(seq);
    frames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A sequence without steps is still an action that can be run; it ends in its first frame and does
// not stay on the node.
TEST_F(ActionTest, EmptySequenceEndsAtOnce) {
    node->runAction(Sequence::create({}));
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
