// Levels 141 to 150. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 141: score - holes board; gaps; chocolate factories; licorice; timed bombs.
constexpr CellWords cellState141 = boardFromText(R"(
    SSSSSSSSS
    ovoovoovo
    o.oo.oo.o
    o^vo^ov^o
    oo.Foo.oo
    ov^ovF^vo
    o.oo.oo.o
    o^oo^Ro^o
    ooBoBoooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel141 = {
    .cellState = &cellState141,
    .moveLimit = 21,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {49500, 79000, 114000},
    .licoriceMax = 3,
    .licoriceSpawn = 4,
    .explosionMax = 3,
    .explosionSpawn = 5,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<141, firstLevelProblem(MapDataLevel141)>::value);

namespace {

// Level 142: collect - square board; chocolate factories; timed bombs.
constexpr CellWords cellState142 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .oFooooo.
    .oooBooo.
    .ooFoooo.
    .oooooBo.
    .ooooBoo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel142 = {
    .cellState = &cellState142,
    .moveLimit = 34,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {44500, 71000, 102500},
    .explosionMax = 3,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{3, 25}},
};
static_assert(LevelFollowsRules<142, firstLevelProblem(MapDataLevel142)>::value);

namespace {

// Level 143: jelly - U board; timed bombs; jelly; locks.
constexpr CellWords cellState143 = boardFromText(R"(
    SSS...SSS
    ooo...oBo
    oLo...oLo
    oKK...ooo
    ojKSSSoLL
    ojjjjjooL
    ojjjjjoBo
    ooooooBoo
    .oooLooL.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel143 = {
    .cellState = &cellState143,
    .moveLimit = 28,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {37000, 59000, 85000},
    .explosionMax = 3,
    .explosionSpawn = 8,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<143, firstLevelProblem(MapDataLevel143)>::value);

namespace {

// Level 144: ingredients - ring board; gaps; cream; timed bombs; locks.
constexpr CellWords cellState144 = boardFromText(R"(
    SSSSSSSSS
    ooBoooooB
    ooovvvooo
    oLL...ooo
    ooo...Loo
    ooo...ooB
    oo2^^^2oo
    o22ooo2oo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel144 = {
    .cellState = &cellState144,
    .moveLimit = 39,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {37000, 59000, 85000},
    .explosionMax = 3,
    .explosionSpawn = 5,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 2,
    .numIngredient = {0, 1},
};
static_assert(LevelFollowsRules<144, firstLevelProblem(MapDataLevel144)>::value);

namespace {

// Level 145: jelly - cross board; cream; chocolate; licorice; double jelly.
constexpr CellWords cellState145 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...CCo...
    SSSCCCSSS
    ooooooooo
    oooCoooRo
    ...j2j...
    ...J22...
    ...jJ2...
)", {
    {3, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel145 = {
    .cellState = &cellState145,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {39000, 62500, 89500},
    .licoriceMax = 4,
    .licoriceSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<145, firstLevelProblem(MapDataLevel145)>::value);

namespace {

// Level 146: collect - vase board; chocolate; licorice.
constexpr CellWords cellState146 = boardFromText(R"(
    ..SSSSS..
    ..Roooo..
    ..ooooR..
    ..ooooo..
    .SoooooS.
    SoooooooS
    oooooCCoo
    ooooooooo
    .ooRoooo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel146 = {
    .cellState = &cellState146,
    .moveLimit = 19,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {25500, 41000, 58500},
    .licoriceMax = 3,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{1, 40}},
};
static_assert(LevelFollowsRules<146, firstLevelProblem(MapDataLevel146)>::value);

namespace {

// Level 147: ingredients - bands board; gaps; chocolate; licorice.
constexpr CellWords cellState147 = boardFromText(R"(
    SSSSSSSSS
    ooRoRoRoo
    Coooooooo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    ooooooooo
    CCCCooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel147 = {
    .cellState = &cellState147,
    .moveLimit = 40,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {56500, 90500, 130000},
    .licoriceMax = 4,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<147, firstLevelProblem(MapDataLevel147)>::value);

namespace {

// Level 148: jelly - stairs board; chocolate factories; jelly.
constexpr CellWords cellState148 = boardFromText(R"(
    SSSSS....
    oooooS...
    ooooooS..
    ojjjjjoS.
    ojjjFjooS
    ojjjjFooo
    .jjjjjooo
    ..ooooooo
    ...oooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel148 = {
    .cellState = &cellState148,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {36500, 58500, 84000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<148, firstLevelProblem(MapDataLevel148)>::value);

namespace {

// Level 149: time - wide board; timed bombs; locks.
constexpr CellWords cellState149 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .oooooLo.
    .oooBooo.
    .ooooooo.
    .ooooooo.
    .ooLoooo.
    .LoLoooo.
    .oLoooLo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel149 = {
    .cellState = &cellState149,
    .moveLimit = 45,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {98500, 157500, 226500},
    .explosionMax = 3,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<149, firstLevelProblem(MapDataLevel149)>::value);

namespace {

// Level 150: jelly - hourglass board; gaps; cream; jelly; locks.
constexpr CellWords cellState150 = boardFromText(R"(
    SSSSSSSSS
    .vooooov.
    ..v44ov..
    ...o44...
    ...4o4...
    ..^L4o^..
    .^jjK4j^.
    ^jKjjjjj^
    jjKjjjjjj
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {3, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel150 = {
    .cellState = &cellState150,
    .moveLimit = 23,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {31500, 50500, 72500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<150, firstLevelProblem(MapDataLevel150)>::value);

}  // namespace levels
