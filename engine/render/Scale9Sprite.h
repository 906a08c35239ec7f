#pragma once
// A picture cut into nine parts by cap insets: when the node is resized the corners keep
// their size, the edges stretch along one axis and the middle along both.
// Cap insets are a rectangle in pixels of the picture (top-left origin): the middle part.
// An empty rectangle means the middle third on each axis. When the node is smaller than
// the corners together, the corners shrink in proportion.
#include "core/Node.h"
#include "core/Renderer.h"
#include "render/SpriteFrame.h"

#include <string>
#include <vector>

namespace loom {

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // Missing pictures log one line and give an empty (drawing nothing) node, never null.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});

    bool init() override;
    bool initWithFile(const std::string& file, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }
    // The size the picture is stretched to; the same as the content size.
    void setPreferredSize(const Size& s) { setContentSize(s); }
    Size getPreferredSize() const { return _contentSize; }
    Size getOriginalSize() const { return _frame ? _frame->getRect().size : Size(); }
    void setContentSize(const Size& s) override;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(Color3B parentColor) override;

private:
    void rebuild() const;

    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
    mutable std::vector<Vertex> _vertices;  // node space
    mutable std::vector<int> _indices;
    mutable bool _dirty = true;
};

} // namespace loom
