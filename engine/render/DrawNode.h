#pragma once
// Flat-coloured shapes built in node space and drawn as triangles.
// Polygons are filled as triangle fans, which is right for convex polygons only; a concave
// polygon is drawn as the fan from its first point (wrong where the fan leaves the shape).
// Borders are drawn as a band of borderWidth on each side of every edge.
#include "core/Node.h"
#include "core/Renderer.h"

#include <vector>

namespace loom {

class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawPolygon(const Vec2* points, int count, Color4F fillColor, float borderWidth, Color4F borderColor);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
    void drawRect(Vec2 origin, Vec2 destination, Color4F color);  // one-unit outline
    void drawDot(Vec2 pos, float radius, Color4F color);
    // A line of width 2 * radius with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void clear();

    // Each filled outline drawn so far, in node space: rectangles and polygons as given,
    // dots and segments as their outline. Clipping nodes read the stencil's shape from it.
    const std::vector<std::vector<Vec2>>& getOutlines() const { return _outlines; }
    // Changes whenever a shape is added or the node is cleared.
    unsigned getShapesVersion() const { return _version; }

    void setBlendMode(BlendMode mode) { _blend = mode; }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    struct Tri {
        Vec2 p[3];
        Color4F color;
    };
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4F color);
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4F color);
    void addBand(Vec2 from, Vec2 to, float halfWidth, Color4F color);
    static std::vector<Vec2> circle(Vec2 centre, float radius);

    std::vector<Tri> _triangles;
    std::vector<std::vector<Vec2>> _outlines;
    unsigned _version = 0;
    BlendMode _blend = BlendMode::Alpha;
    std::vector<Vertex> _scratch;  // reused each draw
    std::vector<int> _indices;
};

} // namespace loom
