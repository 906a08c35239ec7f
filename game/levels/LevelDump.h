#pragma once
// A plain-text dump of one level record, for the command line (--dump-level N) and for checking that
// the table holds what a level designer wrote.

#include <string>

// Writes the dump of level 1..185 into `out` (replacing its contents) and answers true; answers false
// and leaves `out` alone for 0, a number above 185 or an empty slot. The dump is, line by line:
//
//   words: W0 W1 ... W25        the 26 record words in decimal on one line, separated by spaces;
//                               W0 is 81 (the number of cell words it points to) and W25 the number of
//                               entries of the portal list (0 when there is none)
//   row 0: 0x.. 0x.. ...        nine lines, row 0 (the top) first: the row's nine cell words as they
//   ...                         stand in the table, in lower-case hex with a 0x prefix
//   portal: X,Y -> X,Y          one line per entry of the portal list, entrance then exit, including
//                               entries beyond the portal count
//
// Every line ends in a newline.
bool formatLevelDump(int level, std::string& out);
