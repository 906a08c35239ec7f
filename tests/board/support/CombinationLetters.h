#pragma once
// The letters the combination tables of the tests are written in, and the special kinds their
// rows and columns stand for, in order.
//   C colour + colour   N colour + ordinary   S colour + striped   B colour + bomb
//   s striped + striped b striped + bomb      w bomb + bomb        - none
#include "PlayGame/CandyTypes.h"

namespace combination_letters {

inline constexpr CandySpecial kKinds[] = {SpecialNone,       SpecialHorizontal, SpecialVertical, SpecialBomb,
                                          SpecialBombSecond, SpecialColorful,   SpecialExplosion, SpecialMoreTime,
                                          SpecialIngredient, SpecialLicorice};

inline CandyComType typeOfLetter(char c) {
    switch (c) {
    case 'C': return ComColorColor;
    case 'N': return ComColorNormal;
    case 'S': return ComColorStriped;
    case 'B': return ComColorBomb;
    case 's': return ComStripedStriped;
    case 'b': return ComStripedBomb;
    case 'w': return ComBombBomb;
    default: return ComNormal;
    }
}

} // namespace combination_letters
