#include "audio/SdlMixerAudio.h"

#include "audio/MixerLibrary.h"

#include "core/Log.h"
#include "core/QuietStderr.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace loom {

namespace {

constexpr int kChannels = 16;
// The output asked of the device; it usually gets just this.
constexpr int kFrequency = 44100;
constexpr Uint16 kFormat = MIX_DEFAULT_FORMAT;
constexpr int kOutputChannels = 2;

// Converts samples (SDL-allocated, replaced in place) from one format to another; false
// (samples untouched) when SDL cannot.
bool convertSamples(Uint8*& samples, Uint32& length, const SDL_AudioSpec& from, Uint16 format, int channels,
                    int frequency) {
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, format,
                                        static_cast<Uint8>(channels), frequency);
    if (built < 0) return false;
    if (built == 0) return true;
    cvt.len = static_cast<int>(length);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult)));
    if (!cvt.buf) return false;
    SDL_memcpy(cvt.buf, samples, length);
    if (SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return false;
    }
    SDL_FreeWAV(samples);
    samples = cvt.buf;
    length = static_cast<Uint32>(cvt.len_cvt);
    return true;
}

const MixerLibrary& mix() { return MixerLibrary::get(); }

// Maps 0..1 onto the mixer's integer range, where the maximum is 128: 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

struct SdlMixerAudio::Waiting {
    SoundFile file;
    // The samples as the file has them, when SDL could read it as WAV (else null: SDL_mixer
    // decodes the file when the device opens).
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;

    // Reads the file and converts it to the output asked of the device, so that the device
    // usually takes it as it is (converting, a resampling for our own sounds, is the slow part).
    explicit Waiting(SoundFile f) : file(std::move(f)) {
        if (!SDL_LoadWAV(file.fullPath.c_str(), &format, &samples, &length)) {
            samples = nullptr;
            return;
        }
        if (convertSamples(samples, length, format, kFormat, kOutputChannels, kFrequency)) {
            format.format = kFormat;
            format.channels = kOutputChannels;
            format.freq = kFrequency;
        }
    }
    ~Waiting() { SDL_FreeWAV(samples); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::create(std::string* error) {
    // The sound libraries print their own account of every device they try and miss (ALSA's
    // "cannot find card" and a dozen more); the caller's one line about the device says it all.
    QuietStderr quiet;
    if (const MixerLibrary& library = MixerLibrary::get(); !library.loaded()) {
        if (error) *error = library.error;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio device (") + SDL_GetError() + ")";
        return nullptr;
    }
    // OGG support is welcome but not needed: our own sounds are WAV.
    mix().Init(MIX_INIT_OGG);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

SdlMixerAudio::SdlMixerAudio() : _effectsVolume(MIX_MAX_VOLUME), _musicVolume(MIX_MAX_VOLUME) {}

SdlMixerAudio::~SdlMixerAudio() {
    closeDevice();
    freeChunks();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// --- the device ---

bool SdlMixerAudio::openDevice() {
    if (_deviceOpen) return true;
    if (!_deviceError.empty()) return false;  // it failed once; the engine has gone silent
    QuietStderr quiet;  // as at start: the failure is told in one line
    if (mix().OpenAudio(kFrequency, kFormat, kOutputChannels, 1024) != 0) {
        _deviceError = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        return false;
    }
    _deviceOpen = true;
    _silentFor = 0;
    OutputFormat format;
    mix().QuerySpec(&format.frequency, &format.format, &format.channels);
    // Chunks are decoded for one output format; a device that came back in another one
    // needs them decoded again.
    if (_format && *_format != format) {
        for (const auto& [path, chunk] : _chunks) _pending.emplace(path, std::make_unique<Waiting>(SoundFile{path, path}));
        freeChunks();
    }
    _format = format;
    int channels = mix().AllocateChannels(kChannels);
    _channelOwner.assign(static_cast<size_t>(channels > 0 ? channels : 0), 0);
    mix().Volume(-1, _effectsVolume);
    std::map<std::string, std::unique_ptr<Waiting>> pending = std::move(_pending);
    _pending.clear();
    for (auto& [path, waiting] : pending) {
        if (!chunkFrom(*waiting)) chunkFor(waiting->file);
    }
    return true;
}

Mix_Chunk* SdlMixerAudio::chunkFrom(Waiting& waiting) {
    if (!waiting.samples) return nullptr;
    OutputFormat device;
    mix().QuerySpec(&device.frequency, &device.format, &device.channels);
    if (!convertSamples(waiting.samples, waiting.length, waiting.format, device.format, device.channels, device.frequency))
        return nullptr;
    Mix_Chunk* chunk = mix().QuickLoad_RAW(waiting.samples, waiting.length);
    if (!chunk) return nullptr;
    // The chunk owns its samples from here: SDL_mixer frees them with it.
    chunk->allocated = 1;
    waiting.samples = nullptr;
    _chunks[waiting.file.fullPath] = chunk;
    return chunk;
}

void SdlMixerAudio::closeDevice() {
    if (!_deviceOpen) return;
    mix().HaltChannel(-1);
    // The track is decoded again when it is next played: a Mix_Music does not outlive the device.
    freeMusic();
    mix().CloseAudio();
    _deviceOpen = false;
    std::fill(_channelOwner.begin(), _channelOwner.end(), 0);
}

bool SdlMixerAudio::isSilent() const {
    if (!_deviceOpen) return true;
    if (mix().Playing(-1) > 0) return false;
    return !(_music && (mix().PlayingMusic() || _musicPaused));
}

void SdlMixerAudio::idle(float seconds) {
    if (!_deviceOpen) return;
    if (!isSilent()) {
        _silentFor = 0;
        return;
    }
    _silentFor += seconds > 0 ? seconds : 0;
    if (_silentFor >= kCloseAfterSilence) closeDevice();
}

void SdlMixerAudio::freeChunks() {
    for (auto& [path, chunk] : _chunks) mix().FreeChunk(chunk);
    _chunks.clear();
}

// --- effects ---

Mix_Chunk* SdlMixerAudio::chunkFor(const SoundFile& file) {
    if (auto it = _chunks.find(file.fullPath); it != _chunks.end()) return it->second;
    if (_undecodable.contains(file.fullPath) || !_deviceOpen) return nullptr;
    Mix_Chunk* chunk = mix().LoadWAV(file.fullPath.c_str());
    if (!chunk) {
        log("AudioEngine: cannot decode %s (%s)", file.name.c_str(), Mix_GetError());
        _undecodable.insert(file.fullPath);
        return nullptr;
    }
    _chunks[file.fullPath] = chunk;
    return chunk;
}

void SdlMixerAudio::preloadEffect(const SoundFile& file) {
    if (_deviceOpen) {
        chunkFor(file);
    } else if (!_chunks.contains(file.fullPath) && !_pending.contains(file.fullPath) &&
               !_undecodable.contains(file.fullPath)) {
        _pending.emplace(file.fullPath, std::make_unique<Waiting>(file));
    }
}

AudioBackend::EffectId SdlMixerAudio::playEffect(const SoundFile& file, bool loop) {
    if (!openDevice()) return 0;
    _silentFor = 0;
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return 0;
    int channel = mix().PlayChannel(-1, chunk, loop ? -1 : 0);
    // Every channel busy: the sound is dropped, as a crowded cascade would drown it anyway.
    if (channel < 0 || static_cast<size_t>(channel) >= _channelOwner.size()) return 0;
    mix().Volume(channel, _effectsVolume);
    EffectId id = ++_lastId;
    _channelOwner[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlMixerAudio::stopEffect(EffectId id) {
    if (id == 0 || !_deviceOpen) return;
    for (size_t ch = 0; ch < _channelOwner.size(); ++ch) {
        if (_channelOwner[ch] != id) continue;
        // A channel that moved on to a newer effect has a newer owner, so this one is still ours.
        mix().HaltChannel(static_cast<int>(ch));
        _channelOwner[ch] = 0;
    }
}

void SdlMixerAudio::unloadEffect(const SoundFile& file) {
    _undecodable.erase(file.fullPath);
    _pending.erase(file.fullPath);
    auto it = _chunks.find(file.fullPath);
    if (it == _chunks.end()) return;
    // Never free a chunk a channel is still reading from.
    for (size_t ch = 0; _deviceOpen && ch < _channelOwner.size(); ++ch) {
        int c = static_cast<int>(ch);
        if (mix().GetChunk(c) == it->second) {
            mix().HaltChannel(c);
            _channelOwner[ch] = 0;
        }
    }
    mix().FreeChunk(it->second);
    _chunks.erase(it);
}

void SdlMixerAudio::stopAllEffects() {
    if (_deviceOpen) mix().HaltChannel(-1);
    std::fill(_channelOwner.begin(), _channelOwner.end(), 0);
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    _effectsVolume = mixerVolume(volume);
    if (_deviceOpen) mix().Volume(-1, _effectsVolume);
}

// --- music ---

void SdlMixerAudio::freeMusic() {
    if (_music) {
        mix().HaltMusic();
        mix().FreeMusic(_music);
    }
    _music = nullptr;
    _musicPath.clear();
    _musicPaused = false;
}

void SdlMixerAudio::preloadBackgroundMusic(const SoundFile& file) {
    // A closed device has nothing to decode for: the track is read when it is played.
    if (!_deviceOpen || (_music && _musicPath == file.fullPath)) return;
    freeMusic();
    _music = mix().LoadMUS(file.fullPath.c_str());
    if (!_music) {
        log("AudioEngine: cannot decode %s (%s)", file.name.c_str(), Mix_GetError());
        return;
    }
    _musicPath = file.fullPath;
}

void SdlMixerAudio::playBackgroundMusic(const SoundFile& file, bool loop) {
    if (!openDevice()) return;
    _silentFor = 0;
    preloadBackgroundMusic(file);
    if (!_music) return;
    mix().HaltMusic();
    _musicPaused = false;
    mix().VolumeMusic(_musicVolume);
    if (mix().PlayMusic(_music, loop ? -1 : 1) != 0)
        log("AudioEngine: cannot play %s (%s)", file.name.c_str(), Mix_GetError());
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (!_deviceOpen) return;
    mix().HaltMusic();
    _musicPaused = false;
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (!_deviceOpen || !mix().PlayingMusic()) return;
    mix().PauseMusic();
    _musicPaused = true;
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (!_deviceOpen || !mix().PlayingMusic()) return;
    mix().ResumeMusic();
    _musicPaused = false;
    _silentFor = 0;
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const {
    return _deviceOpen && mix().PlayingMusic() && !mix().PausedMusic();
}

void SdlMixerAudio::setBackgroundMusicVolume(float volume) {
    _musicVolume = mixerVolume(volume);
    if (_deviceOpen) mix().VolumeMusic(_musicVolume);
}

} // namespace loom
