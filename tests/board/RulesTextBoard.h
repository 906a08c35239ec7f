#pragma once
// Small boards for the match-rule tests, written as rows of space-separated cells (row 0 first;
// missing rows and columns are off the board):
//   .        off the board          -        an empty board cell
//   r b g o y p                      a plain candy of that colour
//   then any of these marks:  h horizontal stripes, v vertical stripes, w wrapped bomb,
//                             s bomb waiting for its second blast, t timed bomb, m time bonus,
//                             # locked
//   *        colour bomb            i        ingredient            l        licorice
#include "PlayGame/CandyLogic/BoardSnapshot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

inline CandyColor rulesColourOf(char c) {
    switch (c) {
    case 'r': return ColorRed;
    case 'b': return ColorBlue;
    case 'g': return ColorGreen;
    case 'o': return ColorOrange;
    case 'y': return ColorYellow;
    case 'p': return ColorPurple;
    default: ADD_FAILURE() << "unknown colour letter " << c; return ColorRed;
    }
}

inline BoardSnapshot rulesBoard(const std::string& text) {
    BoardSnapshot board;
    std::istringstream lines(text);
    std::string line;
    int32_t y = 0;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::string token;
        int32_t x = 0;
        while (cells >> token) {
            const CandyIndex at = cIndex(x++, y);
            SnapshotCell* cell = board.cell(at);
            if (!cell) {
                ADD_FAILURE() << "board wider or taller than 9";
                continue;
            }
            if (token == ".") continue;
            cell->exists = true;
            if (token == "-") continue;
            if (token == "*") { board.put(at, ColorColorless, SpecialColorful); continue; }
            if (token == "i") { board.put(at, ColorIngredientA, SpecialIngredient); continue; }
            if (token == "l") { board.put(at, ColorLicorice, SpecialLicorice); continue; }
            CandySpecial special = SpecialNone;
            for (char mark : token.substr(1)) {
                switch (mark) {
                case 'h': special = SpecialHorizontal; break;
                case 'v': special = SpecialVertical; break;
                case 'w': special = SpecialBomb; break;
                case 's': special = SpecialBombSecond; break;
                case 't': special = SpecialExplosion; break;
                case 'm': special = SpecialMoreTime; break;
                case '#': cell->locked = true; break;
                default: ADD_FAILURE() << "unknown mark " << mark << " in " << token;
                }
            }
            board.put(at, rulesColourOf(token[0]), special);
        }
        if (x > 0) ++y;
    }
    return board;
}
