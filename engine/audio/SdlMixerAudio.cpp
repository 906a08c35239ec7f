#include "audio/SdlMixerAudio.h"

#include "core/Log.h"
#include "core/QuietStderr.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace loom {

namespace {

constexpr int kChannels = 16;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string* error) {
    // The sound libraries print their own account of every device they try and miss (ALSA's
    // "cannot find card" and a dozen more); the caller's one line about the device says it all.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio device (") + SDL_GetError() + ")";
        return nullptr;
    }
    // OGG support is welcome but not needed: our own sounds are WAV.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int channels = Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    audio->_channelOwner.assign(static_cast<size_t>(channels > 0 ? channels : 0), 0);
    return audio;
}

SdlMixerAudio::SdlMixerAudio() : _effectsVolume(MIX_MAX_VOLUME), _musicVolume(MIX_MAX_VOLUME) {}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
    _chunks.clear();
    freeMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// --- effects ---

Mix_Chunk* SdlMixerAudio::chunkFor(const SoundFile& file) {
    if (auto it = _chunks.find(file.fullPath); it != _chunks.end()) return it->second;
    if (_undecodable.contains(file.fullPath)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.fullPath.c_str());
    if (!chunk) {
        log("AudioEngine: cannot decode %s (%s)", file.name.c_str(), Mix_GetError());
        _undecodable.insert(file.fullPath);
        return nullptr;
    }
    _chunks[file.fullPath] = chunk;
    return chunk;
}

void SdlMixerAudio::preloadEffect(const SoundFile& file) { chunkFor(file); }

AudioBackend::EffectId SdlMixerAudio::playEffect(const SoundFile& file, bool loop) {
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Every channel busy: the sound is dropped, as a crowded cascade would drown it anyway.
    if (channel < 0 || static_cast<size_t>(channel) >= _channelOwner.size()) return 0;
    Mix_Volume(channel, _effectsVolume);
    EffectId id = ++_lastId;
    _channelOwner[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlMixerAudio::stopEffect(EffectId id) {
    if (id == 0) return;
    for (size_t ch = 0; ch < _channelOwner.size(); ++ch) {
        if (_channelOwner[ch] != id) continue;
        // A channel that moved on to a newer effect has a newer owner, so this one is still ours.
        Mix_HaltChannel(static_cast<int>(ch));
        _channelOwner[ch] = 0;
    }
}

void SdlMixerAudio::unloadEffect(const SoundFile& file) {
    _undecodable.erase(file.fullPath);
    auto it = _chunks.find(file.fullPath);
    if (it == _chunks.end()) return;
    // Never free a chunk a channel is still reading from.
    for (size_t ch = 0; ch < _channelOwner.size(); ++ch) {
        int c = static_cast<int>(ch);
        if (Mix_GetChunk(c) == it->second) {
            Mix_HaltChannel(c);
            _channelOwner[ch] = 0;
        }
    }
    Mix_FreeChunk(it->second);
    _chunks.erase(it);
}

void SdlMixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(_channelOwner.begin(), _channelOwner.end(), 0);
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    _effectsVolume = mixerVolume(volume);
    Mix_Volume(-1, _effectsVolume);
}

// --- music ---

void SdlMixerAudio::freeMusic() {
    if (_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
    }
    _music = nullptr;
    _musicPath.clear();
}

void SdlMixerAudio::preloadBackgroundMusic(const SoundFile& file) {
    if (_music && _musicPath == file.fullPath) return;
    freeMusic();
    _music = Mix_LoadMUS(file.fullPath.c_str());
    if (!_music) {
        log("AudioEngine: cannot decode %s (%s)", file.name.c_str(), Mix_GetError());
        return;
    }
    _musicPath = file.fullPath;
}

void SdlMixerAudio::playBackgroundMusic(const SoundFile& file, bool loop) {
    preloadBackgroundMusic(file);
    if (!_music) return;
    Mix_HaltMusic();
    Mix_VolumeMusic(_musicVolume);
    if (Mix_PlayMusic(_music, loop ? -1 : 1) != 0)
        log("AudioEngine: cannot play %s (%s)", file.name.c_str(), Mix_GetError());
}

void SdlMixerAudio::stopBackgroundMusic() { Mix_HaltMusic(); }

void SdlMixerAudio::pauseBackgroundMusic() {
    if (Mix_PlayingMusic()) Mix_PauseMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (Mix_PlayingMusic()) Mix_ResumeMusic();
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerAudio::setBackgroundMusicVolume(float volume) {
    _musicVolume = mixerVolume(volume);
    Mix_VolumeMusic(_musicVolume);
}

} // namespace loom
