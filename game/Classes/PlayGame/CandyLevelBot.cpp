#include "PlayGame/CandyLevelBot.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyCream.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "core/Assert.h"

#include <algorithm>

namespace {

// A combination clears far more than the specials that make it would one by one.
double combinationWorth(CandyComType type) {
    switch (type) {
    case ComColorColor: return 60;
    case ComColorStriped: return 45;
    case ComColorBomb: return 40;
    case ComStripedBomb: return 28;
    case ComBombBomb: return 26;
    case ComColorNormal: return 16;
    case ComStripedStriped: return 18;
    default: return 0;
    }
}

// How many of the best swaps look one move further, and how much of that move counts.
constexpr size_t kLookAhead = 6;
constexpr double kNextMoveShare = 0.65;

bool sameSwap(BoardSwap a, BoardSwap b) { return cIndexEqual(a.from, b.from) && cIndexEqual(a.to, b.to); }

} // namespace

double CandyLevelBot::worth(const SwapOutcome& o, const GoalBoard& board) {
    double value = o.candiesCleared + 0.05 * o.clearedDepth;
    // A special made now is a bigger clear later; one fired now has done its work above.
    value += 6.0 * o.stripedMade + 8.0 * o.bombsMade + 14.0 * o.colourBombsMade;
    value += 1.5 * o.specialsFired + combinationWorth(o.combination);
    value += 2.0 * o.locksOpened + 1.5 * o.licorices + 3.0 * o.creamLayers;
    if (board.hasChocolate) {
        // A move that clears no chocolate lets it grow.
        value += 5.0 * o.chocolates + (o.chocolates > 0 ? 8.0 : 0.0);
    }
    if (o.timedBombsDefused > 0) {
        value += 6.0 * o.timedBombsDefused;
        if (o.mostUrgentDefused > 0) value += 120.0 / o.mostUrgentDefused;
    }
    switch (board.mode) {
    case ModeJelly: value += 9.0 * o.jellyLayers; break;
    case ModeIngredients: value += 7.0 * o.ingredientSteps + 45.0 * o.ingredientsOut + 0.1 * o.clearedDepth; break;
    case ModeCollect: value += 9.0 * o.collectProgress; break;
    case ModeTime: value += 15.0 * o.timeBonusCandies + 0.5 * o.candiesCleared + o.jellyLayers; break;
    default: value += 0.5 * o.candiesCleared + o.jellyLayers; break;
    }
    return value;
}

std::optional<BoardSwap> CandyLevelBot::choose(const GoalBoard& board, const std::vector<BoardSwap>& refused) {
    std::uniform_real_distribution<double> jitter(0.0, 0.25);
    struct Candidate {
        BoardSwap swap;
        double value;
        GoalBoard after;
    };
    std::vector<Candidate> candidates;
    for (const BoardSwap& swap : SwapOutlook::legalSwaps(board.pieces)) {
        // One draw per candidate whether or not it is refused, so the sequence stays the same.
        const double tieBreak = jitter(_random);
        if (std::any_of(refused.begin(), refused.end(), [&](BoardSwap r) { return sameSwap(r, swap); })) continue;
        Candidate c{swap, tieBreak, {}};
        c.value += worth(SwapOutlook::of(board, swap, c.after), board);
        candidates.push_back(std::move(c));
    }
    if (candidates.empty()) return std::nullopt;
    // The few best also count half of the best move the board they leave offers next: a move
    // that sets up a special or a combination is worth more than its own clear.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
    const size_t deep = std::min(candidates.size(), kLookAhead);
    size_t best = 0;
    double bestValue = 0;
    for (size_t k = 0; k < deep; ++k) {
        double next = 0;
        for (const BoardSwap& swap : SwapOutlook::legalSwaps(candidates[k].after.pieces)) {
            next = std::max(next, worth(SwapOutlook::of(candidates[k].after, swap), candidates[k].after));
        }
        const double value = candidates[k].value + kNextMoveShare * next;
        if (k == 0 || value > bestValue) {
            best = k;
            bestValue = value;
        }
    }
    return candidates[best].swap;
}

GoalBoard CandyLevelBot::readBoard(const CandyManager& board) {
    LOOM_ASSERT(board.candyMapData && board.candyJelly && board.candyCream, "the bot looks at a fully made board");
    GoalBoard goal;
    goal.pieces = CandyCorrectMap::snapshotBoard();
    goal.mode = CandyManager::gameMode;
    goal.collect = CandyManager::collectCandy;
    const CandyMapData& map = *board.candyMapData;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            GoalCell& cell = *goal.cell(at);
            cell.jelly = static_cast<uint8_t>(board.candyJelly->getCandyJellyLayerNum(at));
            cell.cream = static_cast<uint8_t>(board.candyCream->getCreamLayerNum(at));
            cell.chocolate = map.getMapCellStates(at, MapCellChocolate);
            cell.exit = map.getMapCellStates(at, MapCellIngredientExit);
            cell.gapBelow = map.getMapCellStates(at, MapCellGapBelow);
            cell.gapAbove = map.getMapCellStates(at, MapCellGapAbove);
            if (const CandyCell* candy = map.getCandyByIndex(at); candy && candy->getSpecial() == SpecialExplosion) {
                cell.bombTurns = static_cast<int8_t>(std::clamp(candy->getExplosionTime(), 1, 100));
            }
            goal.hasChocolate = goal.hasChocolate || cell.chocolate;
        }
    }
    return goal;
}
