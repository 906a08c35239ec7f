#include "render/PictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>

namespace loom::PictureCodec {

namespace {

// SDL_image's entry points, looked up once; the handle stays open for the rest of the run.
struct Library {
    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
    std::string error;  // why it could not be opened

    Library() {
#ifdef LOOM_SDL_IMAGE_LINKED
        load = &IMG_Load;
        savePng = &IMG_SavePNG;
#else
        void* handle = SDL_LoadObject(LOOM_SDL_IMAGE_LIBRARY);
        if (!handle) {
            error = std::string("cannot load ") + LOOM_SDL_IMAGE_LIBRARY + ": " + SDL_GetError();
            return;
        }
        load = reinterpret_cast<decltype(load)>(SDL_LoadFunction(handle, "IMG_Load"));
        savePng = reinterpret_cast<decltype(savePng)>(SDL_LoadFunction(handle, "IMG_SavePNG"));
        if (!load || !savePng) {
            error = std::string(LOOM_SDL_IMAGE_LIBRARY) + " lacks IMG_Load or IMG_SavePNG";
            load = nullptr;
            savePng = nullptr;
        }
#endif
    }
};

const Library& library() {
    static const Library lib;  // opened on first use, once even when threads race
    return lib;
}

} // namespace

SDL_Surface* load(const std::string& path, std::string& error) {
    const Library& lib = library();
    if (!lib.load) {
        error = lib.error;
        return nullptr;
    }
    SDL_Surface* surface = lib.load(path.c_str());
    if (!surface) error = SDL_GetError();  // SDL_image reports through SDL's error
    return surface;
}

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    const Library& lib = library();
    if (!lib.savePng) {
        error = lib.error;
        return false;
    }
    if (lib.savePng(surface, path.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

} // namespace loom::PictureCodec
