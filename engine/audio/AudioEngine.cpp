/*
 * Calls that name a sound resolve the path first, and volume calls clamp first; what is left goes
 * to the single backend held in _backend. Most calls reach it through backend(), which puts a
 * silent one there if none was chosen. Switching backends runs through end(), which also resets
 * the volumes and the list of reported missing files. After a play call fellSilent() checks
 * whether the device failed to open, and if so the same sound is played again on the silent
 * replacement.
 */
#include "audio/AudioEngine.h"

#include "audio/SdlMixerAudio.h"
#include "audio/SilentAudio.h"
#include "core/FileUtils.h"
#include "core/Log.h"

#include <algorithm>
#include <cmath>

namespace loom {

namespace {

float clampVolume(float v) {
    // NaN compares false with both bounds, so std::clamp would hand it on unchanged; it becomes 0
    // here, while 1.7 becomes 1.
    if (std::isnan(v)) return 0;
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine engine;
    return engine;
}

bool AudioEngine::useSdlMixer() {
    // The old backend must be gone before a new mixer is made, since a mixer's destructor shuts
    // down SDL's audio subsystem.
    end();
    std::string error;
    std::unique_ptr<SdlMixerAudio> mixer = SdlMixerAudio::create(&error);
    if (!mixer) {
        log("AudioEngine: %s; playing without sound", error.c_str());
        useSilent();
        return false;
    }
    _backend = std::move(mixer);
    _usingMixer = true;
    return true;
}

SilentAudio& AudioEngine::useSilent() {
    end();
    auto silentBackend = std::make_unique<SilentAudio>();
    // Taken before the move empties the pointer; the object itself stays put, so the reference
    // holds until the next end().
    SilentAudio& ref = *silentBackend;
    _backend = std::move(silentBackend);
    return ref;
}

SilentAudio* AudioEngine::silent() const {
    return _usingMixer ? nullptr : dynamic_cast<SilentAudio*>(_backend.get());
}

void AudioEngine::end() {
    _backend.reset();
    _usingMixer = false;
    _reportedMissing.clear();
    _effectsVolume = 1;
    _musicVolume = 1;
}

AudioBackend& AudioEngine::backend() {
    if (!_backend) useSilent();
    return *_backend;
}

bool AudioEngine::fellSilent() {
    if (!_usingMixer) return false;
    const std::string error = _backend->deviceError();
    if (error.empty()) return false;
    log("AudioEngine: %s; playing without sound", error.c_str());
    // The volumes chosen so far stay; only the device is given up.
    const float effects = _effectsVolume, music = _musicVolume;
    // This resets both volumes to 1 through end(), hence the copies: effects at 0.3 come back as
    // 0.3. It also clears _usingMixer, so the handover cannot repeat.
    useSilent();
    setEffectsVolume(effects);
    setBackgroundMusicVolume(music);
    return true;
}

void AudioEngine::idle(float seconds) {
    if (_backend) _backend->idle(seconds);
}

std::optional<SoundFile> AudioEngine::find(const std::string& path) {
    std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        // insert() reports true only for a path not yet in the set, so a repeated request stays
        // quiet until end() clears it.
        if (_reportedMissing.insert(path).second) log("AudioEngine: sound not found: %s", path.c_str());
        return std::nullopt;
    }
    return SoundFile{path, full};
}

// --- effects ---

void AudioEngine::preloadEffect(const std::string& path) {
    if (auto file = find(path)) backend().preloadEffect(*file);
}

AudioEngine::EffectId AudioEngine::playEffect(const std::string& path, bool loop) {
    auto file = find(path);
    if (!file) return 0;
    // With a failed device this id is 0; the retry below replaces it with one from the silent
    // backend.
    EffectId id = backend().playEffect(*file, loop);
    // The device opens at the first sound; when it cannot, the sound goes to the silence.
    if (fellSilent()) id = backend().playEffect(*file, loop);
    return id;
}

void AudioEngine::stopEffect(EffectId id) {
    if (id != 0) backend().stopEffect(id);
}

void AudioEngine::unloadEffect(const std::string& path) {
    // An unload never needs the file itself; a missing file was simply never loaded.
    std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (!full.empty()) backend().unloadEffect(SoundFile{path, full});
}

void AudioEngine::stopAllEffects() { backend().stopAllEffects(); }

void AudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    backend().setEffectsVolume(_effectsVolume);
}

// --- music ---

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (auto file = find(path)) backend().preloadBackgroundMusic(*file);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    auto file = find(path);
    if (!file) {
        // The old track would otherwise go on as if it were the new one.
        backend().stopBackgroundMusic();
        return;
    }
    backend().playBackgroundMusic(*file, loop);
    if (fellSilent()) backend().playBackgroundMusic(*file, loop);
}

void AudioEngine::stopBackgroundMusic() { backend().stopBackgroundMusic(); }
void AudioEngine::pauseBackgroundMusic() { backend().pauseBackgroundMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend().resumeBackgroundMusic(); }

// Asking creates no backend; without one the answer is false.
bool AudioEngine::isBackgroundMusicPlaying() const { return _backend && _backend->isBackgroundMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    backend().setBackgroundMusicVolume(_musicVolume);
}

} // namespace loom
