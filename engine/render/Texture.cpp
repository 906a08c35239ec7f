/*
 * Holds a picture as packed RGBA bytes, made from an image file, from given pixels or as a zeroed
 * render target, together with the copies that drawing backends attach to it. Each accepted pixel
 * update raises a version number, against which a backend's copy can be compared. Attached copies
 * are found by their owner, and setBackend keeps one per owner.
 */
#include "render/Texture.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace loom {

namespace {

// Copies any SDL surface into tightly packed RGBA bytes.
bool surfaceToRgba(SDL_Surface* surface, std::vector<uint8_t>& out) {
    // RGBA32 means the byte order R, G, B, A in memory whatever the machine's endianness, which is
    // the order pixelAt reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    out.resize(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch can exceed width * 4; one block copy would then
    // carry padding into the packed bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + rowBytes * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace

Texture* Texture::createFromFile(const std::string& fullPath) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) {
        log("Texture: cannot decode %s: %s", fullPath.c_str(), IMG_GetError());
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
        // Not yet autoreleased here, so the reference from new is given back directly.
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture* Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    // The sign checks come first so that the casts are sound, and the product is formed in size_t
    // rather than int. A 2x3 picture needs exactly 24 bytes; a zero side with no bytes is
    // accepted.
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
    // Rows are packed from the top: in a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) *
    // 4 = 36.
    const uint8_t* p = _pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Texture::updatePixels(std::vector<uint8_t> rgba) {
    // Updates cannot resize the picture; a buffer of another length is dropped without a log and
    // the version stays.
    if (rgba.size() != _pixels.size()) return;
    _pixels = std::move(rgba);
    ++_version;
}

void Texture::updatePixelsFromBackend(std::vector<uint8_t> rgba, BackendTexture* current) {
    if (rgba.size() != _pixels.size()) return;
    _pixels = std::move(rgba);
    ++_version;
    // Stamps the given copy as current, while copies of other owners keep their older number.
    if (current) current->version = _version;
}

BackendTexture* Texture::backendFor(const void* owner) const {
    for (const auto& b : _backends)
        if (b->owner() == owner) return b.get();
    return nullptr;
}

void Texture::setBackend(std::unique_ptr<BackendTexture> backend) {
    if (!backend) return;
    // Removes the owner's earlier copy first, so backendFor never has two to choose from.
    dropBackend(backend->owner());
    _backends.push_back(std::move(backend));
}

void Texture::dropBackend(const void* owner) {
    auto it = std::find_if(_backends.begin(), _backends.end(), [owner](const auto& b) { return b->owner() == owner; });
    if (it == _backends.end()) return;
    // Moved out before the erase, so the copy is destroyed when the function ends and its
    // destructor meets a list that is already consistent.
    std::unique_ptr<BackendTexture> gone = std::move(*it);
    _backends.erase(it);
}

} // namespace loom
