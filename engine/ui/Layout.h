#pragma once
// A panel: a widget that holds other widgets over an optional background (a picture, plain or
// nine-part, stretched to the panel, and/or a flat colour), and that can clip its children to
// its rectangle.
#include "render/LayerColor.h"
#include "ui/Picture.h"
#include "ui/Widget.h"

namespace loom::ui {

class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setBackGroundImage(const std::string& name);
    const std::string& getBackGroundImageName() const { return _background.getName(); }
    bool hasBackGroundImage() const { return _background.hasPicture(); }
    void setBackGroundImageScale9Enabled(bool on);
    bool isBackGroundImageScale9Enabled() const { return _background.isScale9(); }
    void setBackGroundImageCapInsets(const Rect& insets);
    const Rect& getBackGroundImageCapInsets() const { return _capInsets; }
    void removeBackGroundImage();

    // A colour with alpha 0 draws no colour.
    void setBackGroundColor(Color4B color);
    Color4B getBackGroundColor() const { return _backgroundColor; }

    void setClippingEnabled(bool on) { _clipping = on; }
    bool isClippingEnabled() const override { return _clipping; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    void onSizeChanged() override;

private:
    Picture _background;
    Rect _capInsets;
    Color4B _backgroundColor{0, 0, 0, 0};
    RefPtr<LayerColor> _colorLayer;
    bool _clipping = false;
};

} // namespace loom::ui
