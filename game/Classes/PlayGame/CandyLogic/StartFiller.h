#pragma once
// Colours for the empty candy cells of a starting board, chosen so that no cell stands in a match.
// Each cell draws random colours until one makes no match with what is already there. An optional
// insurance colour is offered first to the cells until three candies of it are on the board, so that
// a tiny board still has a chance of a move.
#include "PlayGame/CandyLogic/BoardSnapshot.h"

#include <functional>
#include <vector>

struct StartFillResult {
    // The colour given to each cell, in fill order.
    std::vector<std::pair<CandyIndex, CandyColor>> placed;
    // Cells where every colour in play made a match (possible only with few colours and pieces
    // placed before the fill all around): they got a colour anyway and stand in a ready match.
    std::vector<CandyIndex> forced;
};

class StartFiller {
public:
    // Fills `cells` in the given order on `board` (which keeps the result). `draw` answers a random
    // colour in 0 .. colours - 1; `insurance` < 0 means no insurance colour.
    static StartFillResult fill(BoardSnapshot& board, const std::vector<CandyIndex>& cells, int colours,
                                int insurance, const std::function<CandyColor()>& draw);

    // The fill order of a starting board: columns left to right, each from the bottom row up.
    static std::vector<CandyIndex> fillOrder(const std::function<bool(CandyIndex)>& needsCandy);
};
