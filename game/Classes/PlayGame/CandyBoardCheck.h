#pragma once
// The rules a sound board keeps in every frame, checked from outside the board code: each
// slot's candy knows its own cell (a swapping candy names its target early), no candy sits in
// two slots, every candy in a slot is in the board layer's candy container, and at rest the
// candy bit of every cell agrees with its slot and no piece is left outside a slot.
//
// The autoplay run checks these after every frame when asked to, and the board tests use the
// same rules; each problem is one line that names the rule and the cell.
#include <string>
#include <vector>

class CandyManager;

class CandyBoardCheck {
public:
    // Every broken rule of the board right now; empty when the board is sound.
    static std::vector<std::string> problems(const CandyManager& board);
};
