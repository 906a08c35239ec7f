#pragma once
// A backend that plays nothing and writes down every call as one readable line,
// for tests and headless runs. Its answers follow from the calls it was given.
#include "audio/AudioBackend.h"

#include <string>
#include <vector>

namespace loom {

class SilentAudio final : public AudioBackend {
public:
    void preloadEffect(const SoundFile& file) override;
    EffectId playEffect(const SoundFile& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void unloadEffect(const SoundFile& file) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    void preloadBackgroundMusic(const SoundFile& file) override;
    void playBackgroundMusic(const SoundFile& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return _musicStarted && !_musicPaused; }
    void setBackgroundMusicVolume(float volume) override;

    // The calls so far, oldest first, e.g. "playEffect Music/Drop.wav loop=0 -> 3".
    const std::vector<std::string>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    // The music last started, "" when none is started.
    const std::string& currentMusic() const { return _music; }

private:
    void record(std::string line) { _calls.push_back(std::move(line)); }

    std::vector<std::string> _calls;
    EffectId _lastId = 0;
    std::string _music;
    bool _musicStarted = false;
    bool _musicPaused = false;
};

} // namespace loom
