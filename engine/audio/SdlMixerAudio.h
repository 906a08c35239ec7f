#pragma once
// Plays through SDL_mixer: effects as chunks cached by path, one Mix_Music for the
// background track. Opened with open(); closing happens in the destructor.
#include "audio/AudioBackend.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace loom {

class SdlMixerAudio final : public AudioBackend {
public:
    // Opens the audio device; null (with the reason in *error) when there is no usable device.
    static std::unique_ptr<SdlMixerAudio> open(std::string* error);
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

private:
    SdlMixerAudio();
    Mix_Chunk* chunkFor(const SoundFile& file);
    void freeMusic();

    std::map<std::string, Mix_Chunk*> _chunks;  // by full path
    std::set<std::string> _undecodable;          // reported once, not retried
    std::vector<EffectId> _channelOwner;         // effect id last started on each channel
    EffectId _lastId = 0;
    int _effectsVolume;                          // 0..MIX_MAX_VOLUME

    Mix_Music* _music = nullptr;
    std::string _musicPath;
    int _musicVolume;
};

} // namespace loom
