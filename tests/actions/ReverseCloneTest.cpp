// Copies and reverses of actions.
#include "ActionTestSupport.h"

#include "actions/Actions.h"

using namespace loom;
using namespace loom::test;

// Checks what reverse() and clone() hand back, partly by running the result on a node and partly
// by looking at its type, duration or parameters. A reverse undoes a relative action, and is null
// where the action does not hold enough to be undone. A clone carries the same settings but has
// its own progress, even when it is taken from an action that is already running.
TEST_F(ActionTest, MoveFollowedByItsReverseComesBack) {
    node->setPosition(5, 5);
    auto* move = MoveBy::create(0.2f, Vec2(30, 40));
    // The reverse is made before the move has run, so it comes from the offset alone: (-30, -40),
    // whatever the start position.
    node->runAction(Sequence::create({move, move->reverse()}));
    frames(12);
    EXPECT_NEAR(node->getPositionX(), 35, 1e-3);
    frames(12);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-3);
}

TEST_F(ActionTest, ReversedSequenceRunsItsStepsBackwardsLastFirst) {
    node->setPosition(10, 10);
    auto* forward = Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(0, 10))});
    // The steps become (0, -10) and then (-10, 0). From (10, 10) the node passes (10, 0) after six
    // frames; had the order been kept, it would pass (0, 10).
    node->runAction(forward->reverse());
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
}

TEST_F(ActionTest, ReverseOfScaleAndFade) {
    node->setScale(1);
    node->setOpacity(255);
    // Different factors for x and y show that both are inverted, to 1/4 and 1/2.
    auto* grow = ScaleBy::create(0.1f, 4, 2);
    node->runAction(Sequence::create({grow, grow->reverse()}));
    auto* fadeIn = FadeIn::create(0.1f);
    // Runs beside the scaling, not after it, so opacity is already 0 when the growing ends at
    // frame 6.
    node->runAction(fadeIn->reverse());
    frames(6);
    EXPECT_NEAR(node->getScaleX(), 4, 1e-4);
    EXPECT_EQ(node->getOpacity(), 0);
    frames(6);
    EXPECT_NEAR(node->getScaleX(), 1, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 1, 1e-4);
}

TEST_F(ActionTest, ActionsWithoutANaturalReverseAnswerNull) {
    // An absolute target says nothing about where the node came from.
    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    // One step without a reverse makes the whole sequence irreversible, although the MoveBy in it
    // could be undone. The Spawn below follows the same rule.
    EXPECT_EQ(Sequence::create({MoveBy::create(1, Vec2(1, 1)), MoveTo::create(1, Vec2())})->reverse(), nullptr);
    EXPECT_EQ(Spawn::create({FadeTo::create(1, 3)})->reverse(), nullptr);
    // Undoing a scale by 0 would take a factor of 1/0.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
    // The inner MoveBy can be reversed, so the null comes from the rate easing itself.
    EXPECT_EQ(EaseIn::create(MoveBy::create(1, Vec2()), 2)->reverse(), nullptr);
}

TEST_F(ActionTest, ReversedEasingPlaysTheMirrorCurve) {
    auto* in = EaseBackIn::create(MoveBy::create(1, Vec2(10, 0)));
    // Played backwards, an in curve becomes its out partner, hence the change of class.
    EXPECT_NE(dynamic_cast<EaseBackOut*>(in->reverse()), nullptr);
    auto* elastic = EaseElasticOut::create(MoveBy::create(1, Vec2(10, 0)), 0.45f);
    auto* back = dynamic_cast<EaseElasticIn*>(elastic->reverse());
    // Must stop the test here, because the pointer is used on the next line.
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getPeriod(), 0.45f);
}

TEST_F(ActionTest, ShowHideToggleAndTheirReverses) {
    node->setVisible(true);
    node->runAction(Hide::create());
    frames(1);
    EXPECT_FALSE(node->isVisible());
    node->runAction(Hide::create()->reverse());
    frames(1);
    EXPECT_TRUE(node->isVisible());
    // An odd number of toggles, so the result differs from the start: visible, hidden, visible,
    // hidden. They take no time and must all run within the single frame that follows.
    node->runAction(Sequence::create({ToggleVisibility::create(), ToggleVisibility::create(), ToggleVisibility::create()}));
    frames(1);
    EXPECT_FALSE(node->isVisible());
    node->runAction(Show::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, CloneIsAFreshCopyThatRunsOnItsOwn) {
    int calls = 0;
    auto* original = Sequence::create({MoveTo::create(0.2f, Vec2(50, 0)), Place::create(Vec2(0, 70)),
                                       CallFunc::create([&] { ++calls; })});
    RefPtr<Node> other = Node::create();
    Director::getInstance().getRunningScene()->addChild(other.get());
    node->setPosition(0, 0);
    other->setPosition(100, 100);
    node->runAction(original);
    frames(6);
    other->runAction(original->clone());  // half way through the original: the copy starts at 0
    // Place and CallFunc add no time, and the half already played by the original is not taken
    // off.
    EXPECT_FLOAT_EQ(original->clone()->getDuration(), 0.2f);
    frames(6);
    EXPECT_FLOAT_EQ(node->getPositionY(), 70);
    // The copy starts from its own node's x of 100, so halfway to 50 it stands at 75.
    EXPECT_NEAR(other->getPositionX(), 75, 1e-3);
    frames(6);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0);
    EXPECT_FLOAT_EQ(other->getPositionY(), 70);
    // Both runs reach the same counter, since the copied callback still refers to this local
    // variable.
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, ClonedRepeatAndEasingKeepTheirParameters) {
    auto* r = Repeat::create(DelayTime::create(0.25f), 3)->clone();
    // Three rounds of 0.25 s, so a lost repeat count would show in the duration.
    EXPECT_FLOAT_EQ(r->getDuration(), 0.75f);
    auto* e = EaseInOut::create(MoveBy::create(0.4f, Vec2()), 3.5f)->clone();
    EXPECT_FLOAT_EQ(e->getRate(), 3.5f);
    EXPECT_FLOAT_EQ(e->getDuration(), 0.4f);
}
