/*
 * Gives bounds-checked access to goal cells; off-board reads share one constant cell, so the
 * returned reference stays valid.
 */
#include "PlayGame/CandyLogic/GoalBoard.h"

namespace {
const GoalCell kOffBoard{};
}

const GoalCell& GoalBoard::at(CandyIndex i) const {
    return cIndexOnBoard(i) ? cells[static_cast<size_t>(cIndexCell(i))] : kOffBoard;
}

GoalCell* GoalBoard::cell(CandyIndex i) {
    return cIndexOnBoard(i) ? &cells[static_cast<size_t>(cIndexCell(i))] : nullptr;
}
