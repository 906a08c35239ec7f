/*
 * Draws the scene into memory, with SDL's software renderer writing to a surface it does not own.
 * Drawing is queued, so reading a pixel or saving a PNG first brings the surface up to date.
 * Without a surface, those reads give transparent black or false.
 */
#include "platform/headless/SoftwareCanvas.h"

#include "core/Director.h"
#include "core/Log.h"
#include "render/PictureCodec.h"

#include <SDL.h>

namespace loom {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : SoftwareCanvas(width, height, Director::getInstance().getWinSize()) {}

SoftwareCanvas::SoftwareCanvas(int width, int height, Size designSize) : _width(width), _height(height) {
    if (width > 0 && height > 0) _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) log("SoftwareCanvas: cannot make a %d x %d canvas: %s", width, height, SDL_GetError());
    // Made even when SDL failed, because renderer() and sync() dereference it unchecked.
    _loomRenderer = std::make_unique<SdlRenderer>(_renderer, designSize);
    if (_renderer) _loomRenderer->setSurface(_surface);
}

SoftwareCanvas::~SoftwareCanvas() {
    _loomRenderer.reset();  // its texture copies go before the SDL renderer
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void SoftwareCanvas::sync() const {
    // This order matters: our batch must reach SDL's queue before SDL is told to run that queue.
    _loomRenderer->flush();
    if (_renderer) SDL_RenderFlush(_renderer);
}

Color4B SoftwareCanvas::pixel(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    sync();
    // Rows lie pitch bytes apart, which can exceed width * 4. RGBA32 means bytes R, G, B, A on any
    // endianness, so pixel (2, 1) starts at pitch + 8.
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(_surface->pitch);
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

bool SoftwareCanvas::savePng(const std::string& path) const {
    if (!_surface) return false;
    sync();
    std::string error;
    if (!PictureCodec::savePng(_surface, path, error)) {
        log("SoftwareCanvas: cannot save %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace loom
