// Levels 91 to 100. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 91: score - a breather before what comes.
constexpr CellWords cellState91 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel91 = {
    .cellState = &cellState91,
    .moveLimit = 20,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {356000, 360000, 421000},
};
static_assert(LevelFollowsRules<91, firstLevelProblem(MapDataLevel91, 91)>::value);

namespace {

// Level 92: ingredients - licorice at the bottom of a U.
constexpr CellWords cellState92 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    RRRRRRRRR
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel92 = {
    .cellState = &cellState92,
    .moveLimit = 27,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {30000, 80000, 108000},
    .licoriceMax = 3,
    .licoriceSpawn = 8,
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<92, firstLevelProblem(MapDataLevel92, 92)>::value);

namespace {

// Level 93: collect - striped and wrapped together.
constexpr CellWords cellState93 = boardFromText(R"(
    ...SSS...
    ..ScccS..
    .SoooooS.
    ScooooocS
    ocoooooco
    ocoooooco
    .coooooc.
    ..ccccc..
    ...ooo...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel93 = {
    .cellState = &cellState93,
    .moveLimit = 17,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {13000, 40000, 44500},
    .collect = {{11, 1}},
};
static_assert(LevelFollowsRules<93, firstLevelProblem(MapDataLevel93, 93)>::value);

namespace {

// Level 94: jelly - portals and cream.
constexpr CellWords cellState94 = boardFromText(R"(
    SSSS.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jccj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
)", {
    // jelly under the pieces
    {6, 4, cellMask(MapCellJelly1)}, {7, 4, cellMask(MapCellJelly1)},
});
constexpr MapPortal portalPlace94[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel94 = {
    .cellState = &cellState94,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {47500, 113000, 122000},
    .portalNum = 4,
    .portalPlace = portalPlace94,
};
static_assert(LevelFollowsRules<94, firstLevelProblem(MapDataLevel94, 94)>::value);

namespace {

// Level 95: score - holes and licorice.
constexpr CellWords cellState95 = boardFromText(R"(
    SSSSSSSSS
    oovooovoo
    oo.Roo.oo
    oo^ovo^oo
    ooRo.oooo
    oovo^ovoo
    oo.ooR.oo
    oo^ooo^oo
    RoooRoooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel95 = {
    .cellState = &cellState95,
    .moveLimit = 22,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {45500, 54000, 69000},
};
static_assert(LevelFollowsRules<95, firstLevelProblem(MapDataLevel95, 95)>::value);

namespace {

// Level 96: collect - rows of locks; a breather before the bombs.
constexpr CellWords cellState96 = boardFromText(R"(
    SSSSSSSSS
    LLLLLLLLL
    ooooooooo
    LLLLLLLLL
    ooooooooo
    LLLLLLLLL
    ooooooooo
    LLLLLLLLL
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel96 = {
    .cellState = &cellState96,
    .moveLimit = 17,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {6200, 41000, 59000},
    .collect = {{1, 30}, {6, 30}},
};
static_assert(LevelFollowsRules<96, firstLevelProblem(MapDataLevel96, 96)>::value);

namespace {

// Level 97: score - timed bombs: the board is topped up to three, one more every fourth move.
constexpr CellWords cellState97 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooBoooooo
    ooooooooo
    ooooBoooo
    ooooooooo
    ooooooBoo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel97 = {
    .cellState = &cellState97,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {100000, 115000, 120000},
    .explosionMax = 3,
    .explosionSpawn = 4,
    .explosionTurns = 8,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<97, firstLevelProblem(MapDataLevel97, 97)>::value);

namespace {

// Level 98: jelly - one timed bomb at a time; clear it before its count runs out.
constexpr CellWords cellState98 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel98 = {
    .cellState = &cellState98,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {71000, 176000, 207000},
    .explosionMax = 1,
    .explosionTurns = 15,
};
static_assert(LevelFollowsRules<98, firstLevelProblem(MapDataLevel98, 98)>::value);

namespace {

// Level 99: collect - two timed bombs with a long count.
constexpr CellWords cellState99 = boardFromText(R"(
    SSSSSSSS.
    oooooooo.
    oooooooo.
    ooBooooo.
    oooooBoo.
    oooooooo.
    oooooooo.
    oooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel99 = {
    .cellState = &cellState99,
    .moveLimit = 9,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {12500, 31500, 37000},
    .explosionTurns = 20,
    .collect = {{2, 30}, {4, 30}},
};
static_assert(LevelFollowsRules<99, firstLevelProblem(MapDataLevel99, 99)>::value);

namespace {

// Level 100: ingredients - the hundredth: cream and licorice between the fruits and the exits.
constexpr CellWords cellState100 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .oRoooRo.
    .ooooooo.
    .2222222.
    .ooooooo.
    .ooooooo.
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel100 = {
    .cellState = &cellState100,
    .moveLimit = 22,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {47000, 115000, 134000},
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 2,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<100, firstLevelProblem(MapDataLevel100, 100)>::value);

}  // namespace levels
