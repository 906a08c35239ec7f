#pragma once
// Keeps the board playable: fills the starting board with candies that form no match, looks for a
// possible move after every cascade, makes the three candies of that move pulse when the player
// hesitates, and rearranges the board when no move is left.
#include "PlayGame/CandyLogic/BoardSnapshot.h"
#include "PlayGame/CandyLogic/MoveFinder.h"
#include "PlayGame/CandyLogic/ResortPlanner.h"

#include "core/RefPtr.h"
#include "core/RefVector.h"

#include <array>
#include <optional>

class CandyCell;
class CandyDispelCell;

namespace loom {
class Node;
}

class CandyCorrectMap {
public:
    // Idle frames between two hint pulses, and the length of one pulse.
    static constexpr int kHintIdleFrames = 240;
    static constexpr float kHintSeconds = 3.0f;

    // Frames the board has been idle in the playing state.
    static int idleCounter;

    CandyCorrectMap();
    ~CandyCorrectMap();
    CandyCorrectMap(const CandyCorrectMap&) = delete;
    CandyCorrectMap& operator=(const CandyCorrectMap&) = delete;

    // Fills every empty candy cell of the starting board, then rearranges it when no move exists
    // (unless the level keeps its starting board). The argument is not used.
    void createCandyWithMapData(int colours);
    // Whether a tiny board gets an insurance colour: the level has no fixed seed and has at most
    // twice as many candy cells as colours.
    bool isNeedToCreateInsureCandy();
    // Puts the candy into the map; if it then stands in a match, takes it out again and answers
    // false.
    bool setCandyByIndexAndCheckDispel(CandyIndex index, CandyCell* cell);

    // Per frame: hint timing and the detection of a board without moves.
    void updateCandyCorrectMap();

    // True when no move exists; otherwise remembers the first move found as the hint.
    bool isNeedToResortCandy();
    bool isCandyDispelByMove(CandyCell* cell, CandyIndex target);
    bool isCandySpecialDispelByMove(CandyCell* cell, CandyIndex target);
    void setDispelTipsIndex(CandyDispelCell* dispel);

    void displayCandyDispelTips();
    void cancelCandyDispelTips(float dt = 0.0f);
    void setDisplayCandyDispelTipsFlag(bool on) { _hintsOn = on; }

    // Rearranges the movable candies; true when a possible move was planted. With includeLocked
    // the locked candies are rearranged too (only for the starting board).
    bool resortCandyExecute(bool includeLocked);

    // The steps of the rearrangement.
    bool resortCandyInit(bool includeLocked);
    bool getMapDispelFlag();
    bool getStatesFromResortMap(CandyIndex index) const;
    void getColorCount(bool fromPool);
    void sortColorCount();
    bool setCandyCanDispel();
    // Puts every pooled candy back; false when no arrangement without a ready match was found.
    bool backTrackingResort();

    bool getResortState() const { return _resortRunning; }
    void setResortState(bool running) { _resortRunning = running; }
    bool getResortResult() const { return _resortResult; }
    void setResortResult(bool result) { _resortResult = result; }

    const std::array<CandyIndex, 3>& getHintCells() const { return _hintCells; }
    const std::array<CandyIndex, 3>& getPlantCells() const { return _plantCells; }
    // The hint candy k (0..2) currently pulsing, or null.
    CandyCell* getHintCandy(int k) const;
    const loom::RefVector<CandyCell>& getPool() const { return _pool; }

    // What the rules see of the resting board right now.
    static BoardSnapshot snapshotBoard();

private:
    void applyPlan(const ResortPlanner& plan);
    void feedReadyMatches(const std::vector<CandyIndex>& cells);

    bool _hintsOn = true;
    std::array<CandyIndex, 3> _hintCells{cIndex(-1, -1), cIndex(-1, -1), cIndex(-1, -1)};
    std::array<CandyIndex, 3> _plantCells{cIndex(-1, -1), cIndex(-1, -1), cIndex(-1, -1)};
    std::array<loom::RefPtr<CandyCell>, 3> _hintCandies;  // all empty; no `{}`, which needs the complete type
    // The node the end of a pulse is scheduled on, so that it can be called off.
    loom::RefPtr<loom::Node> _tipsHost;
    loom::RefVector<CandyCell> _pool;
    std::array<bool, kCellCount> _refillMask{};
    std::array<ColourCount, 6> _colourCounts{};
    bool _resortRunning = false;
    bool _resortResult = true;
    // The plan of the rearrangement in progress (between resortCandyInit and backTrackingResort).
    std::optional<ResortPlanner> _plan;
};
