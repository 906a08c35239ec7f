/*
 * Turns each audio call into one line of text and plays nothing. Effects leave only that line and
 * a running id, while the music calls also update a name and two flags, from which the header
 * answers whether music is playing and which. Starting or stopping music clears the paused flag,
 * so a pause never carries over to the next track.
 */
#include "audio/SilentAudio.h"

#include <cstdio>

namespace loom {

namespace {

// Fixed to two decimals, so 0.5 reads "0.50"; longer text is cut at 15 characters.
std::string volumeText(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

} // namespace

void SilentAudio::preloadEffect(const SoundFile& file) { record("preloadEffect " + file.name); }

AudioBackend::EffectId SilentAudio::playEffect(const SoundFile& file, bool loop) {
    // Incremented first, so the first effect gets 1; stopping an effect does not free its id.
    EffectId id = ++_lastId;
    record("playEffect " + file.name + " loop=" + (loop ? "1" : "0") + " -> " + std::to_string(id));
    return id;
}

void SilentAudio::stopEffect(EffectId id) { record("stopEffect " + std::to_string(id)); }

void SilentAudio::unloadEffect(const SoundFile& file) { record("unloadEffect " + file.name); }

void SilentAudio::stopAllEffects() { record("stopAllEffects"); }

void SilentAudio::setEffectsVolume(float volume) { record("setEffectsVolume " + volumeText(volume)); }

void SilentAudio::preloadBackgroundMusic(const SoundFile& file) { record("preloadBackgroundMusic " + file.name); }

void SilentAudio::playBackgroundMusic(const SoundFile& file, bool loop) {
    record("playBackgroundMusic " + file.name + " loop=" + (loop ? "1" : "0"));
    _music = file.name;
    _musicStarted = true;
    _musicPaused = false;
}

void SilentAudio::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    _music.clear();
    _musicStarted = false;
    _musicPaused = false;
}

void SilentAudio::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (_musicStarted) _musicPaused = true;
}

void SilentAudio::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    _musicPaused = false;
}

void SilentAudio::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume " + volumeText(volume));
}

} // namespace loom
