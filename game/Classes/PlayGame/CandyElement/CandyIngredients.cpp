/*
 * Runs the ingredient goal of a level: it puts the first ingredients on the board, marks the
 * exits, tells when another one is due and collects those that rest on an exit. onBoard counts the
 * pieces made and not yet collected, ingredientNumDropDone the collected ones, and their sum
 * against numIngredient decides which kind may still come. createIngredients raises the first
 * count, and updateIngredients moves a piece from the first to the second. Outside ingredient mode
 * the board setup, the spawn question and the collecting do nothing.
 */
#include "PlayGame/CandyElement/CandyIngredients.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "actions/Actions.h"
#include "core/Assert.h"
#include "core/NotificationCenter.h"
#include "render/Sprite.h"

#include <cstdlib>
#include <vector>

int32_t CandyIngredients::ingredientSpawnDensity = 0;
int32_t CandyIngredients::numIngredientsOnScreen = 0;
std::array<int32_t, 2> CandyIngredients::numIngredient{};
std::array<int32_t, 2> CandyIngredients::ingredientNumDropDone{};

namespace {

CandyManager& board() { return *CandyManager::getInstance(); }
bool isIngredientMode() { return CandyManager::gameMode == ModeIngredients; }

// The kind of an ingredient's colour; -1 for anything else.
int kindOf(CandyColor color) {
    if (color == ColorIngredientA) return CandyIngredients::KindA;
    if (color == ColorIngredientB) return CandyIngredients::KindB;
    return -1;
}

}  // namespace

// The collected counts are static and outlive the object, so a new one has to start them from
// zero.
CandyIngredients::CandyIngredients() { ingredientNumDropDone = {0, 0}; }

int CandyIngredients::getOnBoardNum(Kind kind) const {
    return kind == KindA || kind == KindB ? onBoard[static_cast<std::size_t>(kind)] : 0;
}

bool CandyIngredients::isKindComplete(Kind kind) const {
    const auto k = static_cast<std::size_t>(kind);
    // With a target of 3, one collected and two on the board complete the kind: no more are
    // needed, although two still have to reach an exit.
    return onBoard[k] + ingredientNumDropDone[k] >= numIngredient[k];
}

void CandyIngredients::createIngredientsWithMapData() {
    if (!isIngredientMode()) return;
    CandyManager& b = board();
    CandyMapData& map = *b.candyMapData;
    // The shipped levels have at most nine such cells; a hand-made one may have any number.
    std::vector<CandyIndex> candidates;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            if (map.getMapCellStates(at, MapCellCandy) && map.getMapCellStates(at, MapCellProduce) &&
                !map.getMapCellStates(at, MapCellLock)) {
                candidates.push_back(at);
            }
        }
    }
    // A 1 marks a cell that is still free. getRandomIndexFlag clears the flag it picks, so no cell
    // is picked twice.
    std::vector<int> flags(candidates.size(), 1);
    for (int n = 0; n < numIngredientsOnScreen; ++n) {
        // More starting ingredients than cells: the board gets one per cell, and the spawn
        // cells bring the rest.
        const int pick = getRandomIndexFlag(flags.data(), static_cast<int>(flags.size()));
        if (pick < 0) break;
        const CandyIndex at = candidates[static_cast<std::size_t>(pick)];
        CandyCell* piece = createIngredients(at);
        if (!piece) continue;
        map.setCandyByIndex(at, piece, true, true);
        b.candyBaseLayer->addToCandyParent(piece);
    }
}

void CandyIngredients::createExitWithMapData() {
    if (!isIngredientMode()) return;
    CandyManager& b = board();
    LOOM_ASSERT(b.candyEffectLayer, "the board's effect layer is made with the board");
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            if (!b.candyMapData->getMapCellStates(at, MapCellIngredientExit)) continue;
            loom::Sprite* marker = loom::Sprite::createWithSpriteFrameName(kExitFrame);
            const loom::Vec2 centre = b.candyShare->getPosByIndex(at);
            marker->setPosition(centre.x, centre.y - kExitMarkerDrop);
            marker->setOpacity(kExitMarkerDim);
            marker->setScale(kExitMarkerScale);
            // The two moves cancel out, so the marker does not drift over the repeats. The fade
            // below runs beside them with the same step time, which makes the marker brightest at
            // the far end of each bob.
            marker->runAction(loom::RepeatForever::create(loom::Sequence::create(
                {loom::MoveBy::create(kExitMarkerBobTime, {0, -kExitMarkerBob}),
                 loom::MoveBy::create(kExitMarkerBobTime, {0, kExitMarkerBob})})));
            marker->runAction(loom::RepeatForever::create(loom::Sequence::create(
                {loom::FadeTo::create(kExitMarkerBobTime, kExitMarkerBright),
                 loom::FadeTo::create(kExitMarkerBobTime, kExitMarkerDim)})));
            b.candyEffectLayer->addChild(marker);
        }
    }
}

CandyCell* CandyIngredients::createIngredients(CandyIndex index) {
    const CandyColor kind = getOneRemainIngredient();
    CandyCell* piece = CandyCell::create(index, kind, SpecialIngredient);
    // Counted only once it exists: a piece the sheet cannot draw must not hold up the level.
    if (!piece) return nullptr;
    ++onBoard[static_cast<std::size_t>(kindOf(kind))];
    // Each new ingredient, whatever called for it, restarts the count of moves to the next one.
    moveLimitAtLastCreation = CandyMove::moveLimit;
    return piece;
}

CandyColor CandyIngredients::getOneRemainIngredient() const {
    // If A is complete the answer is B without a look at B's own count;
    // isNeedToCreateNewIngredient answers false when both are complete.
    if (isKindComplete(KindA)) return ColorIngredientB;
    if (isKindComplete(KindB)) return ColorIngredientA;
    return lrand48() % 2 != 0 ? ColorIngredientB : ColorIngredientA;
}

int CandyIngredients::getRandomIndexFlag(int* flags, int count) {
    if (!flags || count <= 0) return -1;
    // A random start and a wrap round the end visit each flag at most once: with count 5 and start
    // 3 the order is 3, 4, 0, 1, 2.
    const int start = static_cast<int>(lrand48() % count);
    for (int step = 0; step < count; ++step) {
        const int at = (start + step) % count;
        if (flags[at] == 0) continue;
        flags[at] = 0;
        return at;
    }
    return -1;  // every flag was clear already
}

bool CandyIngredients::isNeedToCreateNewIngredient() const {
    if (!isIngredientMode()) return false;
    if (isKindComplete(KindA) && isKindComplete(KindB)) return false;
    // One more every ingredientSpawnDensity moves; a level without a positive density would
    // otherwise fill the board with them right after each one.
    if (ingredientSpawnDensity > 0 && moveLimitAtLastCreation - CandyMove::moveLimit == ingredientSpawnDensity) {
        return true;
    }
    // Whatever the move count says, a board with fewer than numIngredientsOnScreen ingredients,
    // both kinds counted together, asks for another.
    return onBoard[KindA] + onBoard[KindB] < numIngredientsOnScreen;
}

void CandyIngredients::updateIngredients() {
    if (!isIngredientMode()) return;
    CandyManager& b = board();
    CandyMapData& map = *b.candyMapData;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            CandyIndex at = cIndex(x, y);
            CandyCell* piece = map.getCandyByIndex(at);
            if (!piece || !map.getMapCellStates(at, MapCellIngredientExit)) continue;
            const int kind = kindOf(piece->getColor());
            // Collected only at rest: one still landing, or already on its way out, waits.
            if (kind < 0 || !piece->getCandyStates(CellStateIdle)) continue;
            const CandyColor colour = piece->getColor();
            const loom::Vec2 pos = b.candyShare->getPosByIndex(at);
            piece->runCandyDeleteAction();
            // The piece goes from one count to the other, so the sum in isKindComplete stays the
            // same and collecting one does not make a complete kind incomplete again.
            ++ingredientNumDropDone[static_cast<std::size_t>(kind)];
            --onBoard[static_cast<std::size_t>(kind)];
            LOOM_ASSERT(b.candyEffectLayer, "the board's effect layer is made with the board");
            b.candyEffectLayer->displayCollectAction(at, kind);
            b.candyScore->addCandyScore(kCollectPoints, pos, colour);
            // Sent after the counts have changed, so whoever reads them on this notice gets the
            // new values.
            loom::NotificationCenter::getInstance().postNotification(kUpdateTarget);
        }
    }
}
