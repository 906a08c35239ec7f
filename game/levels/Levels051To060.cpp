// Levels 51 to 60. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 51: score - bands board; gaps; cream; chocolate.
constexpr CellWords cellState51 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oooocccoo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    ooooooooo
    oCCCooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel51 = {
    .cellState = &cellState51,
    .moveLimit = 23,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {26000, 41500, 60000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<51, firstLevelProblem(MapDataLevel51)>::value);

namespace {

// Level 52: collect - stairs board; chocolate.
constexpr CellWords cellState52 = boardFromText(R"(
    SSSSS....
    oooooS...
    ooooooS..
    oooooooS.
    ooooooooS
    ooooooooo
    .oooooooo
    ..ooooooo
    ...CCoooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel52 = {
    .cellState = &cellState52,
    .moveLimit = 31,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {20000, 32000, 46000},
    .numIngredientsOnScreen = 1,
    .collect = {{5, 40}},
};
static_assert(LevelFollowsRules<52, firstLevelProblem(MapDataLevel52)>::value);

namespace {

// Level 53: jelly - wide board; chocolate factories; licorice; double jelly.
constexpr CellWords cellState53 = boardFromText(R"(
    .SSSSSSS.
    .JoRoJoj.
    .oJojoJo.
    .joJojoJ.
    .ojoJojo.
    .JojoJoj.
    .oJRjoJo.
    .joJojoF.
    .ojoJojo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel53 = {
    .cellState = &cellState53,
    .moveLimit = 34,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {22000, 35000, 50500},
    .licoriceMax = 4,
    .licoriceSpawn = 3,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<53, firstLevelProblem(MapDataLevel53)>::value);

namespace {

// Level 54: ingredients - hourglass board; gaps; chocolate.
constexpr CellWords cellState54 = boardFromText(R"(
    SSSSSSSSS
    .vooooov.
    ..vooov..
    ...ooo...
    ...ooo...
    ..^ooo^..
    .^ooooo^.
    ^oCCoooo^
    EEEEEEEEE
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
});

}  // namespace

constexpr MapDataLevel MapDataLevel54 = {
    .cellState = &cellState54,
    .moveLimit = 43,
    .gameMode = ModeIngredients,
    .numberOfColours = 4,
    .starScoreNum = {41000, 65500, 94500},
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {1, 3},
};
static_assert(LevelFollowsRules<54, firstLevelProblem(MapDataLevel54)>::value);

namespace {

// Level 55: jelly - narrow board; cream; double jelly.
constexpr CellWords cellState55 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooc..
    ..ooccc..
    ..oooco..
    ..ooooo..
    ..JjjjJ..
    ..jJjjj..
    ..jjJjj..
)", {
    {6, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel55 = {
    .cellState = &cellState55,
    .moveLimit = 19,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {12500, 20000, 28500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<55, firstLevelProblem(MapDataLevel55)>::value);

namespace {

// Level 56: collect - octagon board; chocolate.
constexpr CellWords cellState56 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooCCooooo
    ooooooooo
    ooooooooo
    .ooooooo.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel56 = {
    .cellState = &cellState56,
    .moveLimit = 28,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {19000, 30500, 43500},
    .numIngredientsOnScreen = 1,
    .collect = {{1, 15}, {6, 25}, {15, 3}},
};
static_assert(LevelFollowsRules<56, firstLevelProblem(MapDataLevel56)>::value);

namespace {

// Level 57: ingredients - holes board; gaps; chocolate; licorice; timed bombs.
constexpr CellWords cellState57 = boardFromText(R"(
    SSSSSSSSS
    ovoovoovo
    o.oo.oo.o
    o^vB^ov^o
    oo.ooo.RC
    ov^ovo^vC
    o.oo.oo.o
    o^oo^oo^C
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel57 = {
    .cellState = &cellState57,
    .moveLimit = 39,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {40000, 64000, 92000},
    .licoriceMax = 2,
    .licoriceSpawn = 6,
    .explosionMax = 3,
    .explosionSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 1},
};
static_assert(LevelFollowsRules<57, firstLevelProblem(MapDataLevel57)>::value);

namespace {

// Level 58: jelly - square board; chocolate factories; timed bombs; jelly.
constexpr CellWords cellState58 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ojojojo.
    .jojojoj.
    .ojojBjo.
    .jFjojoj.
    .ojojojo.
    .jojojoj.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel58 = {
    .cellState = &cellState58,
    .moveLimit = 34,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {23500, 37500, 54000},
    .explosionMax = 2,
    .explosionSpawn = 6,
    .explosionTurns = 10,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<58, firstLevelProblem(MapDataLevel58)>::value);

namespace {

// Level 59: time - U board; cream; timed bombs; locks.
constexpr CellWords cellState59 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...LLo
    ooo...LLo
    oooSSSooo
    Loooooooo
    ooooooBBo
    cccoooooo
    .coooooo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel59 = {
    .cellState = &cellState59,
    .moveLimit = 45,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {50000, 80000, 115000},
    .explosionMax = 3,
    .explosionSpawn = 8,
    .explosionTurns = 10,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<59, firstLevelProblem(MapDataLevel59)>::value);

namespace {

// Level 60: jelly - ring board; gaps; cream; double jelly; locks.
constexpr CellWords cellState60 = boardFromText(R"(
    SSSSSSSSS
    jJjjjJjjj
    joLvvvooj
    KLL...ooj
    Joo...LLJ
    joo...ooj
    joo^^^Loj
    KLLooo33j
    JjjjJ3jKJ
)", {
    {6, 7, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel60 = {
    .cellState = &cellState60,
    .moveLimit = 24,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {17000, 27000, 39000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<60, firstLevelProblem(MapDataLevel60)>::value);

}  // namespace levels
