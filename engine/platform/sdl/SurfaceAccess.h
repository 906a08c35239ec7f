#pragma once
// The pixels of an SDL surface open for reading and writing while one lives: the surface is
// locked if it must be, and unlocked again at the end.
#include <SDL.h>

namespace loom {

class SurfaceAccess {
public:
    explicit SurfaceAccess(SDL_Surface* surface)
        : _surface(surface), _locked(SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0),
          _open(!SDL_MUSTLOCK(surface) || _locked) {}
    ~SurfaceAccess() {
        if (_locked) SDL_UnlockSurface(_surface);
    }
    SurfaceAccess(const SurfaceAccess&) = delete;
    SurfaceAccess& operator=(const SurfaceAccess&) = delete;

    // False when the surface had to be locked and could not be: its pixels are out of reach.
    explicit operator bool() const { return _open; }

private:
    SDL_Surface* _surface;
    bool _locked;
    bool _open;
};

} // namespace loom
