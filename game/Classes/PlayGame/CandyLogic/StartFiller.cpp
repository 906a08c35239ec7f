#include "PlayGame/CandyLogic/StartFiller.h"

#include <algorithm>

namespace {

// Puts the colour into the cell and answers whether it stays out of any match.
bool tryColour(BoardSnapshot& board, CandyIndex cell, CandyColor colour) {
    board.put(cell, colour);
    if (!board.runAt(cell)) return true;
    board.clear(cell);
    return false;
}

// Random draws until one fits. Once every colour in play has failed the cell cannot avoid a match,
// so the search stops there instead of drawing for ever; the draws are also capped so that a poor
// generator cannot keep it spinning.
bool drawFittingColour(BoardSnapshot& board, CandyIndex cell, int colours,
                       const std::function<CandyColor()>& draw) {
    constexpr int kMaxDraws = 256;
    std::vector<bool> failed(static_cast<size_t>(std::max(colours, 1)), false);
    int failedCount = 0;
    for (int n = 0; n < kMaxDraws && failedCount < colours; ++n) {
        const CandyColor c = draw();
        if (tryColour(board, cell, c)) return true;
        if (c >= 0 && c < colours && !failed[static_cast<size_t>(c)]) {
            failed[static_cast<size_t>(c)] = true;
            ++failedCount;
        }
    }
    for (int c = 0; c < colours; ++c) {
        if (!failed[static_cast<size_t>(c)] && tryColour(board, cell, static_cast<CandyColor>(c))) return true;
    }
    return false;
}

} // namespace

StartFillResult StartFiller::fill(BoardSnapshot& board, const std::vector<CandyIndex>& cells, int colours,
                                  int insurance, const std::function<CandyColor()>& draw) {
    StartFillResult result;
    int quota = insurance >= 0 ? 3 : 0;
    for (CandyIndex cell : cells) {
        if (board.at(cell).candy) continue;
        bool done = false;
        if (quota > 0) {
            done = tryColour(board, cell, static_cast<CandyColor>(insurance));
            if (done) --quota;
        }
        if (!done && !drawFittingColour(board, cell, colours, draw)) {
            board.put(cell, draw());
            result.forced.push_back(cell);
        }
        result.placed.emplace_back(cell, board.at(cell).colour);
    }
    return result;
}

std::vector<CandyIndex> StartFiller::fillOrder(const std::function<bool(CandyIndex)>& needsCandy) {
    std::vector<CandyIndex> order;
    for (int32_t x = 0; x < kBoardSize; ++x) {
        for (int32_t y = kBoardSize - 1; y >= 0; --y) {
            if (needsCandy(cIndex(x, y))) order.push_back(cIndex(x, y));
        }
    }
    return order;
}
