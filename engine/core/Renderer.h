#pragma once
// What a drawing backend offers the scene graph. Coordinates are design units
// (720 x 1280, origin bottom left); the backend maps them onto its pixels.
// It lives in core because the scene graph draws through it (Node::visit, Director::step);
// the backends (platform/) implement it and the drawing nodes (render/) call it.
#include "core/Geometry.h"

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

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Color4B clear) = 0;
    virtual void endFrame() = 0;

    // Draws indexed triangles; texture may be null for flat colour.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, BlendMode blend) = 0;

    // Clipping to axis-aligned rectangles in design units; pushes intersect with the current clip.
    virtual void pushClipRect(const Rect& rect) = 0;
    virtual void popClipRect() = 0;

    // Redirects drawing into a render-target texture until endTarget(); false when unsupported.
    virtual bool beginTarget(Texture* target, Color4B clear, bool clearFirst) = 0;
    virtual void endTarget() = 0;

    // False for backends that draw nothing (headless without a picture).
    virtual bool drawsPixels() const = 0;

    // A backend whose last picture is still there when the next frame begins (it draws into
    // memory that the window shows) can redraw part of it: a frame begun with
    // beginPartialFrame clears, draws and presents only `damage` (design units), and the rest
    // of the last picture stays as it was.
    virtual bool keepsPicture() const { return false; }
    virtual void beginPartialFrame(const Rect& damage, Color4B clear) {
        (void)damage;
        beginFrame(clear);
    }
};

} // namespace loom
