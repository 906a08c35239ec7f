#pragma once
// Boards written as text: nine rows of nine characters, row 0 (the top row) first, one character per
// cell, converted to the 81 cell words at compile time.
//
// Legend (the common combinations of cell bits):
//
//   .  0x0       not part of the board
//   -  0x1       board cell that starts empty (gravity fills it)
//   o  0x2       candy
//   S  0x12      spawn cell with a candy
//   s  0x10      spawn cell that starts empty
//   j  0x6       candy on one layer of jelly
//   J  0xa       candy on two layers of jelly
//   i  0x4       one layer of jelly, the cell starts empty
//   I  0x8       two layers of jelly, the cell starts empty
//   L  0x82      locked candy
//   K  0x86      locked candy on one layer of jelly
//   C  0x120     chocolate
//   F  0x800020  chocolate factory
//   c  0x60      cream of one layer
//   2  0x80020   cream of two layers
//   3  0x100020  cream of three layers
//   4  0x200020  cream of four layers
//   R  0x10002   licorice
//   B  0x20002   timed bomb
//   E  0x202     candy on an ingredient exit
//   v  0xc02     candy above a gap: what leaves it downwards crosses the non-board cells below
//   ^  0x1402    candy below a gap: fed across the non-board cells above
//
// Rare combinations are written as extra bits for single cells, ORed into the word the legend gives:
//
//   constexpr CellWords cells = boardFromText(R"(
//       .........
//       SSSSSSSSS
//       ...
//   )", {{4, 3, cellMask(MapCellJelly1)}});   // jelly under the chocolate at column 4, row 3
//
// Leading and trailing blanks of a line and empty lines are ignored, so a board can be indented in a
// raw string literal; inside a row every character is a cell.

#include <initializer_list>
#include <span>
#include <string_view>

#include "levels/LevelData.h"

// Word of one legend character; `known` tells whether the character is in the legend.
constexpr uint32_t legendWord(char c, bool& known) {
    known = true;
    switch (c) {
    case '.': return 0x0;
    case '-': return 0x1;
    case 'o': return 0x2;
    case 'S': return 0x12;
    case 's': return 0x10;
    case 'j': return 0x6;
    case 'J': return 0xa;
    case 'i': return 0x4;
    case 'I': return 0x8;
    case 'L': return 0x82;
    case 'K': return 0x86;
    case 'C': return 0x120;
    case 'F': return 0x800020;
    case 'c': return 0x60;
    case '2': return 0x80020;
    case '3': return 0x100020;
    case '4': return 0x200020;
    case 'R': return 0x10002;
    case 'B': return 0x20002;
    case 'E': return 0x202;
    case 'v': return 0xc02;
    case '^': return 0x1402;
    default: known = false; return 0;
    }
}

// Bits added to one cell on top of its legend character.
struct CellExtra {
    int x = 0;
    int y = 0;
    uint32_t bits = 0;
};

enum class BoardTextError {
    None,
    TooFewRows,        // fewer than nine non-empty lines
    TooManyRows,       // more than nine non-empty lines
    WrongRowLength,    // a row that is not nine characters long
    UnknownCharacter,  // a character outside the legend
    ExtraOffBoard,     // extra bits for a cell outside 0..8 x 0..8
};

struct BoardTextResult {
    CellWords cells{};
    BoardTextError error = BoardTextError::None;
    int row = -1;     // row (0..8) of the fault, -1 when it concerns the whole text
    int column = -1;  // column of the fault, -1 when it concerns a whole row
};

namespace board_text_detail {
constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace board_text_detail

// Converts a text board; on a fault the result names it and where it is (cells are then all 0).
// The span form serves a board read at run time (a level file), whose extras are not known to
// the compiler.
constexpr BoardTextResult parseBoardText(std::string_view text, std::span<const CellExtra> extras) {
    using board_text_detail::isBlank;
    BoardTextResult result;
    CellWords cells{};
    int row = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::size_t first = pos;
        std::size_t last = end;
        while (first < last && isBlank(text[first])) ++first;
        while (last > first && isBlank(text[last - 1])) --last;
        if (last > first) {
            if (row >= kLevelBoardSize) {
                result.error = BoardTextError::TooManyRows;
                return result;
            }
            if (last - first != static_cast<std::size_t>(kLevelBoardSize)) {
                result.error = BoardTextError::WrongRowLength;
                result.row = row;
                return result;
            }
            for (int x = 0; x < kLevelBoardSize; ++x) {
                bool known = false;
                uint32_t word = legendWord(text[first + static_cast<std::size_t>(x)], known);
                if (!known) {
                    result.error = BoardTextError::UnknownCharacter;
                    result.row = row;
                    result.column = x;
                    return result;
                }
                cells[static_cast<std::size_t>(row * kLevelBoardSize + x)] = word;
            }
            ++row;
        }
        pos = end + 1;
    }
    if (row < kLevelBoardSize) {
        result.error = BoardTextError::TooFewRows;
        return result;
    }
    for (const CellExtra& extra : extras) {
        if (extra.x < 0 || extra.x >= kLevelBoardSize || extra.y < 0 || extra.y >= kLevelBoardSize) {
            result.error = BoardTextError::ExtraOffBoard;
            result.row = extra.y;
            result.column = extra.x;
            return result;
        }
        cells[static_cast<std::size_t>(extra.y * kLevelBoardSize + extra.x)] |= extra.bits;
    }
    result.cells = cells;
    return result;
}

constexpr BoardTextResult parseBoardText(std::string_view text, std::initializer_list<CellExtra> extras = {}) {
    return parseBoardText(text, std::span<const CellExtra>(extras.begin(), extras.size()));
}

// Named after the fault so that a broken board in a level file stops the build with a telling message
// ("call to non-constexpr function ..."); they are never called outside a failing compile-time check.
inline void boardTextHasTooFewRows() {}
inline void boardTextHasTooManyRows() {}
inline void boardTextRowIsNotNineCharacters() {}
inline void boardTextHasCharacterOutsideLegend() {}
inline void boardTextExtraBitsOffBoard() {}

// The compile-time form used by the level files: a faulty board text does not compile.
consteval CellWords boardFromText(std::string_view text, std::initializer_list<CellExtra> extras = {}) {
    BoardTextResult result = parseBoardText(text, extras);
    switch (result.error) {
    case BoardTextError::None: break;
    case BoardTextError::TooFewRows: boardTextHasTooFewRows(); break;
    case BoardTextError::TooManyRows: boardTextHasTooManyRows(); break;
    case BoardTextError::WrongRowLength: boardTextRowIsNotNineCharacters(); break;
    case BoardTextError::UnknownCharacter: boardTextHasCharacterOutsideLegend(); break;
    case BoardTextError::ExtraOffBoard: boardTextExtraBitsOffBoard(); break;
    }
    return result.cells;
}
