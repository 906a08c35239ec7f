#pragma once
// Shows its children only inside the shape of a stencil node. The stencil is never drawn.
// The clip is made of the renderer's clip rectangles: each filled outline of a DrawNode
// stencil is taken in screen space; axis-aligned rectangles (the board's squares) are merged
// into a few disjoint rectangles, and any other outline counts as its bounding box. Other
// kinds of stencil count as their bounding box. The children are visited once; each of their
// draws is clipped to the rectangles it touches (RectClipRenderer).
// Inverted clipping shows the children outside the stencil's rectangles.
// The alpha threshold is kept for callers but does not change the shape: stencils are
// taken as solid.
#include "core/Node.h"
#include "core/RefPtr.h"
#include "render/RectBands.h"

#include <vector>

namespace loom {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override { return true; }
    bool init(Node* stencil);

    Node* getStencil() const { return _stencil.get(); }
    void setStencil(Node* stencil);
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

    // The clip rectangles for a given screen transform of this node (design units).
    std::vector<Rect> clipRects(const AffineTransform& world) const;

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    void onEnter() override;
    void onExit() override;

private:
    std::vector<Rect> stencilRects(const AffineTransform& world) const;
    // clipRects without the copy: the cache, measured again when it no longer holds.
    const std::vector<Rect>& currentRects(const AffineTransform& world) const;

    RefPtr<Node> _stencil;
    bool _inverted = false;
    float _alphaThreshold = 1.0f;

    // The last decomposition, reused while the stencil and the transform stay the same.
    mutable std::vector<Rect> _cached;
    mutable AffineTransform _cachedWorld;
    mutable const Node* _cachedStencil = nullptr;
    mutable unsigned _cachedVersion = ~0u;
    mutable bool _cachedInverted = false;
    mutable bool _cacheValid = false;
    // The rectangles of the visit under way, as bands; made again only when they change.
    RectBands _visitBands;
};

} // namespace loom
