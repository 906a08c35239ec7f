#pragma once
// The plan of a reshuffle on a snapshot of the board. The pieces taken off the board form the pool;
// their cells form the refill mask. Three pieces of one colour are planted so that one swap lines
// them up, then the rest go back by a backtracking search that avoids ready matches.
//
// The search tries the six colours at each cell from a random first one and steps back when all
// six fail. It ends when every cell is filled, when it has stepped back past the first cell (no
// arrangement exists), or after a fixed number of steps (the space can be huge when the pool holds
// only one or two colours). In the last two cases the remaining pieces are put back anyway, each
// into a cell where it makes no match if there is one, so that no piece is ever lost.
#include "PlayGame/CandyLogic/BoardSnapshot.h"

#include <array>
#include <functional>
#include <vector>

struct PoolPiece {
    CandyColor colour = ColorRed;
    CandySpecial special = SpecialNone;
};

struct ColourCount {
    CandyColor colour = ColorRed;
    int count = 0;
};

class ResortPlanner {
public:
    static constexpr int kMaxSearchSteps = 200000;

    // `board` holds what stays in place; the masked cells must be empty on it. Pool piece n is
    // named by its number n in every answer.
    ResortPlanner(const BoardSnapshot& board, const std::array<bool, kCellCount>& refillMask,
                  std::vector<PoolPiece> pool);

    // Finds the four masked cells of a plant pattern (A A gap A, A gap A A, or three in a line with
    // one beside it). False when the mask has no such place.
    bool getMapDispelFlag();
    // Counts the pool per colour, and sorts the counts largest first (ties: the later record moves
    // forward).
    void getColorCount();
    void sortColorCount();
    // Plants three pieces of the first colour (in sorted order) that has three and whose plant lines
    // up with nothing already on the board. Needs getMapDispelFlag and the sorted counts.
    bool setCandyCanDispel();
    // Puts the rest of the pool back. True when every piece found a cell without a ready match;
    // false when the search gave up and the fallback had to place the rest.
    bool backTrackingResort(const std::function<long()>& random);

    // The cell each pool piece went to (pool piece number -> cell), after refill.
    const std::vector<CandyIndex>& destinations() const { return _destination; }
    // The plant cells (the hint of the planted move) once getMapDispelFlag succeeded.
    const std::array<CandyIndex, 3>& plantCells() const { return _plant; }
    const std::array<ColourCount, 6>& colourCounts() const { return _counts; }
    const BoardSnapshot& board() const { return _board; }
    // Pool pieces not yet placed, in pool order.
    const std::vector<int>& pool() const { return _poolOrder; }
    // Cells of placed pieces that stand in a match (only after a refill that gave up).
    std::vector<CandyIndex> readyMatches() const;
    // How the last search ended: every arrangement tried, or the step limit reached.
    bool searchExhausted() const { return _exhausted; }
    int searchSteps() const { return _steps; }

private:
    bool masked(CandyIndex i) const;
    bool getMapDispelFlagByIndex(CandyIndex p, int dx, int dy);
    long getCandyInArrayByColor(CandyColor colour) const;
    int takeFirstOfColour(CandyColor colour);
    void placePiece(int piece, CandyIndex cell);
    void unplace(CandyIndex cell);
    bool placeChecked(int piece, CandyIndex cell);
    bool backTrackingGetNextColor(int& pos);
    void placeRemainder();

    BoardSnapshot _board;
    std::array<bool, kCellCount> _mask{};
    std::vector<PoolPiece> _pieces;
    std::vector<int> _poolOrder;
    std::vector<CandyIndex> _destination;
    std::array<int, kCellCount> _pieceAt{};
    std::array<CandyIndex, 3> _plant{cIndex(-1, -1), cIndex(-1, -1), cIndex(-1, -1)};
    std::array<ColourCount, 6> _counts{};
    std::array<int, kCellCount> _firstColour{};
    std::array<int, kCellCount> _currentColour{};
    bool _exhausted = false;
    int _steps = 0;
};
