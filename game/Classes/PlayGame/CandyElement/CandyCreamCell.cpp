/*
 * Builds the sprite for one cell's cream: frameNameFor turns the layer count into a frame name,
 * initCream loads it, and create returns null if that fails.
 */
#include "PlayGame/CandyElement/CandyCreamCell.h"

#include "core/Log.h"
#include "render/SpriteFrameCache.h"

CandyCreamCell* CandyCreamCell::create(CandyIndex index, int layers) {
    auto* cream = new CandyCreamCell();
    if (cream->initCream(index, layers)) {
        cream->autorelease();
        return cream;
    }
    cream->release();
    LOOM_ASSERT_LOG("CandyCreamCell::create");
    return nullptr;
}

std::string CandyCreamCell::frameNameFor(int layers) {
    // A count of 3 gives cream3.png, while 0 and 5 both give cream5.png.
    const int frame = layers >= 1 && layers <= 4 ? layers : 5;
    return "cream" + std::to_string(frame) + ".png";
}

bool CandyCreamCell::initCream(CandyIndex at, int count) {
    const std::string name = frameNameFor(count);
    if (!loom::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) return false;
    if (!initWithSpriteFrameName(name)) return false;
    index = at;
    layers = count;
    return true;
}
