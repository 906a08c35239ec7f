#pragma once
// The one door to sound. It finds files through FileUtils (a missing file gives one
// log line and is skipped), clamps volumes, and hands the rest to a backend: SDL_mixer
// when a device opens, otherwise silence. Without a choice it starts silent.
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
    // Tries the sound device; on any failure writes one log line and goes silent.
    // True when SDL_mixer is in use.
    bool useSdlMixer();
    // Silence that records its calls (tests, --headless).
    SilentAudio& useSilent();
    // The recorder when the silent backend is in use, else null.
    SilentAudio* silent() const;
    bool isUsingSdlMixer() const { return _usingMixer; }
    // Releases the device, every loaded sound and the music. Later calls start silent again.
    // The host calls it before SDL_Quit.
    void end();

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
    // The file behind path, or nothing (one log line per missing path).
    std::optional<SoundFile> find(const std::string& path);

    std::unique_ptr<AudioBackend> _backend;
    bool _usingMixer = false;
    std::set<std::string> _reportedMissing;
    float _effectsVolume = 1;
    float _musicVolume = 1;
};

} // namespace loom
