#pragma once
// PLACEHOLDER until the special-candy combinations land: two specials swapped together are
// recognised by nobody yet, so no combination effect ever runs. The active list is real (the
// board counts as idle only while it is empty) so that callers can already keep it.
#include "PlayGame/CandyTypes.h"
#include "core/RefVector.h"

class CandyCell;

namespace loom {
class Node;
}

class CandyCombination {
public:
    CandyCombination() = default;
    CandyCombination(const CandyCombination&) = delete;
    CandyCombination& operator=(const CandyCombination&) = delete;

    // Placeholder: no pair is a combination yet.
    bool checkCandyCombination(CandyCell* a, CandyCell* b);
    bool isSpecialCombination(CandyCell* a, CandyCell* b);
    // Placeholders: the effects do nothing.
    void runCandyCombination(CandyCell* first, CandyCell* second);
    void runComCNEffect(CandyCell* colourBomb, CandyColor color, bool striped);
    void runCombinationCN();
    void runCombinationCS();
    void runCombinationCB();
    void runCombinationSS();
    void runCombinationSB();
    void runCombinationBB();
    void runCombinationCC();
    void comCNEffectCB(loom::Node* node);
    void comCCEffectCB(loom::Node* node);
    void comSBEffectCB(loom::Node* node);
    void comBBEffectCB(loom::Node* node);
    // Placeholder: nothing to pace yet.
    void updateCandyCombination();

    void addActivedCombination(CandyCell* cell);
    void removeActivedCombination(CandyCell* cell);
    bool activedCombinationContainsCandy(CandyCell* cell) const;
    // The active list is empty.
    bool getCombinationActionDone() const { return actived.empty(); }

    CandyComType getComType() const { return comType; }
    CandyIndex getCenterIndex() const { return centerIndex; }

private:
    loom::RefVector<CandyCell> actived;
    CandyComType comType = ComNormal;
    CandyIndex centerIndex{};
};
