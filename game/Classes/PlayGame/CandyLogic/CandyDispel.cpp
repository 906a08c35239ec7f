/*
 * Turns candies that have come to rest into cleared, scored matches. Candies wait in the changed
 * list; updateCandyDispel examines them, drops matches covered by others, and then handles each
 * remaining match in a fixed order: reset the counters, place the new special, clear the cells,
 * score. The jelly and bomb counters carry results from the clearing steps to the score, so they
 * describe one match at a time. The single-cell clear is shared by matches and special effects and
 * can fire further specials.
 */
#include "PlayGame/CandyLogic/CandyDispel.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyChocolate.h"
#include "PlayGame/CandyElement/CandyCream.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyElement/CandyLicorices.h"
#include "PlayGame/CandyElement/CandyLock.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/Assert.h"

namespace {

// Both helpers dereference without a check, so they may be called only while the manager and its
// map data exist.
CandyManager& board() { return *CandyManager::getInstance(); }
CandyMapData& map() { return *board().candyMapData; }

} // namespace

CandyDispel::CandyDispel() = default;
CandyDispel::~CandyDispel() = default;

void CandyDispel::addCandyToChangeArray(CandyCell* cell) {
    // A second entry would have the same candy examined twice and its match recorded twice.
    if (cell && !_changeArray.contains(cell)) _changeArray.pushBack(cell);
}

void CandyDispel::removeCandyFromChangeArray(CandyCell* cell) {
    if (cell) _changeArray.eraseObject(cell);
}

void CandyDispel::checkChangeArrayDispel() {
    size_t i = 0;
    while (i < _changeArray.size()) {
        CandyCell* cell = _changeArray[i];
        if (!cell->getCandyStates(CellStateIdle)) {
            ++i;  // still on its way: looked at again once it rests
            continue;
        }
        if (CandyDispelCell* found = checkCandyDispel(cell)) _dispelArray.pushBack(found);
        // The next candy slides into slot i, so i must not advance here.
        _changeArray.erase(i);
    }
}

CandyDispelCell* CandyDispel::checkCandyDispel(CandyCell* cell) {
    // A candy that no longer occupies the cell its index names has been cleared or replaced, and
    // must not start a match there.
    if (!cell || map().getCandyByIndex(cell->getIndex()) != cell) return nullptr;
    const CandyColor colour = cell->getColor();
    if (!isOrdinaryColor(colour)) return nullptr;  // colour bombs, ingredients, licorice
    const std::optional<DispelRun> run = findDispelRun(
        cell->getIndex(), [this, colour](CandyIndex i) { return checkCandyColorByIndex(i, colour); });
    return run ? CandyDispelCell::create(*run) : nullptr;
}

// The idle test keeps a candy that is merely passing through, or already being cleared, from
// completing a run.
bool CandyDispel::checkCandyColorByIndex(CandyIndex index, CandyColor color) {
    const CandyCell* cell = map().getCandyByIndex(index);
    return cell && cell->getCandyStates(CellStateIdle) && cell->getColor() == color &&
           cell->getSpecial() != SpecialBombSecond;
}

void CandyDispel::updateCandyDispel() {
    checkChangeArrayDispel();
    if (_dispelArray.empty()) return;
    removeRedundantDispel();
    // The records of this frame; the list is empty again before any clear can add to it.
    loom::RefVector<CandyDispelCell> found;
    // Clearing puts candies back into the changed list, and the loop below must not walk a list
    // that can change under it.
    found.swap(_dispelArray);
    for (CandyDispelCell* dispel : found) {
        if (!map().getCandyByIndex(dispel->centre())) continue;  // cleared by an earlier match
        // Reset before the special is placed, because that step already clears a candy and counts
        // its jelly towards this match.
        resetDispelNum();
        NewBornCandy newBorn;
        getNewBornSpecialCandy(dispel, newBorn);
        createNewBornSpecialCandy(newBorn);
        doNormalDispel(dispel, &newBorn);
    }
}

// Compares each pair once. When two matches contain each other, the first test wins, so the
// earlier record stays and the later one goes.
void CandyDispel::removeRedundantDispel() {
    const size_t n = _dispelArray.size();
    for (size_t i = 0; i < n; ++i) {
        CandyDispelCell* outer = _dispelArray[i];
        if (outer->redundant) continue;
        for (size_t j = i + 1; j < n; ++j) {
            CandyDispelCell* inner = _dispelArray[j];
            if (isDispelContainsDispel(outer, inner)) {
                inner->redundant = true;
            } else if (isDispelContainsDispel(inner, outer)) {
                outer->redundant = true;
                break;
            }
        }
    }
    // Marked records are gathered first and erased in a second loop, since erasing from the list
    // while iterating over it would break the iteration.
    for (CandyDispelCell* dispel : _dispelArray) {
        if (dispel->redundant) _redundantArray.pushBack(dispel);
    }
    for (CandyDispelCell* dispel : _redundantArray) _dispelArray.eraseObject(dispel);
    _redundantArray.clear();
}

bool CandyDispel::isDispelContainsDispel(CandyDispelCell* outer, CandyDispelCell* inner) {
    LOOM_ASSERT(outer && inner, "only found matches are compared");
    return outer->contains(*inner);
}

// Decides only what is born and where; the board stays unchanged. The result stays invalid unless
// a special is due and a plain candy can host it. Existing specials are passed over as hosts, so
// they are left for clearLine to fire.
void CandyDispel::getNewBornSpecialCandy(CandyDispelCell* dispel, NewBornCandy& newBorn) {
    newBorn.valid = false;
    LOOM_ASSERT(dispel, "a new special needs the match that makes it");
    const CandyCell* centre = map().getCandyByIndex(dispel->centre());
    if (!centre) return;  // the centre candy went before the match's turn
    newBorn.color = centre->getColor();
    newBorn.special = dispel->bornSpecial();
    if (newBorn.special == SpecialNone) return;
    if (newBorn.special == SpecialColorful) newBorn.color = ColorColorless;
    const std::optional<CandyIndex> host = dispel->birthCell([](CandyIndex i) {
        const CandyCell* cell = map().getCandyByIndex(i);
        return cell && map().getMapCellStates(i, MapCellExist) && cell->getSpecial() == SpecialNone;
    });
    if (!host) return;  // every candy of the match is special already
    newBorn.index = *host;
    newBorn.valid = true;
}

void CandyDispel::createNewBornSpecialCandy(NewBornCandy& newBorn) {
    // When the old candy keeps its cell below, newBorn stays valid. clearLine then still skips
    // that cell, which has already taken its hit here.
    if (!newBorn.valid) return;
    if (CandyCell* old = map().getCandyByIndex(newBorn.index)) {
        normalDispelCandy(old);
        // A locked or busy candy keeps its cell, and then the special is not born.
        if (!old->getCandyStates(CellStateDeleting)) return;
        old->destroyCandy();
    }
    CandyCell* born = CandyCell::create(newBorn.index, newBorn.color, newBorn.special);
    if (!born) return;
    born->displayNewSpecialEffect();
    map().setCandyByIndex(newBorn.index, born, true, true);
    board().candyBaseLayer->addToCandyParent(born);
    // This frame's examination is already over, so the new special is looked at in a later update.
    addCandyToChangeArray(born);
}

void CandyDispel::clearLine(const std::vector<CandyIndex>& cells, const NewBornCandy* newBorn) {
    for (CandyIndex at : cells) {
        CandyCell* cell = map().getCandyByIndex(at);
        if (!cell || cell->getSpecial() == SpecialBombSecond) continue;
        if (newBorn && newBorn->valid && cIndexEqual(at, newBorn->index)) continue;  // the new special
        normalDispelCandy(cell);
    }
}

void CandyDispel::doNormalDispel(CandyDispelCell* dispel, NewBornCandy* newBorn) {
    LOOM_ASSERT(dispel, "only a found match is cleared");
    clearLine(dispel->rowCells(), newBorn);
    clearLine(dispel->columnCells(), newBorn);

    CandyScore& score = *board().candyScore;
    // Must follow both clearLine calls, which fill the two counters. Specials fired while clearing
    // have already raised the combo: starting at 2 with one special in the match, the points use
    // at least 3, and the match itself then adds one more.
    const int32_t points = dispelPoints(dispel->length(), score.getComboNumber(), _jellyNum, _explosionNum);
    loom::Vec2 label = board().candyShare->getPosByIndex(dispel->labelCell());
    if (dispel->labelShiftRight()) label.x += kHalfCell;
    if (dispel->labelShiftDown()) label.y -= kHalfCell;
    const CandyCell* centre = map().getCandyByIndex(dispel->centre());
    // The centre is often empty by now, hence the fallback colour.
    score.addCandyScore(points, label, centre ? centre->getColor() : ColorRed);
    score.increaseComboNumber();
}

void CandyDispel::resetDispelNum() {
    _jellyNum = 0;
    _explosionNum = 0;
}

void CandyDispel::normalDispelCandy(CandyCell* cell) {
    LOOM_ASSERT(cell, "a matched candy is cleared, not an empty cell");
    const CandyIndex at = cell->getIndex();
    // The jelly under a matched candy is hit even when the candy itself is locked.
    if (board().candyJelly->removeCandyJellyOne(at, false)) ++_jellyNum;
    const bool timedBomb = cell->getSpecial() == SpecialExplosion;
    // Obstacles around the cell react only when the candy really goes; a hit that merely opens a
    // lock stops here.
    if (!dispelSingleCandy(cell)) return;
    if (timedBomb) ++_explosionNum;
    board().candyCream->dispelCandyEffectCream(at);
    board().candyLicorices->dispelCandyEffectLicorice(at);
    board().candyChocolate->dispelCandyEffectChocolate(at);
}

// True means the candy is on its way out. Callers rely on this to decide on points and on effects
// around the cell.
bool CandyDispel::dispelSingleCandy(CandyCell* cell, bool /*flag*/) {
    if (!cell || !cell->getCandyStates(CellStateIdle)) return false;
    if (map().getMapCellStates(cell->getIndex(), MapCellLock)) {
        board().candyLock->removeCandyLockCell(cell->getIndex());  // the lock goes, the candy stays
        return false;
    }
    // A colour bomb is taken away by its own effect, not shrunk here.
    if (cell->getSpecial() != SpecialColorful) cell->runCandyDeleteAction();
    if (cell->getSpecial() != SpecialNone) {
        board().candySpecialManager->runSpecialCandy(cell, true);
        board().candyScore->increaseComboNumber();
    }
    return true;
}

// Layers are tried from the top: cream or chocolate takes the whole hit and yields 0, leaving
// jelly and candy untouched. Otherwise the points add up: a plain candy on jelly gives 1000 + 80 =
// 1080, a timed bomb on jelly 1000 + 4000 = 5000. A locked candy adds nothing itself, but its
// jelly still counts.
int CandyDispel::specialDispelSingleCandy(CandyIndex index, bool addScore) {
    CandyManager& b = board();
    if (b.candyCream->removeCandyCreamCell(index)) return 0;          // cream absorbs the hit
    if (b.candyChocolate->removeCandyChocolateCell(index)) return 0;  // so does chocolate
    int points = 0;
    if (b.candyJelly->removeCandyJellyOne(index, false)) points += 1000;
    CandyCell* cell = map().getCandyByIndex(index);
    if (cell && cell->getSpecial() == SpecialIngredient) return 0;  // never destroyed; the jelly hit stands
    const CandyColor colour = cell ? cell->getColor() : ColorBlue;
    if (cell && cell->getSpecial() != SpecialBombSecond) {
        const bool timedBomb = cell->getSpecial() == SpecialExplosion;
        if (dispelSingleCandy(cell)) {
            points += timedBomb ? 4000 : 80;
            b.candyChocolate->dispelCandyEffectChocolate(index);
        }
    }
    // The total is returned in either case, so a caller passing true must not add it again.
    if (addScore && points > 0) b.candyScore->addCandyScore(points, b.candyShare->getPosByIndex(index), colour);
    return points;
}

// Answers only whether a match would arise; locks and adjacency are not checked here, unlike in
// moveCandy.
bool CandyDispel::getDispelStateByChangeCandy(CandyIndex a, CandyIndex b) {
    CandyCell* first = map().getCandyByIndex(a);
    CandyCell* second = map().getCandyByIndex(b);
    if (!first || !second) return false;
    // Exchanged in the model only: no sprite moves, each candy's own index follows.
    map().setCandyByIndex(a, second, false, true);
    map().setCandyByIndex(b, first, false, true);
    // The answer is taken before the swap is undone, because checkCandyDispel requires each candy
    // to stand in the map at its own index.
    const bool matches = checkCandyDispel(first) || checkCandyDispel(second);
    map().setCandyByIndex(a, first, false, true);
    map().setCandyByIndex(b, second, false, true);
    return matches;
}
