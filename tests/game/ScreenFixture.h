#pragma once
// The screens around the board on a real headless director: a profile and key-value store of
// the test's own, the silent audio backend (which records what it is asked), the host facade's
// call record cleared, and touches at the centre of widgets found by name as a finger would
// find them.
#include "FrameFixture.h"

#include "GameData/MusicMgr.h"
#include "Platform/CppCallJava.h"
#include "Platform/DesktopHost.h"
#include "audio/AudioEngine.h"
#include "audio/SilentAudio.h"
#include "support/ProfileSandbox.h"
#include "ui/Helper.h"

#include <algorithm>
#include <string>

class ScreenFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        _silent = &loom::AudioEngine::getInstance().useSilent();
        _savedLoginMode = gameLoginMode;
        DesktopHost::clearRecordedCalls();
        // A sound asked for in the last frames of another test would still be held back.
        MusicMgr::getInstance()->loadMusicData();
        MusicMgr::getInstance()->setRequestWatcher([this](int id) { soundRequests.push_back(id); });
    }
    void TearDown() override {
        // A sound asked for in the last frames of another test would still be held back.
        MusicMgr::getInstance()->loadMusicData();
        MusicMgr::getInstance()->setRequestWatcher(nullptr);
        FrameFixture::TearDown();
        loom::AudioEngine::getInstance().end();
        gameLoginMode = _savedLoginMode;
    }

    static SceneMgr& scenes() { return *SceneMgr::getInstance(); }

    // The layer of type L that the running scene holds, or null.
    template <class L>
    static L* shown() {
        loom::Scene* running = loom::Director::getInstance().getRunningScene();
        if (!running) return nullptr;
        for (loom::Node* child : running->getChildren())
            if (auto* layer = dynamic_cast<L*>(child)) return layer;
        return nullptr;
    }

    // The widget of that name a finger could press in the running scene, or null.
    static loom::ui::Widget* touchable(const std::string& name) {
        return loom::ui::Helper::seekTouchableWidgetByName(loom::Director::getInstance().getRunningScene(), name);
    }
    // A tap at the centre of the touchable widget of that name (a failure when there is none).
    static void tapWidget(const std::string& name) {
        loom::ui::Widget* widget = touchable(name);
        ASSERT_NE(widget, nullptr) << "no touchable " << name;
        tap(loom::ui::Helper::getWorldCentre(*widget));
    }

    // Enough frames for a change through the loading screen to finish.
    static void settle() { step(8); }

    int soundsRequested(int id) const { return static_cast<int>(std::count(soundRequests.begin(), soundRequests.end(), id)); }
    static int hostCalls(const std::string& call) {
        const auto calls = DesktopHost::recordedCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    loom::SilentAudio& silent() { return *_silent; }
    // The track the backend plays, "" for none.
    std::string playingMusic() const {
        return loom::AudioEngine::getInstance().isBackgroundMusicPlaying() ? _silent->currentMusic() : "";
    }
    static std::string menuTune() { return MusicMgr::getInstance()->getPath(SoundSelectStageMusic); }

    ProfileSandbox sandbox;
    std::vector<int> soundRequests;

private:
    loom::SilentAudio* _silent = nullptr;
    int _savedLoginMode = 0;
};
