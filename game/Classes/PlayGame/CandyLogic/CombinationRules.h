#pragma once
// Which swapped pairs of special candies fire a combination of their own instead of being judged
// by matching. A decision on the two kinds alone, so it can be checked without a board.
#include "PlayGame/CandyTypes.h"

// The combination an ordered pair makes: `first` is the candy in the cell the swap started
// from, `second` the one at the centre. ComNormal when the pair does not combine.
CandyComType classifyCombination(CandySpecial first, CandySpecial second);

// A swapped pair combines when it does in either order; the swap's own order is asked first.
CandyComType swapCombination(CandySpecial first, CandySpecial second);
