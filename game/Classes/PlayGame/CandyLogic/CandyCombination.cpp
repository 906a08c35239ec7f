/*
 * Turns a swapped pair of special candies into its combined clear. A classification call stores
 * comType, then runCandyCombination either applies the effect at once or starts a visual whose end
 * calls back into the matching run method. The run methods clear cells through the dispel, jelly
 * and special managers, and two of them also queue candies that updateCandyCombination fires later
 * at the pace set by queueType. The steps share comType, centerIndex, first and second, so a pair
 * must be classified before it is run. Pieces that wait for a visual carry CellStateCombining,
 * which has to come off again when the effect runs.
 */
#include "PlayGame/CandyLogic/CandyCombination.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyElement/CandyLock.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"
#include "PlayGame/CandyLogic/CombinationRules.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"

#include <cstdlib>
#include <functional>
#include <utility>

namespace {

CandyManager& board() { return *CandyManager::getInstance(); }

CandyMapData& map() { return *board().candyMapData; }

void playSound(int id) { MusicMgr::getInstance()->playMusic(id); }

// A candy already on its way out (shrinking, or about to be hit by a stripe) is not hit again by
// a sweep: its cell's jelly would lose a second layer for one clear.
bool isLeaving(const CandyCell* cell) {
    return cell->getCandyStates(CellStateDeleting) || cell->getCandyStates(CellStateDelayDelete);
}

// The end of a visual effect, run later: it finds the running combination again, so that a level
// left before the effect ends calls nothing.
std::function<void()> later(std::function<void(CandyCombination&)> then) {
    return [then = std::move(then)] {
        if (!CandyManager::hasInstance() || !board().candyCombination) return;
        then(*board().candyCombination);
    };
}

}  // namespace

// --- classification ---

bool CandyCombination::checkCandyCombination(CandyCell* a, CandyCell* b) {
    if (!a || !b) return false;
    // The centre moves even when the pair turns out to be ordinary, while comType then keeps its
    // previous value. Callers must go by the return value, not by comType.
    centerIndex = b->getIndex();
    const CandyComType type = swapCombination(a->getSpecial(), b->getSpecial());
    if (type == ComNormal) return false;
    comType = type;
    return true;
}

bool CandyCombination::isSpecialCombination(CandyCell* a, CandyCell* b) {
    if (!a || !b) return false;
    // Judges the pair in the order given and leaves centerIndex alone, unlike
    // checkCandyCombination.
    const CandyComType type = classifyCombination(a->getSpecial(), b->getSpecial());
    if (type == ComNormal) return false;
    comType = type;
    return true;
}

// --- the start ---

void CandyCombination::runCandyCombination(CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    CandyManager& m = board();
    first = a;
    second = b;
    centerIndex = b->getIndex();
    // The effect layer may be absent. The branches below then call the end callback directly, so
    // the combination still takes effect, just without the visual.
    CandyEffectLayer* fx = m.candyEffectLayer.get();
    m.candyShare->collectTargetCandy(a, comType);
    // The 5000 comes before any effect starts, so that it is inside the accumulation of two colour
    // bombs however soon their effect ends.
    if (comType == ComColorColor) m.candyScore->setAccumulateScoreFlag(true, false);
    // A colour bomb swapped with an ordinary candy earns no bonus here; the other combinations put
    // 5000 on b's cell.
    if (comType != ComColorNormal) {
        m.candyScore->addCandyScore(kComboPoints, m.candyShare->getPosByIndex(b->getIndex()), ColorRed);
    }

    // The callbacks hold counted references, so both pieces outlive the visual even if the board
    // lets go of them meanwhile.
    const loom::RefPtr<CandyCell> f(a);
    const loom::RefPtr<CandyCell> s(b);
    switch (comType) {
    case ComColorColor: {
        a->setCandyStates(CellStateCombining, true);
        auto done = later([f, s](CandyCombination& c) { c.comCCEffectCB(nullptr, f.get(), s.get()); });
        if (fx) fx->displayComCCEffect(std::move(done)); else done();
        break;
    }
    case ComColorNormal:
    case ComColorStriped: {
        // The pair may come in either order. The candy that is not the colour bomb supplies the
        // target colour.
        CandyCell* bomb = a->getSpecial() == SpecialColorful ? a : b;
        CandyCell* other = bomb == a ? b : a;
        runComCNEffect(bomb, other->getColor(), comType == ComColorStriped);
        break;
    }
    // Needs no callback here: runCombinationCB gets its wait from runComCNEffect, and the two
    // stripes below fire at once.
    case ComColorBomb: runCombinationCB(a, b); break;
    case ComStripedStriped: runCombinationSS(a, b); break;
    case ComStripedBomb:
    case ComBombBomb: {
        // Both wait inside the effect; nothing may clear them before it ends.
        a->setCandyStates(CellStateCombining, true);
        b->setCandyStates(CellStateCombining, true);
        // Copied into the callback because a later classification can overwrite comType before the
        // visual ends.
        const bool stripedBomb = comType == ComStripedBomb;
        auto done = later([f, s, stripedBomb](CandyCombination& c) {
            if (stripedBomb) {
                c.comSBEffectCB(nullptr, f.get(), s.get());
            } else {
                c.comBBEffectCB(nullptr, f.get(), s.get());
            }
        });
        if (stripedBomb) {
            if (fx) fx->displayComSBEffect(b->getIndex(), std::move(done)); else done();
            playSound(SoundComStripBomb);
        } else {
            if (fx) fx->displayComBBEffect(b->getIndex(), std::move(done)); else done();
            playSound(SoundComBombBomb);
        }
        break;
    }
    default: break;
    }
}

void CandyCombination::runComCNEffect(CandyCell* colourBomb, CandyColor color, bool striped) {
    if (!colourBomb) return;
    CandyManager& m = board();
    // The colour is kept on the bomb itself, since runCombinationCN reads it back from there after
    // the delay.
    colourBomb->setTargetColor(color);
    colourBomb->setCandyStates(CellStateCombining, true);
    const CandyIndex from = colourBomb->getIndex();
    if (CandyEffectLayer* fx = m.candyEffectLayer.get()) {
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                // The beams are decoration only. The board is scanned again when the delay ends,
                // so what is cleared or converted depends on the candies standing there then, not
                // on those the beams flew to.
                const CandyCell* cell = map().getCandyByIndex(cIndex(x, y));
                if (!cell || cell->getColor() != color) continue;
                fx->displayColorFire(from, cIndex(x, y));
                fx->displayColorTarget(cIndex(x, y));
            }
        }
        fx->displayColorLaunch(from);
    }
    playSound(SoundDispelColorful);
    // The pair is captured now because runCandyCombination overwrites first and second on its next
    // start. The striped ending needs both of them; the plain one uses just the bomb.
    const loom::RefPtr<CandyCell> bomb(colourBomb);
    const loom::RefPtr<CandyCell> f(first);
    const loom::RefPtr<CandyCell> s(second);
    m.candyShare->delayCallBack(kColorLaunchDelay, later([bomb, striped, f, s](CandyCombination& c) {
                                    c.comCNEffectCB(nullptr, bomb.get(), striped, f.get(), s.get());
                                }));
}

void CandyCombination::comCNEffectCB(loom::Node*, CandyCell* colourBomb, bool striped, CandyCell* a, CandyCell* b) {
    // The plain path ignores a and b, which lets runCombinationCB reuse it with a bomb in place of
    // the colour bomb.
    if (striped) {
        runCombinationCS(a, b);
    } else {
        runCombinationCN(colourBomb);
    }
}

void CandyCombination::comCCEffectCB(loom::Node*, CandyCell* a, CandyCell* b) { runCombinationCC(a, b); }

void CandyCombination::comSBEffectCB(loom::Node*, CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    // The guard has to come off here, because runCombinationSB does not lift it and a piece left
    // guarded would keep the board busy.
    a->setCandyStates(CellStateCombining, false);
    b->setCandyStates(CellStateCombining, false);
    runCombinationSB(a, b);
}

void CandyCombination::comBBEffectCB(loom::Node*, CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    // runCombinationBB guards the pair again for its own sweep and lifts that guard at its end.
    a->setCandyStates(CellStateCombining, false);
    b->setCandyStates(CellStateCombining, false);
    runCombinationBB(a, b);
}

// --- the effects ---

void CandyCombination::runCombinationCN(CandyCell* colourBomb) {
    if (!colourBomb) return;
    CandyManager& m = board();
    // The index is read after the delete action has started, so a reference is held in case that
    // action lets go of the piece.
    loom::RefPtr<CandyCell> keep(colourBomb);
    const CandyColor colour = colourBomb->getTargetColor();
    colourBomb->setCandyStates(CellStateCombining, false);
    // Started before the sweep: when a bomb stands in for the colour bomb it has the target colour
    // itself, and the scan below passes over pieces already on their way out.
    colourBomb->runCandyDeleteAction();
    m.candyJelly->removeCandyJellyOne(colourBomb->getIndex(), false);
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyCell* cell = map().getCandyByIndex(cIndex(x, y));
            if (!cell || cell->getColor() != colour || isLeaving(cell)) continue;
            if (cell->getSpecial() == SpecialBombSecond) continue;  // it blasts on its own
            m.candyDispel->specialDispelSingleCandy(cIndex(x, y), true);
        }
    }
    // Counts once for the whole sweep, however many candies it cleared.
    m.candyScore->increaseComboNumber();
}

void CandyCombination::runCombinationCS(CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    CandyManager& m = board();
    CandyCell* striped = isStriped(a->getSpecial()) ? a : b;
    CandyCell* bomb = striped == a ? b : a;
    const CandyColor colour = striped->getColor();
    // runComCNEffect guarded only the colour bomb, so only that guard is lifted.
    bomb->setCandyStates(CellStateCombining, false);
    for (CandyCell* cell : {a, b}) {
        cell->runCandyDeleteAction();
        m.candyJelly->removeCandyJellyOne(cell->getIndex(), false);
    }
    // The new pace holds for the whole list, including a colour bomb still waiting there from an
    // earlier combination.
    queueType = ComColorStriped;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            CandyCell* cell = map().getCandyByIndex(at);
            // Only colour and rest are tested, so a resting special candy of this colour is turned
            // into a striped one as well. Candies still falling are passed over.
            if (!cell || cell->getColor() != colour || !cell->getCandyStates(CellStateIdle)) continue;
            if (map().getMapCellStates(at, MapCellLock)) m.candyLock->removeCandyLockCell(at);
            // One random draw per converted candy, in scan order. Changing the loop order would
            // give other directions for the same seed.
            const CandySpecial kind = lrand48() % 2 == 0 ? SpecialHorizontal : SpecialVertical;
            // The queue takes the piece that the change returns, not the one passed in; a null
            // return queues nothing.
            if (CandyCell* made = cell->changeCandySpecial(kind, false)) addActivedCombination(made);
        }
    }
    m.candyScore->increaseComboNumber();
    playSound(SoundComStripColor);
}

void CandyCombination::runCombinationCB(CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    CandyManager& m = board();
    CandyCell* bomb = a->getSpecial() == SpecialBomb ? a : b;
    CandyCell* colourBomb = bomb == a ? b : a;
    m.candyJelly->removeCandyJellyOne(a->getIndex(), false);
    m.candyJelly->removeCandyJellyOne(b->getIndex(), false);
    // The colour bomb pulses while it waits for the board to settle; then it clears a colour of
    // its own.
    CandyBaseLayer::showWaitingPulse(colourBomb);
    queueType = ComColorBomb;
    addActivedCombination(colourBomb);
    // The bomb plays the colour bomb's part, aimed at its own colour: a red bomb clears the red
    // candies 0.3 s later through runCombinationCN. The combo number rises twice for this pair,
    // once below and once at that later clear.
    runComCNEffect(bomb, bomb->getColor(), false);
    m.candyScore->increaseComboNumber();
    playSound(SoundComBombColor);
}

void CandyCombination::runCombinationSS(CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    CandyManager& m = board();
    a->runCandyDeleteAction();
    b->runCandyDeleteAction();
    // Looked up again because the delete actions above may have emptied the cell. b was swapped
    // into the centre, so it serves as the fallback and the two stripes still have a piece to
    // start from.
    CandyCell* atCentre = map().getCandyByIndex(centerIndex);
    if (!atCentre) atCentre = b;
    // One row and one column are cleared whatever directions the two candies had, so two
    // horizontal stripes also give a cross.
    m.candySpecialManager->runSpecialHorizontal(atCentre, false);
    m.candySpecialManager->runSpecialVertical(atCentre, false);
    m.candyJelly->removeCandyJellyOne(centerIndex, false);
    if (CandyEffectLayer* fx = m.candyEffectLayer.get()) fx->displayComSSEffect(centerIndex, a->getColor(), b->getColor());
    m.candyScore->increaseComboNumber();
}

void CandyCombination::runCombinationSB(CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    CandyManager& m = board();
    a->runCandyDeleteAction();
    b->runCandyDeleteAction();
    CandySpecialManager& specials = *m.candySpecialManager;
    const CandyIndex c = centerIndex;
    // Three rows and three columns, in a wave moving outwards from the centre lines. Each line
    // reaches each of its cells once; a cell where a row and a column cross is hit by both.
    for (int i = -1; i <= 1; ++i) {
        // A line that falls off the board is dropped, not shifted: with the centre in column 0,
        // only columns 0 and 1 are swept.
        const int row = c.y + i;
        if (row >= 0 && row < kBoardSize) {
            // The first loop includes the centre column with no delay and the second starts one
            // cell further, so no cell is hit twice by the same row. With the centre in column 2,
            // column 1 is hit after 0.15 s and column 0 after 0.3 s.
            for (int x = c.x; x >= 0; --x) specials.stripeDispelCandyDelay(cIndex(x, row), kWaveDelayPerCell * static_cast<float>(c.x - x));
            for (int x = c.x + 1; x < kBoardSize; ++x) specials.stripeDispelCandyDelay(cIndex(x, row), kWaveDelayPerCell * static_cast<float>(x - c.x));
        }
        const int column = c.x + i;
        if (column >= 0 && column < kBoardSize) {
            for (int y = c.y; y >= 0; --y) specials.stripeDispelCandyDelay(cIndex(column, y), kWaveDelayPerCell * static_cast<float>(c.y - y));
            for (int y = c.y + 1; y < kBoardSize; ++y) specials.stripeDispelCandyDelay(cIndex(column, y), kWaveDelayPerCell * static_cast<float>(y - c.y));
        }
    }
    m.candyScore->increaseComboNumber();
}

void CandyCombination::runCombinationBB(CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    CandyManager& m = board();
    const loom::RefPtr<CandyCell> keepA(a);
    const loom::RefPtr<CandyCell> keepB(b);
    // Read before the sweep changes the pair, so the score label gets the cell and colour that a
    // had at the start.
    const CandyIndex labelCell = a->getIndex();
    const CandyColor labelColour = a->getColor();
    // Guarded while the square is swept: a bomb caught in the square must not take the pair
    // with it before each has become a waiting bomb.
    a->setCandyStates(CellStateCombining, true);
    b->setCandyStates(CellStateCombining, true);
    int points = 0;
    // A square of five by five cells around the centre, cut off at the board's edges: 25 cells in
    // the open, 9 when the centre is a corner.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const CandyIndex at = cIndex(centerIndex.x + dx, centerIndex.y + dy);
            if (!cIndexOnBoard(at)) continue;
            CandyCell* cell = map().getCandyByIndex(at);
            if (cell && (cell == a || cell == b)) {
                m.candyJelly->removeCandyJellyOne(at, false);
                cell->setCandyStates(CellStateCombining, false);
                // The guard is lifted first, then the piece becomes a waiting bomb. It goes to the
                // special manager's list, not to this class's queue, so updateCandyCombination
                // does not pace its second blast.
                if (CandyCell* waiting = cell->changeCandySpecial(SpecialBombSecond, false)) {
                    m.candySpecialManager->addActivedSpecial(waiting);
                }
                continue;
            }
            // The points are added up and shown as one label after the sweep: if the cells return
            // 600, the label reads 900 with the 300 of the pair.
            points += m.candyDispel->specialDispelSingleCandy(at, false);
        }
    }
    // Neither of the pair may stay guarded, whatever the sweep found (a guarded piece would
    // keep the board busy for ever).
    a->setCandyStates(CellStateCombining, false);
    b->setCandyStates(CellStateCombining, false);
    m.candyScore->addCandyScore(points + kBombBombPoints, m.candyShare->getPosByIndex(labelCell), labelColour);
    m.candyScore->increaseComboNumber();
}

void CandyCombination::runCombinationCC(CandyCell* a, CandyCell* b) {
    if (!a || !b) return;
    CandyManager& m = board();
    a->setCandyStates(CellStateCombining, false);
    b->setCandyStates(CellStateCombining, false);
    // The pair goes first, so that the sweep below, which skips leaving pieces, does not have to
    // tell them apart from the rest of the board.
    for (CandyCell* cell : {a, b}) {
        cell->runCandyDeleteAction();
        m.candyJelly->removeCandyJellyOne(cell->getIndex(), false);
    }
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            CandyCell* cell = map().getCandyByIndex(cIndex(x, y));
            // Licorice withstands this sweep, whether it is marked by colour or by special kind.
            if (!cell || cell->getColor() == ColorLicorice || cell->getSpecial() == SpecialLicorice) continue;
            if (isLeaving(cell) || cell->getSpecial() == SpecialBombSecond) continue;
            // The sweep shows one big effect; the candies skip their own small one.
            cell->setDeleteEffect(false);
            m.candyDispel->specialDispelSingleCandy(cIndex(x, y), true);
        }
    }
    m.candyScore->increaseComboNumber();
    // Closes the accumulation that runCandyCombination opened. It has to follow the whole sweep,
    // so that the score of each clear falls inside it.
    m.candyScore->setAccumulateScoreFlag(false, true);
    playSound(SoundComColorColor);
}

// --- pacing the queue ---

void CandyCombination::updateCandyCombination() {
    // The counter stands still while nothing is queued, so it carries its value from one
    // combination to the next.
    if (actived.empty()) return;
    if (queueType == ComColorBomb) {
        paceColourBombQueue();
    } else {
        paceStripedQueue();
    }
}

void CandyCombination::paceStripedQueue() {
    const int previous = frameCounter++;
    // Fires when the counter was 0, 15, 30 and so on. If it was left at 7, the first candy waits
    // until it reaches 15.
    if (previous % kStripedPaceFrames != 0) return;
    CandyShare& share = *board().candyShare;
    // Entries that can no longer fire are dropped within the same turn, so they cost no waiting
    // time; the turn ends with the first candy that fires.
    while (!actived.empty()) {
        loom::RefPtr<CandyCell> next(actived.front());
        // Gone, already fired by another stripe, or about to be hit by one (and fire then).
        if (!share.getLayerIncludeCandy(next.get()) || isLeaving(next.get())) {
            actived.erase(0);
            continue;
        }
        // A striped candy still falling into place fires once it has landed: its clear needs
        // its cell, and its line is the one it stands in.
        if (!next->getCandyStates(CellStateIdle)) return;
        // Taken off the list before it fires, so the stripe finds the queue already without it.
        // The local reference keeps the piece alive from here on.
        actived.erase(0);
        next->runCandyDeleteAction();
        board().candySpecialManager->runSpecialCandy(next.get(), false);
        return;
    }
}

void CandyCombination::paceColourBombQueue() {
    const int previous = frameCounter++;
    // Starting from 0, five calls pass and the sixth looks at the board. A count left high by the
    // striped pace makes the first look come at once.
    if (previous < kBombPaceFrames - 1) return;
    frameCounter = 0;
    CandyManager& m = board();
    // The board is still moving: the list is kept and looked at again six frames later.
    if (!m.candyShare->getAllCandyStopAction(false)) return;
    loom::RefPtr<CandyCell> next(actived.front());
    // Emptied before the bomb is tested, so a bomb that cannot fire any more does not keep the
    // board from going idle.
    actived.clear();
    // A colour bomb that a blast already fired has done its work.
    if (!m.candyShare->getLayerIncludeCandy(next.get()) || !next->getCandyStates(CellStateIdle)) return;
    m.candySpecialManager->runSpecialCandy(next.get(), false);
}

// --- the list ---

void CandyCombination::addActivedCombination(CandyCell* cell) {
    // A candy is listed at most once, so it cannot fire twice from the queue.
    if (cell && !actived.contains(cell)) actived.pushBack(cell);
}

void CandyCombination::removeActivedCombination(CandyCell* cell) { actived.eraseObject(cell); }

bool CandyCombination::activedCombinationContainsCandy(CandyCell* cell) const { return actived.contains(cell); }

void CandyCombination::replaceActivedCombination(CandyCell* leaving, CandyCell* copy) {
    const long at = actived.indexOf(leaving);
    // If the leaving candy was not queued, or there is no copy, the list stays as it is.
    if (at < 0 || !copy) return;
    actived.erase(static_cast<size_t>(at));
    // The copy is already queued elsewhere: the old entry just goes, and the list gets one
    // shorter.
    if (actived.contains(copy)) return;
    actived.insert(static_cast<size_t>(at), copy);
}
