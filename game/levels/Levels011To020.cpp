// Levels 11 to 20. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 11: ingredients - the first ingredients: two fruits down to the exit row.
constexpr CellWords cellState11 = boardFromText(R"(
    .........
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..EEEEE..
    .........
)");

}  // namespace

// The two fruits are the second entry of numIngredient. The leading 0 has to stay, because the
// position in the list tells the kind: {2} would ask for two of the first kind instead. The exit
// row E is the lowest open cell of each column, here one row above the edge of the drawing.
constexpr MapDataLevel MapDataLevel11 = {
    .cellState = &cellState11,
    .moveLimit = 30,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {1000, 2000, 3000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .numIngredient = {0, 2},
};
// The problem is worked out from the finished record, so the check has to stand below it, and the
// record has to stay constexpr to be usable as a template argument's input.
static_assert(LevelFollowsRules<11, firstLevelProblem(MapDataLevel11)>::value);

namespace {

// Level 12: collect - square board; locks.
constexpr CellWords cellState12 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .ooLoLoo.
    .LoLoooo.
    .oLooooo.
    .LoLoLoo.
    .ooooooo.
    .........
)");

}  // namespace

// Item 6 is above the four colours in play, so item numbers in collect are not bounded by
// numberOfColours. The targets add up to 15 + 40 = 55 for 28 moves, on a board with eight locks.
constexpr MapDataLevel MapDataLevel12 = {
    .cellState = &cellState12,
    .moveLimit = 28,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {9500, 15000, 22000},
    .numIngredientsOnScreen = 1,
    .collect = {{6, 15}, {4, 40}},
};
static_assert(LevelFollowsRules<12, firstLevelProblem(MapDataLevel12)>::value);

namespace {

// Level 13: jelly - wide board; jelly; locks.
constexpr CellWords cellState13 = boardFromText(R"(
    .SSSSSSS.
    .jojojoj.
    .ojojojo.
    .jojojoj.
    .ojLjojL.
    .jojojoK.
    .ojoKojo.
    .jojojLj.
    .ojojojo.
)");

}  // namespace

// The board is a chequer of jelly and plain cells, which shows how the two lock letters differ: K
// stands where the pattern has j, and L where it has o. K therefore counts as jelly, giving 26 j +
// 2 K = 28 cells for 20 moves. Swapping K for L would change the goal as well as the look.
constexpr MapDataLevel MapDataLevel13 = {
    .cellState = &cellState13,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {7000, 11000, 16000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<13, firstLevelProblem(MapDataLevel13)>::value);

namespace {

// Level 14: ingredients - narrow board; locks.
constexpr CellWords cellState14 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooLLo..
    ..oooLo..
    ..ooooo..
    ..ooooo..
    ..Loooo..
    ..ooooo..
    ..EEEEE..
)");

}  // namespace

// Outline, ingredients, spawn density and star scores match level 9. The difference is four locks
// and 29 moves instead of 32.
constexpr MapDataLevel MapDataLevel14 = {
    .cellState = &cellState14,
    .moveLimit = 29,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {30000, 48000, 69000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<14, firstLevelProblem(MapDataLevel14)>::value);

namespace {

// Level 15: jelly - full board; jelly; locks.
constexpr CellWords cellState15 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oooLooooo
    ojjjjjooo
    oKjjjjooo
    ojjjjjooo
    Ljjjjjooo
    ooooLoooo
    ooooooooo
)");

}  // namespace

// The jelly block is four rows of five, 20 cells with the K in its second row counted. The three L
// cells lie outside it and add no jelly.
constexpr MapDataLevel MapDataLevel15 = {
    .cellState = &cellState15,
    .moveLimit = 26,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {9500, 15000, 22000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<15, firstLevelProblem(MapDataLevel15)>::value);

namespace {

// Level 16: collect - stairs board; locks.
constexpr CellWords cellState16 = boardFromText(R"(
    SSSSS....
    oooooS...
    ooooooS..
    oooooooS.
    LoLoooooS
    oooLoLooo
    .oooooooo
    ..ooooooo
    ...oLoooo
)");

}  // namespace

// On the stairs the S cells step down with the edge, because S marks the top open cell of a column
// and not a fixed row. Moving the edge means moving its S too. The targets are 15 + 20 = 35 items
// for 32 moves.
constexpr MapDataLevel MapDataLevel16 = {
    .cellState = &cellState16,
    .moveLimit = 32,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {12000, 19000, 27500},
    .numIngredientsOnScreen = 1,
    .collect = {{2, 15}, {4, 20}},
};
static_assert(LevelFollowsRules<16, firstLevelProblem(MapDataLevel16)>::value);

namespace {

// Level 17: ingredients - wide board; cream.
constexpr CellWords cellState17 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooccc.
    .oooocco.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .EEEEEEE.
)");

}  // namespace

// Four ingredients are needed, one of the first kind and three of the second, and
// numIngredientsOnScreen is 2 here. The five cream cells stand at the upper right, above the exits
// of columns 4 to 6 counted from 0, and of column 7.
constexpr MapDataLevel MapDataLevel17 = {
    .cellState = &cellState17,
    .moveLimit = 36,
    .gameMode = ModeIngredients,
    .numberOfColours = 4,
    .starScoreNum = {32000, 51000, 73500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 2,
    .numIngredient = {1, 3},
};
static_assert(LevelFollowsRules<17, firstLevelProblem(MapDataLevel17)>::value);

namespace {

// Level 18: jelly - H board; jelly; locks.
constexpr CellWords cellState18 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooL...ooo
    ojjSSSooo
    LKjjjjooo
    ojjjjjLoo
    ojj...ooo
    ooo...ooL
    ooL...LLo
)");

}  // namespace

// The middle columns open only at the bar of the H, so their S cells sit in the fourth row. Jelly
// takes 13 j and one K, 14 cells, all in the left leg and the bar; the right leg has none.
constexpr MapDataLevel MapDataLevel18 = {
    .cellState = &cellState18,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {11000, 17500, 25500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<18, firstLevelProblem(MapDataLevel18)>::value);

namespace {

// Level 19: time - narrow board; cream.
constexpr CellWords cellState19 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ccooo..
    ..coooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
)");

}  // namespace

// timeLimit counts seconds, as level 20 shows with 60 for its minute, so this level lasts a minute
// and a half. moveLimit is still filled in, with the same 45 on the time levels 19 and 20.
constexpr MapDataLevel MapDataLevel19 = {
    .cellState = &cellState19,
    .moveLimit = 45,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {21000, 33500, 48500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<19, firstLevelProblem(MapDataLevel19)>::value);

namespace {

// Level 20: time - the first time level: a minute on the full board.
constexpr CellWords cellState20 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
)");

}  // namespace

// This is level 19's setup with 60 seconds instead of 90 and all 81 cells open. gameMode has to be
// ModeTime as well; the record names the mode separately from the limit.
constexpr MapDataLevel MapDataLevel20 = {
    .cellState = &cellState20,
    .moveLimit = 45,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {15000, 25000, 45000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<20, firstLevelProblem(MapDataLevel20)>::value);

}  // namespace levels
