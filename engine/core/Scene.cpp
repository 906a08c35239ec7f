/*
 * Builds an autoreleased scene as large as the director's window size, with a centred anchor
 * ignored for positioning.
 */
#include "core/Scene.h"

#include "core/Director.h"

namespace loom {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

} // namespace loom
