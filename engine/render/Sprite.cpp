/*
 * Turns a sprite frame into a coloured, textured quad and hands it to the renderer as two
 * triangles. The ways of choosing a picture, by file, texture, frame or name, end in
 * setSpriteFrame(SpriteFrame*), which stores the frame, resizes the node and marks the quad stale.
 * Setters only mark; the corners are computed by the next getQuad(), which draw() calls before
 * applying the transform. The picture-taking init functions run init() first, so a sprite left
 * without a picture still has its anchor.
 */
#include "render/Sprite.h"

#include "core/Log.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

namespace loom {

namespace {

// Autoreleases a sprite whatever its init answered: a missing picture still gives a node.
template <class Init>
Sprite* makeSprite(Init init) {
    auto* s = new Sprite();
    init(*s);
    s->autorelease();
    return s;
}

// With corners ordered bottom-left, bottom-right, top-left, top-right, the triangles 0-1-2 and
// 2-1-3 share the diagonal 1-2 and wind the same way.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

} // namespace

Sprite* Sprite::create() { return makeSprite([](Sprite& s) { s.init(); }); }
Sprite* Sprite::create(const std::string& file) { return makeSprite([&](Sprite& s) { s.initWithFile(file); }); }
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite& s) { s.initWithFile(file, rect); });
}
Sprite* Sprite::createWithTexture(Texture* texture) {
    return makeSprite([&](Sprite& s) { s.initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return makeSprite([&](Sprite& s) { s.initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite& s) { s.initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite& s) { s.initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    // The anchor is written straight to the field, so the transform has to be marked stale by
    // hand.
    _anchorPoint = Vec2(0.5f, 0.5f);
    _transformDirty = true;
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    init();
    Texture* texture = TextureCache::getInstance().addImage(file);  // logs when missing
    if (!texture) return false;
    setTexture(texture);
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    init();
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return false;
    setSpriteFrame(SpriteFrame::create(texture, rect));
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    init();
    if (!texture) return false;
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    init();
    if (!texture) return false;
    setSpriteFrame(SpriteFrame::create(texture, rect, rotated));
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    init();
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named %s", name.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

// Overwrites any content size set before: the node takes the frame's untrimmed size, or an empty
// size for null. Code that wants another size must set it after choosing the picture.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size());
    _quadDirty = true;
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named %s", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) {
        // Picks the pointer overload, which empties the sprite.
        setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
        return;
    }
    setSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, texture->getContentSize().width,
                                                     texture->getContentSize().height)));
}

void Sprite::setTexture(const std::string& file) {
    // A file that fails to load leaves the current picture in place, unlike setTexture(nullptr),
    // which clears it.
    if (Texture* texture = TextureCache::getInstance().addImage(file)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The texture is read from the current frame before that frame is replaced. An untrimmedSize
// without two positive sides falls back to the rectangle's size in SpriteFrame::create.
void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    // Without a texture the sprite becomes a flat rectangle of its colour.
    setSpriteFrame(SpriteFrame::create(getTexture(), rect, rotated, {}, untrimmedSize));
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    _quadDirty = true;
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    _quadDirty = true;
}

// Opacity and colour are baked into the cached vertices, so a change in either needs a new quad
// even though no corner moves.
void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    _quadDirty = true;
}

void Sprite::updateDisplayedColor(Color3B parentColor) {
    Node::updateDisplayedColor(parentColor);
    _quadDirty = true;
}

const std::array<Vertex, 4>& Sprite::getQuad() const {
    if (_quadDirty) rebuildQuad();
    return _quad;
}

void Sprite::rebuildQuad() const {
    // Cleared before the frame check, so an empty sprite does not come back here on each
    // getQuad(); the old corners stay in _quad, and draw() returns before reading them.
    _quadDirty = false;
    if (!_frame) return;
    // Example: a 60x40 picture trimmed from 100x80 with offset (10, -5) gets x0 = 20 + 10 = 30, y0
    // = 20 - 5 = 15, x1 = 90 and y1 = 55.
    const Size size = _frame->getRect().size;
    const Size original = _frame->getOriginalSize();
    const Vec2 offset = _frame->getOffset();
    // The trimmed picture sits in the original box, moved by the offset (y up).
    float x0 = (original.width - size.width) / 2 + offset.x;
    float y0 = (original.height - size.height) / 2 + offset.y;
    float x1 = x0 + size.width, y1 = y0 + size.height;
    if (_flippedX) {
        // Mirrors the box inside the original size, not around its own middle, so uneven trimming
        // changes sides too: 30..90 in a width of 100 becomes 10..70. The temporary is needed
        // because x1 is computed from the old x0.
        float l = original.width - x1;
        x1 = original.width - x0;
        x0 = l;
    }
    if (_flippedY) {
        float b = original.height - y1;
        y1 = original.height - y0;
        y0 = b;
    }
    // Picture pixels of each corner (y down); a flip swaps which side a corner shows.
    const float left = _flippedX ? size.width : 0, right = _flippedX ? 0 : size.width;
    // Picture y runs down while node y runs up, so the unflipped bottom corners read row
    // size.height and the top ones row 0.
    const float bottom = _flippedY ? 0 : size.height, top = _flippedY ? size.height : 0;
    const Color4B color(_displayedColor, _displayedOpacity);
    _quad[0] = {Vec2(x0, y0), color, _frame->uvAt(left, bottom)};
    _quad[1] = {Vec2(x1, y0), color, _frame->uvAt(right, bottom)};
    _quad[2] = {Vec2(x0, y1), color, _frame->uvAt(left, top)};
    _quad[3] = {Vec2(x1, y1), color, _frame->uvAt(right, top)};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!_frame || _displayedOpacity == 0) return;
    const std::array<Vertex, 4>& quad = getQuad();
    // The transform is applied to a copy, so the cached quad stays in node space and moving the
    // node needs no rebuild.
    Vertex screen[4];
    for (int i = 0; i < 4; ++i) {
        screen[i] = quad[static_cast<size_t>(i)];
        screen[i].pos = transform.apply(screen[i].pos);
    }
    renderer.drawTriangles(_frame->getTexture(), screen, 4, kQuadIndices, 6, _blend);
}

} // namespace loom
