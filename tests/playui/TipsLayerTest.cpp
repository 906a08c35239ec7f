// The tips prompt: the power dialog over the stage map or the play scene, at z 10, and nothing
// on the other screens.
#include "playui/DialogFixture.h"

#include "Common/TipsLayer.h"
#include "Common/ZsGiftLayer.h"
#include "SelectStage/SelectStage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class TipsLayerTest : public DialogFixture {
protected:
    // Every power dialog below `root`, at any depth.
    static std::vector<ZsGiftLayer*> powerDialogsIn(loom::Node* root) {
        // Includes `root` itself if it is a power dialog, then goes down the children in the order
        // getChildren() gives.
        std::vector<ZsGiftLayer*> found;
        // Held in a std::function because a lambda has no name of its own to recurse through. The
        // captures by reference are fine, since it runs only inside this function.
        std::function<void(loom::Node*)> visit = [&](loom::Node* node) {
            if (auto* dialog = dynamic_cast<ZsGiftLayer*>(node)) found.push_back(dialog);
            for (loom::Node* child : node->getChildren()) visit(child);
        };
        visit(root);
        return found;
    }
    static loom::Scene* running() { return loom::Director::getInstance().getRunningScene(); }
};

TEST_F(TipsLayerTest, InThePlaySceneThePowerDialogOpensOnItsLayer) {
    startPlay();
    // A failed ASSERT inside startPlay() returns only from that helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    TipsLayer::currentTipsChange(6, 0);
    const std::vector<ZsGiftLayer*> dialogs = powerDialogsIn(running());
    // Exactly one: a second dialog fails as much as none, and dialogs[0] below needs an entry.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getParent(), CandyManager::currentLayer);
    EXPECT_EQ(dialogs[0]->getLocalZOrder(), TipsLayer::kPromptZ);
    // The check above compares with the constant and would pass at whatever value it had; this one
    // pins the number.
    EXPECT_EQ(TipsLayer::kPromptZ, 10);
}

TEST_F(TipsLayerTest, OnTheStageMapThePowerDialogOpensOnTheMapLayer) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(SelectStage::selectStageLayer, nullptr);
    TipsLayer::currentTipsChange(6, 0);
    const std::vector<ZsGiftLayer*> dialogs = powerDialogsIn(running());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getParent(), SelectStage::selectStageLayer);
    EXPECT_EQ(dialogs[0]->getLocalZOrder(), TipsLayer::kPromptZ);
}

TEST_F(TipsLayerTest, OnTheOtherScreensNothingIsShown) {
    for (SceneType type : {SceneCover, SceneFaceBookLogin}) {
        ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(type, false)) << type;
        step();
        TipsLayer::currentTipsChange(6, 0.5f);
        // Steps before looking, so that a dialog that only appears during a step is caught too.
        step();
        EXPECT_TRUE(powerDialogsIn(running()).empty()) << type;
    }
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneSelectStage, true));
    // Asked straight after the change, with no step between.
    TipsLayer::currentTipsChange(6, 0);
    step();
    EXPECT_TRUE(powerDialogsIn(running()).empty()) << "the loading screen shows none either";
}

} // namespace
