// Text boards: every legend character, indentation, extra bits, and the faults a level author makes.
#include <gtest/gtest.h>

#include <string>

#include "levels/BoardText.h"

namespace {

// Feeds text boards to the parser in two ways: boards built at run time, with one letter or one
// defect varied, and a board converted at compile time whose words are then read by index. Both
// give 81 words in row order, so column x of row y sits at y * 9 + x. The fault cases compare the
// error, the row and column it reports, and require the cells to come back all zero.
struct LegendCase {
    char c;
    uint32_t word;
};

const LegendCase kLegend[] = {
    {'.', 0x0},      {'-', 0x1},      {'o', 0x2},     {'S', 0x12},     {'s', 0x10},     {'j', 0x6},
    {'J', 0xa},      {'i', 0x4},      {'I', 0x8},     {'L', 0x82},     {'K', 0x86},     {'C', 0x120},
    {'F', 0x800020}, {'c', 0x60},     {'2', 0x80020}, {'3', 0x100020}, {'4', 0x200020}, {'R', 0x10002},
    {'B', 0x20002},  {'E', 0x202},    {'v', 0xc02},   {'^', 0x1402},
};

// A row is nine characters and a newline, so row y starts at offset y * 10 and the text is 90
// characters long; the fault cases cut at these offsets. x must be 0..8 because it indexes the row
// unchecked, while a y outside 0..8 just leaves the board plain.
std::string boardWith(char c, int x, int y) {
    std::string text;
    for (int row = 0; row < 9; ++row) {
        std::string line(9, 'o');
        if (row == y) line[static_cast<std::size_t>(x)] = c;
        text += line + "\n";
    }
    return text;
}

// Converted at compile time, as the level files do.
constexpr CellWords kCompiled = boardFromText(R"(
    .........
    .SSSSSSS.
    .ojjjjjo.
    .oLCcFRo.
    .o23B4Eo.
    .v.....v.
    .^.....^.
    .-iIsK--.
    .........
)", {{3, 3, cellMask(MapCellJelly1)}, {8, 0, 0x2}});

}  // namespace

TEST(BoardText, EveryLegendCharacterGivesItsWord) {
    for (const LegendCase& l : kLegend) {
        BoardTextResult r = parseBoardText(boardWith(l.c, 4, 5));
        ASSERT_EQ(r.error, BoardTextError::None) << "character " << l.c;
        EXPECT_EQ(r.cells[5 * 9 + 4], l.word) << "character " << l.c;
        // Index 48, the cell just to the left, must keep its plain word: the letter sets one cell
        // and does not shift the row.
        EXPECT_EQ(r.cells[5 * 9 + 3], 0x2u) << "the neighbour of " << l.c;
    }
}

TEST(BoardText, CompiledBoardIsRowMajorFromTheTop) {
    EXPECT_EQ(kCompiled[0], 0x0u);
    EXPECT_EQ(kCompiled[1 * 9 + 1], 0x12u);
    EXPECT_EQ(kCompiled[2 * 9 + 2], 0x6u);
    EXPECT_EQ(kCompiled[3 * 9 + 2], 0x82u);
    // 'C' alone gives 0x120. The extra entry for (3, 3) adds 0x4, so extra bits are joined to the
    // word from the text, not put in its place.
    EXPECT_EQ(kCompiled[3 * 9 + 3], 0x124u) << "chocolate with jelly added underneath";
    EXPECT_EQ(kCompiled[4 * 9 + 6], 0x202u);
    EXPECT_EQ(kCompiled[5 * 9 + 1], 0xc02u);
    EXPECT_EQ(kCompiled[6 * 9 + 7], 0x1402u);
    EXPECT_EQ(kCompiled[7 * 9 + 5], 0x86u);
    EXPECT_EQ(kCompiled[8], 0x2u) << "extra bits on a cell the text leaves out";
}

TEST(BoardText, BlankLinesAndIndentationAreIgnored) {
    std::string text = "\n\n";
    for (int row = 0; row < 9; ++row) text += "   \t" + std::string(9, row == 0 ? 'S' : 'o') + "  \r\n\n";
    BoardTextResult r = parseBoardText(text);
    ASSERT_EQ(r.error, BoardTextError::None);
    EXPECT_EQ(r.cells[0], 0x12u);
    EXPECT_EQ(r.cells[80], 0x2u);
}

TEST(BoardText, FaultsAreNamedWithTheirPlace) {
    struct FaultCase {
        const char* name;
        std::string text;
        BoardTextError error;
        int row;
        int column;
    };
    // Cutting the first 10 characters drops row 0 and leaves eight rows. Erasing offset 30 takes
    // the first character of row 3, so that row is one short.
    std::string nine = boardWith('o', 0, 0);
    const FaultCase cases[] = {
        {"eight rows", nine.substr(10), BoardTextError::TooFewRows, -1, -1},
        {"ten rows", nine + "ooooooooo\n", BoardTextError::TooManyRows, -1, -1},
        {"short row", boardWith('o', 0, 0).replace(30, 1, ""), BoardTextError::WrongRowLength, 3, -1},
        {"space inside a row", boardWith(' ', 4, 6), BoardTextError::UnknownCharacter, 6, 4},
        {"unknown character", boardWith('x', 7, 2), BoardTextError::UnknownCharacter, 2, 7},
        {"empty text", "", BoardTextError::TooFewRows, -1, -1},
    };
    for (const FaultCase& c : cases) {
        BoardTextResult r = parseBoardText(c.text);
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_EQ(r.row, c.row) << c.name;
        EXPECT_EQ(r.column, c.column) << c.name;
        EXPECT_EQ(r.cells, CellWords{}) << c.name << ": a faulty board converts to nothing";
    }
    BoardTextResult off = parseBoardText(nine, {{9, 0, 0x4}});
    EXPECT_EQ(off.error, BoardTextError::ExtraOffBoard);
    EXPECT_EQ(off.column, 9);
}
