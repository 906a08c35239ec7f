/*
 * Drives the touch dispatcher with made-up touches and checks who hears them and in what order.
 * Listeners append their names to one log per event, and a test compares the logs with the
 * expected text, so order and repetition both count. A table covers priority, claiming and
 * swallowing; the tests after it cover the touch's positions and listeners or nodes that change
 * while a touch is under way. The dispatcher and the director are shared singletons, reset after
 * each test.
 */
#include "core/Director.h"
#include "core/Node.h"
#include "core/RefPtr.h"
#include "core/Scene.h"
#include "input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace loom;

namespace {

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        TouchDispatcher::getInstance().reset();
        Director::getInstance().reset();
    }

    TouchDispatcher& dispatcher() { return TouchDispatcher::getInstance(); }

    // A listener that writes its name into the logs as it hears things.
    TouchListener* recorder(const std::string& name, bool claims, bool swallows = false) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // The name and the claim flag are copied because the handlers outlive this call. The
        // fixture pointer stays good, since TearDown() resets the dispatcher before the logs are
        // destroyed.
        l->onTouchBegan = [this, name, claims](const Touch&) {
            began += name + " ";
            // The answer decides whether the listener claims the touch. Without a claim it hears
            // none of the moved, ended or cancelled events.
            return claims;
        };
        l->onTouchMoved = [this, name](const Touch&) { moved += name + " "; };
        l->onTouchEnded = [this, name](const Touch&) { ended += name + " "; };
        l->onTouchCancelled = [this, name](const Touch&) { cancelled += name + " "; };
        return l;
    }

    void tap() {
        dispatcher().handleTouchBegan({100, 100});
        dispatcher().handleTouchMoved({110, 100});
        dispatcher().handleTouchEnded({120, 100});
    }

    Scene* scene = nullptr;
    std::string began, moved, ended, cancelled;
};

// --- ordering, claiming, swallowing and skipping, as a table ---

enum class Registration { SceneGraph, Fixed, FixedNoNode };
// Where the listener's node stands. The last two belong together: a case with ChildBelowParent
// also needs a ParentOfBelow, under which the child is hung once all the listeners are registered.
enum class Place { InScene, Hidden, HiddenParent, NotInScene, Disabled, ChildBelowParent, ParentOfBelow };

// One listener of a case. The priority is not used for SceneGraph. The z goes to the hidden parent
// for HiddenParent, counts under the listener's parent for ChildBelowParent, and has no use for
// NotInScene.
struct ListenerCase {
    std::string name;
    Registration registration;
    int priority;  // for the fixed kinds
    int z;         // local z of the node under the scene
    Place place;
    bool claims;
    bool swallows;
};

// The listeners are registered in the order listed. In the expected logs each name is followed by
// a space, and an empty moved or ended log means that nobody claimed the touch.
struct DispatchCase {
    const char* title;
    std::vector<ListenerCase> listeners;
    std::string began;  // who heard the began, in order
    std::string moved;
    std::string ended;
};

// In the cases about order the expected sequence differs from the order of registration, so a
// dispatcher that merely kept the latter would fail them.
const DispatchCase kDispatchCases[] = {
    {"lower fixed priority first",
     {{"b", Registration::Fixed, 10, 0, Place::InScene, false, false},
      {"a", Registration::Fixed, -5, 0, Place::InScene, false, false},
      {"c", Registration::Fixed, 0, 0, Place::InScene, false, false}},
     "a c b ", "", ""},
    {"scene graph: higher z is on top and goes first",
     {{"low", Registration::SceneGraph, 0, 1, Place::InScene, false, false},
      {"high", Registration::SceneGraph, 0, 2, Place::InScene, false, false}},
     "high low ", "", ""},
    {"scene graph: equal z, the later sibling is drawn on top",
     {{"first", Registration::SceneGraph, 0, 0, Place::InScene, false, false},
      {"second", Registration::SceneGraph, 0, 0, Place::InScene, false, false}},
     "second first ", "", ""},
    {"a child with negative z is drawn below its parent",
     {{"below", Registration::SceneGraph, 0, -1, Place::ChildBelowParent, false, false},
      {"parent", Registration::SceneGraph, 0, 0, Place::ParentOfBelow, false, false}},
     "parent below ", "", ""},
    {"fixed negative priority beats a node drawn on top",
     {{"top", Registration::SceneGraph, 0, 50, Place::InScene, false, false},
      {"dialog", Registration::Fixed, -100, 0, Place::InScene, false, false}},
     "dialog top ", "", ""},
    {"a node-only listener counts as priority 0 among fixed ones",
     {{"plus", Registration::Fixed, 1, 0, Place::InScene, false, false},
      {"graph", Registration::SceneGraph, 0, 0, Place::InScene, false, false},
      {"minus", Registration::Fixed, -1, 0, Place::InScene, false, false}},
     "minus graph plus ", "", ""},
    {"listeners without a node come after node listeners of their priority",
     {{"global", Registration::FixedNoNode, 0, 0, Place::InScene, false, false},
      {"graph", Registration::SceneGraph, 0, 0, Place::InScene, false, false}},
     "graph global ", "", ""},
    {"a swallowing claimer keeps the touch from the rest",
     {{"a", Registration::Fixed, -1, 0, Place::InScene, true, true},
      {"b", Registration::Fixed, 0, 0, Place::InScene, true, false}},
     "a ", "a ", "a "},
    {"claimers that do not swallow share the touch",
     {{"a", Registration::Fixed, -1, 0, Place::InScene, true, false},
      {"b", Registration::Fixed, 0, 0, Place::InScene, true, false},
      {"c", Registration::Fixed, 1, 0, Place::InScene, false, false}},
     "a b c ", "a b ", "a b "},
    {"a listener that declines does not stop the search even when swallowing",
     {{"a", Registration::Fixed, -1, 0, Place::InScene, false, true},
      {"b", Registration::Fixed, 0, 0, Place::InScene, true, true}},
     "a b ", "b ", "b "},
    {"hidden, hidden-parent, detached and disabled listeners are passed over",
     {{"hidden", Registration::SceneGraph, 0, 4, Place::Hidden, true, true},
      {"underHidden", Registration::SceneGraph, 0, 3, Place::HiddenParent, true, true},
      {"detached", Registration::Fixed, -9, 0, Place::NotInScene, true, true},
      {"disabled", Registration::Fixed, -8, 0, Place::Disabled, true, true},
      {"shown", Registration::SceneGraph, 0, 1, Place::InScene, true, true}},
     "shown ", "shown ", "shown "},
};

class DispatchTable : public TouchDispatcherTest, public ::testing::WithParamInterface<DispatchCase> {};

// Builds the nodes of one case, registers a listener for each, then sends a single tap and
// compares all four logs.
TEST_P(DispatchTable, OrderClaimAndSwallow) {
    const DispatchCase& c = GetParam();
    // Nodes outside the scene have no parent to keep them, so they are held here until the tap is
    // over.
    std::vector<RefPtr<Node>> detached;
    Node* belowParent = nullptr;
    std::vector<std::pair<const ListenerCase*, Node*>> pendingBelow;
    for (const ListenerCase& lc : c.listeners) {
        Node* node = Node::create();
        switch (lc.place) {
        case Place::InScene:
        case Place::Disabled:
            scene->addChild(node, lc.z);
            break;
        case Place::Hidden:
            scene->addChild(node, lc.z);
            node->setVisible(false);
            break;
        case Place::HiddenParent: {
            Node* parent = Node::create();
            parent->setVisible(false);
            scene->addChild(parent, lc.z);
            // The node itself stays visible. It is passed over only if the dispatcher also looks
            // at the nodes above it.
            parent->addChild(node);
            break;
        }
        case Place::NotInScene:
            detached.push_back(node);
            break;
        case Place::ChildBelowParent:
            // The parent may come later in the list than the child, so the child has to wait. Its
            // listener is registered while the node is still outside the tree, which means the
            // drawing order must be worked out after registration.
            pendingBelow.push_back({&lc, node});
            break;
        case Place::ParentOfBelow:
            scene->addChild(node, lc.z);
            belowParent = node;
            break;
        }
        TouchListener* l = recorder(lc.name, lc.claims, lc.swallows);
        if (lc.place == Place::Disabled) l->setEnabled(false);
        switch (lc.registration) {
        case Registration::SceneGraph:
            dispatcher().addListenerWithSceneGraphPriority(l, node);
            break;
        case Registration::Fixed:
            dispatcher().addListenerWithFixedPriority(l, lc.priority, node);
            break;
        case Registration::FixedNoNode:
            // The node was still made and placed, but the listener is not told of it and so has no
            // place in the scene's drawing order.
            dispatcher().addListenerWithFixedPriority(l, lc.priority);
            break;
        }
    }
    for (auto& [lc, node] : pendingBelow) {
        // Stops a case that lists a child without its parent before the null pointer is used.
        ASSERT_NE(belowParent, nullptr);
        belowParent->addChild(node, lc->z);
    }

    tap();
    EXPECT_EQ(began, c.began) << c.title;
    EXPECT_EQ(moved, c.moved) << c.title;
    EXPECT_EQ(ended, c.ended) << c.title;
    EXPECT_EQ(cancelled, "") << c.title;
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatchTable, ::testing::ValuesIn(kDispatchCases));

// --- the touch itself ---

TEST_F(TouchDispatcherTest, ClaimerSeesLocationsOfTheWholeTouch) {
    // Touches are stored by value, so each entry keeps the positions as they were at its own
    // event.
    std::vector<Touch> seen;
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](const Touch& t) { seen.push_back(t); return true; };
    l->onTouchMoved = [&](const Touch& t) { seen.push_back(t); };
    l->onTouchEnded = [&](const Touch& t) { seen.push_back(t); };
    dispatcher().addListenerWithFixedPriority(l, 0);

    dispatcher().handleTouchBegan({10, 20});
    dispatcher().handleTouchMoved({15, 30});
    dispatcher().handleTouchEnded({40, 50});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].getLocation(), Vec2(15, 30));
    EXPECT_EQ(seen[1].getPreviousLocation(), Vec2(10, 20));
    EXPECT_EQ(seen[2].getLocation(), Vec2(40, 50));
    EXPECT_EQ(seen[2].getPreviousLocation(), Vec2(15, 30));
    EXPECT_EQ(seen[2].getStartLocation(), Vec2(10, 20));
    // The delta is the last step only: (40 - 15, 50 - 30) = (25, 20). Measured from the start of
    // the touch it would be (30, 30).
    EXPECT_EQ(seen[2].getDelta(), Vec2(25, 20));
    EXPECT_FALSE(dispatcher().isTouchActive());
}

// Both listeners hear the began, but b declines it and so must not hear the cancel. A cancelled
// touch gives no ended event either.
TEST_F(TouchDispatcherTest, CancelledGoesToClaimersOnly) {
    dispatcher().addListenerWithFixedPriority(recorder("a", true), 0);
    dispatcher().addListenerWithFixedPriority(recorder("b", false), 1);
    dispatcher().handleTouchBegan({1, 1});
    dispatcher().handleTouchCancelled({1, 1});
    EXPECT_EQ(cancelled, "a ");
    EXPECT_EQ(ended, "");
}

// Claims are made on began. Without one there is nobody to pass these events to, even though the
// listener would have claimed.
TEST_F(TouchDispatcherTest, MovesAndEndsWithoutABeganAreIgnored) {
    dispatcher().addListenerWithFixedPriority(recorder("a", true), 0);
    dispatcher().handleTouchMoved({1, 1});
    dispatcher().handleTouchEnded({1, 1});
    EXPECT_EQ(moved + ended + cancelled, "");
}

// Only one touch is followed at a time. The claimer hears began, cancelled, began, ended, so every
// touch it claimed is closed exactly once and no state of the first is left over.
TEST_F(TouchDispatcherTest, SecondBeganWithoutEndCancelsTheFirstTouch) {
    dispatcher().addListenerWithFixedPriority(recorder("a", true), 0);
    dispatcher().handleTouchBegan({1, 1});
    dispatcher().handleTouchBegan({2, 2});
    EXPECT_EQ(cancelled, "a ");
    dispatcher().handleTouchEnded({2, 2});
    EXPECT_EQ(began, "a a ");
    EXPECT_EQ(ended, "a ");
}

// --- changes during dispatch ---

TEST_F(TouchDispatcherTest, ListenerRemovedDuringBeganIsNotCalled) {
    TouchListener* b = recorder("b", true);
    dispatcher().addListenerWithFixedPriority(b, 1);
    auto* a = TouchListener::create();
    a->onTouchBegan = [&](const Touch&) {
        // The removed listener has priority 1 and is next in line for this very touch. The
        // dispatcher must notice the removal before it gets there.
        dispatcher().removeListener(b);
        began += "a ";
        return false;
    };
    dispatcher().addListenerWithFixedPriority(a, 0);
    tap();
    EXPECT_EQ(began, "a ");
    EXPECT_FALSE(dispatcher().hasListener(b));
}

TEST_F(TouchDispatcherTest, ListenerAddedDuringDispatchHearsTheNextTouch) {
    // Keeps the listener alive until the first tap registers it.
    RefPtr<TouchListener> late = recorder("late", true);
    auto* a = TouchListener::create();
    a->onTouchBegan = [&](const Touch&) {
        began += "a ";
        // The handler runs again on the second tap, and the check keeps it from adding the
        // listener twice. The newcomer sits out the touch that added it, though its priority of 5
        // would place it after the one now being called.
        if (!dispatcher().hasListener(late)) dispatcher().addListenerWithFixedPriority(late, 5);
        return false;
    };
    dispatcher().addListenerWithFixedPriority(a, 0);
    tap();
    EXPECT_EQ(began, "a ");
    tap();
    EXPECT_EQ(began, "a a late ");
    EXPECT_EQ(ended, "late ");
}

TEST_F(TouchDispatcherTest, ClaimerRemovingItselfOnEndedIsSafe) {
    auto* a = TouchListener::create();
    a->onTouchBegan = [](const Touch&) { return true; };
    a->onTouchEnded = [&, a](const Touch&) {
        ended += "a ";
        // Removes the listener whose handler is running. It is the last statement, so the handler
        // uses none of its captures afterwards.
        dispatcher().removeListener(a);
    };
    dispatcher().addListenerWithFixedPriority(a, 0);
    tap();
    EXPECT_EQ(ended, "a ");
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

TEST_F(TouchDispatcherTest, NodeLeavingTheSceneMidTouchHearsNoMore) {
    // The reference keeps the node, and with it the listener, alive while it is out of the scene.
    RefPtr<Node> node = Node::create();
    scene->addChild(node);
    dispatcher().addListenerWithSceneGraphPriority(recorder("n", true), node);
    dispatcher().handleTouchBegan({1, 1});
    node->removeFromParent();
    dispatcher().handleTouchMoved({2, 2});
    dispatcher().handleTouchEnded({3, 3});
    EXPECT_EQ(began, "n ");
    // The touch was claimed, but the node had left the scene by then. It does not even get a
    // cancel, so a node that leaves has to tidy up its own touch state.
    EXPECT_EQ(moved + ended + cancelled, "");
    // Back in the scene, it hears touches again.
    scene->addChild(node);
    tap();
    EXPECT_EQ(ended, "n ");
}

TEST_F(TouchDispatcherTest, ListenerDiesWithItsNode) {
    Node* node = Node::create();
    scene->addChild(node);
    // Holds the listener itself, so that it can still be questioned after its node has died.
    RefPtr<TouchListener> l = recorder("n", true);
    dispatcher().addListenerWithSceneGraphPriority(l, node);
    Director::getInstance().step(1.0f / 60);  // now only the scene holds the node
    dispatcher().handleTouchBegan({1, 1});
    scene->removeChild(node);  // the last reference: the node dies here
    EXPECT_FALSE(dispatcher().hasListener(l));
    // The listener's link to the node is cleared, which leaves no pointer to freed memory.
    EXPECT_EQ(l->getNode(), nullptr);
    dispatcher().handleTouchEnded({1, 1});
    EXPECT_EQ(ended, "");
}

TEST_F(TouchDispatcherTest, NodeInAReplacedSceneIsPassedOver) {
    Node* node = Node::create();
    scene->addChild(node);
    dispatcher().addListenerWithSceneGraphPriority(recorder("old", true), node);
    Director::getInstance().replaceScene(Scene::create());
    // Runs a frame so that the new scene is in place before the tap. The fixture's scene pointer
    // no longer names the running scene from here on.
    Director::getInstance().step(1.0f / 60);
    tap();
    EXPECT_EQ(began, "");
}

// Neither listener claims, so both hear each began. The first tap gives "a b "; moving a from 0 to
// 2 puts it behind b at 1, and the second tap adds "b a ".
TEST_F(TouchDispatcherTest, PriorityChangeReordersListeners) {
    TouchListener* a = recorder("a", false);
    dispatcher().addListenerWithFixedPriority(a, 0);
    dispatcher().addListenerWithFixedPriority(recorder("b", false), 1);
    tap();
    dispatcher().setPriority(a, 2);
    tap();
    EXPECT_EQ(began, "a b b a ");
}

} // namespace
