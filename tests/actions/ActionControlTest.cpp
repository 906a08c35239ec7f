// Running, stopping and pausing actions on nodes: tags, scene membership, nodes that
// remove themselves, callbacks that stop what runs them.
#include "ActionTestSupport.h"

#include "actions/Actions.h"

#include <string>

using namespace loom;
using namespace loom::test;

namespace {

// A node that reports its own destruction.
class Probe : public Node {
public:
    // The pointer is filled in after construction because createAutoreleased builds the node
    // without arguments. The destructor writes through it without a check, so the flag must be
    // declared before the node and outlive it.
    static Probe* create(bool* destroyed) {
        auto* p = createAutoreleased<Probe>();
        p->_destroyed = destroyed;
        return p;
    }
    ~Probe() override { *_destroyed = true; }

private:
    bool* _destroyed = nullptr;
};

} // namespace

// The move covers 20 units in 0.2 s, so 6 frames (0.1 s) bring it to 10. Stopping the sequence
// there must also drop its later steps, which is why the callback may not set the flag afterwards.
TEST_F(ActionTest, GetAndStopByTag) {
    bool ended = false;
    node->setPosition(0, 0);
    Action* move = node->runAction(Sequence::create({MoveBy::create(0.2f, Vec2(20, 0)), CallFunc::create([&] { ended = true; })}));
    move->setTag(103);
    Action* other = node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    other->setTag(7);

    EXPECT_EQ(node->getActionByTag(103), move);
    EXPECT_EQ(node->getActionByTag(7), other);
    EXPECT_EQ(node->getActionByTag(55), nullptr);

    frames(6);
    node->stopActionByTag(103);
    const float stoppedAt = node->getPositionX();
    EXPECT_NEAR(stoppedAt, 10, 1e-3);
    frames(20);
    EXPECT_FLOAT_EQ(node->getPositionX(), stoppedAt);
    EXPECT_FALSE(ended);
    EXPECT_EQ(node->getActionByTag(103), nullptr);
    EXPECT_EQ(node->getActionByTag(7), other);  // the other action is untouched
}

// 0.1 s is 6 frames: the action is still found after 5 and gone right after the sixth, with no
// extra frame for tidying up.
TEST_F(ActionTest, FinishedActionIsNoLongerFoundByTag) {
    node->runAction(DelayTime::create(0.1f))->setTag(4);
    frames(5);
    EXPECT_NE(node->getActionByTag(4), nullptr);
    frames(1);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsNotInTheRunningScene) {
    // The RefPtr keeps the node alive while it has no parent, both here and between the removal
    // and the second addChild.
    RefPtr<Node> loose = Node::create();
    loose->setPosition(0, 0);
    loose->runAction(MoveBy::create(0.2f, Vec2(20, 0)));
    frames(30);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);

    node->addChild(loose.get());
    frames(6);
    EXPECT_NEAR(loose->getPositionX(), 10, 1e-3);

    // Taken out without cleanup, it pauses and later goes on where it was.
    loose->removeFromParentAndCleanup(false);
    frames(30);
    EXPECT_NEAR(loose->getPositionX(), 10, 1e-3);
    node->addChild(loose.get());
    // The first 6 frames used half of the 0.2 s; these 6 use the rest. Time spent outside the
    // scene does not count, so the total is 20.
    frames(6);
    EXPECT_NEAR(loose->getPositionX(), 20, 1e-3);
    EXPECT_EQ(loose->getNumberOfRunningActions(), 0u);
}

// No frame is stepped here: the count must fall to 0 during removeFromParent itself, not at the
// next update.
TEST_F(ActionTest, RemovingWithCleanupDropsTheActions) {
    RefPtr<Node> child = Node::create();
    node->addChild(child.get());
    child->runAction(MoveBy::create(1, Vec2(10, 0)));
    child->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

// The removing sequence sits between two endless actions, so there is one before it and one after
// it when the node leaves. The delay ends at frame 6, and one more frame is allowed before
// destruction is demanded. The test holds only a raw pointer, so it must not touch the child after
// that.
TEST_F(ActionTest, RemoveSelfEndsTheNodeAndItsOtherActions) {
    bool destroyed = false;
    Probe* child = Probe::create(&destroyed);
    node->addChild(child);
    child->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    child->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create()}));
    child->runAction(RepeatForever::create(ScaleBy::create(0.5f, 1.1f)));
    frames(5);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    frames(1);
    EXPECT_TRUE(destroyed);  // nothing kept the node alive once it had left
}

// At frame 6 the sequence is finished and the node has left its parent. The one action still
// counted is the 1 s move, which has run for only 0.1 s.
TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsOtherActionsForLater) {
    RefPtr<Node> child = Node::create();
    node->addChild(child.get());
    child->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(false)}));
    child->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(6);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
}

// Both callbacks are due in the first frame, so 'b' would follow at once if the sequence went on
// after being stopped. The second action is stopped before its first step, so 'r' never appears
// either.
TEST_F(ActionTest, CallbackThatStopsEverythingEndsItsOwnSequence) {
    std::string calls;
    node->runAction(Sequence::create({CallFunc::create([&] {
                                          calls += 'a';
                                          node->stopAllActions();
                                      }),
                                      CallFunc::create([&] { calls += 'b'; })}));
    node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { calls += 'r'; }), DelayTime::create(1)})));
    frames(3);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackThatRemovesItsNodeEndsTheSequence) {
    std::string calls;
    RefPtr<Node> child = Node::create();
    node->addChild(child.get());
    // The removal cleans up the child while its own sequence is still inside this callback. The
    // RefPtr above keeps the child valid for that and for the check of its parent at the end.
    child->runAction(Sequence::create({DelayTime::create(0.05f), CallFuncN::create([&](Node* n) {
                                           calls += 'a';
                                           n->removeFromParent();
                                       }),
                                       CallFunc::create([&] { calls += 'b'; })}));
    frames(10);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(child->getParent(), nullptr);
}

// A Repeat of an instant runs its rounds within one frame, so the stop in round 2 must break that
// loop before rounds 3 to 5. The second action would add 100 if it still got its turn; exactly 2
// rules out both.
TEST_F(ActionTest, CallbackInsideARepeatThatStopsItEndsTheRounds) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] {
                                       if (++calls == 2) node->stopAllActions();
                                   }),
                                   5));
    node->runAction(RepeatForever::create(CallFunc::create([&] {
        calls += 100;
        node->stopAllActions();
    })));
    frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, StoppedMidwayActionCanRunAgainFromScratch) {
    node->setPosition(0, 0);
    auto* move = MoveBy::create(0.2f, Vec2(20, 0));
    // Stopping the action makes the node let go of it, so this reference is needed to run the same
    // object a second time.
    RefPtr<Action> keep = move;
    node->runAction(move);
    frames(6);
    node->stopAction(move);
    node->runAction(move);
    frames(12);
    // The second run starts at 10 and covers the full 20 again, giving 30. Had it kept its old
    // progress, it would have ended at 20.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTest, PausedDirectorFreezesActions) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(0.2f, Vec2(20, 0)));
    frames(6);
    Director::getInstance().pause();
    // The director is still stepped while paused, yet these 30 frames give the action no time; the
    // last 6 then finish the move from 10 to 20.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    Director::getInstance().resume();
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
}
