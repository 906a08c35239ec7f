#pragma once
// What the level bot sees of a resting board: the pieces (a BoardSnapshot) and, per cell, what
// stands between the player and the level's goal: jelly layers, cream layers, chocolate, the
// ingredient exits and the countdown of a timed bomb. Plain data read from the live board once
// per decision (or written by hand in a test).
#include "PlayGame/CandyLogic/BoardSnapshot.h"

#include <array>
#include <cstdint>

struct GoalCell {
    uint8_t jelly = 0;       // jelly layers under the piece, 0..2
    uint8_t cream = 0;       // cream layers filling the cell, 0..4
    bool chocolate = false;  // chocolate (or a chocolate factory) fills the cell
    bool exit = false;       // an ingredient resting here is collected
    bool gapBelow = false;   // falls lead across the non-board cells below
    bool gapAbove = false;   // fed across the non-board cells above
    int8_t bombTurns = 0;    // moves before the timed bomb here goes off; 0: no timed bomb
};

struct GoalBoard {
    BoardSnapshot pieces;
    std::array<GoalCell, kCellCount> cells{};
    int32_t mode = ModeScore;
    // The collect goal's slots with what is still missing (collect mode only).
    std::array<CandyCollectSlot, 3> collect{};
    // Any chocolate on the board: a move that clears none lets it grow.
    bool hasChocolate = false;

    // Off-board indices read as an empty cell; cell() answers null for them.
    const GoalCell& at(CandyIndex i) const;
    GoalCell* cell(CandyIndex i);
};
