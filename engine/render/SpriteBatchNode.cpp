/*
 * Groups sprites under one texture by checking each child as it is added, and leaves storing and
 * drawing the children to Node.
 */
#include "render/SpriteBatchNode.h"

#include "core/Log.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

namespace loom {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
    return createWithTexture(TextureCache::getInstance().addImage(file), capacity);  // the cache logs a miss
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, int capacity) {
    (void)capacity;  // storage grows as needed
    auto* batch = new SpriteBatchNode();
    batch->initWithTexture(texture);
    batch->autorelease();
    return batch;
}

bool SpriteBatchNode::initWithTexture(Texture* texture) {
    _texture = texture;
    return texture != nullptr;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // Textures are compared by pointer, so another Texture with equal pixels is refused. The
    // !_texture test matters for empty sprites: without it, null would equal null and a batch
    // without texture would accept them.
    if (!sprite || !_texture || sprite->getTexture() != _texture.get()) {
        log("SpriteBatchNode: refused a child that is not a sprite of the batch's texture");
        return;
    }
    Node::addChild(child, localZOrder);
}

} // namespace loom
