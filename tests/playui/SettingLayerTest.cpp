// The settings dialog over the stage map: the boxes showing the profile's sound switches, each
// box reaching the profile (and its save) and the music, closing, and touches kept from the map.
#include "playui/DialogFixture.h"

#include "Cover/SettingLayer.h"
#include "GameData/MusicMgr.h"
#include "audio/AudioEngine.h"
#include "audio/SilentAudio.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs the settings dialog over a live stage map with a silent audio backend, and checks that a
// tap on a box reaches the box, the profile and the music alike. Each test calls
// startMapWithSwitches first and openSettings second, since the dialog is added to whatever scene
// is running. Two records of sound are kept apart: soundRequests holds what the game asked for,
// while the backend's call list holds what got past the switches. SettingLayer::settingLayer
// serves as the sign of whether a dialog still exists.
class SettingLayerTest : public DialogFixture {
protected:
    static constexpr int kDialogZ = 101;  // where the stage map's settings button puts it

    void SetUp() override {
        DialogFixture::SetUp();
        _silent = &loom::AudioEngine::getInstance().useSilent();
        // A sound asked for in the last frames of another test would still be held back.
        MusicMgr::getInstance()->loadMusicData();
    }
    // The audio engine ends last, so it is still up while the dialog fixture is torn down.
    void TearDown() override {
        DialogFixture::TearDown();
        loom::AudioEngine::getInstance().end();
    }

    // The stage map with its tune playing, the switches as given.
    void startMapWithSwitches(bool music, bool effects) {
        startStageMap();
        ASSERT_FALSE(HasFatalFailure());
        // The music switch is on while the tune is asked for, even when the caller wants it off;
        // the wanted values go in only afterwards.
        UserInfo::getInstance()->setMusicBgState(true);
        MusicMgr::getInstance()->playBgm(true);
        // Waits out the time in which a further sound would be held back, so the dialog's own
        // sound is not swallowed.
        step(MusicMgr::kBlockTicks + 1);
        UserInfo::getInstance()->setMusicBgState(music);
        UserInfo::getInstance()->setMusicEffectState(effects);
        // Calls made while setting up are dropped, so a later count of zero speaks of the dialog
        // alone.
        _silent->clearCalls();
    }

    SettingLayer* openSettings() {
        SettingLayer* dialog = SettingLayer::create();
        if (!dialog) return nullptr;
        loom::Director::getInstance().getRunningScene()->addChild(dialog, kDialogZ);
        step(kAppearFrames + 1);
        return dialog;
    }

    // rfind with position 0 is a starts-with test, so whatever follows the call's name in an entry
    // does not matter.
    int backendCalls(const std::string& prefix) const {
        return static_cast<int>(std::count_if(_silent->calls().begin(), _silent->calls().end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    void clearBackendCalls() { _silent->clearCalls(); }
    static bool musicPlaying() { return loom::AudioEngine::getInstance().isBackgroundMusicPlaying(); }
    std::string playingTrack() const { return musicPlaying() ? _silent->currentMusic() : ""; }

    // The switches as the save file has them.
    static std::pair<bool, bool> savedSwitches() {
        // Dropping the instance makes the next getInstance build the profile again instead of
        // answering from memory. A UserInfo pointer taken earlier must not be used after this.
        UserInfo::purgeInstance();
        const UserInfo& profile = *UserInfo::getInstance();
        return {profile.getMusicBgState(), profile.getMusicEffectState()};
    }

private:
    loom::SilentAudio* _silent = nullptr;
};

TEST_F(SettingLayerTest, OpensOverAVeilWithTheBoxesShowingTheSwitchesAndLeavesTheMusicAlone) {
    // The mixed pairs would show two boxes wired the wrong way round, which {true, true} cannot.
    const std::pair<bool, bool> switches[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& [music, effects] : switches) {
        SCOPED_TRACE(testing::Message() << "music " << music << ", effects " << effects);
        startMapWithSwitches(music, effects);
        ASSERT_FALSE(HasFatalFailure());
        SettingLayer* dialog = openSettings();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(SettingLayer::settingLayer, dialog);
        EXPECT_EQ(dialog->getTouchPriority(), SettingLayer::kTouchPriority);
        EXPECT_EQ(dialog->getGrayLayer()->getOpacity(), 128);
        EXPECT_EQ(dialog->getLayout()->getPosition(), (loom::Vec2{360, 640}));
        EXPECT_EQ(dialog->getMusicCheckBox()->isSelected(), music);
        EXPECT_EQ(dialog->getEffectCheckBox()->isSelected(), effects);
        // Still 1 for the pair with effects off: requests are counted whether or not the switch
        // lets them sound.
        EXPECT_EQ(soundsRequested(SoundFallIn), 1);
        EXPECT_EQ(backendCalls("playBackgroundMusic"), 0);
        EXPECT_EQ(backendCalls("stopBackgroundMusic"), 0);
        dialog->removeFromParent();
        soundRequests.clear();
    }
    EXPECT_EQ(SettingLayer::settingLayer, nullptr) << "a closed dialog is forgotten";
}

TEST_F(SettingLayerTest, TheMusicBoxStopsTheMusicAtOnceAndStartsTheMapTuneAgain) {
    startMapWithSwitches(true, true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string tune = playingTrack();
    ASSERT_EQ(tune, MusicMgr::getInstance()->getPath(SoundSelectStageMusic));
    SettingLayer* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);

    tap(dialog->getMusicCheckBox());
    EXPECT_FALSE(dialog->getMusicCheckBox()->isSelected());
    EXPECT_FALSE(UserInfo::getInstance()->getMusicBgState());
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(UserInfo::getInstance()->getMusicEffectState()) << "the other switch stays";

    // Without this wait the tune's restart could be held back as coming too soon after the last
    // sound.
    step(MusicMgr::kBlockTicks + 1);
    tap(dialog->getMusicCheckBox());
    EXPECT_TRUE(UserInfo::getInstance()->getMusicBgState());
    EXPECT_EQ(playingTrack(), tune);
    EXPECT_TRUE(dialog->getMusicCheckBox()->isSelected());

    // A third tap leaves the music off, so the saved pair differs from the one the test began
    // with.
    tap(dialog->getMusicCheckBox());
    EXPECT_EQ(savedSwitches(), (std::pair{false, true})) << "each change is saved";
}

TEST_F(SettingLayerTest, TheEffectBoxSilencesTheEffectsAndIsSaved) {
    startMapWithSwitches(true, true);
    ASSERT_FALSE(HasFatalFailure());
    SettingLayer* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    clearBackendCalls();  // the dialog's own sound as it came in

    tap(dialog->getEffectCheckBox());
    EXPECT_FALSE(dialog->getEffectCheckBox()->isSelected());
    EXPECT_FALSE(UserInfo::getInstance()->getMusicEffectState());
    EXPECT_TRUE(musicPlaying()) << "the music goes on";
    EXPECT_EQ(backendCalls("stopBackgroundMusic"), 0);

    // With the blocking time over, a missing playEffect can only be put down to the switch.
    step(MusicMgr::kBlockTicks + 1);
    MusicMgr::getInstance()->playMusic(SoundTouchButton);
    EXPECT_EQ(backendCalls("playEffect"), 0);
    EXPECT_EQ(savedSwitches(), (std::pair{true, false}));
}

TEST_F(SettingLayerTest, KeepsTouchesFromTheMapAndItsCloseButtonClosesIt) {
    startMapWithSwitches(true, true);
    ASSERT_FALSE(HasFatalFailure());
    SettingLayer* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(tapAt({30, 30})) << "a touch beside the panel reaches nothing below";
    EXPECT_TRUE(tapAt({360, 640})) << "nor one on the panel";

    soundRequests.clear();
    loom::ui::Widget* close = widget(dialog->getLayout(), "closeBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), SettingLayer::kTagClose);
    tap(close);
    EXPECT_EQ(soundsRequested(SoundTouchButton), 1);
    // The tap only starts the leaving movement; the dialog exists until those frames have run.
    EXPECT_NE(SettingLayer::settingLayer, nullptr) << "it rises away first";
    step(kAppearFrames + 1);
    EXPECT_EQ(SettingLayer::settingLayer, nullptr);
    EXPECT_TRUE(UserInfo::getInstance()->getMusicBgState()) << "closing changes no switch";
}

} // namespace
