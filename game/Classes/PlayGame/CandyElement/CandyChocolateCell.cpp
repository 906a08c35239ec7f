/*
 * Builds the chocolate sprite of one cell and plays its growth. create makes the object,
 * initChocolate picks the opening frame and stores the cell, and only a born chocolate goes on to
 * runGrowAnimation. When initChocolate fails, create releases the half-built object and returns
 * null.
 */
#include "PlayGame/CandyElement/CandyChocolateCell.h"

#include "actions/Animate.h"
#include "actions/Animation.h"
#include "core/Log.h"
#include "render/SpriteFrameCache.h"

#include <cstdio>
#include <vector>

CandyChocolateCell* CandyChocolateCell::create(CandyIndex index, bool born) {
    auto* chocolate = new CandyChocolateCell();
    if (chocolate->initChocolate(index, born)) {
        chocolate->autorelease();
        return chocolate;
    }
    chocolate->release();
    LOOM_ASSERT_LOG("CandyChocolateCell::create");
    return nullptr;
}

std::string CandyChocolateCell::frameNameFor(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%d.png", "chocolate", number);
    return name;
}

bool CandyChocolateCell::initChocolate(CandyIndex at, bool born) {
    const std::string name = frameNameFor(born ? 1 : kGrownFrame);
    if (!loom::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) return false;
    if (!initWithSpriteFrameName(name)) return false;
    index = at;
    if (born) runGrowAnimation();
    return true;
}

void CandyChocolateCell::runGrowAnimation() {
    std::vector<loom::SpriteFrame*> frames;
    auto& cache = loom::SpriteFrameCache::getInstance();
    for (int n = 1; n <= kGrownFrame; ++n) {
        // A frame the cache does not have is left out, so the growth plays shorter; with all seven
        // present it lasts 7 x 0.08 = 0.56 s.
        if (loom::SpriteFrame* frame = cache.getSpriteFrameByName(frameNameFor(n))) frames.push_back(frame);
    }
    loom::Animation* growth = loom::Animation::create(frames, kGrowFrameTime, 1);
    if (loom::Animate* animate = loom::Animate::create(growth)) {
        animate->setTag(kGrowActionTag);
        runAction(animate);
    }
}
