// Levels 61 to 70. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 61: score - cross board; cream; chocolate.
constexpr CellWords cellState61 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...CCo...
    SSSoooSSS
    ooocooooo
    ccooooooo
    ...ooo...
    ...ooo...
    ...ooo...
)");

}  // namespace

// The record stores the address of its board, not a copy. The board is constexpr at namespace
// scope, so it has static storage and its address may appear in a constant expression; a
// function-local automatic board could not be used this way.
constexpr MapDataLevel MapDataLevel61 = {
    .cellState = &cellState61,
    .moveLimit = 32,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {41000, 65500, 94500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
// Checked while compiling: firstLevelProblem reads the finished record, and its result becomes a
// template argument next to the level number, so a failed assertion can show both in the
// compiler's message. A record that breaks a rule stops the build.
static_assert(LevelFollowsRules<61, firstLevelProblem(MapDataLevel61)>::value);

namespace {

// Level 62: collect - vase board; chocolate; licorice.
constexpr CellWords cellState62 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..CCCoo..
    ..CCooo..
    .SoooooS.
    SoooooRoS
    oRoooooRo
    ooooooooo
    .ooooooo.
)");

}  // namespace

// Designated initialisers must follow the order in which the members are declared, so a new field
// has to go into its place in the list rather than at the end. Here the licorice pair comes before
// ingredientSpawnDensity, and collect comes last.
constexpr MapDataLevel MapDataLevel62 = {
    .cellState = &cellState62,
    .moveLimit = 26,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {18500, 29500, 42500},
    .licoriceMax = 4,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{5, 25}, {4, 30}, {13, 2}},
};
// The level number and the record name are typed separately. When this block is copied for another
// level, change both, or the old record is tested again and the new one goes unchecked.
static_assert(LevelFollowsRules<62, firstLevelProblem(MapDataLevel62)>::value);

namespace {

// Level 63: jelly - bands board; gaps; chocolate factories; licorice; jelly.
constexpr CellWords cellState63 = boardFromText(R"(
    SSSSSSSSS
    ooooRoooo
    ooooooooo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    jjjjjjjjj
    jFRjjjjjj
    jjjjjjjjj
)");

}  // namespace

// The jelly lies only in rows 6 to 8, while the S cells are all in row 0. Pieces get there across
// the gap, from the v cells of row 3 to the ^ cells of row 5, so edit those two rows together,
// column by column.
constexpr MapDataLevel MapDataLevel63 = {
    .cellState = &cellState63,
    .moveLimit = 19,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {13500, 21500, 31000},
    .licoriceMax = 3,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<63, firstLevelProblem(MapDataLevel63)>::value);

namespace {

// Level 64: ingredients - stairs board; timed bombs; locks.
constexpr CellWords cellState64 = boardFromText(R"(
    SSSSS....
    oooooS...
    ooooooS..
    LBooLLoS.
    oooooLooS
    EooLooooo
    .Eooooooo
    ..ELooLLo
    ...EEEEEE
)");

}  // namespace

// explosionMax and explosionTurns are given but explosionSpawn stays 0. Level 70 does the reverse,
// with explosionSpawn given and explosionTurns 0, so do not assume that the three are set
// together.
constexpr MapDataLevel MapDataLevel64 = {
    .cellState = &cellState64,
    .moveLimit = 42,
    .gameMode = ModeIngredients,
    .numberOfColours = 4,
    .starScoreNum = {48500, 77500, 111500},
    .explosionMax = 2,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 2},
};
static_assert(LevelFollowsRules<64, firstLevelProblem(MapDataLevel64)>::value);

namespace {

// Level 65: jelly - wide board; timed bombs; jelly; locks.
constexpr CellWords cellState65 = boardFromText(R"(
    .SSSSSSS.
    .oBooooo.
    .ooLoLoo.
    .oooooLo.
    .ooooooo.
    .oooooLo.
    .jjjjKjj.
    .jjjjjjj.
    .jjjjjjj.
)");

}  // namespace

// The board already draws one bomb, the B at column 2, row 1, which is one below explosionMax.
constexpr MapDataLevel MapDataLevel65 = {
    .cellState = &cellState65,
    .moveLimit = 28,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {20500, 33000, 47000},
    .explosionMax = 2,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<65, firstLevelProblem(MapDataLevel65)>::value);

namespace {

// Level 66: ingredients - the first portals: the bottoms of columns 0..3 lead to the tops of columns 5..8.
constexpr CellWords cellState66 = boardFromText(R"(
    SSSS.^^^^
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    vvvv.EEEE
)");
// Each entry is source column, source row, target column, target row, counted from 0 at the top
// left. {0, 8, 5, 0} joins the v at the bottom of column 0 to the ^ at the top of column 5. Moving
// a v or ^ on the board means changing its entry too.
constexpr MapPortal portalPlace66[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

// portalPlace66 is passed without its length, so portalNum must match its number of entries, here
// 4. The S cells are all left of the empty column 4 and the E cells all right of it, so an
// ingredient that enters at the top left has to pass a portal to reach an exit.
constexpr MapDataLevel MapDataLevel66 = {
    .cellState = &cellState66,
    .moveLimit = 40,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {40000, 90000, 140000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 2},
    .portalNum = 4,
    .portalPlace = portalPlace66,
};
static_assert(LevelFollowsRules<66, firstLevelProblem(MapDataLevel66)>::value);

namespace {

// Level 67: ingredients - narrow board; chocolate.
constexpr CellWords cellState67 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooC..
    ..ooooo..
    ..ooCCC..
    ..oooCC..
    ..ooooo..
    ..EEEEE..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel67 = {
    .cellState = &cellState67,
    .moveLimit = 36,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {28500, 45500, 65500},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {1, 1},
};
static_assert(LevelFollowsRules<67, firstLevelProblem(MapDataLevel67)>::value);

namespace {

// Level 68: jelly - octagon board; chocolate; licorice; jelly.
constexpr CellWords cellState68 = boardFromText(R"(
    ..SSSSS..
    .SjjjjjS.
    SjjjjjjjS
    jCjjjjjjj
    CCCjjjjjj
    jjCjjjjjj
    jCjjjjjjj
    .jjjjjjj.
    ..jRjjj..
)", {
    {1, 3, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// Of the six C cells, only the one at column 1, row 3 has a jelly entry in the extra list. If that
// C is moved, the entry must move with it.
constexpr MapDataLevel MapDataLevel68 = {
    .cellState = &cellState68,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {15000, 24000, 34500},
    .licoriceMax = 4,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<68, firstLevelProblem(MapDataLevel68)>::value);

namespace {

// Level 69: time - holes board; gaps; chocolate factories; licorice.
constexpr CellWords cellState69 = boardFromText(R"(
    SSSSSSSSS
    ovoovoovo
    o.oo.oo.o
    o^vo^Fv^o
    oo.ooo.oo
    ov^ovo^vo
    o.oo.oo.o
    o^oo^oR^o
    ooooooooo
)");

}  // namespace

// timeLimit is what sets this level apart from the other time levels, 49, 59 and 79: they share
// moveLimit 45 but have 90, 120 and 90 here.
constexpr MapDataLevel MapDataLevel69 = {
    .cellState = &cellState69,
    .moveLimit = 45,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 4,
    .starScoreNum = {27500, 44000, 63000},
    .licoriceMax = 4,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<69, firstLevelProblem(MapDataLevel69)>::value);

namespace {

// Level 70: jelly - square board; chocolate factories; timed bombs; double jelly.
constexpr CellWords cellState70 = boardFromText(R"(
    .........
    .SSSSSSS.
    .oJojoJo.
    .joJojoJ.
    .ojoJojo.
    .JojoJBj.
    .oJojoJF.
    .joJojoJ.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel70 = {
    .cellState = &cellState70,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {21000, 33500, 48500},
    .explosionMax = 2,
    .explosionSpawn = 8,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<70, firstLevelProblem(MapDataLevel70)>::value);

}  // namespace levels
