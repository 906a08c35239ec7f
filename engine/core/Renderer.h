#pragma once
// What a drawing backend offers the scene graph. Coordinates are design units
// (720 x 1280, origin bottom left); the backend maps them onto its pixels.
// It lives in core because the scene graph draws through it (Node::visit, Director::step);
// the backends (platform/) implement it and the drawing nodes (render/) call it.
#include "core/Geometry.h"

#include <algorithm>
#include <vector>

namespace loom {

// The render room's texture, named here only for the pointer a backend is handed.
class Texture;

enum class BlendMode {
    Alpha,     // straight alpha: src * a + dst * (1 - a)
    Additive,  // src * a + dst
    None,      // copy
};

struct Vertex {
    Vec2 pos;      // design units
    Color4B color; // multiplied with the texture colour
    Vec2 uv;       // 0..1 over the texture; ignored without a texture
};

// The box around some vertices (at least one), corner by corner.
struct VertexBounds {
    float x0, y0, x1, y1;
};

inline VertexBounds boundsOf(const Vertex* vertices, int count) {
    VertexBounds b{vertices[0].pos.x, vertices[0].pos.y, vertices[0].pos.x, vertices[0].pos.y};
    for (int i = 1; i < count; ++i) {
        b.x0 = std::min(b.x0, vertices[i].pos.x);
        b.x1 = std::max(b.x1, vertices[i].pos.x);
        b.y0 = std::min(b.y0, vertices[i].pos.y);
        b.y1 = std::max(b.y1, vertices[i].pos.y);
    }
    return b;
}

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Color4B clear) = 0;
    virtual void endFrame() = 0;

    // Draws indexed triangles; texture may be null for flat colour.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, BlendMode blend) = 0;

    // Draws quadCount quads of four vertices each, every quad a parallelogram (its fourth
    // vertex is the second plus the third minus the first) of one colour (the first vertex's),
    // as the triangles (0, 1, 2) and (2, 1, 3): many small pictures at once, as particles are.
    // A backend may draw them faster than triangles; by default they are triangles.
    virtual void drawQuads(Texture* texture, const Vertex* vertices, int quadCount, BlendMode blend) {
        if (!vertices || quadCount <= 0) return;
        std::vector<int> indices;
        indices.reserve(static_cast<size_t>(quadCount) * 6);
        for (int q = 0; q < quadCount; ++q)
            for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(q * 4 + k);
        drawTriangles(texture, vertices, quadCount * 4, indices.data(), quadCount * 6, blend);
    }

    // Clipping to axis-aligned rectangles in design units; pushes intersect with the current clip.
    virtual void pushClipRect(const Rect& rect) = 0;
    virtual void popClipRect() = 0;

    // Redirects drawing into a render-target texture until endTarget(); false when unsupported.
    virtual bool beginTarget(Texture* target, Color4B clear, bool clearFirst) = 0;
    virtual void endTarget() = 0;

    // False for backends that draw nothing (headless without a picture).
    virtual bool drawsPixels() const = 0;
    // True when every draw would be dropped unseen and uncounted: the scene walk then calls
    // no node's draw() (building vertices for nothing is most of a headless frame). The walk
    // itself still runs, since it orders children by z and clip nodes follow their stencils.
    virtual bool skipsDraws() const { return false; }

    // A backend whose last picture is still there when the next frame begins (it draws into
    // memory that the window shows) can redraw part of it: a frame begun with
    // beginPartialFrame clears, draws and presents only `damage` (design units), and the rest
    // of the last picture stays as it was.
    virtual bool keepsPicture() const { return false; }
    virtual void beginPartialFrame(const Rect& damage, Color4B clear) {
        (void)damage;
        beginFrame(clear);
    }
    // A backend that keeps its picture may also keep a backdrop: the picture of a frame's
    // first calls alone, drawn once whole and put back under the damage of later frames whose
    // changes all come after those calls, so that only the calls after them are drawn again
    // (the board behind two wiggling candies is not). The calls between beginBackdrop (false:
    // nothing begun) and endBackdrop draw the backdrop, as a whole frame on `clear` would.
    virtual bool keepsBackdrop() const { return false; }
    virtual bool beginBackdrop(Color4B clear) {
        (void)clear;
        return false;
    }
    virtual void endBackdrop() {}
    // Draws the backdrop again inside `area` (design units) alone: the calls between
    // beginBackdropMend (false: nothing begun) and endBackdrop are a backdrop's calls, and the
    // backdrop shows inside `area` what beginBackdrop would have made of them.
    virtual bool beginBackdropMend(const Rect& area, Color4B clear) {
        (void)area;
        (void)clear;
        return false;
    }
    // As beginPartialFrame, with `damage` put back from the backdrop instead of cleared, and the
    // calls that reach into it drawn whole (a picture cut at the damage's edge may sample other
    // texels than a whole one); false, nothing begun, when the backdrop no longer fits the
    // picture (the window was resized). Called again in the same frame it begins another part of
    // it, the part drawn so far shown first (what is drawn whole for one part may reach into
    // another); endFrame shows the last.
    virtual bool beginPartialFrameOnBackdrop(const Rect& damage) {
        (void)damage;
        return false;
    }
    // Gets a texture ready to draw now (decoded and handed to the backend), so that its first
    // draw costs no more than any other: the loading screen's preload. Nothing for backends
    // that draw nothing.
    virtual void prepareTexture(Texture* texture) { (void)texture; }
};

} // namespace loom
