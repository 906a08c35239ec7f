#pragma once
// SDL_mixer's entry points, found when the first sound device is readied: a run that plays no
// sound (headless, the tests of the game's rules) never loads it nor the dozen codec and sound
// server libraries behind it. Where the platform links it (the browser), the pointers are its
// own functions.
#include <SDL_mixer.h>

#include <string>

namespace loom {

// Every SDL_mixer function the engine calls, without its "Mix_" prefix.
#define LOOM_MIXER_FUNCTIONS(X)                                                                                      \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(Volume) X(QuickLoad_RAW)           \
    X(LoadWAV) X(FreeChunk) X(PlayChannel) X(HaltChannel) X(Playing) X(GetChunk) X(LoadMUS) X(FreeMusic)            \
    X(PlayMusic) X(HaltMusic) X(PauseMusic) X(ResumeMusic) X(PausedMusic) X(PlayingMusic) X(VolumeMusic)

struct MixerLibrary {
#define LOOM_MIXER_POINTER(name) decltype(&::Mix_##name) name = nullptr;
    LOOM_MIXER_FUNCTIONS(LOOM_MIXER_POINTER)
#undef LOOM_MIXER_POINTER

    // Why the library could not be opened; "" when every pointer is set.
    std::string error;
    bool loaded() const { return error.empty(); }

    // Opened on the first call, once even when threads race; the library stays loaded for
    // the rest of the run.
    static const MixerLibrary& get();

private:
    MixerLibrary();
};

} // namespace loom
