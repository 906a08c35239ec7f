#pragma once
// Two special candies swapped together. When one of them is a colour bomb, or both are striped
// or wrapped, the swap is not judged by matching: the pair fires a combination of its own, most
// of them after a short visual effect. This class classifies a swapped pair, runs the effect,
// and paces the candies a combination fires later, one by one (the striped candies of colour
// bomb + striped, the second colour bomb of colour bomb + bomb). While that list is not empty
// the board does not count as idle.
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"
#include "core/RefVector.h"

class CandyCell;

namespace loom {
class Node;
}

class CandyCombination {
public:
    static constexpr int kComboPoints = 5000;
    static constexpr int kBombBombPoints = 300;
    // The colour bomb's beams fly this long before the targets are hit.
    static constexpr float kColorLaunchDelay = 0.3f;
    // Striped + bomb: the wave moves outwards this much per cell.
    static constexpr float kWaveDelayPerCell = 0.15f;
    // Colour bomb + striped: one striped candy fires every this many frames.
    static constexpr int kStripedPaceFrames = 15;
    // Colour bomb + bomb: the second colour bomb is looked at every this many frames.
    static constexpr int kBombPaceFrames = 6;

    CandyCombination() = default;
    CandyCombination(const CandyCombination&) = delete;
    CandyCombination& operator=(const CandyCombination&) = delete;

    // A swap has ended with a in the cell the player started from and b in the cell the player's
    // candy moved into. b's cell becomes the centre; true when the pair, in either order, is a
    // combination (its type is kept). The decision is swapCombination's (CombinationRules.h).
    bool checkCandyCombination(CandyCell* a, CandyCell* b);
    // Classifies the ordered pair (classifyCombination); keeps the type when it is a combination.
    bool isSpecialCombination(CandyCell* a, CandyCell* b);

    // Starts the effect of the classified pair (first in the starting cell, second at the centre).
    void runCandyCombination(CandyCell* first, CandyCell* second);
    // A colour bomb (or a bomb standing in for one) sends its beams to every candy of colour k;
    // 0.3 s later they are cleared, or, when striped, turned into striped candies.
    void runComCNEffect(CandyCell* colourBomb, CandyColor color, bool striped);

    // The effects.
    void runCombinationCN(CandyCell* colourBomb);
    void runCombinationCS(CandyCell* first, CandyCell* second);
    void runCombinationCB(CandyCell* first, CandyCell* second);
    void runCombinationSS(CandyCell* first, CandyCell* second);
    void runCombinationSB(CandyCell* first, CandyCell* second);
    void runCombinationBB(CandyCell* first, CandyCell* second);
    void runCombinationCC(CandyCell* first, CandyCell* second);

    // The ends of the visual effects: each runs its combination's effect on the pair it started
    // with. The node is the one the effect ran on (unused).
    void comCNEffectCB(loom::Node* node, CandyCell* colourBomb, bool striped, CandyCell* first, CandyCell* second);
    void comCCEffectCB(loom::Node* node, CandyCell* first, CandyCell* second);
    void comSBEffectCB(loom::Node* node, CandyCell* first, CandyCell* second);
    void comBBEffectCB(loom::Node* node, CandyCell* first, CandyCell* second);

    // Per frame: fires the queued candies at the pace of the latest combination.
    void updateCandyCombination();

    void addActivedCombination(CandyCell* cell);
    void removeActivedCombination(CandyCell* cell);
    bool activedCombinationContainsCandy(CandyCell* cell) const;
    // A candy that went through a portal is replaced by its copy at the same place in the list.
    void replaceActivedCombination(CandyCell* leaving, CandyCell* copy);
    const loom::RefVector<CandyCell>& getActivedCombinations() const { return actived; }
    // Nothing queued: the board may count as idle.
    bool getCombinationActionDone() const { return actived.empty(); }

    CandyComType getComType() const { return comType; }
    CandyIndex getCenterIndex() const { return centerIndex; }
    CandyCell* getFirst() const { return first.get(); }
    CandyCell* getSecond() const { return second.get(); }

private:
    void paceStripedQueue();
    void paceColourBombQueue();

    loom::RefVector<CandyCell> actived;
    CandyComType comType = ComNormal;
    // The combination that filled the list, which sets its pace. Only a combination that queues
    // candies changes it, so the list always drains.
    CandyComType queueType = ComColorStriped;
    CandyIndex centerIndex{};
    loom::RefPtr<CandyCell> first;
    loom::RefPtr<CandyCell> second;
    // Paces the queue. One counter per level, so that a level replays the same whatever was
    // played before it.
    int frameCounter = 0;
};
