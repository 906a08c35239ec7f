/*
 * Turns the live board map into screen geometry and answers questions about the board as a whole.
 * The cell map drives the placement: initPos reads which cells exist to fix one origin, and the
 * conversions between cells and points depend on that origin, so the map must be loaded and
 * initPos run before they are used. Separately, a per-frame idle count is built from the states of
 * the pieces and the combination effects. Cleared pieces are turned into collect kinds and taken
 * off the shared target slots. The rest seeds and draws random colours and schedules delayed
 * callbacks.
 */
#include "PlayGame/CandyShare.h"

#include "Frame/GameSeed.h"
#include "GameData/UserInfo.h"
#include "GameData/XmlDataMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "core/Assert.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/NotificationCenter.h"
#include "render/Layer.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Dereferenced without a check, so the board manager must already hold its map when any function
// here reads cells.
const CandyMapData& mapData() { return *CandyManager::getInstance()->candyMapData; }

bool columnHasCell(int x) {
    for (int y = 0; y < kBoardSize; ++y) {
        if (mapData().getMapCellStates(cIndex(x, y), MapCellExist)) return true;
    }
    return false;
}

bool rowHasCell(int y) {
    for (int x = 0; x < kBoardSize; ++x) {
        if (mapData().getMapCellStates(cIndex(x, y), MapCellExist)) return true;
    }
    return false;
}

// Empty lines counted from one side, stopping at the first line with a board cell.
template <class HasCell>
int emptyLinesFrom(int first, int step, HasCell hasCell) {
    int n = 0;
    // The range test comes before hasCell, so a board without cells ends the scan with a count of
    // 9, which the callers treat as "empty".
    for (int i = first; i >= 0 && i < kBoardSize && !hasCell(i); i += step) ++n;
    return n;
}

}  // namespace

// Scales the window to a design width of 720: a 1080 x 1920 window gives a height of 1280.
double CandyShare::visibleHeight() {
    loom::Size win = loom::Director::getInstance().getWinSize();
    return static_cast<double>(win.height) / static_cast<double>(win.width) * 720.0;
}

void CandyShare::initPos() {
    double usable = visibleHeight() - kHudBand;
    double x = 18.0 + getOffsetXForMakeCenter();
    // Centres the board in the height left under the HUD band; y grows upwards, so this is the top
    // edge. At height 1280, usable is 1190, the margin is (1190 - 684) / 2 = 253 and the top lies
    // at 937 before the offset.
    double y = usable - (usable - kBoardSpan) * 0.5 + getOffsetYForMakeCenter();
    origin = loom::Vec2(static_cast<float>(x), static_cast<float>(y));
}

int CandyShare::getOffsetXForMakeCenter() const {
    int left = emptyLinesFrom(0, 1, columnHasCell);
    if (left == kBoardSize) return 0;  // an empty board stays where it is
    int right = emptyLinesFrom(kBoardSize - 1, -1, columnHasCell);
    // Half the difference of the empty margins, in cells of 76. Two empty columns on the left and
    // none on the right give -76, one cell to the left. The product is even, so the shift loses
    // nothing.
    return ((right - left) * 76) >> 1;
}

int CandyShare::getOffsetYForMakeCenter() const {
    int top = emptyLinesFrom(0, 1, rowHasCell);
    if (top == kBoardSize) return 0;
    int bottom = emptyLinesFrom(kBoardSize - 1, -1, rowHasCell);
    // The sign is the reverse of the x offset because y grows upwards: empty rows at the top must
    // raise the board.
    return ((top - bottom) * 76) >> 1;
}

loom::Vec2 CandyShare::getPosByIndex(CandyIndex index) const {
    return loom::Vec2(origin.x + static_cast<float>(index.x) * kCellPitch + kHalfCell,
                      origin.y - static_cast<float>(index.y) * kCellPitch - kHalfCell);
}

bool CandyShare::getIndexByPos(loom::Vec2 pos, CandyIndex& out) const {
    float dx = pos.x - origin.x;
    float dy = pos.y - (origin.y - kBoardSpan);
    // Must precede the casts: truncation goes towards zero, so a point just outside would
    // otherwise land in column 0 or row 8.
    if (dx < 0 || dy < 0) return false;
    out.x = static_cast<int32_t>(dx) / 76;
    // dy is measured from the bottom edge while rows count from the top: dy = 100 gives 100 / 76 =
    // 1, hence row 7. Points above or right of the board give row -1 or less, or column 9 or more,
    // which the map answers with false.
    out.y = 8 - static_cast<int32_t>(dy) / 76;
    return mapData().getMapCellStates(out, MapCellExist);
}

// Only a shared side counts; diagonal cells and a cell compared with itself give false.
bool CandyShare::isTwoIndexNeighbour(CandyIndex a, CandyIndex b) {
    if (a.y == b.y) return std::abs(a.x - b.x) == 1;
    if (a.x == b.x) return std::abs(a.y - b.y) == 1;
    return false;
}

bool CandyShare::getLayerIncludeCandy(CandyCell* cell) const {
    if (cell == nullptr) return false;
    CandyBaseLayer* layer = CandyManager::getInstance()->candyBaseLayer.get();
    LOOM_ASSERT(layer, "the board layer lives as long as the board");
    return cell->getParent() == layer->getCandyParent();
}

bool CandyShare::getAllCandyStopAction(bool allowBombSecond) const {
    CandyBaseLayer* layer = CandyManager::getInstance()->candyBaseLayer.get();
    LOOM_ASSERT(layer, "the board layer lives as long as the board");
    // The candy parent holds candies only (addToCandyParent is its one way in), so no cast is
    // checked here: this runs several times in every frame.
    for (loom::Node* child : layer->getCandyParent()->getChildren()) {
        const auto* cell = static_cast<const CandyCell*>(child);
        if (!cell->getCandyStates(CellStateIdle)) return false;
        // A bomb between its blasts can have no state bit set, so it needs its own test. An empty
        // container counts as at rest.
        if (!allowBombSecond && cell->getSpecial() == SpecialBombSecond) return false;
    }
    return true;
}

bool CandyShare::getCandyIdle() const {
    return getAllCandyStopAction(false) && CandyManager::getInstance()->candyCombination->getCombinationActionDone();
}

// One busy frame drops the count to 0, so getCandyIdleStable needs three further idle calls.
void CandyShare::updateCandyShare() { idleFrames = getCandyIdle() ? idleFrames + 1 : 0; }

loom::Vec2 CandyShare::getCenterPos() const {
    // The centre of the whole screen, 45 units above the middle of the area the board is centred
    // in. On a full board cell (4, 3) is therefore 31 away and wins over (4, 4) at 45.
    const loom::Vec2 reference(360.0f, static_cast<float>(visibleHeight() / 2));
    float best = 1000;
    loom::Vec2 found;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (!mapData().getMapCellStates(cIndex(x, y), MapCellExist)) continue;
            loom::Vec2 centre = getPosByIndex(cIndex(x, y));
            float d = std::hypot(centre.x - reference.x, centre.y - reference.y);
            // The strict comparison keeps the first of equally near cells, in row order from the
            // top.
            if (d < best) {
                best = d;
                found = centre;
            }
        }
    }
    return found;
}

void CandyShare::collectTargetCandy(CandyCell* cell, CandyComType type) {
    if (CandyManager::gameMode != ModeCollect || cell == nullptr) return;
    CandyIndex at = cell->getIndex();
    // Combinations count once under their own kind and return, so the piece's colour and special
    // are not counted as well; ComNormal falls through to the piece itself.
    switch (type) {
    case ComColorColor: updateCollectNum(CollectColorColor, at); return;
    case ComColorNormal: return;
    case ComColorStriped: updateCollectNum(CollectColorStriped, at); return;
    case ComColorBomb: updateCollectNum(CollectColorBomb, at); return;
    case ComStripedStriped: updateCollectNum(CollectStripedStriped, at); return;
    case ComStripedBomb: updateCollectNum(CollectStripedBomb, at); return;
    case ComBombBomb: updateCollectNum(CollectBombBomb, at); return;
    default: break;
    }
    CandySpecial special = cell->getSpecial();
    if (special < SpecialNone || special > SpecialColorful) return;
    // A striped red candy counts as red and as striped. A wrapped bomb counts only as a bomb here;
    // in its SpecialBombSecond state it counts by colour instead.
    if (special != SpecialBomb && special != SpecialColorful) {
        // Mapped case by case because the two enums order the colours differently: green is 2 as a
        // colour but 6 as a collect kind.
        switch (cell->getColor()) {
        case ColorRed: updateCollectNum(CollectRed, at); break;
        case ColorBlue: updateCollectNum(CollectBlue, at); break;
        case ColorGreen: updateCollectNum(CollectGreen, at); break;
        case ColorOrange: updateCollectNum(CollectOrange, at); break;
        case ColorYellow: updateCollectNum(CollectYellow, at); break;
        case ColorPurple: updateCollectNum(CollectPurple, at); break;
        default: break;
        }
    }
    if (isStriped(special)) updateCollectNum(CollectStriped, at);
    if (special == SpecialBomb) updateCollectNum(CollectBomb, at);
    if (special == SpecialColorful) updateCollectNum(CollectColorful, at);
}

void CandyShare::updateCollectNum(CandyCollectType type, CandyIndex& cell) {
    CandyEffectLayer* effects = CandyManager::getInstance()->candyEffectLayer.get();
    for (CandyCollectSlot& slot : CandyManager::collectCandy) {
        // Finished slots are skipped, so remaining never drops below 0 here; if two open slots ask
        // for the same kind, one piece counts for both.
        if (slot.kind != type || slot.remaining <= 0) continue;
        if (effects) effects->displayCollectAction(cell, type);
        --slot.remaining;
    }
    // Posted even when no slot matched.
    loom::NotificationCenter::getInstance().postNotification("CandyUpdateTarget");
}

void CandyShare::setCandyRandomSeed() {
    // A run with a fixed seed (--seed, the level bot) replays the same boards whatever the
    // seed file says.
    GameSeed& fixed = GameSeed::getInstance();
    if (fixed.isForced()) {
        srand48(fixed.getForcedSeed());
        return;
    }
    int seed = XmlDataMgr::getInstance()->getRandSeed(CandyManager::currentLevel);
    // A seed of 0 means none is configured: the generator then carries on from its present state.
    if (seed != 0) srand48(seed);
}

CandyColor CandyShare::getCandyRandomColor() const {
    int colours = CandyManager::numberOfColours > 0 ? CandyManager::numberOfColours : 6;
    // lrand48 is never negative, so the result lies in 0..colours - 1; with 5 colours purple is
    // never drawn. Each call advances the shared generator, so extra draws change a seeded board.
    return static_cast<CandyColor>(lrand48() % colours);
}

bool CandyShare::isGuideLevel() const {
    // The four tutorial levels teach only until they have been passed once.
    const int level = CandyManager::currentLevel;
    const bool tutorial = level == 1 || level == 2 || level == 6 || level == 11;
    return tutorial && UserInfo::getInstance()->getLevelScore(level) == 0;
}

void CandyShare::delayCallBack(float delay, std::function<void()> callback) {
    // A board driven without a play scene has no layer to wait on; an empty callback is allowed.
    loom::Layer* layer = CandyManager::currentLayer;
    // Without a layer the callback is dropped, not run at once, so no caller may depend on it
    // having happened.
    if (!layer || !callback) return;
    layer->runAction(loom::Sequence::create({loom::DelayTime::create(delay), loom::CallFunc::create(std::move(callback))}));
}

void CandyShare::removeCallBack(loom::Node* node) {
    if (node) node->removeFromParent();
}
