/*
 * Fills the table of SDL_mixer pointers by expanding one function list several times, either from
 * linked symbols or by looking each name up in a library loaded at run time.
 */
#include "audio/MixerLibrary.h"

#include <SDL.h>

namespace loom {

MixerLibrary::MixerLibrary() {
#ifdef LOOM_SDL_MIXER_LINKED
#define LOOM_MIXER_LINK(name) name = &::Mix_##name;
    LOOM_MIXER_FUNCTIONS(LOOM_MIXER_LINK)
#undef LOOM_MIXER_LINK
#else
    void* handle = SDL_LoadObject(LOOM_SDL_MIXER_LIBRARY);
    if (!handle) {
        error = std::string("cannot load ") + LOOM_SDL_MIXER_LIBRARY + ": " + SDL_GetError();
        return;
    }
    std::string missing;
// Gathers every absent name before failing, so two gaps read "Mix_Init, Mix_Quit" in one error.
#define LOOM_MIXER_FIND(name)                                                                      \
    name = reinterpret_cast<decltype(name)>(SDL_LoadFunction(handle, "Mix_" #name));               \
    if (!name) missing += missing.empty() ? "Mix_" #name : ", Mix_" #name;
    LOOM_MIXER_FUNCTIONS(LOOM_MIXER_FIND)
#undef LOOM_MIXER_FIND
    if (!missing.empty()) {
        // A library without all of them is not used at all.
#define LOOM_MIXER_RESET(name) name = nullptr;
        // Clears the pointers that were found, so a failed load leaves them all null.
        LOOM_MIXER_FUNCTIONS(LOOM_MIXER_RESET)
#undef LOOM_MIXER_RESET
        error = std::string(LOOM_SDL_MIXER_LIBRARY) + " lacks " + missing;
    }
#endif
}

const MixerLibrary& MixerLibrary::get() {
    static const MixerLibrary library;
    return library;
}

} // namespace loom
