#include "render/SpriteFrame.h"

namespace loom {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    auto* f = new SpriteFrame();
    f->_texture = texture;
    f->_rect = rect;
    f->_rotated = rotated;
    f->_offset = offset;
    f->_originalSize = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    f->autorelease();
    return f;
}

Vec2 SpriteFrame::uvAt(float px, float py) const {
    if (!_texture || _texture->getPixelsWide() == 0 || _texture->getPixelsHigh() == 0) return {};
    const float tw = static_cast<float>(_texture->getPixelsWide());
    const float th = static_cast<float>(_texture->getPixelsHigh());
    if (!_rotated) return {(_rect.origin.x + px) / tw, (_rect.origin.y + py) / th};
    // Stored turned 90 degrees clockwise: the picture's left column is the stored top row,
    // its bottom row the stored left column.
    const float h = _rect.size.height;
    return {(_rect.origin.x + (h - py)) / tw, (_rect.origin.y + px) / th};
}

} // namespace loom
