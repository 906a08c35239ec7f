#include "render/Texture.h"

#include "core/Log.h"
#include "render/PictureSize.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace loom {

namespace {

// Copies any SDL surface into tightly packed RGBA bytes.
bool surfaceToRgba(SDL_Surface* surface, std::vector<uint8_t>& out) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    out.resize(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + rowBytes * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool withinMaxSide(long width, long height) { return width <= Texture::kMaxSide && height <= Texture::kMaxSide; }

void logTooLarge(const std::string& path, long width, long height) {
    log("Texture: %s is %ld x %ld pixels, more than %d a side; not loaded", path.c_str(), width, height,
        Texture::kMaxSide);
}

} // namespace

Texture* Texture::createFromFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<PictureSize> declared = readPictureSize(bytes);
    if (declared && !withinMaxSide(declared->width, declared->height)) {
        logTooLarge(fullPath, declared->width, declared->height);
        return nullptr;
    }
    // The file's extension tells formats apart that have no signature of their own.
    const size_t dot = fullPath.find_last_of('.');
    const std::string type = dot == std::string::npos ? std::string() : fullPath.substr(dot + 1);
    // SDL reads from memory of at most INT_MAX bytes; no picture we could keep is that long.
    SDL_RWops* source = nullptr;
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        SDL_SetError("the file is over 2 GB");
    } else {
        source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    }
    SDL_Surface* surface = source ? IMG_LoadTyped_RW(source, 1, type.c_str()) : nullptr;
    if (!surface) {
        log("Texture: cannot decode %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    if (!withinMaxSide(surface->w, surface->h)) {
        logTooLarge(fullPath, surface->w, surface->h);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto* t = new Texture();
    t->_width = surface->w;
    t->_height = surface->h;
    t->_path = fullPath;
    bool ok = surfaceToRgba(surface, t->_pixels);
    SDL_FreeSurface(surface);
    if (!ok) {
        log("Texture: cannot convert %s: %s", fullPath.c_str(), SDL_GetError());
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture* Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return nullptr;
    auto* t = new Texture();
    t->_width = width;
    t->_height = height;
    t->_pixels = std::move(rgba);
    t->autorelease();
    return t;
}

Texture* Texture::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Texture* t = createWithPixels(width, height,
                                  std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0));
    if (t) t->_renderTarget = true;
    return t;
}

Texture::~Texture() {
    // Each slot's destructor tells its backend; move them out first so that a backend
    // calling dropBackend() meanwhile finds nothing half-destroyed.
    auto backends = std::move(_backends);
    backends.clear();
}

Color4B Texture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    const uint8_t* p = _pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Texture::updatePixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != _pixels.size()) return;
    _pixels = std::move(rgba);
    ++_version;
}

void Texture::updatePixelsFromBackend(std::vector<uint8_t> rgba, BackendTexture* current) {
    if (rgba.size() != _pixels.size()) return;
    _pixels = std::move(rgba);
    ++_version;
    if (current) current->version = _version;
}

BackendTexture* Texture::backendFor(const void* owner) const {
    for (const auto& b : _backends)
        if (b->owner() == owner) return b.get();
    return nullptr;
}

void Texture::setBackend(std::unique_ptr<BackendTexture> backend) {
    if (!backend) return;
    dropBackend(backend->owner());
    _backends.push_back(std::move(backend));
}

void Texture::dropBackend(const void* owner) {
    auto it = std::find_if(_backends.begin(), _backends.end(), [owner](const auto& b) { return b->owner() == owner; });
    if (it == _backends.end()) return;
    std::unique_ptr<BackendTexture> gone = std::move(*it);
    _backends.erase(it);
}

} // namespace loom
