#pragma once
// What the audio facade asks of a sound device. The facade has already found the
// file (missing files never reach a backend) and clamped volumes to 0..1.
#include <string>

namespace loom {

// A sound as the game named it and where it lies on disk.
struct SoundFile {
    std::string name;      // as given by the caller, e.g. "Music/TouchButton.wav"
    std::string fullPath;  // resolved through FileUtils
};

class AudioBackend {
public:
    // Effect ids start at 1; 0 means "nothing was started".
    using EffectId = unsigned;

    virtual ~AudioBackend() = default;

    virtual void preloadEffect(const SoundFile& file) = 0;
    virtual EffectId playEffect(const SoundFile& file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void unloadEffect(const SoundFile& file) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void preloadBackgroundMusic(const SoundFile& file) = 0;
    virtual void playBackgroundMusic(const SoundFile& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while music is started, not paused, not stopped and not run out.
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // Called once a frame by the host with the time passed: a backend may release a device
    // that has been silent for a while.
    virtual void idle(float /*seconds*/) {}
    // Why the device could not be opened when a sound first needed it; "" while it is fine.
    virtual std::string deviceError() const { return {}; }
};

} // namespace loom
