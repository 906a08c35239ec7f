#pragma once
// The one door to sound. It finds files through FileUtils (a missing file gives one
// log line and is skipped), clamps volumes, and hands the rest to a backend: SDL_mixer
// when a device opens, otherwise silence. Without a choice it starts silent. SDL_mixer
// opens the device at the first sound and closes it after a silence; a device that
// cannot be opened then gives one log line and the game goes on silent.
#include "audio/AudioBackend.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace loom {

class SilentAudio;

class AudioEngine {
public:
    using EffectId = AudioBackend::EffectId;

    static AudioEngine& getInstance();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // --- choosing the backend (each closes the previous one first) ---
    // Readies SDL's audio driver (the device itself opens at the first sound); on any
    // failure writes one log line and goes silent. True when SDL_mixer is in use.
    bool useSdlMixer();
    // Silence that records its calls (tests, --headless).
    SilentAudio& useSilent();
    // The recorder when the silent backend is in use, else null.
    SilentAudio* silent() const;
    bool isUsingSdlMixer() const { return _usingMixer; }
    // Releases the device, every loaded sound and the music. Later calls start silent again.
    // The host calls it before SDL_Quit.
    void end();
    // Called by the host once a frame with the time passed: lets the backend release a
    // device that has been silent for a while.
    void idle(float seconds);

    // --- effects ---
    void preloadEffect(const std::string& path);
    // 0 when nothing was started (missing or broken file, no free channel).
    EffectId playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectId id);
    void unloadEffect(const std::string& path);
    void stopAllEffects();
    // 0..1; values outside are clamped.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }

    // --- background music, one track at a time ---
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Paused music is not playing.
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return _musicVolume; }

private:
    AudioEngine() = default;
    ~AudioEngine() = default;
    AudioBackend& backend();
    // When SDL_mixer could not open the device for a sound: one log line, and the silent
    // backend (with the volumes so far) takes over. True when that happened just now.
    bool fellSilent();
    // The file behind path, or nothing (one log line per missing path).
    std::optional<SoundFile> find(const std::string& path);

    std::unique_ptr<AudioBackend> _backend;
    bool _usingMixer = false;
    std::set<std::string> _reportedMissing;
    float _effectsVolume = 1;
    float _musicVolume = 1;
};

} // namespace loom
