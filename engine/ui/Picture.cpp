/*
 * Keeps one sprite node in step with a frame, a scale-9 setting, a size and a visibility flag. A
 * new frame or scale-9 setting discards the node and builds another, which takes over the
 * remembered size and visibility. Those two are stored even while there is no node, so they may be
 * set before the picture.
 */
#include "ui/Picture.h"

#include "render/Scale9Sprite.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

namespace loom::ui {

SpriteFrame* Picture::frameFor(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name)) return frame;
    Texture* texture = TextureCache::getInstance().addImage(name);  // logs when missing
    if (!texture) return nullptr;
    return SpriteFrame::create(texture, Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

// Only records the owner and z-order. Nothing is drawn for a frame set earlier until the next
// rebuild, so attach comes first.
void Picture::attach(Node* owner, int z) {
    _owner = owner;
    _z = z;
}

bool Picture::load(const std::string& name) {
    _name = name;
    setFrame(frameFor(name));
    return _frame != nullptr;
}

void Picture::setFrame(SpriteFrame* frame) {
    _frame = frame;
    rebuild();
}

void Picture::setScale9(bool on, const Rect& capInsets) {
    if (_scale9 == on && _capInsets == capInsets) return;
    _scale9 = on;
    _capInsets = capInsets;
    rebuild();
}

Size Picture::getNaturalSize() const {
    if (!_frame) return {};
    Size original = _frame->getOriginalSize();
    if (original.width > 0 && original.height > 0) return original;
    return _frame->getRect().size;
}

void Picture::setVisible(bool visible) {
    _visible = visible;
    if (_node) _node->setVisible(visible);
}

void Picture::rebuild() {
    if (_node) {
        _node->removeFromParent();
        _node = nullptr;
    }
    if (!_frame || !_owner) return;
    Node* node = _scale9 ? static_cast<Node*>(Scale9Sprite::createWithSpriteFrame(_frame, _capInsets))
                         : static_cast<Node*>(Sprite::createWithSpriteFrame(_frame));
    _node = node;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setVisible(_visible);
    // Straight to the owner: a scroll view would hand an ordinary child to its container.
    _owner->Node::addChild(node, _z);
    fit(_size);
}

void Picture::fit(const Size& size) {
    _size = size;
    if (!_node) return;
    _node->setPosition(size.width / 2, size.height / 2);
    if (_scale9) {
        _node->setContentSize(size);
        return;
    }
    // A plain sprite is stretched by scale: a picture 50 wide over a width of 200 gets scaleX 4. A
    // zero width or height, in the picture or the target, leaves that axis at 1 and avoids
    // dividing by zero.
    Size natural = getNaturalSize();
    _node->setScaleX(natural.width > 0 && size.width > 0 ? size.width / natural.width : 1.0f);
    _node->setScaleY(natural.height > 0 && size.height > 0 ? size.height / natural.height : 1.0f);
}

} // namespace loom::ui
