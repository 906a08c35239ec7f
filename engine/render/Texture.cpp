/*
 * Keeps a picture whose CPU pixels may be absent, with _source telling how to get them back: zeros
 * for Memory, the file, a fill colour, or a backend's copy. getPixels() brings them in on demand
 * and pixelsUploaded() frees them again unless they are the only copy. Once a backend has drawn
 * into the texture, its copy holds the picture until the pixels are replaced or dropBackend()
 * saves them. Each change of content raises _version, so that a backend copy can be told from an
 * outdated one.
 */
#include "render/Texture.h"

#include "core/Log.h"
#include "render/ImageHeader.h"
#include "render/PictureCodec.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace loom {

namespace {

// Copies any SDL surface into tightly packed RGBA bytes.
bool surfaceToRgba(SDL_Surface* surface, std::vector<uint8_t>& out) {
    // RGBA32 is SDL's name for bytes in the order R, G, B, A on machines of either byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    out.resize(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's rows may be padded: 3 pixels take 12 bytes, and with a
    // pitch of 16 one single copy would shift every row after the first.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + rowBytes * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// Decodes a picture file; the error in `error` when it cannot.
bool decodePicture(const std::string& fullPath, int& width, int& height, std::vector<uint8_t>& rgba,
                   std::string& error) {
    SDL_Surface* surface = PictureCodec::load(fullPath, error);
    if (!surface) return false;
    width = surface->w;
    height = surface->h;
    const bool ok = surfaceToRgba(surface, rgba);
    // Read before SDL_FreeSurface(), so that no later SDL call can change the message.
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

bool withinMaxSide(long width, long height) { return width <= Texture::kMaxSide && height <= Texture::kMaxSide; }

void logTooLarge(const std::string& path, long width, long height) {
    log("Texture: %s is %ld x %ld pixels, more than %d a side; not loaded", path.c_str(), width, height,
        Texture::kMaxSide);
}

// Gives the memory of a vector back, not only its contents.
void freePixels(std::vector<uint8_t>& pixels) { std::vector<uint8_t>().swap(pixels); }

} // namespace

// When the header gives the size, only that is read here and decoding waits until getPixels()
// needs it. A damaged body therefore shows up later, in decodeFile().
Texture* Texture::createFromFile(const std::string& fullPath) {
    auto* t = new Texture();
    t->_path = fullPath;
    t->_source = Source::File;
    if (std::optional<ImageSize> size = readImageSize(fullPath)) {
        t->_width = size->width;
        t->_height = size->height;
    } else {
        // A file whose size cannot be read from its first bytes is decoded now, so that a
        // file that is no picture at all is refused here.
        std::string error;
        if (!decodePicture(fullPath, t->_width, t->_height, t->_pixels, error)) {
            log("Texture: cannot decode %s: %s", fullPath.c_str(), error.c_str());
            // The object has not been autoreleased yet, so its first reference is given up by
            // hand.
            t->release();
            return nullptr;
        }
    }
    // A small file may claim an enormous picture: refused before anything is allocated for it.
    if (!withinMaxSide(t->_width, t->_height)) {
        logTooLarge(fullPath, t->_width, t->_height);
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture* Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    // The signs are tested before the casts, which would turn a negative side into a huge number.
    // The length must match exactly: 2 x 2 pixels need 16 bytes.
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
    auto* t = new Texture();
    t->_width = width;
    t->_height = height;
    t->_renderTarget = true;
    // As a fill the target takes no CPU memory for pixels until someone asks for them.
    t->_source = Source::Fill;
    t->autorelease();
    return t;
}

Texture::~Texture() {
    // Nothing is read back from a picture that goes away.
    _drawnBy = nullptr;
    _source = Source::Memory;
    // Each slot's destructor tells its backend; move them out first so that a backend
    // calling dropBackend() meanwhile finds nothing half-destroyed.
    auto backends = std::move(_backends);
    backends.clear();
}

const std::vector<uint8_t>& Texture::getPixels() const {
    bringPixelsIn();
    return _pixels;
}

void Texture::bringPixelsIn() const {
    // An empty vector means that the pixels are not here. A picture without area has none to
    // bring, so it stops here too.
    if (!_pixels.empty() || byteCount() == 0) return;
    switch (_source) {
    case Source::Memory: _pixels.assign(byteCount(), 0); break;
    case Source::File: decodeFile(); break;
    case Source::Fill:
        // The source stays Fill, so these bytes can be freed after an upload and made again.
        _pixels.resize(byteCount());
        for (size_t i = 0; i < _pixels.size(); i += 4) {
            _pixels[i] = _fill.r;
            _pixels[i + 1] = _fill.g;
            _pixels[i + 2] = _fill.b;
            _pixels[i + 3] = _fill.a;
        }
        break;
    case Source::Backend:
        _pixels.resize(byteCount());
        // The buffer already has its full size when the backend writes into it. After a success
        // the source stays Backend, since that copy is still the picture.
        if (!_drawnBy || !_drawnBy->readPixels(_pixels)) {
            log("Texture: cannot read back a %d x %d picture; it is left transparent", _width, _height);
            _pixels.assign(byteCount(), 0);
            // As Memory the zeros are kept by pixelsUploaded(), so the failed read is not
            // repeated.
            _source = Source::Memory;
            _drawnBy = nullptr;
        }
        break;
    }
}

void Texture::decodeFile() const {
    int w = 0, h = 0;
    std::string error;
    if (!decodePicture(_path, w, h, _pixels, error)) {
        // The size given at creation is binding, because byteCount() and pixelAt() rely on it.
        // Pixels of another size are thrown away rather than adopted.
        log("Texture: cannot decode %s: %s; it is left transparent", _path.c_str(), error.c_str());
    } else if (w != _width || h != _height) {
        log("Texture: %s decodes to %d x %d, not the %d x %d of its header; it is left transparent", _path.c_str(),
            w, h, _width, _height);
    } else {
        // The source stays File, so the pixels may be freed and decoded again later.
        return;
    }
    // Decoding is not tried again each frame.
    _pixels.assign(byteCount(), 0);
    // Memory is what stops the retries: pixelsUploaded() keeps these zeros, and bringPixelsIn() no
    // longer looks at the file.
    _source = Source::Memory;
}

Color4B Texture::pixelAt(int x, int y) const {
    // Tested first, so a point outside never causes a decode or a read back.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    // Four bytes a pixel, rows from the top: in a picture 10 wide, x 3 and y 2 start at byte (2 *
    // 10 + 3) * 4 = 92.
    const uint8_t* p = getPixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Texture::setPixels(std::vector<uint8_t> rgba) {
    _pixels = std::move(rgba);
    _source = Source::Memory;
    // The backend's copy is out of date now; dropBackend() must not take it for the only picture.
    _drawnBy = nullptr;
    ++_version;
}

void Texture::updatePixels(std::vector<uint8_t> rgba) {
    // Data of the wrong length is ignored, and the picture and its version stay as they were.
    if (rgba.size() != byteCount()) return;
    setPixels(std::move(rgba));
}

// Stores only the colour; bringPixelsIn() writes the bytes if they are asked for. For 1024 x 1024
// pixels that spares 4 MB.
void Texture::fillPixels(Color4B color) {
    freePixels(_pixels);
    _fill = color;
    _source = Source::Fill;
    _drawnBy = nullptr;
    ++_version;
}

void Texture::pixelsUploaded() {
    // Pixels with the source Memory cannot be made again from anywhere, so they stay.
    if (_source != Source::Memory) freePixels(_pixels);
}

void Texture::drawnByBackend(BackendTexture* current) {
    if (!current) return;
    // The CPU pixels show the picture before the drawing; left here, getPixels() would return them
    // instead of reading back.
    freePixels(_pixels);
    _source = Source::Backend;
    _drawnBy = current;
    ++_version;
    // Stamped after the increase, so this copy counts as current while copies of other owners fall
    // behind.
    current->version = _version;
}

BackendTexture* Texture::backendFor(const void* owner) const {
    for (const auto& b : _backends)
        if (b->owner() == owner) return b.get();
    return nullptr;
}

void Texture::setBackend(std::unique_ptr<BackendTexture> backend) {
    if (!backend) return;
    // Keeps one slot per owner. If the old slot holds the only picture, dropBackend() reads it
    // back before the slot is replaced.
    dropBackend(backend->owner());
    _backends.push_back(std::move(backend));
}

void Texture::dropBackend(const void* owner) {
    auto it = std::find_if(_backends.begin(), _backends.end(), [owner](const auto& b) { return b->owner() == owner; });
    if (it == _backends.end()) return;
    if (it->get() == _drawnBy) {
        // The picture lives only in this copy: take it to the CPU before the copy goes.
        bringPixelsIn();
        // Must follow the read back, which needs both _source and _drawnBy. From here on the CPU
        // pixels are the only copy.
        _source = Source::Memory;
        _drawnBy = nullptr;
    }
    // Moved out first, so the backend's destructor runs at the end of the function, when the list
    // no longer holds its slot.
    std::unique_ptr<BackendTexture> gone = std::move(*it);
    _backends.erase(it);
}

} // namespace loom
