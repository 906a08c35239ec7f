#pragma once
// A running scene with one node in it, and frame stepping at 60 frames per second.
#include "core/Director.h"
#include "core/Node.h"
#include "core/RefPtr.h"
#include "core/Scene.h"

#include <gtest/gtest.h>

namespace loom::test {

inline constexpr float kFrame = 1.0f / 60;

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance().runWithScene(Scene::create());
        node = Node::create();
        Director::getInstance().getRunningScene()->addChild(node.get());
    }
    void TearDown() override {
        node.reset();
        Director::getInstance().reset();
    }

    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Director::getInstance().step(dt);
    }
    static unsigned frameNumber() { return Director::getInstance().getFrameNumber(); }

    RefPtr<Node> node;
};

} // namespace loom::test
