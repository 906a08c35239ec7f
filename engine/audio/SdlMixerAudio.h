#pragma once
// Plays through SDL_mixer: effects as chunks cached by path, one Mix_Music for the
// background track. create() only readies SDL's audio driver; the device opens when the
// first sound plays, and closes again once nothing has played for a while: a device left
// open keeps SDL's audio thread writing silence, and on some outputs (ALSA's null device)
// that thread then runs flat out. Preloads asked for while it is closed are read then (WAV
// files by SDL, so that the work is done where the game preloads) and made into chunks for
// the device's format when it opens. Closing everything happens in the destructor.
#include "audio/AudioBackend.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace loom {

class SdlMixerAudio final : public AudioBackend {
public:
    // Seconds of silence after which the device is closed.
    static constexpr float kCloseAfterSilence = 2.0f;

    // Readies SDL's audio driver without opening a device; null (with the reason in *error)
    // when there is no usable driver.
    static std::unique_ptr<SdlMixerAudio> create(std::string* error);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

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
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;

    void idle(float seconds) override;
    std::string deviceError() const override { return _deviceError; }

    bool isDeviceOpen() const { return _deviceOpen; }

private:
    // The output format the device was opened with; chunks are decoded into it.
    struct OutputFormat {
        int frequency = 0;
        unsigned short format = 0;
        int channels = 0;
        bool operator==(const OutputFormat&) const = default;
    };

    SdlMixerAudio();
    // Opens the device if it is closed; false (with _deviceError set) when it cannot.
    bool openDevice();
    void closeDevice();
    // Nothing plays and no paused music waits to go on.
    bool isSilent() const;
    // A preload read while the device was closed.
    struct Waiting;
    Mix_Chunk* chunkFor(const SoundFile& file);
    // The chunk of a waiting preload, converted for the open device.
    Mix_Chunk* chunkFrom(Waiting& waiting);
    void freeChunks();
    void freeMusic();

    bool _deviceOpen = false;
    std::string _deviceError;
    std::optional<OutputFormat> _format;                  // of the first opening
    float _silentFor = 0;

    std::map<std::string, Mix_Chunk*> _chunks;  // by full path
    std::map<std::string, std::unique_ptr<Waiting>> _pending;  // preloads waiting for the device, by full path
    std::set<std::string> _undecodable;          // reported once, not retried
    std::vector<EffectId> _channelOwner;         // effect id last started on each channel
    EffectId _lastId = 0;
    int _effectsVolume;                          // 0..MIX_MAX_VOLUME

    Mix_Music* _music = nullptr;
    std::string _musicPath;
    bool _musicPaused = false;
    int _musicVolume;
};

} // namespace loom
