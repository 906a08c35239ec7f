/*
 * Turns shapes into flat-coloured triangles kept in node space and sends them to the renderer on
 * each draw. The shape methods append to one triangle list, using fans for fills and bands for
 * borders and lines, and add an outline to a second list. Both lists grow until clear(), and the
 * version counter moves with each change so that a reader of the outlines can tell when its copy
 * is stale. Drawing leaves both lists alone: tint, opacity and transform go into scratch copies.
 */
#include "render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace loom {

namespace {

constexpr int kCircleSegments = 24;

// Clamping comes before the cast because a channel above 1 would not fit in a byte; 0.5 gives
// 127.5, which rounds to 128.
Color4B toBytes(Color4F c) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Color4B(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

} // namespace

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4F color) { _triangles.push_back({{a, b, c}, color}); }

void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4F color) {
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

// From (0,0) to (10,0) with halfWidth 2, len is 10 and n is (0,2), so the band covers y from -2 to
// 2. The early return for zero length also keeps the division by len defined.
void DrawNode::addBand(Vec2 from, Vec2 to, float halfWidth, Color4F color) {
    Vec2 d = to - from;
    float len = d.length();
    if (len <= 0 || halfWidth <= 0) return;
    Vec2 n = Vec2(-d.y, d.x) * (halfWidth / len);
    addQuad(from + n, from - n, to - n, to + n, color);
}

std::vector<Vec2> DrawNode::circle(Vec2 centre, float radius) {
    std::vector<Vec2> pts;
    pts.reserve(kCircleSegments);
    for (int i = 0; i < kCircleSegments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
        pts.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return pts;
}

void DrawNode::drawPolygon(const Vec2* points, int count, Color4F fillColor, float borderWidth, Color4F borderColor) {
    if (!points || count < 3) return;
    if (fillColor.a > 0)
        for (int i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], fillColor);
    if (borderWidth > 0 && borderColor.a > 0)
        for (int i = 0; i < count; ++i) addBand(points[i], points[(i + 1) % count], borderWidth, borderColor);
    // Recorded even when fill and border are both invisible, so a transparent polygon still gives
    // its shape to getOutlines().
    _outlines.emplace_back(points, points + count);
    ++_version;
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
    Vec2 pts[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPolygon(pts, 4, color, 0, Color4F{});
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4F color) {
    Vec2 pts[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    for (int i = 0; i < 4; ++i) addBand(pts[i], pts[(i + 1) % 4], 0.5f, color);
    _outlines.emplace_back(pts, pts + 4);
    ++_version;
}

void DrawNode::drawDot(Vec2 pos, float radius, Color4F color) {
    if (radius <= 0) return;
    std::vector<Vec2> pts = circle(pos, radius);
    for (size_t i = 1; i + 1 < pts.size(); ++i) addTriangle(pts[0], pts[i], pts[i + 1], color);
    _outlines.push_back(std::move(pts));
    ++_version;
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    if (radius <= 0) return;
    addBand(from, to, radius, color);
    for (Vec2 end : {from, to}) {
        std::vector<Vec2> pts = circle(end, radius);
        for (size_t i = 1; i + 1 < pts.size(); ++i) addTriangle(pts[0], pts[i], pts[i + 1], color);
    }
    Vec2 d = to - from;
    float len = d.length();
    // A segment of no length has no direction, so fixed axes are used and the outline becomes a
    // square of side 2 * radius around the point.
    Vec2 n = len > 0 ? Vec2(-d.y, d.x) * (radius / len) : Vec2(0, radius);
    Vec2 back = len > 0 ? d * (radius / len) : Vec2(radius, 0);
    _outlines.push_back({from - back + n, from - back - n, to + back - n, to + back + n});
    ++_version;
}

void DrawNode::clear() {
    _triangles.clear();
    _outlines.clear();
    ++_version;
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform) {
    if (_triangles.empty() || _displayedOpacity == 0) return;
    _scratch.clear();
    _indices.clear();
    const float opacity = static_cast<float>(_displayedOpacity) / 255.0f;
    const Color3B tint = _displayedColor;
    for (const Tri& t : _triangles) {
        Color4F c = t.color;
        c.r *= tint.r / 255.0f;
        c.g *= tint.g / 255.0f;
        c.b *= tint.b / 255.0f;
        c.a *= opacity;
        const Color4B color = toBytes(c);
        for (const Vec2& p : t.p) {
            // Corners are not shared, since each triangle has its own colour; the indices simply
            // count 0, 1, 2 and so on.
            _indices.push_back(static_cast<int>(_scratch.size()));
            _scratch.push_back({transform.apply(p), color, {}});
        }
    }
    renderer.drawTriangles(nullptr, _scratch.data(), static_cast<int>(_scratch.size()), _indices.data(),
                           static_cast<int>(_indices.size()), _blend);
}

} // namespace loom
