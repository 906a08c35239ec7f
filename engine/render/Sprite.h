#pragma once
// A picture on screen: a sprite frame (or a rectangle of a texture) drawn as two triangles.
// A sprite whose picture is missing stays usable as an empty node (it draws nothing).
// Content size is the frame's original size; the four corners are cached in node space and
// recomputed only when the frame, flip, colour or opacity change.
#include "core/Node.h"
#include "core/Renderer.h"
#include "render/SpriteFrame.h"

#include <array>
#include <string>

namespace loom {

class Sprite : public Node {
public:
    static Sprite* create();
    // The missing-picture forms log one line and give an empty sprite, never null.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // The init functions answer false when the picture is missing (the sprite is then empty
    // but valid), so that subclasses can refuse to be created.
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // --- picture ---
    void setSpriteFrame(SpriteFrame* frame);
    // A missing name logs one line and keeps the current frame.
    void setSpriteFrame(const std::string& name);
    // A new frame over the current frame's texture; null while empty.
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == _frame.get(); }
    Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }
    // Shows the whole texture (or nothing for null).
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    // Shows a rectangle (pixels, top-left origin) of the current texture, untrimmed.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    Rect getTextureRect() const { return _frame ? _frame->getRect() : Rect(); }
    bool isTextureRectRotated() const { return _frame && _frame->isRotated(); }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode getBlendMode() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    // The four corners in node space (bottom-left, bottom-right, top-left, top-right).
    const std::array<Vertex, 4>& getQuad() const;

protected:
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(Color3B parentColor) override;
    void markQuadDirty() { _quadDirty = true; }

private:
    void rebuildQuad() const;

    RefPtr<SpriteFrame> _frame;
    bool _flippedX = false, _flippedY = false;
    BlendMode _blend = BlendMode::Alpha;
    mutable std::array<Vertex, 4> _quad{};
    mutable bool _quadDirty = true;
};

} // namespace loom
