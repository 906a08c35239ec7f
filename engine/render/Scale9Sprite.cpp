/*
 * Draws one sprite frame stretched over the node as a grid of 4 x 4 vertices, up to nine cells of
 * two triangles each. The setters and the colour and opacity updates only set _dirty; draw() then
 * calls rebuild() once, however many changes came before it. The vertices are cached in node space
 * and transformed at each draw, so moving the node costs no rebuild. Both the file and the
 * frame-name paths end in initWithSpriteFrame(), and without a frame the node draws nothing.
 */
#include "render/Scale9Sprite.h"

#include "core/Log.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

#include <algorithm>

namespace loom {

namespace {

// The lambdas passed in drop the bool their init function answers, so a failed load still gives a
// node.
template <class Init>
Scale9Sprite* make(Init init) {
    auto* s = new Scale9Sprite();
    init(*s);
    s->autorelease();
    return s;
}

} // namespace

Scale9Sprite* Scale9Sprite::create() { return make([](Scale9Sprite& s) { s.init(); }); }
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return make([&](Scale9Sprite& s) { s.initWithFile(file, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return make([&](Scale9Sprite& s) { s.initWithSpriteFrameName(name, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make([&](Scale9Sprite& s) { s.initWithSpriteFrame(frame, capInsets); });
}

bool Scale9Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// On failure this returns before the insets or the frame are touched, so a new node stays without
// a frame.
bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    init();
    Texture* texture = TextureCache::getInstance().addImage(file);  // logs when missing
    if (!texture) return false;
    return initWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, texture->getContentSize().width,
                                                                 texture->getContentSize().height)),
                               capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    init();
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        log("Scale9Sprite: no sprite frame named %s", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    init();
    _capInsets = capInsets;
    setSpriteFrame(frame);
    return frame != nullptr;
}

// Resets the node to the picture's own size, so a stretched size has to be set after the frame,
// not before. The base setter is called directly because _dirty is set here anyway.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    Node::setContentSize(frame ? frame->getRect().size : Size());
    _dirty = true;
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    _dirty = true;
}

void Scale9Sprite::setContentSize(const Size& s) {
    Node::setContentSize(s);
    _dirty = true;
}

void Scale9Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    // Colour and opacity are baked into each vertex, so a change of either needs a rebuild.
    _dirty = true;
}

void Scale9Sprite::updateDisplayedColor(Color3B parentColor) {
    Node::updateDisplayedColor(parentColor);
    _dirty = true;
}

// For example, a 30 x 30 picture with empty insets in a 100 x 60 node has caps of 10: nodeX is 0,
// 10, 90, 100 over picX 0, 10, 20, 30, and nodeY is 0, 10, 50, 60 over picY 30, 20, 10, 0.
void Scale9Sprite::rebuild() const {
    _dirty = false;
    _vertices.clear();
    _indices.clear();
    if (!_frame) return;
    const float w = _frame->getRect().size.width, h = _frame->getRect().size.height;
    Rect centre = _capInsets;
    // One empty side is enough to replace the whole rectangle, its origin included.
    if (centre.size.width <= 0 || centre.size.height <= 0) centre = Rect(w / 3, h / 3, w / 3, h / 3);
    // Cap sizes in picture pixels: left, right, top, bottom.
    float l = std::clamp(centre.minX(), 0.0f, w), r = std::clamp(w - centre.maxX(), 0.0f, w - l);
    // The top cap is cut to the picture first and the bottom gets at most what is left, so t + b
    // never exceeds h. With h 30 and a centre from 40 to 50, t is 30 and b is 0.
    float t = std::clamp(centre.minY(), 0.0f, h), b = std::clamp(h - centre.maxY(), 0.0f, h - t);
    const float W = _contentSize.width, H = _contentSize.height;
    // On screen the caps keep their size unless the node is too small for them.
    const float sx = (l + r > W && l + r > 0) ? W / (l + r) : 1.0f;
    // Caps of 10 and 10 in a node 10 high give 0.5, so each is drawn 5 high and the middle row
    // vanishes.
    const float sy = (t + b > H && t + b > 0) ? H / (t + b) : 1.0f;
    const float nodeX[4] = {0, l * sx, W - r * sx, W};
    const float picX[4] = {0, l, w - r, w};
    const float nodeY[4] = {0, b * sy, H - t * sy, H};  // y up
    const float picY[4] = {h, h - b, t, 0};              // y down
    const Color4B color(_displayedColor, _displayedOpacity);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            _vertices.push_back({Vec2(nodeX[col], nodeY[row]), color, _frame->uvAt(picX[col], picY[row])});
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells without area are left out: a cap of size 0, or the middle of a node too small
            // for its caps.
            if (nodeX[col + 1] <= nodeX[col] || nodeY[row + 1] <= nodeY[row]) continue;
            // Vertices are stored row by row from the bottom, four to a row. Row 1, column 2 gives
            // bl 6, br 7, tl 10, tr 11.
            const int bl = row * 4 + col, br = bl + 1, tl = bl + 4, tr = tl + 1;
            _indices.insert(_indices.end(), {bl, br, tl, tl, br, tr});
        }
    }
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!_frame || _displayedOpacity == 0) return;
    if (_dirty) rebuild();
    if (_indices.empty()) return;
    // Holds exactly the 4 x 4 grid of rebuild(); a finer grid there needs a larger array here.
    Vertex screen[16];
    for (size_t i = 0; i < _vertices.size(); ++i) {
        screen[i] = _vertices[i];
        screen[i].pos = transform.apply(_vertices[i].pos);
    }
    renderer.drawTriangles(_frame->getTexture(), screen, static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()), BlendMode::Alpha);
}

} // namespace loom
