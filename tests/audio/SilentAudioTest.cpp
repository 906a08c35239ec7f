/*
 * Drives the AudioEngine facade with the silent backend behind it and compares the text lines that
 * backend keeps with the expected ones. A test gets the backend from useSilent(), which returns it
 * directly, or from silent() once the engine has set one up on its own. Since the engine is one
 * shared instance, each test first puts it into a known state.
 */
#include "AudioFixture.h"

#include "audio/SilentAudio.h"

#include <cmath>

using namespace loom;

namespace {

using SilentAudioTest = AudioFixture;

TEST_F(SilentAudioTest, RecordsEveryFacadeCallAsALine) {
    auto& audio = AudioEngine::getInstance();
    SilentAudio& silent = audio.useSilent();
    audio.preloadEffect("tick.wav");
    // The engine picks the ids, so they are kept here and built into the expected lines.
    auto first = audio.playEffect("tick.wav");
    auto second = audio.playEffect("tune.wav", true);
    audio.stopEffect(first);
    audio.setEffectsVolume(0.5f);
    audio.unloadEffect("tick.wav");
    audio.stopAllEffects();
    audio.playBackgroundMusic("tune.wav");
    audio.setBackgroundMusicVolume(0.25f);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();

    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    // Music is logged with loop=1 although no flag is passed, while an effect without one gives
    // loop=0.
    std::vector<std::string> expected = {
        "preloadEffect tick.wav",
        "playEffect tick.wav loop=0 -> " + std::to_string(first),
        "playEffect tune.wav loop=1 -> " + std::to_string(second),
        "stopEffect " + std::to_string(first),
        "setEffectsVolume 0.50",
        "unloadEffect tick.wav",
        "stopAllEffects",
        "playBackgroundMusic tune.wav loop=1",
        "setBackgroundMusicVolume 0.25",
        "pauseBackgroundMusic",
        "resumeBackgroundMusic",
        "stopBackgroundMusic",
    };
    EXPECT_EQ(silent.calls(), expected);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SilentAudioTest, StartsSilentWhenNothingWasChosen) {
    auto& audio = AudioEngine::getInstance();
    // With the backend gone, the next play call has to bring one up itself.
    audio.end();
    EXPECT_NE(audio.playEffect("tick.wav"), 0u);
    ASSERT_NE(audio.silent(), nullptr);
    EXPECT_EQ(audio.silent()->calls().size(), 1u);
}

TEST_F(SilentAudioTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float given;
        float kept;
        const char* line;
    };
    // NaN compares false with any bound, so it needs its own row: it ends as 0.
    const Case cases[] = {
        {0.25f, 0.25f, "0.25"}, {1.7f, 1.0f, "1.00"}, {-0.2f, 0.0f, "0.00"}, {std::nanf(""), 0.0f, "0.00"},
    };
    auto& audio = AudioEngine::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Called per row because the expected list holds just this row's two lines.
        SilentAudio& silent = audio.useSilent();
        audio.setEffectsVolume(c.given);
        audio.setBackgroundMusicVolume(c.given);
        EXPECT_EQ(audio.getEffectsVolume(), c.kept);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept);
        std::vector<std::string> expected = {std::string("setEffectsVolume ") + c.line,
                                             std::string("setBackgroundMusicVolume ") + c.line};
        EXPECT_EQ(silent.calls(), expected);
    }
}

} // namespace
