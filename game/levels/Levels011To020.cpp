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
static_assert(LevelFollowsRules<11, firstLevelProblem(MapDataLevel11, 11)>::value);

namespace {

// Level 12: ingredients - one fruit of each kind down seven columns.
constexpr CellWords cellState12 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel12 = {
    .cellState = &cellState12,
    .moveLimit = 17,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {23000, 52500, 65000},
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {1, 1},
};
static_assert(LevelFollowsRules<12, firstLevelProblem(MapDataLevel12, 12)>::value);

namespace {

// Level 13: score - the first locks: a row of locked candies across the middle.
constexpr CellWords cellState13 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .LLLLLLL.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel13 = {
    .cellState = &cellState13,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {13500, 29000, 48000},
};
static_assert(LevelFollowsRules<13, firstLevelProblem(MapDataLevel13, 13)>::value);

namespace {

// Level 14: jelly - jelly along the floor, three candies locked on it.
constexpr CellWords cellState14 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    jKjjKjjKj
    jjjjjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel14 = {
    .cellState = &cellState14,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {30500, 89000, 114000},
};
static_assert(LevelFollowsRules<14, firstLevelProblem(MapDataLevel14, 14)>::value);

namespace {

// Level 15: collect - make striped candies: match four in a line.
constexpr CellWords cellState15 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    .ooooooo.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel15 = {
    .cellState = &cellState15,
    .moveLimit = 9,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {7900, 26500, 36000},
    .collect = {{8, 3}},
};
static_assert(LevelFollowsRules<15, firstLevelProblem(MapDataLevel15, 15)>::value);

namespace {

// Level 16: ingredients - a bottle with three locked candies in its shoulders.
constexpr CellWords cellState16 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    .SoooooS.
    SoLoooLoS
    ooooLoooo
    ooooooooo
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel16 = {
    .cellState = &cellState16,
    .moveLimit = 15,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {22000, 51500, 59500},
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {0, 2},
};
static_assert(LevelFollowsRules<16, firstLevelProblem(MapDataLevel16, 16)>::value);

namespace {

// Level 17: jelly - jelly on every cell of a cross of diagonals.
constexpr CellWords cellState17 = boardFromText(R"(
    SSS...SSS
    jjjS.Sjjj
    jjjjSjjjj
    .jjjjjjj.
    ..jjjjj..
    .SjjjjjS.
    SjjjjjjjS
    jjjj.jjjj
    jjj...jjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel17 = {
    .cellState = &cellState17,
    .moveLimit = 44,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {59000, 153000, 166000},
};
static_assert(LevelFollowsRules<17, firstLevelProblem(MapDataLevel17, 17)>::value);

namespace {

// Level 18: score - four colours: cascades come easily on the hourglass.
constexpr CellWords cellState18 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    .ooooooo.
    ..ooooo..
    ..ooooo..
    ..ooooo..
    .SoooooS.
    SoooooooS
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel18 = {
    .cellState = &cellState18,
    .moveLimit = 20,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {10000, 40000, 210000},
};
static_assert(LevelFollowsRules<18, firstLevelProblem(MapDataLevel18, 18)>::value);

namespace {

// Level 19: collect - red and blue around four locks.
constexpr CellWords cellState19 = boardFromText(R"(
    ..SS.SS..
    .SooSooS.
    SoooooooS
    ooLoooLoo
    ooooooooo
    .ooLoLoo.
    ..ooooo..
    ...ooo...
    ....o....
)");

}  // namespace

constexpr MapDataLevel MapDataLevel19 = {
    .cellState = &cellState19,
    .moveLimit = 14,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {8300, 23500, 29000},
    .collect = {{1, 25}, {2, 25}},
};
static_assert(LevelFollowsRules<19, firstLevelProblem(MapDataLevel19, 19)>::value);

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

constexpr MapDataLevel MapDataLevel20 = {
    .cellState = &cellState20,
    .moveLimit = 45,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {15000, 25000, 45000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<20, firstLevelProblem(MapDataLevel20, 20)>::value);

}  // namespace levels
