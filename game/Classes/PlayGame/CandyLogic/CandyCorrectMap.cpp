/*
 * Keeps the board playable: it fills the cells at the start, looks for a possible move each time
 * the board comes to rest, shows a hint after a longer rest and reshuffles when no move is left.
 * The planning runs on a BoardSnapshot through StartFiller, MoveFinder and ResortPlanner, and the
 * result is then written to the real map. _hintCells carries the move found by a search to the
 * later hint. A reshuffle lifts the pieces into _pool, plans in _plan and must end with
 * backTrackingResort, which puts them back.
 */
#include "PlayGame/CandyLogic/CandyCorrectMap.h"

#include "GameData/XmlDataMgr.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyLogic/StartFiller.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"

#include "core/Log.h"

#include <cstdlib>

namespace {

constexpr float kResortDelay = 0.5f;
constexpr const char* kCancelTipsKey = "CandyCorrectMap::cancelCandyDispelTips";

CandyManager& board() { return *CandyManager::getInstance(); }
CandyMapData& map() { return *board().candyMapData; }

// Kinds that never leave their cell in a reshuffle.
bool staysInReshuffle(CandySpecial s) {
    return s == SpecialIngredient || s == SpecialLicorice || s == SpecialExplosion || s == SpecialColorful;
}

} // namespace

int CandyCorrectMap::idleCounter = 0;

CandyCorrectMap::CandyCorrectMap() {
    idleCounter = 0;  // a new level starts with a board that has not rested yet
}

CandyCorrectMap::~CandyCorrectMap() {
    // The scheduled callback captures this object, so it must not stay scheduled after the object
    // is gone.
    if (_tipsHost) _tipsHost->unschedule(kCancelTipsKey);
}

BoardSnapshot CandyCorrectMap::snapshotBoard() {
    BoardSnapshot snapshot;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            SnapshotCell* cell = snapshot.cell(at);
            cell->exists = map().getMapCellStates(at, MapCellExist);
            cell->locked = map().getMapCellStates(at, MapCellLock);
            if (const CandyCell* candy = map().getCandyByIndex(at)) {
                snapshot.put(at, candy->getColor(), candy->getSpecial());
                cell->resting = candy->getCandyStates(CellStateIdle);
            }
        }
    }
    return snapshot;
}

bool CandyCorrectMap::isNeedToCreateInsureCandy() {
    // A level with a fixed seed replays its own board and gets no insurance.
    const int levelSeed = XmlDataMgr::getInstance()->getRandSeed(CandyManager::currentLevel);
    // With 6 colours, a board gets insurance when getCandyNum is 12 or less, where a move is least
    // likely to arise by chance.
    return levelSeed == 0 && CandyManager::numberOfColours * 2 >= map().getCandyNum();
}

void CandyCorrectMap::createCandyWithMapData(int /*colours*/) {
    CandyShare& share = *board().candyShare;
    // Minus one stands for no insured colour. The draw comes before those of the fill, so moving
    // it would change the board that a seed produces.
    const int insurance = isNeedToCreateInsureCandy() ? share.getCandyRandomColor() : -1;
    const std::vector<CandyIndex> order = StartFiller::fillOrder([](CandyIndex at) {
        // Cells that already hold a piece are left out; the fill sees those pieces through the
        // snapshot.
        return map().getMapCellStates(at, MapCellCandy) && !map().getCandyByIndex(at);
    });
    BoardSnapshot snapshot = snapshotBoard();
    const StartFillResult fill = StartFiller::fill(snapshot, order, CandyManager::numberOfColours, insurance,
                                                   [&share] { return share.getCandyRandomColor(); });
    for (const auto& [at, colour] : fill.placed) {
        CandyCell* candy = CandyCell::create(at, colour, SpecialNone);
        if (!candy) continue;
        map().setCandyByIndex(at, candy, true, true);
        board().candyBaseLayer->addToCandyParent(candy);
    }
    feedReadyMatches(fill.forced);

    // Such a board stays as filled, even when it offers no move.
    if (map().getKeepInitialBoard()) return;
    // The reshuffle runs only when no move was found, and here it may take locked candies too.
    // Only when that fails as well does the level go to StateNoMoves.
    if (isNeedToResortCandy() && !resortCandyExecute(true)) {
        board().candyStatesMgr->changeCandyState(StateNoMoves, 0);
    }
}

bool CandyCorrectMap::setCandyByIndexAndCheckDispel(CandyIndex index, CandyCell* cell) {
    // The piece has to be on the map for the check to see it. If the check reports a match the
    // cell is emptied, not given back to an earlier occupant, and the result is false.
    map().setCandyByIndex(index, cell, true, true);
    if (!board().candyDispel->checkCandyDispel(cell)) return true;
    map().setCandyByIndex(index, nullptr, true, true);
    return false;
}

void CandyCorrectMap::updateCandyCorrectMap() {
    if (_resortRunning) return;
    const bool outOfBudget = CandyManager::gameMode == ModeTime ? CandyMove::timeLimit <= 0
                                                                 : board().candyMove->isUseOutStep();
    if (outOfBudget) return;
    if (board().candyShare->getCandyIdle() && board().candyStatesMgr->getCurrentState() == StatePlaying) {
        // The search for a move runs on the first resting frame only. The counter then grows, so a
        // dead board asks for one reshuffle per rest, and a hint comes at each multiple of
        // kHintIdleFrames.
        if (idleCounter == 0) {
            if (isNeedToResortCandy()) {
                MusicMgr::getInstance()->playMusic(SoundTipsEffect);
                board().candyEffectLayer->showResortTips();
                board().candyStatesMgr->changeCandyState(StateResort, kResortDelay);
            }
        } else if (idleCounter % kHintIdleFrames == 0) {
            displayCandyDispelTips();
        }
        ++idleCounter;
    } else if (idleCounter != 0) {
        // Any disturbance takes the hint away and returns the counter to zero, so the next rest
        // begins with a new search.
        cancelCandyDispelTips();
        idleCounter = 0;
    }
}

bool CandyCorrectMap::isNeedToResortCandy() {
    // The search starts at a random cell, so the hint does not always favour the same corner. Each
    // call uses up one random draw.
    const int start = static_cast<int>(lrand48() % kCellCount);
    const std::optional<MoveHint> move = MoveFinder::findMove(snapshotBoard(), start);
    if (!move) return true;
    // Kept for the next hint; when no move is found the old cells stay.
    _hintCells = move->cells;
    return false;
}

bool CandyCorrectMap::isCandyDispelByMove(CandyCell* cell, CandyIndex target) {
    if (!cell) return false;
    const std::optional<MoveHint> move = MoveFinder::plainSwap(snapshotBoard(), cell->getIndex(), target);
    // A successful test also replaces the hint cells, so this is more than a query.
    if (move) _hintCells = move->cells;
    return move.has_value();
}

bool CandyCorrectMap::isCandySpecialDispelByMove(CandyCell* cell, CandyIndex target) {
    if (!cell) return false;
    const std::optional<MoveHint> move = MoveFinder::specialSwap(snapshotBoard(), cell->getIndex(), target);
    if (move) _hintCells = move->cells;
    return move.has_value();
}

void CandyCorrectMap::setDispelTipsIndex(CandyDispelCell* dispel) {
    if (dispel) _hintCells = MoveFinder::hintFromRun(_hintCells[0], *dispel).cells;
}

CandyCell* CandyCorrectMap::getHintCandy(int k) const {
    return k >= 0 && k < 3 ? _hintCandies[static_cast<size_t>(k)].get() : nullptr;
}

void CandyCorrectMap::displayCandyDispelTips() {
    if (!_hintsOn) return;
    for (size_t k = 0; k < _hintCells.size(); ++k) {
        CandyCell* candy = map().getCandyByIndex(_hintCells[k]);
        // The pieces themselves are remembered, not their cells, so that cancelling stops the
        // pulse on the right candies even after they have moved.
        _hintCandies[k] = candy;
        CandyBaseLayer::showHintPulse(candy);
    }
    // A timer left from an earlier hint would cut this one short.
    if (_tipsHost) _tipsHost->unschedule(kCancelTipsKey);
    _tipsHost = board().candyBaseLayer.get();
    _tipsHost->scheduleOnce([this](float dt) { cancelCandyDispelTips(dt); }, kHintSeconds, kCancelTipsKey);
}

void CandyCorrectMap::cancelCandyDispelTips(float /*dt*/) {
    for (loom::RefPtr<CandyCell>& candy : _hintCandies) {
        if (!candy) continue;
        CandyBaseLayer::stopHintPulse(candy.get());
        candy.reset();
    }
    // Runs both from the timer and from a disturbed board; a second call finds nothing left to
    // stop.
    if (_tipsHost) {
        _tipsHost->unschedule(kCancelTipsKey);
        _tipsHost.reset();
    }
}

bool CandyCorrectMap::resortCandyExecute(bool includeLocked) {
    bool ok = resortCandyInit(includeLocked);
    getColorCount(true);
    sortColorCount();
    if (ok) ok = setCandyCanDispel();
    // Runs even when a step before it failed, because resortCandyInit has already taken the pieces
    // off the map and this call puts them back. Its own result does not change the answer.
    backTrackingResort();
    return ok;
}

bool CandyCorrectMap::resortCandyInit(bool includeLocked) {
    _pool.clear();
    _refillMask.fill(false);
    std::vector<PoolPiece> pieces;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            CandyCell* candy = map().getCandyByIndex(at);
            if (!candy || staysInReshuffle(candy->getSpecial())) continue;
            if (!includeLocked && map().getMapCellStates(at, MapCellLock)) continue;
            // _pool and pieces grow together in scan order, so entry n of both is the same candy;
            // applyPlan relies on this when it pairs the pool with the destinations.
            _pool.pushBack(candy);
            pieces.push_back(PoolPiece{candy->getColor(), candy->getSpecial()});
            _refillMask[static_cast<size_t>(cIndexCell(at))] = true;
            map().setCandyByIndex(at, nullptr, true, true);
            candy->setPosition(loom::Vec2(0, 0));
        }
    }
    // Taken after the loop, so the snapshot shows the lifted cells as empty and the pieces that
    // stay as fixed.
    _plan.emplace(snapshotBoard(), _refillMask, std::move(pieces));
    return getMapDispelFlag();
}

bool CandyCorrectMap::getMapDispelFlag() {
    if (!_plan || !_plan->getMapDispelFlag()) return false;
    _plantCells = _plan->plantCells();
    // The cells planted for a sure move double as the next hint.
    _hintCells = _plantCells;
    return true;
}

bool CandyCorrectMap::getStatesFromResortMap(CandyIndex index) const {
    return cIndexOnBoard(index) && _refillMask[static_cast<size_t>(cIndexCell(index))];
}

void CandyCorrectMap::getColorCount(bool /*fromPool*/) {
    if (!_plan) return;
    _plan->getColorCount();
    _colourCounts = _plan->colourCounts();
}

void CandyCorrectMap::sortColorCount() {
    if (!_plan) return;
    _plan->sortColorCount();
    _colourCounts = _plan->colourCounts();
}

bool CandyCorrectMap::setCandyCanDispel() {
    if (!_plan) return false;
    const bool planted = _plan->setCandyCanDispel();
    _colourCounts = _plan->colourCounts();
    return planted;
}

bool CandyCorrectMap::backTrackingResort() {
    // Without a plan nothing was lifted, so there is nothing to put back.
    if (!_plan) return true;
    const bool clean = _plan->backTrackingResort([] { return lrand48(); });
    // The pieces go back whether or not the arrangement is clean, and before the ready matches are
    // fed, since that step looks the candies up on the map.
    applyPlan(*_plan);
    if (!clean) {
        loom::log("CandyCorrectMap: no arrangement without a ready match; the rest was put back as it came");
        feedReadyMatches(_plan->readyMatches());
    }
    _plan.reset();
    return clean;
}

void CandyCorrectMap::applyPlan(const ResortPlanner& plan) {
    const std::vector<CandyIndex>& destinations = plan.destinations();
    for (size_t n = 0; n < _pool.size() && n < destinations.size(); ++n) {
        CandyCell* candy = _pool[n];
        if (cIndexOnBoard(destinations[n])) {
            map().setCandyByIndex(destinations[n], candy, true, true);
        } else {
            // Cannot happen while the pool and the mask are made together; a piece without a
            // cell must not stay on the layer as a ghost.
            loom::log("CandyCorrectMap: a reshuffled piece found no cell and is removed");
            candy->destroyCandy();
        }
    }
    _pool.clear();
}

// A candy left standing in a ready match goes to the match finder, which clears it like any match
// that formed in play, so no match stays on the board unnoticed.
void CandyCorrectMap::feedReadyMatches(const std::vector<CandyIndex>& cells) {
    for (CandyIndex at : cells) {
        // A cell that has no candy by now is skipped.
        if (CandyCell* candy = map().getCandyByIndex(at)) board().candyDispel->addCandyToChangeArray(candy);
    }
}
