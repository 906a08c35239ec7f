// A sound that is missing or cannot be decoded is skipped with one log line, however
// often the game asks for it, and never stops other sounds from playing.
#include "AudioFixture.h"

#include "audio/SilentAudio.h"

#include <SDL_mixer.h>

using namespace loom;

namespace {

enum class Backend { Silent, Mixer };

class MissingFile : public AudioFixture, public ::testing::WithParamInterface<Backend> {
protected:
    void choose() {
        if (GetParam() == Backend::Mixer) {
            openDummyDevice();
        } else {
            AudioEngine::getInstance().useSilent();
        }
    }
};

TEST_P(MissingFile, MissingEffectIsLoggedOnceAndPlaysNothing) {
    choose();
    auto& audio = AudioEngine::getInstance();
    audio.preloadEffect("gone.wav");
    EXPECT_EQ(audio.playEffect("gone.wav"), 0u);
    EXPECT_EQ(audio.playEffect("gone.wav", true), 0u);
    audio.unloadEffect("gone.wav");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("gone.wav"), std::string::npos);

    audio.playBackgroundMusic("also-gone.wav");
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Sounds that are there still play.
    EXPECT_NE(audio.playEffect("tick.wav"), 0u);
    EXPECT_EQ(logLines.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Backends, MissingFile, ::testing::Values(Backend::Silent, Backend::Mixer),
                         [](const auto& p) { return p.param == Backend::Silent ? "Silent" : "Mixer"; });

using Silent = AudioFixture;

TEST_F(Silent, RecorderSeesNoCallForAMissingFile) {
    SilentAudio& silent = AudioEngine::getInstance().useSilent();
    AudioEngine::getInstance().playEffect("gone.wav");
    AudioEngine::getInstance().playBackgroundMusic("gone.wav");
    // Only the stop of the previous track reaches the backend.
    EXPECT_EQ(silent.calls(), std::vector<std::string>{"stopBackgroundMusic"});
}

using Mixer = AudioFixture;

TEST_F(Mixer, UndecodableEffectIsLoggedOnce) {
    openDummyDevice();
    auto& audio = AudioEngine::getInstance();
    audio.preloadEffect("broken.wav");
    EXPECT_EQ(audio.playEffect("broken.wav"), 0u);
    EXPECT_EQ(audio.playEffect("broken.wav"), 0u);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("broken.wav"), std::string::npos);
}

TEST_F(Mixer, EffectsGetDistinctIdsAndStopOneByOne) {
    openDummyDevice();
    auto& audio = AudioEngine::getInstance();
    auto a = audio.playEffect("tune.wav", true);
    auto b = audio.playEffect("tune.wav", true);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stopEffect(a);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopEffect(a);  // twice is harmless and leaves b alone
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(Mixer, UnloadingAPlayingEffectStopsItFirst) {
    openDummyDevice();
    auto& audio = AudioEngine::getInstance();
    audio.playEffect("tune.wav", true);
    audio.playEffect("tick.wav", true);
    audio.unloadEffect("tune.wav");
    EXPECT_EQ(Mix_Playing(-1), 1);  // the other sound plays on
    // Played again after the unload, it is loaded afresh.
    EXPECT_NE(audio.playEffect("tune.wav"), 0u);
}

} // namespace
