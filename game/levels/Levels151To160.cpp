// Levels 151 to 160. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 151: score - narrow board; cream; chocolate.
constexpr CellWords cellState151 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..oo2o2..
    ..o2222..
    ..ooo2o..
    ..ooooo..
    ..ooCCC..
    ..ooCCC..
    ..ooooo..
)");

}  // namespace

// The record only points at its board, so cellState151 has to be a namespace-scope constant with
// an address fixed at compile time; a local board would not do for a constexpr record. Designated
// initialisers must follow the order in which MapDataLevel declares its fields, so an added field
// goes in its declared place, not simply at the end.
constexpr MapDataLevel MapDataLevel151 = {
    .cellState = &cellState151,
    .moveLimit = 32,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {79500, 127000, 183000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
// The check runs during compilation: firstLevelProblem reads the finished record, and a result
// that LevelFollowsRules does not accept stops the build. The level number is typed by hand, so a
// copied block needs it changed together with the names.
static_assert(LevelFollowsRules<151, firstLevelProblem(MapDataLevel151)>::value);

namespace {

// Level 152: jelly - portals; chocolate; double jelly.
constexpr CellWords cellState152 = boardFromText(R"(
    SSSS.^^^^
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    jCJj.jJjj
    CCjJ.jjJj
    vvvv.jjjJ
)", {
    {1, 6, cellMask(MapCellJelly1)},  // jelly under the blocker
});
// Each entry gives column and row of the upper end, then column and row of the lower end's exit,
// counted from 0 at the top left. {0, 8, 5, 0} joins the v at the foot of column 0 to the ^ at the
// head of column 5. Column 4 is empty and the right half has no S, so new pieces reach it through
// these links.
constexpr MapPortal portalPlace152[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

// portalNum is written separately from the array and must stay equal to its four entries. The
// board draws 17 j or J cells, and the extra entry puts one more under the chocolate at column 1,
// row 6, which makes 18 jelly cells for 18 moves.
constexpr MapDataLevel MapDataLevel152 = {
    .cellState = &cellState152,
    .moveLimit = 18,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {25000, 40000, 57500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .portalNum = 4,
    .portalPlace = portalPlace152,
};
static_assert(LevelFollowsRules<152, firstLevelProblem(MapDataLevel152)>::value);

namespace {

// Level 153: jelly - holes board; gaps; licorice; double jelly.
constexpr CellWords cellState153 = boardFromText(R"(
    SSSSSSSSS
    ovoovoovo
    o.oo.oo.o
    o^vo^ov^o
    oo.Roo.oo
    ov^ovo^vo
    j.Jj.jJ.j
    j^RR^jj^j
    JjjjJjjjJ
)");

}  // namespace

// Each one-cell hole is drawn with a v directly above and a ^ directly below. The hole at column
// 2, row 4 has its v in row 3 and its ^ in row 5, so moving a hole means moving all three letters.
constexpr MapDataLevel MapDataLevel153 = {
    .cellState = &cellState153,
    .moveLimit = 33,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {46000, 73500, 106000},
    .licoriceMax = 2,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<153, firstLevelProblem(MapDataLevel153)>::value);

namespace {

// Level 154: ingredients - square board; timed bombs; locks.
constexpr CellWords cellState154 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .LoooBoL.
    .ooooooo.
    .ooooooL.
    .ooooooo.
    .EEEEEEE.
    .........
)");

}  // namespace

// All seven playable columns end in an E at row 7, so no column is a dead end for an ingredient.
// The goal is 2 + 2 = 4 ingredients within 44 moves.
constexpr MapDataLevel MapDataLevel154 = {
    .cellState = &cellState154,
    .moveLimit = 44,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {61000, 97500, 140500},
    .explosionMax = 3,
    .explosionSpawn = 6,
    .explosionTurns = 15,
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<154, firstLevelProblem(MapDataLevel154)>::value);

namespace {

// Level 155: jelly - U board; timed bombs; jelly; locks.
constexpr CellWords cellState155 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    Loo...LoL
    ojj...ooo
    ojjSSSooo
    ojjjjjooo
    oKBKKjoLo
    ooooooooo
    .ooooooo.
)");

}  // namespace

// The star scores of these levels keep a ratio of about 1 : 1.6 : 2.3, rounded to 500. Here 49500
// * 1.6 = 79200 becomes 79000 and 49500 * 2.3 = 113850 becomes 114000, so a new first score calls
// for new second and third ones.
constexpr MapDataLevel MapDataLevel155 = {
    .cellState = &cellState155,
    .moveLimit = 35,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {49500, 79000, 114000},
    .explosionMax = 2,
    .explosionSpawn = 8,
    .explosionTurns = 15,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<155, firstLevelProblem(MapDataLevel155)>::value);

namespace {

// Level 156: collect - ring board; gaps; cream; locks.
constexpr CellWords cellState156 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooovvvoLL
    ooo...ooo
    ooo...2oo
    ooo...ooo
    oLo^^^222
    Looooo222
    LoLoo2ooo
)");

}  // namespace

// Columns 3 to 5 are cut by three empty rows, and pieces pass from the v cells in row 2 to the ^
// cells in row 6.
constexpr MapDataLevel MapDataLevel156 = {
    .cellState = &cellState156,
    .moveLimit = 27,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {38500, 61500, 88500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{5, 25}, {2, 40}, {13, 1}},
};
static_assert(LevelFollowsRules<156, firstLevelProblem(MapDataLevel156)>::value);

namespace {

// Level 157: ingredients - cross board; chocolate.
constexpr CellWords cellState157 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...oCC...
    SSSooCSSS
    ooooooooo
    EEEoooEEE
    ...ooo...
    ...ooo...
    ...EEE...
)");

}  // namespace

// The side columns are just three cells long, from S in row 3 to E in row 5, while columns 3 to 5
// run all nine rows to their E in row 8.
constexpr MapDataLevel MapDataLevel157 = {
    .cellState = &cellState157,
    .moveLimit = 43,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {67000, 107000, 154000},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 3},
};
static_assert(LevelFollowsRules<157, firstLevelProblem(MapDataLevel157)>::value);

namespace {

// Level 158: jelly - vase board; chocolate; licorice; jelly.
constexpr CellWords cellState158 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..jjCjo..
    .SjCCCoS.
    SjjjjjooS
    ojjjCjooo
    oooRooooo
    .ooooooo.
)", {
    {4, 3, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// A drawn C carries no jelly of its own. The extra entry, column first, adds it at column 4, row
// 3; the other four C cells have none.
constexpr MapDataLevel MapDataLevel158 = {
    .cellState = &cellState158,
    .moveLimit = 21,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {30000, 48000, 69000},
    .licoriceMax = 3,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<158, firstLevelProblem(MapDataLevel158)>::value);

namespace {

// Level 159: time - bands board; gaps; chocolate factories; licorice.
constexpr CellWords cellState159 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooFoooo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    ooooooooo
    ooooooooo
    oooRooooo
)");

}  // namespace

// S cells stand only in row 0, so the lower band is refilled across empty row 4, from v in row 3
// to ^ in row 5, without a portal list.
constexpr MapDataLevel MapDataLevel159 = {
    .cellState = &cellState159,
    .moveLimit = 45,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {52000, 83000, 119500},
    .licoriceMax = 3,
    .licoriceSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<159, firstLevelProblem(MapDataLevel159)>::value);

namespace {

// Level 160: jelly - stairs board; chocolate factories; timed bombs; jelly.
constexpr CellWords cellState160 = boardFromText(R"(
    SSSSS....
    jjjjjS...
    jjjFjjS..
    jjjjjjjS.
    jFjjjBjjS
    jjjjjBjjj
    .jjjjjjjj
    ..jjjjjjj
    ...jjjjjj
)");

}  // namespace

// The board draws 52 j cells for 32 moves, so more than one has to be cleared per move on average.
constexpr MapDataLevel MapDataLevel160 = {
    .cellState = &cellState160,
    .moveLimit = 32,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {46500, 74500, 107000},
    .explosionMax = 2,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<160, firstLevelProblem(MapDataLevel160)>::value);

}  // namespace levels
