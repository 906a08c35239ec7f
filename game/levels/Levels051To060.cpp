// Levels 51 to 60. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 51: score - stairs with chocolate on the floor.
constexpr CellWords cellState51 = boardFromText(R"(
    .......SS
    .....SSco
    ...SSoooo
    .SSoooooo
    Soooooooo
    oooooooco
    ooooooooo
    oooooooco
    CCCCCCCCC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel51 = {
    .cellState = &cellState51,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {45000, 56000, 69500},
};
static_assert(LevelFollowsRules<51, firstLevelProblem(MapDataLevel51, 51)>::value);

namespace {

// Level 52: time - ninety seconds with a factory in the way.
constexpr CellWords cellState52 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooFoooo
    .ooooooo.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel52 = {
    .cellState = &cellState52,
    .moveLimit = 50,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {115000, 132000, 149000},
};
static_assert(LevelFollowsRules<52, firstLevelProblem(MapDataLevel52, 52)>::value);

namespace {

// Level 53: jelly - cream of three and four layers, jelly underneath.
constexpr CellWords cellState53 = boardFromText(R"(
    SSSSSSSS.
    jjjjjjjj.
    jjjjjjjj.
    jjjjjjjj.
    jjjjjjjj.
    jjjjjjjj.
    jjj33jjj.
    4jjjjjj4.
    .........
)", {
    // jelly under the pieces
    {3, 6, cellMask(MapCellJelly1)}, {4, 6, cellMask(MapCellJelly1)}, {0, 7, cellMask(MapCellJelly1)},
    {7, 7, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel53 = {
    .cellState = &cellState53,
    .moveLimit = 30,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {57000, 134000, 148000},
};
static_assert(LevelFollowsRules<53, firstLevelProblem(MapDataLevel53, 53)>::value);

namespace {

// Level 54: collect - thick cream in the middle.
constexpr CellWords cellState54 = boardFromText(R"(
    .........
    SSSSSSSSS
    ooooooooo
    ooo222ooo
    ooo242ooo
    ooo222ooo
    ooooooooo
    ooooooooo
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel54 = {
    .cellState = &cellState54,
    .moveLimit = 24,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {16000, 53000, 59000},
    .collect = {{8, 5}, {7, 3}},
};
static_assert(LevelFollowsRules<54, firstLevelProblem(MapDataLevel54, 54)>::value);

namespace {

// Level 55: ingredients - an H with a cream bar.
constexpr CellWords cellState55 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    oooSSSooo
    222222222
    oooEEEooo
    ooo...ooo
    ooo...ooo
    EEE...EEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel55 = {
    .cellState = &cellState55,
    .moveLimit = 38,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {34000, 106000, 131000},
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<55, firstLevelProblem(MapDataLevel55, 55)>::value);

namespace {

// Level 56: score - a breather on the full board with four colours.
constexpr CellWords cellState56 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel56 = {
    .cellState = &cellState56,
    .moveLimit = 20,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {232000, 322000, 550000},
};
static_assert(LevelFollowsRules<56, firstLevelProblem(MapDataLevel56, 56)>::value);

namespace {

// Level 57: jelly - licorice now keeps coming: up to three at a time.
constexpr CellWords cellState57 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel57 = {
    .cellState = &cellState57,
    .moveLimit = 23,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {54000, 150000, 176000},
    .licoriceMax = 3,
    .licoriceSpawn = 3,
};
static_assert(LevelFollowsRules<57, firstLevelProblem(MapDataLevel57, 57)>::value);

namespace {

// Level 58: collect - striped candies while licorice spawns.
constexpr CellWords cellState58 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel58 = {
    .cellState = &cellState58,
    .moveLimit = 15,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {12500, 47000, 54000},
    .licoriceMax = 2,
    .licoriceSpawn = 4,
    .collect = {{8, 8}},
};
static_assert(LevelFollowsRules<58, firstLevelProblem(MapDataLevel58, 58)>::value);

namespace {

// Level 59: ingredients - licorice across the bar of an H.
constexpr CellWords cellState59 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    oooSSSooo
    RRRRRRRRR
    oooEEEooo
    ooo...ooo
    ooo...ooo
    EEE...EEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel59 = {
    .cellState = &cellState59,
    .moveLimit = 36,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {39000, 105000, 120000},
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 2},
};
static_assert(LevelFollowsRules<59, firstLevelProblem(MapDataLevel59, 59)>::value);

namespace {

// Level 60: jelly - an X; double jelly at the crossing.
constexpr CellWords cellState60 = boardFromText(R"(
    SSS...SSS
    jjjS.Sjjj
    jjjjSjjjj
    .jjJJJjj.
    ..jJJJj..
    .SjJJJjS.
    SjjjjjjjS
    jjjj.jjjj
    jjj...jjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel60 = {
    .cellState = &cellState60,
    .moveLimit = 24,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {40000, 99500, 109000},
};
static_assert(LevelFollowsRules<60, firstLevelProblem(MapDataLevel60, 60)>::value);

}  // namespace levels
