#include "PlayGame/CandyElement/CandyExplosions.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/Animation.h"
#include "core/Assert.h"
#include "render/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

int32_t CandyExplosions::explosionMax = 0;
int32_t CandyExplosions::explosionSpawn = 0;
int32_t CandyExplosions::explosionTurns = 15;

namespace {

// A board with very few colours may have no colour that stays clear of a match: after this many
// draws the bomb keeps the last one instead of drawing for ever.
constexpr int kMaxColourDraws = 64;

CandyManager& board() { return *CandyManager::getInstance(); }

std::string digitFrame(int digit) {
    char name[40];
    std::snprintf(name, sizeof name, CandyExplosions::kDigitFormat, digit);
    return name;
}

// The timed bombs in the candy container, in container order.
template <class Visit>
void forEachBomb(Visit visit) {
    CandyManager* b = CandyManager::instance;
    if (!b) return;  // no level in play: no bombs
    LOOM_ASSERT(b->candyBaseLayer, "the board layer lives as long as the board");
    // The visits change the bombs' own children only, never the container. The container holds
    // candies only (addToCandyParent is its one way in), so no cast is checked: the outcome
    // check asks for the bombs in every frame.
    for (loom::Node* child : b->candyBaseLayer->getCandyParent()->getChildren()) {
        auto* piece = static_cast<CandyCell*>(child);
        if (piece->getSpecial() == SpecialExplosion) {
            if (!visit(piece)) return;
        }
    }
}

}  // namespace

void CandyExplosions::createExplosionsWithMapData() {
    CandyManager& b = board();
    CandyMapData& map = *b.candyMapData;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            if (!map.getMapCellStates(at, MapCellExplosion)) continue;
            CandyCell* bomb = createExplosion(at);
            if (!bomb) continue;
            map.setCandyByIndex(at, bomb, true, true);
            // Only the pieces placed so far are looked at: the random fill comes later.
            for (int draw = 1; draw < kMaxColourDraws && b.candyDispel->checkCandyDispel(bomb); ++draw) {
                CandyCell* other = createExplosion(at);
                if (!other) break;
                bomb = other;  // the refused one was never added anywhere and goes with the frame
                map.setCandyByIndex(at, bomb, true, true);
            }
            b.candyBaseLayer->addToCandyParent(bomb);
        }
    }
}

CandyCell* CandyExplosions::createExplosion(CandyIndex index) {
    CandyCell* bomb = CandyCell::create(index, board().candyShare->getCandyRandomColor(), SpecialExplosion);
    if (!bomb) return nullptr;
    setCandyExplosionTime(bomb, explosionTurns);
    return bomb;
}

bool CandyExplosions::isNeedToCreateNewExplosion() {
    const int owed = bombsToProduce;
    // The count only matters while it is above 0; stopping there keeps it from running down
    // through the int range over a long level.
    if (bombsToProduce > 0) --bombsToProduce;
    if (owed > 0) return true;
    if (explosionSpawn <= 0 || explosionSpawn >= movesSinceSpawn) return false;
    movesSinceSpawn = 1;
    return true;
}

void CandyExplosions::updateExplosions() {
    if (topUpDone != 0) return;
    if (!board().candyShare->getCandyIdleStable()) return;
    bombsToProduce = std::max(0, explosionMax - getCurrentExplosionsNum());
    topUpDone = 1;
}

void CandyExplosions::decreaseExplosionsTime() {
    // The new digits, and the warning when the bomb enters its last moves, come with the count.
    forEachBomb([](CandyCell* bomb) {
        setCandyExplosionTime(bomb, bomb->getExplosionTime() - 1);
        return true;
    });
}

void CandyExplosions::decreaseExplosionsSpawn() {
    ++movesSinceSpawn;
    topUpDone = 0;
}

void CandyExplosions::setCandyExplosionTime(CandyCell* cell, int turns) {
    LOOM_ASSERT(cell, "a countdown needs its bomb");
    cell->setExplosionTime(turns);
    cell->removeChildByTag(kTensTag);
    cell->removeChildByTag(kUnitsTag);
    // A bomb past zero has gone off: it shows 0 rather than a minus sign the sheet cannot draw.
    const int shown = std::max(turns, 0);
    loom::Vec2 base(kDigitX, kDigitY);
    if (shown >= 10) {
        loom::Sprite* tens = loom::Sprite::createWithSpriteFrameName(digitFrame(shown / 10));
        tens->setScale(kDigitScale);
        const float half = tens->getContentSize().width * kDigitScale / 2;
        tens->setPosition(base.x - half, base.y);
        cell->addChild(tens, 0, kTensTag);
        base.x += half;
    }
    loom::Sprite* units = loom::Sprite::createWithSpriteFrameName(digitFrame(shown % 10));
    units->setScale(kDigitScale);
    units->setPosition(base);
    cell->addChild(units, 0, kUnitsTag);
    // A bomb that arrives with its last moves (a short level countdown, a portal copy) warns too.
    if (turns <= kWarningTurns) addExplosionsAnimation(cell);
}

void CandyExplosions::addExplosionsAnimation(CandyCell* cell) {
    LOOM_ASSERT(cell, "a warning needs its bomb");
    if (cell->getChildByTag(kWarningTag)) return;
    std::vector<loom::SpriteFrame*> frames;
    auto& cache = loom::SpriteFrameCache::getInstance();
    for (int i = 0; i < kWarningFrames; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, kWarningFrameFormat, kWarningFramePrefix, i);
        frames.push_back(cache.getSpriteFrameByName(name));
    }
    loom::Sprite* warning = frames.front() ? loom::Sprite::createWithSpriteFrame(frames.front()) : loom::Sprite::create();
    warning->setPosition(kWarningX, kWarningY);
    warning->runAction(loom::RepeatForever::create(loom::Animate::create(loom::Animation::create(frames, kWarningFrameTime))));
    cell->addChild(warning, 0, kWarningTag);
}

CandyCell* CandyExplosions::getExplosionsCandy() const {
    CandyCell* due = nullptr;
    forEachBomb([&due](CandyCell* bomb) {
        if (bomb->getExplosionTime() >= 1 || bomb->getCandyStates(CellStateDeleting)) return true;
        due = bomb;
        return false;
    });
    return due;
}

bool CandyExplosions::isReadyToExplode() {
    CandyManager* b = CandyManager::instance;
    if (!b) return false;  // no level in play
    LOOM_ASSERT(b->candyExplosions, "the bombs' keeper lives as long as the board");
    return b->candyExplosions->getExplosionsCandy() != nullptr;
}

int CandyExplosions::getCurrentExplosionsNum() {
    int count = 0;
    forEachBomb([&count](CandyCell*) {
        ++count;
        return true;
    });
    return count;
}
