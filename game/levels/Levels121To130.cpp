// Levels 121 to 130. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 121: score - cross board; cream; chocolate.
constexpr CellWords cellState121 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...ooo...
    SSSoooSSS
    ooooccooo
    ooooCccoo
    ...Coo...
    ...oCC...
    ...CCo...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel121 = {
    .cellState = &cellState121,
    .moveLimit = 22,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {46000, 73500, 106000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<121, firstLevelProblem(MapDataLevel121)>::value);

namespace {

// Level 122: collect - vase board; chocolate.
constexpr CellWords cellState122 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    .SoooooS.
    SoooooooS
    ooooooooo
    oooooooCo
    .oooooCC.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel122 = {
    .cellState = &cellState122,
    .moveLimit = 23,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {27000, 43000, 62000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{1, 20}, {4, 30}, {8, 2}},
};
static_assert(LevelFollowsRules<122, firstLevelProblem(MapDataLevel122)>::value);

namespace {

// Level 123: jelly - bands board; gaps; licorice; jelly.
constexpr CellWords cellState123 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oRooooooo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    jjjjjjRjj
    jjjjjjjjj
    jjjjjjRjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel123 = {
    .cellState = &cellState123,
    .moveLimit = 23,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {27000, 43000, 62000},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<123, firstLevelProblem(MapDataLevel123)>::value);

namespace {

// Level 124: ingredients - stairs board; cream; timed bombs; locks.
constexpr CellWords cellState124 = boardFromText(R"(
    SSSSS....
    oooooS...
    ooLoooS..
    Loooo4oS.
    LBooo44oS
    EooBoo44o
    .ELoooo4o
    ..Eoooooo
    ...EEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel124 = {
    .cellState = &cellState124,
    .moveLimit = 26,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {54500, 87000, 125500},
    .explosionMax = 1,
    .explosionSpawn = 8,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<124, firstLevelProblem(MapDataLevel124)>::value);

namespace {

// Level 125: jelly - wide board; timed bombs; double jelly; locks.
constexpr CellWords cellState125 = boardFromText(R"(
    .SSSSSSS.
    .JjjjJjj.
    .joooooj.
    .joooLoJ.
    .BooLooj.
    .JooLooj.
    .joooooK.
    .joooLoJ.
    .jjjJjjj.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel125 = {
    .cellState = &cellState125,
    .moveLimit = 35,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {41500, 66500, 95500},
    .explosionMax = 2,
    .explosionSpawn = 6,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<125, firstLevelProblem(MapDataLevel125)>::value);

namespace {

// Level 126: collect - hourglass board; gaps; cream; locks.
constexpr CellWords cellState126 = boardFromText(R"(
    SSSSSSSSS
    .vooooov.
    ..vooov..
    ...ooL...
    ...Loo...
    ..^Loo^..
    .^ooooo^.
    ^oLLLL2o^
    ooooo222o
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
});

}  // namespace

constexpr MapDataLevel MapDataLevel126 = {
    .cellState = &cellState126,
    .moveLimit = 34,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {40500, 65000, 93000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{1, 25}, {4, 30}, {14, 2}},
};
static_assert(LevelFollowsRules<126, firstLevelProblem(MapDataLevel126)>::value);

namespace {

// Level 127: ingredients - narrow board; chocolate; licorice.
constexpr CellWords cellState127 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..RooCo..
    ..oooCo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..oRooo..
    ..EEEEE..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel127 = {
    .cellState = &cellState127,
    .moveLimit = 25,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {24000, 38500, 55000},
    .licoriceMax = 2,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .numIngredient = {0, 1},
};
static_assert(LevelFollowsRules<127, firstLevelProblem(MapDataLevel127)>::value);

namespace {

// Level 128: jelly - octagon board; chocolate; licorice; jelly.
constexpr CellWords cellState128 = boardFromText(R"(
    ..SSSSS..
    .SojojRS.
    SojojojoS
    oRojojojo
    jojojojoj
    ojRjoCojo
    jojoCCCoj
    .jojojoj.
    ..jojoj..
)", {
    {5, 5, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel128 = {
    .cellState = &cellState128,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {35000, 56000, 80500},
    .licoriceMax = 4,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<128, firstLevelProblem(MapDataLevel128)>::value);

namespace {

// Level 129: time - holes board; gaps; chocolate factories; licorice; timed bombs.
constexpr CellWords cellState129 = boardFromText(R"(
    SSSSSSSSS
    ovoovoovR
    o.oB.oo.o
    o^vo^Bv^R
    oo.ooo.oo
    ov^ovo^vo
    o.oo.oo.o
    o^Fo^oo^o
    Foooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel129 = {
    .cellState = &cellState129,
    .moveLimit = 45,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {44000, 70500, 101000},
    .licoriceMax = 3,
    .licoriceSpawn = 6,
    .explosionMax = 1,
    .explosionSpawn = 5,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<129, firstLevelProblem(MapDataLevel129)>::value);

namespace {

// Level 130: jelly - square board; chocolate factories; timed bombs; double jelly; locks.
constexpr CellWords cellState130 = boardFromText(R"(
    .........
    .SSSSSSS.
    .jJjjjJj.
    .KjFjjjJ.
    .BjKBjjj.
    .JjjjJFK.
    .jJjjjJj.
    .jBJjjjJ.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel130 = {
    .cellState = &cellState130,
    .moveLimit = 31,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {38000, 61000, 87500},
    .explosionMax = 1,
    .explosionSpawn = 8,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<130, firstLevelProblem(MapDataLevel130)>::value);

}  // namespace levels
