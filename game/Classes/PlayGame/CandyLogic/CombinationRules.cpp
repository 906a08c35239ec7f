/*
 * Names the combination of two swapped specials. classifyCombination() knows a mixed pair in one
 * order only, with the colour bomb first, or the striped candy before the wrapped bomb, and
 * swapCombination() supplies the other order.
 */
#include "PlayGame/CandyLogic/CombinationRules.h"

CandyComType classifyCombination(CandySpecial first, CandySpecial second) {
    if (first == SpecialColorful) {
        if (second == SpecialColorful) return ComColorColor;
        if (second == SpecialNone || second == SpecialExplosion) return ComColorNormal;
        if (isStriped(second)) return ComColorStriped;
        if (second == SpecialBomb) return ComColorBomb;
        return ComNormal;
    }
    if (isStriped(first)) {
        if (isStriped(second)) return ComStripedStriped;
        if (second == SpecialBomb) return ComStripedBomb;
        return ComNormal;
    }
    if (first == SpecialBomb && second == SpecialBomb) return ComBombBomb;
    return ComNormal;
}

// A wrapped bomb swapped onto a striped candy gives ComNormal first; asked in reverse, it gives
// ComStripedBomb.
CandyComType swapCombination(CandySpecial first, CandySpecial second) {
    const CandyComType type = classifyCombination(first, second);
    return type != ComNormal ? type : classifyCombination(second, first);
}
