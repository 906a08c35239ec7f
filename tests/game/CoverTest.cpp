// The title scene: the first run switching the sounds on, the start button's pulses and its way
// to the stage map, the back key asking the host to end the game, the menu music, and a scene
// file that is broken or short of widgets.
#include "ScreenFixture.h"

#include "Cover/Cover.h"
#include "GameData/UserInfo.h"
#include "core/KeyValueStore.h"
#include "input/KeyboardDispatcher.h"

#include <filesystem>
#include <fstream>

namespace {

class CoverTest : public ScreenFixture {
protected:
    Cover* openTitle() {
        EXPECT_TRUE(scenes().changeSceneType(SceneCover, false));
        step();
        return shown<Cover>();
    }
    static void setSwitches(bool music, bool effects) {
        UserInfo::getInstance()->setMusicBgState(music);
        UserInfo::getInstance()->setMusicEffectState(effects);
    }
    static void skipFirstRun() { loom::KeyValueStore::getInstance().setBoolForKey(Cover::kFirstPlayKey, false); }

    // A touch that comes down on the start button and is lifted away from it.
    static void pressAndSlideOff(Cover& title) {
        auto& touches = loom::TouchDispatcher::getInstance();
        touches.handleTouchBegan(title.getStartButton()->getWorldPosition());
        touches.handleTouchMoved({60, 200});
        touches.handleTouchEnded({60, 200});
    }
};

TEST_F(CoverTest, TheFirstRunSwitchesBothSoundsOnLaterRunsKeepThem) {
    // A profile copied from elsewhere with both switches off.
    sandbox.writeSave(SaveImage::afterGift().u8(12, 0).u8(13, 0).bytes);
    UserInfo& profile = sandbox.restart();
    ASSERT_FALSE(profile.getMusicBgState());
    ASSERT_FALSE(profile.getMusicEffectState());

    Cover* title = openTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(profile.getMusicBgState());
    EXPECT_TRUE(profile.getMusicEffectState());
    EXPECT_FALSE(loom::KeyValueStore::getInstance().getBoolForKey(Cover::kFirstPlayKey, true));

    // The player switches the music off, keeps the effects, and starts the game again.
    profile.setMusicBgState(false);
    UserInfo& later = sandbox.restart();
    title = openTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(later.getMusicBgState());
    EXPECT_TRUE(later.getMusicEffectState());
    // The hidden boxes mirror the switches, each its own.
    EXPECT_FALSE(title->getMusicCheckBox()->isSelected());
    EXPECT_TRUE(title->getSoundCheckBox()->isSelected());
    EXPECT_EQ(title->getMusicCheckBox()->getTag(), Cover::kTagMusic);
    EXPECT_EQ(title->getSoundCheckBox()->getTag(), Cover::kTagSound);
}

TEST_F(CoverTest, TheStartButtonLeadsThroughLoadingToTheStageMap) {
    ASSERT_NE(openTitle(), nullptr);
    soundRequests.clear();
    tapWidget("startButton");
    EXPECT_EQ(soundsRequested(SoundTouchButton), 1);
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(scenes().getNextSceneType(), SceneSelectStage);
    settle();
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneSelectStage);
}

TEST_F(CoverTest, SlidingOffTheStartButtonAddsTheSlowerPulseAndATouchStopsIt) {
    Cover* title = openTitle();
    ASSERT_NE(title, nullptr);
    loom::ui::Button* start = title->getStartButton();
    EXPECT_EQ(start->getNumberOfRunningActions(), 1u) << "the title's own pulse";
    EXPECT_EQ(title->getButtonAction(), nullptr);

    pressAndSlideOff(*title);
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneCover) << "a cancelled touch starts nothing";
    ASSERT_NE(title->getButtonAction(), nullptr);
    EXPECT_EQ(start->getNumberOfRunningActions(), 2u);
    // The newer pulse has the last word: down to 0.95 in one second, back to 1.0 in the next.
    step(framesIn(1.0));
    EXPECT_NEAR(start->getScale(), 0.95f, 1e-3);
    step(framesIn(1.0));
    EXPECT_NEAR(start->getScale(), 1.0f, 1e-3);

    loom::TouchDispatcher::getInstance().handleTouchBegan(start->getWorldPosition());
    EXPECT_EQ(title->getButtonAction(), nullptr);
    EXPECT_EQ(start->getNumberOfRunningActions(), 1u) << "the title's own pulse keeps running";
    loom::TouchDispatcher::getInstance().handleTouchCancelled(start->getWorldPosition());
}

TEST_F(CoverTest, TheBackKeyAsksTheHostToEndTheGameUnlessADialogIsOpen) {
    struct Case {
        const char* name;
        bool dialog;
        int exitCalls;
    };
    for (const Case& c : {Case{"no dialog", false, 1}, Case{"a dialog", true, 0}}) {
        cleanEngine();
        DesktopHost::clearRecordedCalls();
        Cover* title = openTitle();
        ASSERT_NE(title, nullptr) << c.name;
        if (c.dialog) {
            loom::Node* dialog = loom::Node::create();
            title->addChild(dialog, 5, Cover::kTagDialog);
        }
        loom::KeyboardDispatcher::getInstance().handleBackKey();
        EXPECT_EQ(hostCalls("ExitGame"), c.exitCalls) << c.name;
        EXPECT_EQ(loom::Director::getInstance().isEnding(), c.exitCalls == 1) << c.name;
    }
}

TEST_F(CoverTest, EnteringStartsTheMenuMusicWhenTheMusicSwitchIsOn) {
    ASSERT_NE(openTitle(), nullptr);
    EXPECT_EQ(playingMusic(), menuTune());

    skipFirstRun();
    setSwitches(false, true);
    loom::AudioEngine::getInstance().stopBackgroundMusic();
    step(MusicMgr::kBlockTicks + 1);  // the tune may be asked for again
    ASSERT_NE(openTitle(), nullptr);
    EXPECT_EQ(playingMusic(), "");
}

TEST_F(CoverTest, TheTitleClearsTheStageMapBuiltFlag) {
    ASSERT_TRUE(scenes().changeSceneType(SceneSelectStage, false));
    ASSERT_TRUE(scenes().isSelectStageBuilt());
    ASSERT_NE(openTitle(), nullptr);
    EXPECT_FALSE(scenes().isSelectStageBuilt());
    EXPECT_TRUE(scenes().isCoverBuilt());
}

TEST_F(CoverTest, AMissingWidgetIsOneLogLineAndTheTitleStillWorks) {
    // A panel with nothing but its start button.
    writeText("cover/coverUI_1.json", R"({"format": "loom-layout", "version": 1, "designSize": [720, 1280],
        "root": {"kind": "Layout", "name": "root", "size": [720, 1280], "children": [
            {"kind": "Layout", "name": "Panel_14", "size": [720, 1280], "children": [
                {"kind": "Button", "name": "startButton", "position": [100, 100],
                 "normal": "cover/coverUI_1/StartButton.png"}]}]}})");
    Cover* title = openTitle();
    ASSERT_NE(title, nullptr);
    for (const char* name : {"Image_1", "Image_2", "lightImage", "musicCheckBox", "soundCheckBox", "giftButton",
                             "shopButton"}) {
        EXPECT_EQ(countLogLines(std::string("no widget ") + name + " "), 1) << name;
    }
    EXPECT_EQ(title->getStartButton()->getPosition(), (loom::Vec2{360, 640}));
    tapWidget("startButton");
    EXPECT_EQ(scenes().getNextSceneType(), SceneSelectStage);
}

TEST_F(CoverTest, ABrokenSceneFileIsRefusedWithALogLine) {
    for (const char* text : {"{ not json", R"({"format": "loom-scene", "version": 1, "root": {"kind": "Node"}})"}) {
        logLines.clear();
        writeText("cover/coverScene.json", text);
        EXPECT_FALSE(scenes().changeSceneType(SceneCover, false)) << text;
        EXPECT_EQ(countLogLines("Cover::init failed"), 1) << text;
        EXPECT_EQ(scenes().getCurrentSceneType(), SceneNone) << text;
    }
}

} // namespace
