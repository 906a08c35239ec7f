#pragma once
// PLACEHOLDER until special candy activation lands: specials never fire yet. The active list
// is real, so that clears and portals can already keep it.
#include "PlayGame/CandyTypes.h"
#include "core/RefVector.h"

class CandyCell;

namespace loom {
class Node;
}

class CandySpecialManager {
public:
    CandySpecialManager() = default;
    CandySpecialManager(const CandySpecialManager&) = delete;
    CandySpecialManager& operator=(const CandySpecialManager&) = delete;

    // Placeholders: the effects do nothing.
    void runSpecialCandy(CandyCell* cell, bool flag);
    void runSpecialHorizontal(CandyCell* cell, bool showEffect);
    void runSpecialVertical(CandyCell* cell, bool showEffect);
    // Always false, as the real one.
    bool stripeDispelCandyDelay(CandyIndex index, float delay);
    void stripeDispelEmptyCallBack(loom::Node* node, void* data);

    void addActivedSpecial(CandyCell* cell);
    void removeActivedSpecial(CandyCell* cell);
    bool activedSpecialContainsCandy(CandyCell* cell) const;
    // Placeholder: the list is not fired.
    void updateActivedSpecial();
    // Placeholder: nothing fires, so nothing is reported.
    bool activeSpecialCandyInMap(int n);

private:
    loom::RefVector<CandyCell> actived;
};
