#pragma once
// The dialogs of the play scene and the stage info dialog on a real headless scene.
//
// A level of the test's own is started through the scene manager, as the game starts one, so
// that the dialogs see the play scene (or the stage map) as the current scene; the intros are
// skipped. Every test starts with a new profile. Touches go through the engine's touch
// dispatcher, at the centre of the widget they are meant for; a probe listener just behind the
// dialogs (at the HUD's priority) tells whether a touch got past them.
#include "board/support/BoardFixture.h"

#include "Frame/SceneMgr.h"
#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "PlayGame/CandyLayer/CandyStatesLayer.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyLogic/CandyTarget.h"
#include "PlayGame/CandyManager.h"
#include "SelectStage/StageInfoLayer.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "input/TouchDispatcher.h"
#include "input/TouchListener.h"
#include "levels/LevelData.h"
#include "ui/Helper.h"
#include "ui/TextAtlas.h"

#include <filesystem>
#include <string>

class DialogFixture : public BoardFixture {
protected:
    static constexpr int kAppearFrames = 30;  // a dialog's half second

    void SetUp() override {
        BoardFixture::SetUp();
        savedLoginMode = gameLoginMode;
        gameLoginMode = 0;
        StageInfoLayer::stageLevel = 1;
        std::error_code ec;
        std::filesystem::remove(loom::FileUtils::getInstance().getWritablePath() + UserInfo::kSaveFileName, ec);
        UserInfo::purgeInstance();
        cells = cellsOfBoard(kQuietBoard);
        level = MapDataLevel{};
        level.cellState = &cells;
        level.keepInitialBoard = 1;
        level.moveLimit = 20;
        level.numberOfColours = 6;
        level.starScoreNum[0] = 1000;
        level.starScoreNum[1] = 2000;
        level.starScoreNum[2] = 3000;
    }
    void TearDown() override {
        BoardFixture::TearDown();
        UserInfo::purgeInstance();
        gameLoginMode = savedLoginMode;
    }

    // Puts `level` into the test slot.
    void useLevel() { ASSERT_TRUE(LevelTable::setTestLevel(kTestSlot, level)) << "the level is refused"; }

    // The play scene of `level`, waiting for the player.
    void startPlay() {
        useLevel();
        ASSERT_FALSE(HasFatalFailure());
        CandyManager::currentLevel = kTestSlot;
        ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(ScenePlayGame, false));
        ASSERT_TRUE(CandyManager::hasInstance());
        if (CandyTarget::currentTarget) CandyTarget::currentTarget->removeIntroNodes();
        states().setCurrentState(StatePlaying);
        addProbe();
    }

    // The stage map as the running scene.
    void startStageMap() {
        useLevel();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneSelectStage, false));
        addProbe();
    }

    CandyStatesMgr& states() const { return *mgr().candyStatesMgr; }
    CandyStatesLayer& dialogs() const { return *mgr().candyStatesLayer; }

    // Asks for a dialog state, waits until it is entered and then until the dialog is in place.
    void openDialog(CandyStatesType dialog) {
        states().changeCandyState(dialog, 0);
        for (int i = 0; i < 60 && states().getCurrentState() != dialog; ++i) step();
        ASSERT_EQ(states().getCurrentState(), dialog);
        step(kAppearFrames + 1);
    }

    // A new stage info dialog for `stage`, on the running scene, come in.
    StageInfoLayer* openStageInfo(int stage) {
        StageInfoLayer::stageLevel = stage;
        StageInfoLayer* dialog = StageInfoLayer::create();
        if (!dialog) return nullptr;
        loom::Director::getInstance().getRunningScene()->addChild(dialog, 2);
        step(kAppearFrames + 1);
        return dialog;
    }

    static loom::ui::Widget* widget(loom::ui::Widget* root, const std::string& name) {
        return root ? loom::ui::Helper::seekWidgetByName(root, name) : nullptr;
    }
    static std::string atlasText(loom::ui::Widget* w) {
        auto* label = dynamic_cast<loom::ui::TextAtlas*>(w);
        return label ? label->getStringValue() : "<no label>";
    }

    // A touch down and up at a point; true when something in front of the probe kept it.
    bool tapAt(loom::Vec2 p) {
        const int heard = probeHeard;
        auto& touches = loom::TouchDispatcher::getInstance();
        touches.handleTouchBegan(p);
        touches.handleTouchEnded(p);
        return probeHeard == heard;
    }
    void tap(loom::ui::Widget* w) {
        ASSERT_NE(w, nullptr);
        tapAt(w->getWorldPosition());
    }

    // The scene the scene manager is heading for (through the loading screen).
    static SceneType headingFor() { return SceneMgr::getInstance()->getNextSceneType(); }

    static void setPower(int power) {
        UserInfo* profile = UserInfo::getInstance();
        profile->changePowerNum(power - profile->getRemainPowerNum());
    }

    MapDataLevel level{};
    CellWords cells{};
    int probeHeard = 0;

private:
    void addProbe() {
        auto* probe = loom::TouchListener::create();
        probe->onTouchBegan = [this](const loom::Touch&) {
            ++probeHeard;
            return false;
        };
        loom::TouchDispatcher::getInstance().addListenerWithFixedPriority(probe, -1);
    }

    int savedLoginMode = 0;
};
