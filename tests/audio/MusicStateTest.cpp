// Whether background music is playing must follow play, pause, resume and stop the
// same way on the silent recorder and on the real mixer (dummy device).
#include "AudioFixture.h"

#include "audio/SilentAudio.h"

#include <SDL.h>

#include <sstream>

using namespace loom;

namespace {

// Plays short scripts of music commands and checks what the engine then says about music being on.
// One table feeds two tests, one for each backend, so a difference between the silent recorder and
// the mixer shows up as a failing row. The tests after the table look at the recorder's current
// track and at music that ends by itself.
struct MusicCase {
    const char* steps;  // space-separated: play:<file> pause resume stop
    bool playing;
};

const MusicCase kMusicCases[] = {
    {"", false},
    {"play:tune.wav", true},
    {"play:tune.wav pause", false},
    {"play:tune.wav pause resume", true},
    {"play:tune.wav stop", false},
    {"play:tune.wav stop resume", false},   // resume never revives stopped music
    {"pause resume", false},                // nothing to pause or resume
    {"play:tune.wav pause play:tune.wav", true},
    {"play:missing.wav", false},
    {"play:tune.wav play:missing.wav", false},  // the old track does not pose as the new one
    {"play:tune.wav play:broken.wav", false},
};

// Sends the commands to whichever backend the caller has selected beforehand. Reading with >>
// skips spaces, so an empty script runs no step.
void runSteps(const std::string& steps) {
    auto& audio = AudioEngine::getInstance();
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        // True when the step begins with "play:"; the file name is what follows those five
        // characters.
        if (step.rfind("play:", 0) == 0) {
            audio.playBackgroundMusic(step.substr(5));
        } else if (step == "pause") {
            audio.pauseBackgroundMusic();
        } else if (step == "resume") {
            audio.resumeBackgroundMusic();
        } else if (step == "stop") {
            audio.stopBackgroundMusic();
        } else {
            // FAIL leaves just this helper, so the calling test still goes on to its own check.
            FAIL() << "unknown step " << step;
        }
    }
}

class MusicState : public AudioFixture, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicState, SilentRecorderAnswersFromTheCalls) {
    const MusicCase& c = GetParam();
    // The recorder would report broken.wav as playing, so that row is left to the mixer test.
    if (std::string(c.steps).find("broken") != std::string::npos)
        GTEST_SKIP() << "the recorder does not decode files";
    AudioEngine::getInstance().useSilent();
    runSteps(c.steps);
    EXPECT_EQ(AudioEngine::getInstance().isBackgroundMusicPlaying(), c.playing);
}

TEST_P(MusicState, MixerAnswersTheSame) {
    openDummyDevice();
    runSteps(GetParam().steps);
    EXPECT_EQ(AudioEngine::getInstance().isBackgroundMusicPlaying(), GetParam().playing);
}

// Cases get their index as name, because the scripts hold spaces and colons, which test names may
// not.
INSTANTIATE_TEST_SUITE_P(Sequences, MusicState, ::testing::ValuesIn(kMusicCases));

using MusicTrack = AudioFixture;

TEST_F(MusicTrack, SilentRecorderKnowsTheCurrentTrack) {
    SilentAudio& silent = AudioEngine::getInstance().useSilent();
    auto& audio = AudioEngine::getInstance();
    audio.playBackgroundMusic("tune.wav");
    EXPECT_EQ(silent.currentMusic(), "tune.wav");
    audio.playBackgroundMusic("tick.wav", false);
    EXPECT_EQ(silent.currentMusic(), "tick.wav");
    // Passing false for looping is recorded as loop=0.
    EXPECT_EQ(silent.calls().back(), "playBackgroundMusic tick.wav loop=0");
    audio.stopBackgroundMusic();
    EXPECT_EQ(silent.currentMusic(), "");
}

TEST_F(MusicTrack, MixerMusicPlayedOnceRunsOut) {
    openDummyDevice();
    auto& audio = AudioEngine::getInstance();
    audio.playBackgroundMusic("tune.wav", false);  // a quarter of a second
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The mixer plays in real time, so this polls every 10 ms and gives up after about 3 s instead
    // of hanging.
    for (int i = 0; i < 300 && audio.isBackgroundMusicPlaying(); ++i) SDL_Delay(10);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

} // namespace
