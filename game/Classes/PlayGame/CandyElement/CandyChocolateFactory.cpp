/*
 * Builds the factory sprite with its endlessly turning wheel. create hands out the object only if
 * initFactory finds both frames and makes both sprites; otherwise it releases the object and
 * returns null.
 */
#include "PlayGame/CandyElement/CandyChocolateFactory.h"

#include "actions/RepeatForever.h"
#include "actions/RotateBy.h"
#include "core/Log.h"
#include "render/SpriteFrameCache.h"

CandyChocolateFactory* CandyChocolateFactory::create(CandyIndex index) {
    auto* factory = new CandyChocolateFactory();
    if (factory->initFactory(index)) {
        factory->autorelease();
        return factory;
    }
    factory->release();
    LOOM_ASSERT_LOG("CandyChocolateFactory::create");
    return nullptr;
}

bool CandyChocolateFactory::initFactory(CandyIndex at) {
    auto& cache = loom::SpriteFrameCache::getInstance();
    if (!cache.getSpriteFrameByName(kFrameName) || !cache.getSpriteFrameByName(kWheelFrameName)) return false;
    if (!initWithSpriteFrameName(kFrameName)) return false;
    wheel = loom::Sprite::createWithSpriteFrameName(kWheelFrameName);
    if (!wheel) return false;
    const loom::Size size = getContentSize();
    wheel->setPosition(size.width / 2, size.height / 2);
    // Each RotateBy ends 360 degrees on, at the angle it began with, so the repeats join without a
    // jump.
    wheel->runAction(loom::RepeatForever::create(loom::RotateBy::create(kTurnTime, 360)));
    addChild(wheel);
    index = at;
    return true;
}
