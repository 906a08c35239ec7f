#include "PlayGame/CandyLogic/CandyPlace.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyElement/CandyLicorices.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"
#include "PlayGame/CandyLogic/FallPath.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/Assert.h"

#include <algorithm>

int32_t CandyPlace::portalNum = 0;
std::array<MapPortal, kLevelMaxPortals> CandyPlace::portalPlace{};

namespace {

CandyManager& manager() { return *CandyManager::getInstance(); }
CandyMapData& mapData() { return *manager().candyMapData; }

// Off the board, a blocker or a lock.
bool wordClosed(uint32_t word) {
    return !cellHas(word, MapCellExist) || cellHas(word, MapCellBlocked) || cellHas(word, MapCellLock);
}

bool isResting(const CandyCell* candy) { return candy->getCandyStates(CellStateIdle); }

CandyIndex portalEntrance(int portal) {
    const MapPortal& p = CandyPlace::portalPlace[static_cast<std::size_t>(portal)];
    return cIndex(p.entranceX, p.entranceY);
}

CandyIndex portalExit(int portal) {
    const MapPortal& p = CandyPlace::portalPlace[static_cast<std::size_t>(portal)];
    return cIndex(p.exitX, p.exitY);
}

}  // namespace

CandyPlace::CandyPlace() = default;
CandyPlace::~CandyPlace() = default;

int CandyPlace::activePortalCount() { return std::clamp(portalNum, 0, kLevelMaxPortals); }

// --- cell tests ---

bool CandyPlace::cellHasBit(CandyIndex index, MapCellType bit) const {
    return cellHas(mapData().getMapCellWord(index), bit);
}

bool CandyPlace::isCellOnBoard(CandyIndex index) const { return cellHasBit(index, MapCellExist); }

bool CandyPlace::isCellClosed(CandyIndex index) const { return wordClosed(mapData().getMapCellWord(index)); }

bool CandyPlace::isCellOpen(CandyIndex index) const {
    const uint32_t word = mapData().getMapCellWord(index);
    return !wordClosed(word) && !cellHas(word, MapCellCandy);
}

CandyCell* CandyPlace::candyAt(CandyIndex index) const { return mapData().getCandyByIndex(index); }

// --- the per-frame passes ---

void CandyPlace::updateCandyPlace() {
    updateAvoidErrorPlace();
    updateCandyDrop();
    updateCandyPortals();
    updateCandyProduce();
    updateCandySlide();
}

// A slot that still names a candy which the map holds at the candy's own cell is a stale second
// reference left by an interrupted move; only a board at rest is repaired, so that no candy in
// flight is mistaken for one.
void CandyPlace::updateAvoidErrorPlace() {
    if (!manager().candyShare->getCandyIdle()) return;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            CandyIndex cell = cIndex(x, y);
            CandyCell* candy = candyAt(cell);
            if (!candy || cIndexEqual(candy->getIndex(), cell)) continue;
            if (candyAt(candy->getIndex()) == candy) mapData().setCandyByIndex(cell, nullptr, true, true);
        }
    }
}

// Bottom-up, so that the lowest candy of a column moves first and the ones above it see its cell
// free in later frames.
void CandyPlace::updateCandyDrop() {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = kBoardSize - 1; y >= 0; --y) {
            CandyIndex cell = cIndex(x, y);
            CandyCell* candy = candyAt(cell);
            if (!candy || cellHasBit(cell, MapCellLock) || !isResting(candy)) continue;
            CandyIndex target = candy->getIndex();
            if (getCandyDropEnable(candy->getIndex(), target)) candy->runCandyDropAction(target, true);
        }
    }
}

template <class Next>
void CandyPlace::fillColumn(int x, int p, int top, Next next) {
    for (int k = p; k >= top; --k) {
        CandyIndex cell = cIndex(x, k);
        if (!isCellOpen(cell)) continue;
        CandyCell* candy = next(cell);
        if (candy && isResting(candy)) candy->runCandyDropAction(cell, true);
    }
}

void CandyPlace::updateCandyPortals() {
    for (int i = 0; i < activePortalCount(); ++i) {
        CandyIndex exit = portalExit(i);
        int p = getMaxDownPosFromFactory(exit);
        if (p < 0 || !getDropRequireSituation(exit.x, p)) continue;
        fillColumn(exit.x, p, exit.y, [this, i](CandyIndex cell) { return getCandyOfPortal(cell, i); });
    }
}

void CandyPlace::updateCandyProduce() {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            CandyIndex spawn = cIndex(x, y);
            if (!cellHasBit(spawn, MapCellProduce)) continue;
            int p = getMaxDownPosFromFactory(spawn);
            if (p < 0 || !getDropRequireSituation(x, p)) continue;
            int& offset = _spawnOffset[static_cast<std::size_t>(x)];
            fillColumn(x, p, y, [this, &offset](CandyIndex cell) { return getCandyOfProduce(cell, offset); });
        }
    }
    _spawnOffset.fill(0);
}

void CandyPlace::updateCandySlide() {
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            CandyIndex cell = cIndex(x, y);
            CandyCell* candy = candyAt(cell);
            if (!candy || cellHasBit(cell, MapCellLock) || !isResting(candy)) continue;
            // Down-left is always tried first.
            int direction = -1;
            if (!getCandySlideEnable(candy, direction)) {
                direction = 1;
                if (!getCandySlideEnable(candy, direction)) continue;
            }
            CandyIndex from = candy->getIndex();
            CandyIndex slideTo = cIndex(from.x + direction, from.y + 1);
            CandyIndex further = slideTo;
            bool thenFall = getCandyDropEnable(slideTo, further);
            candy->runCandySlideAction(slideTo, further, thenFall);
        }
    }
}

// --- column walks ---

// One read of the cell's word: the column walks ask this for every cell of every frame.
FallCell CandyPlace::fallCellAt(CandyIndex index) const {
    const uint32_t word = mapData().getMapCellWord(index);
    FallCell cell;
    cell.onBoard = cellHas(word, MapCellExist);
    cell.closed = wordClosed(word);
    cell.candy = cellHas(word, MapCellCandy);
    cell.gapBelow = cellHas(word, MapCellGapBelow);
    cell.gapAbove = cellHas(word, MapCellGapAbove);
    return cell;
}

int CandyPlace::getMaxDownPos(CandyIndex index) {
    return lowestFallRow(index, [this](CandyIndex at) { return fallCellAt(at); });
}

int CandyPlace::getMinUpPos(CandyIndex index) {
    return highestFeedRow(index, [this](CandyIndex at) { return fallCellAt(at); });
}

bool CandyPlace::getCandyDropEnable(CandyIndex index, CandyIndex& target) {
    const int x = index.x;
    const int m = getMaxDownPos(index);
    // A candy still shrinking away on the way down keeps its cell until it is gone.
    for (int k = m; k > index.y; --k) {
        CandyCell* candy = candyAt(cIndex(x, k));
        if (candy && candy->getCandyStates(CellStateDeleting)) return false;
    }
    for (int k = m; k > index.y; --k) {
        if (isCellOpen(cIndex(x, k))) {
            target = cIndex(x, k);
            return true;
        }
    }
    return false;
}

int CandyPlace::getMaxDownPosFromFactory(CandyIndex index) {
    int r = std::max(index.y, 0);
    while (r < kBoardSize && !isCellOnBoard(cIndex(index.x, r))) ++r;
    if (r >= kBoardSize) return -1;
    CandyIndex first = cIndex(index.x, r);
    if (cellHasBit(first, MapCellBlocked) || cellHasBit(first, MapCellLock)) return -1;
    return getMaxDownPos(first);
}

bool CandyPlace::getDropRequireSituation(int x, int y) {
    int e = -1;
    for (int r = std::min(y, kBoardSize - 1); r >= 0; --r) {
        CandyIndex cell = cIndex(x, r);
        if (isCellOnBoard(cell) && !cellHasBit(cell, MapCellCandy)) {
            e = r;
            break;
        }
    }
    const int u = getMinUpPos(cIndex(x, e));
    // A candy resting or arriving above the hole will fall into it by itself.
    for (int k = u; k < e; ++k) {
        if (cellHasBit(cIndex(x, k), MapCellCandy)) return false;
    }
    return true;
}

// --- what fills a hole ---

CandyCell* CandyPlace::createProducedCandy(CandyIndex index) {
    CandyManager& m = manager();
    if (m.candyIngredients->isNeedToCreateNewIngredient()) return m.candyIngredients->createIngredients(index);
    if (m.candyExplosions->isNeedToCreateNewExplosion()) return m.candyExplosions->createExplosion(index);
    if (m.candyLicorices->isNeedToCreateNewLicorice()) return m.candyLicorices->createLicorice(index);
    // The colour is drawn before the time-bonus question, which may draw again.
    CandyColor color = m.candyShare->getCandyRandomColor();
    CandySpecial special = m.candyMove->isCreateMoreTime() ? SpecialMoreTime : SpecialNone;
    return CandyCell::create(index, color, special);
}

CandyCell* CandyPlace::getCandyOfProduce(CandyIndex index, int& spawnOffset) {
    for (int r = index.y; r >= 0; --r) {
        CandyIndex cell = cIndex(index.x, r);
        if (CandyCell* candy = candyAt(cell)) return candy;
        if (!cellHasBit(cell, MapCellProduce)) continue;
        // New candies of one pass queue above the spawn cell: r - 1, r - 2, ...
        --spawnOffset;
        CandyCell* made = createProducedCandy(cIndex(index.x, r + spawnOffset));
        if (!made) return nullptr;
        manager().candyBaseLayer->addToCandyParent(made);
        made->setCandyProduceFlag(cIndex(index.x, r - 1));
        return made;
    }
    return nullptr;
}

CandyCell* CandyPlace::getCandyOfPortal(CandyIndex index, int portal) {
    if (portal < 0 || portal >= activePortalCount()) return nullptr;
    const CandyIndex exit = portalExit(portal);
    for (int r = index.y; r >= exit.y; --r) {
        if (CandyCell* candy = candyAt(cIndex(index.x, r))) return candy;
    }
    const CandyIndex entrance = portalEntrance(portal);
    if (cellHasBit(entrance, MapCellLock)) return nullptr;
    CandyCell* leaving = candyAt(entrance);
    if (!leaving || !isResting(leaving)) return nullptr;

    // The copy is made before the original leaves, so that a piece the sheet cannot draw is not
    // lost on its way through; such a piece (a candy the end bonus has reserved) waits at the
    // entrance instead of failing to be copied again every frame.
    if (!CandyCell::hasPicture(leaving->getColor(), leaving->getSpecial())) return nullptr;
    CandyManager& m = manager();
    CandyCell* copy = CandyCell::create(cIndex(exit.x, exit.y - 1), leaving->getColor(), leaving->getSpecial());
    if (!copy) return nullptr;
    leaving->runCandyPortalAction(cIndex(entrance.x, entrance.y + 1));
    if (cellHasBit(exit, MapCellProduce) && exit.x >= 0 && exit.x < kBoardSize) {
        // A candy spawned in the same frame queues above the one coming out of the portal.
        --_spawnOffset[static_cast<std::size_t>(exit.x)];
    }
    if (copy->getSpecial() == SpecialExplosion) {
        m.candyExplosions->setCandyExplosionTime(copy, leaving->getExplosionTime());
    }
    m.candyBaseLayer->addToCandyParent(copy);
    // The copy starts in the cell above the exit, which may be a board cell holding a candy of its
    // own: like a spawned candy it has no slot until it lands, so its first fall must not empty
    // that cell.
    copy->setCandyProduceFlag(cIndex(exit.x, exit.y - 1));

    // A queued special keeps its turn through the portal.
    m.candySpecialManager->replaceActivedSpecial(leaving, copy);
    m.candyCombination->replaceActivedCombination(leaving, copy);
    return copy;
}

// --- slides ---

bool CandyPlace::getSlideRequireSituation(CandyIndex& index) {
    const int u = getMinUpPos(index);
    for (int i = 0; i < activePortalCount(); ++i) {
        if (!cIndexEqual(portalExit(i), cIndex(index.x, u))) continue;
        // Only the first portal into this column counts: the hole waits for it unless it cannot
        // deliver.
        CandyIndex entrance = portalEntrance(i);
        return cellHasBit(entrance, MapCellBlocked) || cellHasBit(entrance, MapCellLock);
    }
    for (int k = index.y; k >= u; --k) {
        CandyIndex cell = cIndex(index.x, k);
        if (cellHasBit(cell, MapCellCandy) || cellHasBit(cell, MapCellProduce)) return false;
    }
    return true;
}

bool CandyPlace::getCandySlideEnable(CandyCell* candy, int direction) {
    LOOM_ASSERT(candy, "only a resting candy is asked to slide");
    const CandyIndex from = candy->getIndex();
    CandyIndex target = cIndex(from.x + direction, from.y + 1);
    if (!isCellOpen(target)) return false;
    if (!getSlideRequireSituation(target)) return false;
    // A candy still coming down the target's column will fill the hole itself.
    const float belowY = manager().candyShare->getPosByIndex(cIndex(target.x, target.y + 1)).y;
    for (CandyCell* falling : _dropArray) {
        if (falling->getIndex().x == target.x && falling->getPositionY() > belowY) return false;
    }
    return true;
}

// --- the falling list and the portal markers ---

void CandyPlace::addCandyToDropArray(CandyCell* candy) {
    if (candy && !_dropArray.contains(candy)) _dropArray.pushBack(candy);
}

void CandyPlace::removeCandyFromDropArray(CandyCell* candy) {
    if (candy) _dropArray.eraseObject(candy);
}

void CandyPlace::createPortalsLogos() {
    CandyEffectLayer* effects = manager().candyEffectLayer.get();
    for (int i = 0; i < activePortalCount(); ++i) {
        effects->displayPortalIn(portalEntrance(i));
        effects->displayPortalOut(portalExit(i));
    }
}
