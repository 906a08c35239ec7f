// Levels 91 to 100. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 91: score - narrow board; cream; chocolate.
constexpr CellWords cellState91 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..o4ooC..
    ..444oo..
    ..oooCC..
    ..ooCCC..
)");

}  // namespace

// Words missing from the braces are zero-initialised, so this level has no licorice, bombs, time
// limit, collect targets or portals. Designators must follow the member order of MapDataLevel in
// standard C++, so a new word goes in at its declared place, not at the end. The address of
// cellState91 can be stored in a constexpr record because the board has static storage.
constexpr MapDataLevel MapDataLevel91 = {
    .cellState = &cellState91,
    .moveLimit = 21,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {35000, 56000, 80500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
// The result of firstLevelProblem is a template argument, so the check has to run during
// compilation and a broken rule stops the build. Level number and problem both become part of the
// type, which lets the compiler's message show them. The number is typed by hand, so a copied
// block needs it changed along with the board and record names.
static_assert(LevelFollowsRules<91, firstLevelProblem(MapDataLevel91)>::value);

namespace {

// Level 92: collect - octagon board; chocolate; chocolate factories; licorice.
constexpr CellWords cellState92 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoFoooooS
    ooooooooo
    ooooooooo
    oRooooooR
    oCCoooooo
    .CCCCFoo.
    ..ooooo..
)");

}  // namespace

// The board starts with two R cells, one short of licoriceMax 3. All three collect pairs are
// filled here, while level 96 fills one.
constexpr MapDataLevel MapDataLevel92 = {
    .cellState = &cellState92,
    .moveLimit = 31,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {29000, 46500, 66500},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{2, 40}, {1, 25}, {14, 3}},
};
static_assert(LevelFollowsRules<92, firstLevelProblem(MapDataLevel92)>::value);

namespace {

// Level 93: jelly - holes board; gaps; licorice; jelly.
constexpr CellWords cellState93 = boardFromText(R"(
    SSSSSSSSS
    jvjjvjjvj
    j.oo.oo.j
    j^vo^ov^j
    jo.ooo.oj
    jv^ovo^vj
    j.oo.Ro.j
    j^oo^oo^j
    jjjjjjjjj
)");

}  // namespace

// The 27 j cells run mostly around the rim, with row 8 jelly from edge to edge. One R is drawn
// against a licoriceMax of 4, which leaves room for three more.
constexpr MapDataLevel MapDataLevel93 = {
    .cellState = &cellState93,
    .moveLimit = 34,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {32000, 51000, 73500},
    .licoriceMax = 4,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<93, firstLevelProblem(MapDataLevel93)>::value);

namespace {

// Level 94: ingredients - square board; cream; timed bombs; locks.
constexpr CellWords cellState94 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .oLoo333.
    .oooL333.
    .BoLLooo.
    .ooLoLLL.
    .EEEEEEE.
    .........
)");

}  // namespace

// The exits (E) stand in row 7 because row 8 is blank, which makes row 7 the lowest row in play.
// One bomb is drawn and explosionMax is 3, so two more can join it.
constexpr MapDataLevel MapDataLevel94 = {
    .cellState = &cellState94,
    .moveLimit = 34,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {25500, 41000, 58500},
    .explosionMax = 3,
    .explosionSpawn = 5,
    .explosionTurns = 15,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 2,
    .numIngredient = {0, 1},
};
static_assert(LevelFollowsRules<94, firstLevelProblem(MapDataLevel94)>::value);

namespace {

// Level 95: jelly - U board; timed bombs; jelly.
constexpr CellWords cellState95 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    ooooooooo
    jjjjjjjjj
    jjjjBjjjj
    .jjjjjjj.
)");

}  // namespace

// The single B on the board already meets explosionMax 1, so a new bomb has no room until that one
// is gone.
constexpr MapDataLevel MapDataLevel95 = {
    .cellState = &cellState95,
    .moveLimit = 22,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {21000, 33500, 48500},
    .explosionMax = 1,
    .explosionSpawn = 8,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<95, firstLevelProblem(MapDataLevel95)>::value);

namespace {

// Level 96: collect - ring board; gaps; cream; locks.
constexpr CellWords cellState96 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooovvvLoo
    ooo...ooo
    ooo...ooo
    Loo...ooo
    ooo^^^ooo
    LoLooo2oL
    ooooo22oo
)");

}  // namespace

// Only the first collect pair is given; the remaining pairs are zero-initialised like any other
// omitted word.
constexpr MapDataLevel MapDataLevel96 = {
    .cellState = &cellState96,
    .moveLimit = 25,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {24000, 38500, 55000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{3, 30}},
};
static_assert(LevelFollowsRules<96, firstLevelProblem(MapDataLevel96)>::value);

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

// The star steps are much tighter than in levels 91 to 100 otherwise, where the second and third
// stars need about 1.6 and 2.3 times the first. Here they need 1.15 and 1.2 times: 115000 and
// 120000 against 100000. The three B cells drawn equal explosionMax, so the board starts full of
// bombs.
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
static_assert(LevelFollowsRules<97, firstLevelProblem(MapDataLevel97)>::value);

namespace {

// Level 98: jelly - vase board; chocolate; licorice; jelly.
constexpr CellWords cellState98 = boardFromText(R"(
    ..SSSSS..
    ..ojojo..
    ..jojoj..
    ..ojojo..
    .SRojCjS.
    SjojCCojS
    jojojojoj
    ojojojojo
    .ojojojo.
)", {
    {5, 4, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// There are 24 j cells, and the extra entry {5, 4} adds jelly under the C at column 5, row 4,
// making 25. The entry gives column before row, both counted from 0, so moving that C in the
// drawing means moving the entry too.
constexpr MapDataLevel MapDataLevel98 = {
    .cellState = &cellState98,
    .moveLimit = 28,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {27500, 44000, 63000},
    .licoriceMax = 4,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<98, firstLevelProblem(MapDataLevel98)>::value);

namespace {

// Level 99: time - bands board; gaps; licorice.
constexpr CellWords cellState99 = boardFromText(R"(
    SSSSSSSSS
    Roooooooo
    ooooooooR
    vvvvvvvvv
    .........
    ^^^^^^^^^
    ooooooooo
    ooooooooo
    oooooRooo
)");

}  // namespace

// ModeTime is the mode that sets timeLimit, here 60; the other levels of this group leave it 0.
// moveLimit is still filled in, with the same 45 as in levels 89, 109, 119 and 129. The three R
// cells drawn already reach licoriceMax 3.
constexpr MapDataLevel MapDataLevel99 = {
    .cellState = &cellState99,
    .moveLimit = 45,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {35500, 57000, 81500},
    .licoriceMax = 3,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<99, firstLevelProblem(MapDataLevel99)>::value);

namespace {

// Level 100: jelly - stairs board; chocolate factories; timed bombs; jelly; locks.
constexpr CellWords cellState100 = boardFromText(R"(
    SSSSS....
    jjjjjS...
    FjjjjjS..
    jjjjjjjS.
    jjjjjjjjS
    jjjjjjjjj
    .KjjjjFjj
    ..Bjjjjjj
    ...jjjBjj
)");

}  // namespace

// Jelly covers nearly the whole board: 51 j cells for 27 moves, close to two a move, before
// counting the K cell. Two bombs are drawn, one below explosionMax 3.
constexpr MapDataLevel MapDataLevel100 = {
    .cellState = &cellState100,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {27000, 43000, 62000},
    .explosionMax = 3,
    .explosionSpawn = 5,
    .explosionTurns = 15,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
// The check reads the finished record, so it has to come after it, and it runs again whenever the
// board or a number changes.
static_assert(LevelFollowsRules<100, firstLevelProblem(MapDataLevel100)>::value);

}  // namespace levels
