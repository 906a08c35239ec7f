// The sound device opens with the first sound, not at start, and closes again after a
// silence: an open device keeps SDL's audio thread writing, flat out on ALSA's null output.
#include "AudioFixture.h"

#include "audio/SdlMixerAudio.h"

#include <SDL_mixer.h>

using namespace loom;

namespace {

bool deviceOpen() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

using LazyDevice = AudioFixture;

TEST_F(LazyDevice, OpensAtTheFirstSoundWithWhatWasAskedBefore) {
    openDummyDevice();
    auto& audio = AudioEngine::getInstance();
    audio.preloadEffect("tick.wav");
    audio.preloadEffect("broken.wav");
    audio.preloadBackgroundMusic("tune.wav");
    audio.setEffectsVolume(0.5f);
    EXPECT_FALSE(deviceOpen()) << "preloads and volumes need no device";
    EXPECT_TRUE(logLines.empty()) << "a file SDL cannot read is left to SDL_mixer, at the opening";

    EXPECT_NE(audio.playEffect("tick.wav"), 0u);
    EXPECT_TRUE(deviceOpen());
    // The preloads waiting for the device became chunks when it opened: the broken one says so.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("broken.wav"), std::string::npos) << logLines[0];
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2) << "the volume chosen before the device opened applies";
}

TEST_F(LazyDevice, ClosesAfterASilenceAndOpensAgainForTheNextSound) {
    openDummyDevice();
    auto& audio = AudioEngine::getInstance();
    constexpr float kLong = 10 * SdlMixerAudio::kCloseAfterSilence;

    const auto loop = audio.playEffect("tick.wav", true);
    audio.idle(kLong);
    EXPECT_TRUE(deviceOpen()) << "a looping effect is playing";
    audio.stopEffect(loop);
    audio.idle(SdlMixerAudio::kCloseAfterSilence / 2);
    EXPECT_TRUE(deviceOpen()) << "a short pause between sounds keeps the device";
    audio.idle(SdlMixerAudio::kCloseAfterSilence / 2);
    EXPECT_FALSE(deviceOpen());

    EXPECT_NE(audio.playEffect("tick.wav"), 0u);
    EXPECT_TRUE(deviceOpen());
    audio.stopAllEffects();
    audio.playBackgroundMusic("tune.wav");
    audio.idle(kLong);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "music holds the device";
    audio.pauseBackgroundMusic();
    audio.idle(kLong);
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "paused music goes on where it was";

    audio.stopBackgroundMusic();
    audio.idle(kLong);
    EXPECT_FALSE(deviceOpen());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // The track is read again for a device opened anew.
    audio.playBackgroundMusic("tune.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

} // namespace
