#pragma once
// An off-screen picture to draw nodes into. Between begin() and end() the caller visits
// nodes with getRenderer(); inside the texture one design unit is one pixel, origin bottom
// left. Like the common engine, the texture is stored bottom row first, so a plain sprite
// of it shows upside down; getSprite() is already flipped to show it right.
// Without a drawing backend (NullRenderer or none) begin/end still pair up, nothing is
// drawn, and a clear fills the picture with the clear colour.
#include "core/Node.h"
#include "core/RefPtr.h"
#include "render/NullRenderer.h"
#include "render/Sprite.h"
#include "render/Texture.h"

#include <string>

namespace loom {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the picture at once (outside begin/end too).
    void clear(float r, float g, float b, float a);
    // The renderer to visit nodes with between begin() and end(): the director's, or a
    // renderer that draws nothing.
    Renderer& getRenderer();
    // Visits a node into the texture as if the texture were its parent (begin/end around it).
    void visitNode(Node* node);

    Texture* getTexture() const { return _texture.get(); }
    Sprite* getSprite() const { return _sprite.get(); }

    // Writes the picture (upright) as PNG; a relative name goes into the writable directory.
    // False (and one log line) when it cannot be written.
    bool saveToFile(const std::string& path) const;

    // As a node in the scene it shows its sprite at its origin.
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    RefPtr<Texture> _texture;
    RefPtr<Sprite> _sprite;
    NullRenderer _nullRenderer;
    Renderer* _active = nullptr;  // the renderer between begin and end
    bool _targetBound = false;
};

} // namespace loom
