// Where chocolate grows, decided on plain flags with a scripted generator.
#include "PlayGame/CandyLogic/ChocolateGrowth.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Rows of space-separated cells, row 0 first: g a growing cell, o a swallowable piece, - neither.
ChocolateField field(const std::string& text) {
    ChocolateField f;
    std::istringstream lines(text);
    std::string line;
    int y = 0;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::string token;
        int x = 0;
        for (; cells >> token; ++x) {
            const size_t c = static_cast<size_t>(cIndexCell(cIndex(x, y)));
            f.grows[c] = token == "g";
            f.swallowable[c] = token == "o";
        }
        if (x > 0) ++y;
    }
    return f;
}

// Answers the given draws in turn and counts them.
struct ScriptedDraws {
    std::vector<long> values;
    size_t used = 0;
    long operator()() { return values.at(used++ % values.size()); }
};

constexpr long kKeep[] = {0, 1, 2, 3};  // every neighbour stays where it is: below, above, right, left

std::function<long()> drawsOf(ScriptedDraws& d) {
    return [&d] { return d(); };
}

TEST(ChocolateGrowth, TheUnshuffledOrderIsBelowAboveRightLeft) {
    ScriptedDraws d{{std::begin(kKeep), std::end(kKeep)}};
    const auto around = shuffledNeighbours(cIndex(4, 4), drawsOf(d));
    const CandyIndex expected[] = {{4, 5}, {4, 3}, {5, 4}, {3, 4}};
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(cIndexEqual(around[i], expected[i])) << i;
    EXPECT_EQ(d.used, 4u);
}

TEST(ChocolateGrowth, EachNeighbourIsExchangedWithTheOneItsDrawNames) {
    // Step by step:
    //   start          below above right left
    //   i=0, draw 3 -> left  above right below
    //   i=1, draw 0 -> above left  right below
    //   i=2, draw 2 -> above left  right below
    //   i=3, draw 1 -> above below right left
    ScriptedDraws d{{3, 0, 2, 1}};
    const auto around = shuffledNeighbours(cIndex(4, 4), drawsOf(d));
    const CandyIndex expected[] = {{4, 3}, {4, 5}, {5, 4}, {3, 4}};
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(cIndexEqual(around[i], expected[i])) << i;
}

TEST(ChocolateGrowth, TheFirstGrowingCellFromTheStartThatReachesAPieceTakesIt) {
    const ChocolateField f = field(
        "g - - - - - - - g\n"
        "o - - - - - - - -\n"
        "- - - - g o - - -");
    struct Case { long start; CandyIndex taken; size_t draws; };
    const Case cases[] = {
        {0, {0, 1}, 4},   // the corner's piece below it
        {1, {5, 2}, 8},   // (8, 0) reaches nothing, then (4, 2) takes its right-hand piece
        {9, {5, 2}, 4},   // past (8, 0): (4, 2) is the first tried
        {23, {0, 1}, 4},  // past the last growing cell: round to the corner
    };
    for (const Case& c : cases) {
        ScriptedDraws d{{std::begin(kKeep), std::end(kKeep)}};
        const std::optional<CandyIndex> taken = chocolateGrowth(f, c.start, drawsOf(d));
        ASSERT_TRUE(taken.has_value()) << "start " << c.start;
        EXPECT_TRUE(cIndexEqual(*taken, c.taken)) << "start " << c.start << ": " << taken->x << "," << taken->y;
        EXPECT_EQ(d.used, c.draws) << "four draws for every growing cell tried, start " << c.start;
    }
}

TEST(ChocolateGrowth, TheShuffleDecidesBetweenTwoPieces) {
    const ChocolateField f = field(
        "- o -\n"
        "o g -\n"
        "- - -");
    ScriptedDraws kept{{std::begin(kKeep), std::end(kKeep)}};
    const std::optional<CandyIndex> above = chocolateGrowth(f, 0, drawsOf(kept));
    ASSERT_TRUE(above.has_value());
    EXPECT_TRUE(cIndexEqual(*above, cIndex(1, 0)));
    ScriptedDraws leftFirst{{3, 1, 2, 3}};  // the left neighbour moves to the front
    const std::optional<CandyIndex> left = chocolateGrowth(f, 0, drawsOf(leftFirst));
    ASSERT_TRUE(left.has_value());
    EXPECT_TRUE(cIndexEqual(*left, cIndex(0, 1)));
}

TEST(ChocolateGrowth, NothingGrowsWithoutAReachablePieceButEveryGrowingCellDraws) {
    const ChocolateField f = field(
        "g - o\n"
        "- - -\n"
        "- - g");
    ScriptedDraws d{{std::begin(kKeep), std::end(kKeep)}};
    EXPECT_FALSE(chocolateGrowth(f, 40, drawsOf(d)).has_value());
    EXPECT_EQ(d.used, 8u);
    ScriptedDraws none{{0}};
    EXPECT_FALSE(chocolateGrowth(field("o o o"), 0, drawsOf(none)).has_value());
    EXPECT_EQ(none.used, 0u) << "no growing cell, no draw";
}

}  // namespace
