/*
 * Draws a rectangle of one colour, by default as large as the window and fully transparent. Each
 * way of creating it ends in the three-argument initWithColor(), which stores the colour as node
 * colour and opacity; draw() reads the displayed values of both, so fading or tinting the node
 * changes the rectangle.
 */
#include "render/LayerColor.h"

#include "core/Director.h"

namespace loom {

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(Color4B color) {
    auto* layer = new LayerColor();
    layer->initWithColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(Color4B color) {
    Size win = Director::getInstance().getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    // Comes first, as it sets the window size that the next line replaces. The qualified name
    // matters: a plain init() would call back into this method without end.
    Layer::init();
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    if (_displayedOpacity == 0 || _contentSize.width <= 0 || _contentSize.height <= 0) return;
    const Color4B c(_displayedColor, _displayedOpacity);
    const float w = _contentSize.width, h = _contentSize.height;
    Vertex v[4] = {{transform.apply({0, 0}), c, {}},
                   {transform.apply({w, 0}), c, {}},
                   {transform.apply({0, h}), c, {}},
                   {transform.apply({w, h}), c, {}}};
    static constexpr int indices[6] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(nullptr, v, 4, indices, 6, _blend);
}

} // namespace loom
