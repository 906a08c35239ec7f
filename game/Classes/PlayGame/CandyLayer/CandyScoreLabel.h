#pragma once
// The floating number of a score award on the board layer: it appears at half size, grows,
// rises and fades away. The number is built of one label per digit in the font of the candy's
// colour, so that the later digits can be pulled together: the score fonts are wide, and a long
// number would otherwise spread over several cells.
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"

#include <string>
#include <vector>

namespace loom {
class Node;
}

class CandyScoreLabel {
public:
    static constexpr float kDigitPull = 8;  // each later digit moves this much further left

    // The font of a label in a candy's colour; the second colour's for anything else.
    static std::string fontOf(CandyColor color);
    // Every font a score label can use, for the loading screen to preload.
    static std::vector<std::string> fonts();
    // Puts the number on `layer` at `pos` (z-order `z`) and starts its animation; the label
    // removes itself at the end.
    static loom::Node* show(loom::Node& layer, int z, int points, loom::Vec2 pos, CandyColor color);
};
