/*
 * Draws a panel's backdrop behind its children: a colour layer at kDecorZ and a picture one step
 * above it. Both are refitted to the content size in onSizeChanged. With clipping on, visit wraps
 * the whole draw, backdrop included, between a push and a pop of the renderer's clip rectangle.
 */
#include "ui/Layout.h"

#include "core/Renderer.h"

#include <algorithm>

namespace loom::ui {

Layout* Layout::create() { return createAutoreleased<Layout>(); }

bool Layout::init() {
    Widget::init();
    setAnchorPoint({0, 0});
    _background.attach(this, kDecorZ + 1);
    return true;
}

void Layout::setBackGroundImage(const std::string& name) {
    _background.load(name);
    // The picture decides the panel's size only while that is still zero; a size given earlier
    // stays and the picture is fitted to it.
    if (_contentSize == Size() ) setContentSize(_background.getNaturalSize());
    _background.fit(_contentSize);
}

void Layout::setBackGroundImageScale9Enabled(bool on) { _background.setScale9(on, _capInsets); }

void Layout::setBackGroundImageCapInsets(const Rect& insets) {
    _capInsets = insets;
    _background.setScale9(_background.isScale9(), insets);
}

void Layout::removeBackGroundImage() { _background.setFrame(nullptr); }

void Layout::setBackGroundColor(Color4B color) {
    // Stored even for alpha 0, so the getter reports what was set although no layer exists.
    _backgroundColor = color;
    if (color.a == 0) {
        if (_colorLayer) _colorLayer->removeFromParent();
        _colorLayer = nullptr;
        return;
    }
    if (!_colorLayer) {
        _colorLayer = LayerColor::create(color, _contentSize.width, _contentSize.height);
        Node::addChild(_colorLayer, kDecorZ);  // not into a scroll view's container
    }
    _colorLayer->setColor(Color3B{color.r, color.g, color.b});
    _colorLayer->setOpacity(color.a);
}

void Layout::onSizeChanged() {
    _background.fit(_contentSize);
    if (_colorLayer) _colorLayer->setContentSize(_contentSize);
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!_clipping || !_visible) {
        Widget::visit(renderer, parentTransform);
        return;
    }
    // The clip is the screen rectangle around the panel's (possibly scaled) content area.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    // Rotation or a negative scale can make a different corner the extreme one, so the four are
    // compared. A 100 by 50 panel turned by 90 degrees clips to 50 by 100; turned by 45, the
    // rectangle is larger than the panel.
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({_contentSize.width, 0}),
                       world.apply({0, _contentSize.height}), world.apply({_contentSize.width, _contentSize.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    renderer.pushClipRect(Rect(minX, minY, maxX - minX, maxY - minY));
    Widget::visit(renderer, parentTransform);
    renderer.popClipRect();
}

} // namespace loom::ui
