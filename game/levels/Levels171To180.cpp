// Levels 171 to 180. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 171: score - bands board; gaps; chocolate factories; licorice.
constexpr CellWords cellState171 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    ooooooooo
    ooooooooF
    ooRoFoooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel171 = {
    .cellState = &cellState171,
    .moveLimit = 35,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {96500, 154500, 222000},
    .licoriceMax = 3,
    .licoriceSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<171, firstLevelProblem(MapDataLevel171)>::value);

namespace {

// Level 172: collect - stairs board; chocolate factories; timed bombs.
constexpr CellWords cellState172 = boardFromText(R"(
    SSSSS....
    oooooS...
    oooooBS..
    oooooooS.
    ooooooooS
    ooFoooooo
    .oooooooo
    ..ooooooo
    ...oFoooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel172 = {
    .cellState = &cellState172,
    .moveLimit = 28,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {43000, 69000, 99000},
    .explosionMax = 2,
    .explosionSpawn = 8,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{6, 25}, {3, 15}, {8, 5}},
};
static_assert(LevelFollowsRules<172, firstLevelProblem(MapDataLevel172)>::value);

namespace {

// Level 173: jelly - wide board; timed bombs; jelly; locks.
constexpr CellWords cellState173 = boardFromText(R"(
    .SSSSSSS.
    .jjjBjjj.
    .joooooj.
    .jooooBK.
    .joooLoj.
    .joLLooj.
    .joooooj.
    .joooooj.
    .jjjjjjj.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel173 = {
    .cellState = &cellState173,
    .moveLimit = 18,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {28000, 45000, 64500},
    .explosionMax = 1,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<173, firstLevelProblem(MapDataLevel173)>::value);

namespace {

// Level 174: ingredients - hourglass board; gaps; cream; timed bombs; locks.
constexpr CellWords cellState174 = boardFromText(R"(
    SSSSSSSSS
    .vooooov.
    ..voccv..
    ...ooc...
    ...Loo...
    ..^LLo^..
    .^ooooo^.
    ^ooooBoo^
    EEEEEEEEE
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
});

}  // namespace

constexpr MapDataLevel MapDataLevel174 = {
    .cellState = &cellState174,
    .moveLimit = 40,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {55500, 89000, 127500},
    .explosionMax = 3,
    .explosionSpawn = 5,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {1, 2},
};
static_assert(LevelFollowsRules<174, firstLevelProblem(MapDataLevel174)>::value);

namespace {

// Level 175: jelly - narrow board; cream; chocolate; double jelly.
constexpr CellWords cellState175 = boardFromText(R"(
    ..SSSSS..
    ..ojoJo..
    ..JojoJ..
    ..oJojo..
    ..joJCC..
    ..ojcCC..
    ..JojoJ..
    ..occco..
    ..jcccc..
)", {
    {5, 4, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel175 = {
    .cellState = &cellState175,
    .moveLimit = 34,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {53000, 85000, 122000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<175, firstLevelProblem(MapDataLevel175)>::value);

namespace {

// Level 176: collect - octagon board; chocolate.
constexpr CellWords cellState176 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    ooooooooo
    oooooooCC
    ooooooooC
    ooooooooo
    .ooooooo.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel176 = {
    .cellState = &cellState176,
    .moveLimit = 29,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {45500, 73000, 104500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{5, 25}, {2, 20}, {9, 5}},
};
static_assert(LevelFollowsRules<176, firstLevelProblem(MapDataLevel176)>::value);

namespace {

// Level 177: ingredients - holes board; gaps; chocolate; licorice; timed bombs.
constexpr CellWords cellState177 = boardFromText(R"(
    SSSSSSSSS
    Rvoovoovo
    o.oo.CC.o
    o^vo^Cv^C
    oo.ooo.oC
    ov^ovo^vo
    o.oo.oo.C
    R^Bo^oo^o
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel177 = {
    .cellState = &cellState177,
    .moveLimit = 45,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {66500, 106500, 153000},
    .licoriceMax = 4,
    .licoriceSpawn = 3,
    .explosionMax = 2,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<177, firstLevelProblem(MapDataLevel177)>::value);

namespace {

// Level 178: jelly - square board; chocolate factories; timed bombs; double jelly; locks.
constexpr CellWords cellState178 = boardFromText(R"(
    .........
    .SSSSSSS.
    .jJjjjJj.
    .jLoLLoJ.
    .FLLBooK.
    .JoFoooj.
    .jooLLLj.
    .jKJjjjJ.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel178 = {
    .cellState = &cellState178,
    .moveLimit = 33,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {52500, 84000, 120500},
    .explosionMax = 1,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<178, firstLevelProblem(MapDataLevel178)>::value);

namespace {

// Level 179: time - U board; timed bombs; locks.
constexpr CellWords cellState179 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    oLo...ooo
    ooo...ooo
    oooSSSooo
    oooooooLo
    ooooooooo
    oLooooooo
    .Boooooo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel179 = {
    .cellState = &cellState179,
    .moveLimit = 45,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {114500, 183000, 263500},
    .explosionMax = 3,
    .explosionSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<179, firstLevelProblem(MapDataLevel179)>::value);

namespace {

// Level 180: score - portals; cream; chocolate; locks.
constexpr CellWords cellState180 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooLooCC
    ooooooooo
    .........
    ooooooooo
    LLooooooo
    oocccccoo
    ooLoccooL
)");
constexpr MapPortal portalPlace180[] = {
    {0, 3, 8, 5},
    {1, 3, 7, 5},
    {2, 3, 6, 5},
    {3, 3, 5, 5},
    {4, 3, 4, 5},
    {5, 3, 3, 5},
    {6, 3, 2, 5},
    {7, 3, 1, 5},
    {8, 3, 0, 5},
};

}  // namespace

constexpr MapDataLevel MapDataLevel180 = {
    .cellState = &cellState180,
    .moveLimit = 31,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {89500, 143000, 206000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .portalNum = 9,
    .portalPlace = portalPlace180,
};
static_assert(LevelFollowsRules<180, firstLevelProblem(MapDataLevel180)>::value);

}  // namespace levels
