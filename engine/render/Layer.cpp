/*
 * Builds a node sized to the Director's window at init, its position not shifted by its centred
 * anchor.
 */
#include "render/Layer.h"

#include "core/Director.h"

namespace loom {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

} // namespace loom
