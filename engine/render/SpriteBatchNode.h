#pragma once
// A parent for sprites that all show one texture. Drawing backends merge consecutive
// triangles of one texture on their own, so the batch draws its children like any node;
// what it adds is the guarantee that its direct children share its texture.
#include "core/Node.h"
#include "core/RefPtr.h"
#include "render/Texture.h"

#include <string>

namespace loom {

class SpriteBatchNode : public Node {
public:
    // A missing picture logs one line and gives a batch without texture, which accepts nothing.
    static SpriteBatchNode* create(const std::string& file, int capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture* texture, int capacity = 29);
    bool initWithTexture(Texture* texture);

    Texture* getTexture() const { return _texture.get(); }

    // Only sprites of the batch's texture are accepted; anything else logs one line and is refused.
    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;

private:
    RefPtr<Texture> _texture;
};

} // namespace loom
