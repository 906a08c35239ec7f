/*
 * Sends keys to the keyboard dispatcher and checks which listeners hear them and through which
 * handler. Each test ties listeners to nodes, passes in a key and compares two logs, one written
 * by the back handler and one by the release handler. The dispatcher and the director are
 * singletons that outlive a test, so both are reset after each one.
 */
#include "core/Director.h"
#include "core/Node.h"
#include "core/RefPtr.h"
#include "core/Scene.h"
#include "input/KeyboardDispatcher.h"

#include <gtest/gtest.h>

#include <string>

using namespace loom;

namespace {

class KeyboardDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        KeyboardDispatcher::getInstance().reset();
        Director::getInstance().reset();
    }

    KeyListener* listen(Node* node, const std::string& name) {
        auto* l = KeyListener::create();
        l->onBackPressed = [this, name] { heard += name + " "; };
        l->onKeyReleased = [this, name](KeyCode k) { released += name + (k == KeyCode::Back ? "(back) " : "(?) "); };
        KeyboardDispatcher::getInstance().addListener(l, node);
        return l;
    }

    Scene* scene = nullptr;
    std::string heard, released;
};

TEST_F(KeyboardDispatcherTest, OnlyRunningNodesHearTheBackKey) {
    Node* shown = Node::create();
    scene->addChild(shown);
    // Held by a reference of its own because no parent keeps it. Its silence then comes from not
    // running, not from having died.
    RefPtr<Node> offstage = Node::create();
    listen(shown, "shown");
    listen(offstage, "offstage");
    KeyboardDispatcher::getInstance().handleBackKey();
    EXPECT_EQ(heard, "shown ");
    EXPECT_EQ(released, "shown(back) ");
}

TEST_F(KeyboardDispatcherTest, DisabledListenerIsPassedOver) {
    Node* node = Node::create();
    scene->addChild(node);
    listen(node, "n")->setEnabled(false);
    KeyboardDispatcher::getInstance().handleBackKey();
    EXPECT_EQ(heard, "");
}

TEST_F(KeyboardDispatcherTest, ListenerRemovingAnotherDuringDispatchIsSafe) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto* first = KeyListener::create();
    first->onBackPressed = [&] {
        heard += "a ";
        b->removeFromParent();  // b dies, and its listener with it
    };
    KeyboardDispatcher::getInstance().addListener(first, a);
    listen(b, "b");
    Director::getInstance().step(1.0f / 60);  // now only the scene holds the nodes
    KeyboardDispatcher::getInstance().handleBackKey();
    EXPECT_EQ(heard, "a ");
    // Only the first listener is left. The other went with its node while the dispatcher was still
    // working through the same key.
    EXPECT_EQ(KeyboardDispatcher::getInstance().getListenerCount(), 1u);
}

TEST_F(KeyboardDispatcherTest, OtherKeysReachOnlyTheReleaseHandler) {
    Node* node = Node::create();
    scene->addChild(node);
    listen(node, "n");
    KeyboardDispatcher::getInstance().handleKeyReleased(KeyCode::Menu);
    EXPECT_EQ(heard, "");
    // The release handler hears Menu as it hears Back; only the back handler tells the two apart.
    EXPECT_EQ(released, "n(?) ");
}

} // namespace
