#pragma once
// A rectangle of a texture that a sprite shows: the picture's place in the sheet (pixels,
// top-left origin), whether it is stored turned 90 degrees clockwise, and the trimming data
// (offset of the trimmed picture's centre from the original's centre, y up; original size).
#include "core/Geometry.h"
#include "core/Ref.h"
#include "core/RefPtr.h"
#include "render/Texture.h"

namespace loom {

class SpriteFrame : public Ref {
public:
    // rect: the picture's unturned size at its place in the sheet.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {});
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect) { return create(texture, rect); }

    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    Vec2 getOffset() const { return _offset; }
    Size getOriginalSize() const { return _originalSize; }

    // Texture coordinates (0..1) of a point of the stored picture, given in picture pixels
    // from its top-left corner (x right, y down, unturned); handles turned pictures.
    Vec2 uvAt(float px, float py) const;

    SpriteFrame() = default;

private:
    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace loom
