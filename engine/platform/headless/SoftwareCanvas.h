#pragma once
// A picture to draw into without a window or display: an RGBA surface of w x h pixels with
// SDL's software renderer over it, and an SdlRenderer for the scene graph. Headless
// screenshots and the golden-picture tests draw through it.
#include "core/Geometry.h"
#include "platform/sdl/SdlRenderer.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace loom {

class SoftwareCanvas {
public:
    // designSize defaults to the director's design resolution.
    SoftwareCanvas(int width, int height);
    SoftwareCanvas(int width, int height, Size designSize);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // False when SDL could not make the surface or renderer (then nothing draws).
    bool isValid() const { return _renderer != nullptr; }
    SdlRenderer& renderer() { return *_loomRenderer; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Pixel (x right, y down from the top-left corner).
    Color4B pixel(int x, int y) const;
    bool savePng(const std::string& path) const;
    SDL_Surface* surface() const { return _surface; }

private:
    // Makes sure every queued triangle is on the surface.
    void sync() const;

    int _width, _height;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _loomRenderer;
};

} // namespace loom
