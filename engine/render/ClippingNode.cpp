#include "render/ClippingNode.h"

#include "core/Renderer.h"
#include "render/DrawNode.h"
#include "render/RectClipRenderer.h"
#include "render/RectCover.h"

#include <algorithm>

namespace loom {

namespace {

// Far beyond any screen: what "everything outside the stencil" is cut from.
const Rect kInvertBounds(-100000, -100000, 200000, 200000);

Rect hull(const std::vector<Vec2>& pts) {
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Screen rectangles of a stencil and its children: the hull of each outline, which is the
// outline itself for axis-aligned rectangles and the bounding box for anything else.
void collect(const Node* node, const AffineTransform& world, std::vector<Rect>& out) {
    if (const auto* draw = dynamic_cast<const DrawNode*>(node)) {
        std::vector<Vec2> screen;
        for (const auto& outline : draw->getOutlines()) {
            if (outline.empty()) continue;
            screen.clear();
            for (const Vec2& p : outline) screen.push_back(world.apply(p));
            out.push_back(hull(screen));
        }
    } else if (node->getContentSize().width > 0 && node->getContentSize().height > 0) {
        const Size s = node->getContentSize();
        out.push_back(hull({world.apply({0, 0}), world.apply({s.width, 0}), world.apply({0, s.height}),
                            world.apply({s.width, s.height})}));
    }
    for (const Node* child : node->getChildren()) collect(child, world * child->getNodeToParentTransform(), out);
}

} // namespace

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil.get()) return;
    if (_stencil && _running) _stencil->onExit();
    _stencil = stencil;
    _cacheValid = false;
    if (_stencil && _running) _stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

std::vector<Rect> ClippingNode::stencilRects(const AffineTransform& stencilWorld) const {
    std::vector<Rect> raw;
    collect(_stencil.get(), stencilWorld, raw);
    return _inverted ? disjointComplement(raw, kInvertBounds) : disjointCover(raw);
}

std::vector<Rect> ClippingNode::clipRects(const AffineTransform& world) const { return currentRects(world); }

const std::vector<Rect>& ClippingNode::currentRects(const AffineTransform& world) const {
    _cacheValid = _cacheValid && _cachedInverted == _inverted && _cachedStencil == _stencil.get();
    if (!_stencil) {
        _cached = _inverted ? std::vector<Rect>{kInvertBounds} : std::vector<Rect>{};
        _cacheValid = false;
        return _cached;
    }
    const AffineTransform stencilWorld = world * _stencil->getNodeToParentTransform();
    // Only a childless DrawNode tells when its shape changed; other stencils are measured each time.
    const auto* draw = dynamic_cast<const DrawNode*>(_stencil.get());
    const bool cacheable = draw && _stencil->getChildrenCount() == 0;
    if (cacheable && _cacheValid && _cachedVersion == draw->getShapesVersion() && _cachedWorld == stencilWorld)
        return _cached;
    _cached = stencilRects(stencilWorld);
    _cacheValid = cacheable;
    if (cacheable) {
        _cachedStencil = draw;
        _cachedVersion = draw->getShapesVersion();
        _cachedWorld = stencilWorld;
        _cachedInverted = _inverted;
    }
    return _cached;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!_visible) return;
    // Kept apart from the cache (whose storage it reuses from frame to frame): a node of the
    // subtree may ask for the clip rectangles while it is drawn. The bands stay while the
    // rectangles do.
    const std::vector<Rect>& current = currentRects(parentTransform * getNodeToParentTransform());
    if (current != _visitBands.rects()) _visitBands = RectBands(current);
    const std::vector<Rect>& rects = _visitBands.rects();
    if (rects.empty()) return;
    if (rects.size() == 1) {
        renderer.pushClipRect(rects.front());
        Node::visit(renderer, parentTransform);
        renderer.popClipRect();
        return;
    }
    // Visited once; each draw goes under the rectangles it touches.
    RectClipRenderer clipped(renderer, _visitBands);
    Node::visit(clipped, parentTransform);
}

} // namespace loom
