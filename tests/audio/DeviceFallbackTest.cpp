// A machine without a usable sound device must still run the game: one log line,
// then silence. A desktop match-3 game we tried aborts at start in that case.
#include "AudioFixture.h"

#include "audio/SilentAudio.h"

#include <SDL.h>

using namespace loom;

namespace {

struct BrokenDevice {
    const char* name;
    const char* driver;
    const char* diskFile;  // for the disk driver: where it would write
    // An unknown driver is refused at start; a device is opened (and fails) at the first sound.
    bool failsAtStart;
};

const BrokenDevice kBrokenDevices[] = {
    {"UnknownDriver", "no-such-driver", nullptr, true},
    {"DeviceThatCannotOpen", "disk", "/nonexistent-folder/sugarloom-audio.raw", false},
};

// The recorded plays, without the volumes handed over at the fallback.
std::vector<std::string> plays(const SilentAudio& silent) {
    std::vector<std::string> out;
    for (const std::string& call : silent.calls())
        if (call.starts_with("play")) out.push_back(call);
    return out;
}

class DeviceFallback : public AudioFixture, public ::testing::WithParamInterface<BrokenDevice> {};

TEST_P(DeviceFallback, FallsBackToSilenceWithOneLogLine) {
    const BrokenDevice& d = GetParam();
    setenv("SDL_AUDIODRIVER", d.driver, 1);
    if (d.diskFile) setenv("SDL_DISKAUDIOFILE", d.diskFile, 1);
    auto& audio = AudioEngine::getInstance();

    EXPECT_EQ(audio.useSdlMixer(), !d.failsAtStart);
    EXPECT_EQ(logLines.size(), d.failsAtStart ? 1u : 0u);
    audio.setEffectsVolume(0.25f);

    // The game goes on as before, and the recorder sees it, the first sound included.
    EXPECT_NE(audio.playEffect("tick.wav"), 0u);
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_FALSE(audio.isUsingSdlMixer());
    ASSERT_NE(audio.silent(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a failed open must not leave the audio subsystem up";
    EXPECT_EQ(audio.getEffectsVolume(), 0.25f) << "the volume chosen stays";
    audio.playBackgroundMusic("tune.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(plays(*audio.silent()).size(), 2u);
    EXPECT_EQ(logLines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceFallback, ::testing::ValuesIn(kBrokenDevices),
                         [](const auto& p) { return std::string(p.param.name); });

using Device = AudioFixture;

TEST_F(Device, WorkingDeviceOpensQuietlyAfterAFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioEngine::getInstance().useSdlMixer());
    logLines.clear();
    openDummyDevice();
    EXPECT_TRUE(AudioEngine::getInstance().isUsingSdlMixer());
    EXPECT_EQ(AudioEngine::getInstance().silent(), nullptr);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(Device, EndReleasesTheDevice) {
    openDummyDevice();
    auto& audio = AudioEngine::getInstance();
    audio.preloadEffect("tick.wav");
    audio.playEffect("tune.wav", true);
    audio.playBackgroundMusic("tune.wav");
    audio.end();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Opening again after a shutdown works as the first time did.
    openDummyDevice();
    EXPECT_NE(audio.playEffect("tick.wav"), 0u);
}

} // namespace
