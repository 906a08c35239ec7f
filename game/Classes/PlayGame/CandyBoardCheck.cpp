#include "PlayGame/CandyBoardCheck.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"

#include <set>

namespace {

std::string cellName(CandyIndex at) { return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")"; }

// The rules that hold in every frame, moving or not. Fills `seen` with the candies in slots.
void checkSlots(const CandyManager& m, std::set<const CandyCell*>& seen, std::vector<std::string>& problems) {
    const CandyMapData& map = *m.candyMapData;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            CandyCell* cell = map.getCandyByIndex(at);
            if (!cell) continue;
            // A swapping candy already names the cell it heads for; the two slots trade when both
            // candies arrive.
            if (!cIndexEqual(cell->getIndex(), at) && !cell->getCandyStates(CellStateMoving)) {
                problems.push_back("the candy in " + cellName(at) + " believes it is in " + cellName(cell->getIndex()));
            }
            if (!seen.insert(cell).second) problems.push_back("a candy sits in two slots, one of them " + cellName(at));
            if (!m.candyShare->getLayerIncludeCandy(cell)) {
                problems.push_back("the candy in " + cellName(at) + " is not in the board layer");
            }
        }
    }
}

// The rules of a board at rest: the occupied bits agree with the slots, and no candy of the
// board layer is outside a slot.
void checkAtRest(const CandyManager& m, const std::set<const CandyCell*>& seen, std::vector<std::string>& problems) {
    const CandyMapData& map = *m.candyMapData;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            const bool bit = map.getMapCellStates(at, MapCellCandy);
            const bool slot = map.getCandyByIndex(at) != nullptr;
            if (bit && !slot) problems.push_back("at rest, " + cellName(at) + " is marked occupied but holds no candy");
            if (!bit && slot) problems.push_back("at rest, " + cellName(at) + " holds a candy but is not marked occupied");
        }
    }
    for (loom::Node* child : m.candyBaseLayer->getCandyParent()->getChildren()) {
        auto* cell = dynamic_cast<CandyCell*>(child);
        if (cell && !seen.count(cell)) {
            problems.push_back("at rest, a candy heading for " + cellName(cell->getIndex()) + " sits in no slot");
        }
    }
}

} // namespace

std::vector<std::string> CandyBoardCheck::problems(const CandyManager& m) {
    std::vector<std::string> problems;
    if (!m.candyMapData || !m.candyShare || !m.candyBaseLayer || !m.candyCombination) {
        problems.push_back("the board is missing a part (map, shared services, board layer or combinations)");
        return problems;
    }
    std::set<const CandyCell*> seen;
    checkSlots(m, seen, problems);
    const bool atRest = m.candyShare->getAllCandyStopAction(true) && m.candyCombination->getCombinationActionDone();
    if (atRest) checkAtRest(m, seen, problems);
    return problems;
}
