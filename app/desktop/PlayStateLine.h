#pragma once
// One line that says where a play scene stands, printed by --print-state at the end of a run
// so that two runs can be compared (a recorded game and its replay end on the same line):
//
//   level=6 state=StatePlaying score=1480 moves_left=17 cells=5c1f0a93 board=rrgbyp.../...
//
// board is the candies of the nine rows, top row first, one letter a cell as board dumps
// write them; cells is a checksum of the 81 cell state words (jelly, locks, cream, ...).
// Outside a play scene: "level=N state=none".
#include <string>

class PlayStateLine {
public:
    static std::string current();
};
