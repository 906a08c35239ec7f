/*
 * Builds a cage in two steps, construction and initLock; on failure the object is released at
 * once, on success the caller receives it autoreleased.
 */
#include "PlayGame/CandyElement/CandyLockCell.h"

#include "core/Log.h"
#include "render/SpriteFrameCache.h"

CandyLockCell* CandyLockCell::create(CandyIndex index) {
    auto* lock = new CandyLockCell();
    if (lock->initLock(index)) {
        lock->autorelease();
        return lock;
    }
    lock->release();
    LOOM_ASSERT_LOG("CandyLockCell::create");
    return nullptr;
}

bool CandyLockCell::initLock(CandyIndex at) {
    if (!loom::SpriteFrameCache::getInstance().getSpriteFrameByName(kFrameName)) return false;
    if (!initWithSpriteFrameName(kFrameName)) return false;
    index = at;
    return true;
}
