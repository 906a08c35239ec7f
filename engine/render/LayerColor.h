#pragma once
// A layer filled with one colour; its alpha is the node's opacity, so fades work on it.
#include "core/Renderer.h"
#include "render/Layer.h"

namespace loom {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void changeWidth(float w) { setContentSize(Size(w, _contentSize.height)); }
    void changeHeight(float h) { setContentSize(Size(_contentSize.width, h)); }
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

    void setBlendMode(BlendMode mode) { _blend = mode; }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    BlendMode _blend = BlendMode::Alpha;
};

} // namespace loom
