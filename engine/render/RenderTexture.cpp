/*
 * Pairs a texture that can be drawn into with a sprite that shows it. Starting a pass stores the
 * chosen renderer in _active, and getRenderer hands out that same one until end resets it, so a
 * pass stays on one renderer throughout. _targetBound records whether the renderer accepted the
 * texture, and end closes the target only if it did. Clearing and visiting a node are built on
 * such passes, while saving reads the texture's own pixels.
 */
#include "render/RenderTexture.h"

#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/PictureCodec.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace loom {

namespace {

// Clamping comes first so the result fits a byte: 1.5 gives 255 and -0.2 gives 0. In between it
// rounds to nearest, so 0.5 becomes 127.5 and then 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    if (!rt->initWithSize(width, height)) {
        log("RenderTexture: cannot make a %d x %d picture", width, height);
        rt->release();
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

bool RenderTexture::initWithSize(int width, int height) {
    _texture = Texture::createRenderTarget(width, height);
    if (!_texture) return false;
    _sprite = Sprite::createWithTexture(_texture.get());
    _sprite->setAnchorPoint(Vec2(0, 0));
    _sprite->setFlippedY(true);  // stored bottom row first
    setContentSize(_texture->getContentSize());
    return true;
}

Renderer& RenderTexture::getRenderer() {
    if (_active) return *_active;
    Renderer* r = Director::getInstance().getRenderer();
    return r ? *r : _nullRenderer;
}

void RenderTexture::begin() {
    if (_active) return;  // already drawing into it
    // _active is still null here, so getRenderer asks the director rather than returning a stored
    // pointer.
    _active = &getRenderer();
    _targetBound = _active->beginTarget(_texture.get(), Color4B(0, 0, 0, 0), false);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (_active) return;
    const Color4B c(channel(r), channel(g), channel(b), channel(a));
    _active = &getRenderer();
    _targetBound = _active->beginTarget(_texture.get(), c, true);
    // A backend that cannot draw into it still gets the clear right.
    if (!_targetBound) _texture->fillPixels(c);
}

void RenderTexture::end() {
    if (!_active) return;
    if (_targetBound) _active->endTarget();
    _targetBound = false;
    _active = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (_active) return;
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    // Inside a pass the caller has already begun, the node joins it and the pass stays open;
    // calling end regardless would close the caller's pass early.
    const bool own = !_active;
    if (own) begin();
    node->visit(getRenderer(), AffineTransform::identity());
    if (own) end();
}

bool RenderTexture::saveToFile(const std::string& path) const {
    if (path.empty()) return false;
    std::string full = FileUtils::isAbsolutePath(path) ? path : FileUtils::getInstance().getWritablePath() + path;
    const int w = _texture->getPixelsWide(), h = _texture->getPixelsHigh();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("RenderTexture: cannot save %s: %s", full.c_str(), SDL_GetError());
        return false;
    }
    const auto& px = _texture->getPixels();
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    SDL_LockSurface(surface);
    // With h = 4, file row 0 takes texture row 3 and file row 3 takes row 0. Rows are copied
    // singly because the surface's pitch may be larger than w * 4.
    for (int y = 0; y < h; ++y)  // bottom row first in the texture, top row first in the file
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    px.data() + static_cast<size_t>(h - 1 - y) * rowBytes, rowBytes);
    SDL_UnlockSurface(surface);
    std::string error;
    const bool ok = PictureCodec::savePng(surface, full, error);
    if (!ok) log("RenderTexture: cannot save %s: %s", full.c_str(), error.c_str());
    SDL_FreeSurface(surface);
    return ok;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& transform) {
    // The sprite is not a child, so it takes this node's displayed colour and opacity here.
    if (_sprite->getOpacity() != _displayedOpacity) _sprite->setOpacity(_displayedOpacity);
    if (!(_sprite->getColor() == _displayedColor)) _sprite->setColor(_displayedColor);
    _sprite->visit(renderer, transform);
}

} // namespace loom
