// Levels 161 to 170. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 161: score - wide board; timed bombs; locks.
constexpr CellWords cellState161 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .BooBooo.
    .oooooLo.
    .ooooLoo.
    .LoLoooo.
    .oooLooo.
    .ooooLLo.
    .ooooooo.
)");

}  // namespace

// With 26 moves, the first star needs about 2600 points a move and the third about 6000, so
// changing moveLimit alone shifts the difficulty of all three stars. explosionSpawn stays 0 here,
// unlike in levels 154 and 155, and explosionMax matches the two B cells drawn.
constexpr MapDataLevel MapDataLevel161 = {
    .cellState = &cellState161,
    .moveLimit = 26,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {68000, 109000, 156500},
    .explosionMax = 2,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
// The result of firstLevelProblem is a template argument, so it must be a constant expression.
// That keeps the board and the record usable at compile time; a value known only at run time would
// fail to build here.
static_assert(LevelFollowsRules<161, firstLevelProblem(MapDataLevel161)>::value);

namespace {

// Level 162: collect - hourglass board; gaps; cream; chocolate; locks.
constexpr CellWords cellState162 = boardFromText(R"(
    SSSSSSSSS
    .vooooov.
    ..vLoLv..
    ...LLo...
    ...oLo...
    ..^coC^..
    .^occCo^.
    ^oooLooo^
    oooLoLooo
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
});

}  // namespace

// The corner S cells in columns 0 and 8 stand alone: rows 1 to 6 below them are empty, and each
// column goes on at the ^ in row 7. The letter S does not bring the gap marks, so the two extra
// entries add them to link each corner with the cells far below.
constexpr MapDataLevel MapDataLevel162 = {
    .cellState = &cellState162,
    .moveLimit = 32,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {47000, 75000, 108000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{6, 25}, {5, 25}, {11, 1}},
};
static_assert(LevelFollowsRules<162, firstLevelProblem(MapDataLevel162)>::value);

namespace {

// Level 163: jelly - narrow board; cream; chocolate; licorice; jelly.
constexpr CellWords cellState163 = boardFromText(R"(
    ..SSSSS..
    ..oooRo..
    ..ooooo..
    ..ooCCo..
    ..ooooC..
    ..2o2CC..
    ..2222j..
    ..j2jjj..
    ..jjjCj..
)", {
    {4, 3, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// The drawn j cells all lie in rows 6 to 8. The extra entry adds one jelly much higher, under the
// chocolate at column 4, row 3, so clearing the bottom rows does not finish the level.
constexpr MapDataLevel MapDataLevel163 = {
    .cellState = &cellState163,
    .moveLimit = 33,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {48500, 77500, 111500},
    .licoriceMax = 3,
    .licoriceSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<163, firstLevelProblem(MapDataLevel163)>::value);

namespace {

// Level 164: ingredients - octagon board; timed bombs; locks.
constexpr CellWords cellState164 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooLoooS
    ooooooooo
    oLooooooo
    ooLLoooBB
    EooLoLLoE
    .EoooLoE.
    ..EEEEE..
)");

}  // namespace

// The exits follow the cut corners: E is in row 6 for columns 0 and 8, row 7 for columns 1 and 7,
// and row 8 for columns 2 to 6. Each column thus ends in an E, and a reshaped bottom edge should
// keep that.
constexpr MapDataLevel MapDataLevel164 = {
    .cellState = &cellState164,
    .moveLimit = 29,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {44000, 70500, 101000},
    .explosionMax = 1,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 1},
};
static_assert(LevelFollowsRules<164, firstLevelProblem(MapDataLevel164)>::value);

namespace {

// Level 165: jelly - holes board; gaps; licorice; double jelly.
constexpr CellWords cellState165 = boardFromText(R"(
    SSSSSSSSS
    ovojvJovo
    j.Jo.oJ.j
    o^vJ^jv^o
    Jo.oJo.RJ
    ov^jvJ^vo
    j.Jo.oJ.j
    o^oJ^jo^o
    JojRJojoJ
)");

}  // namespace

// The holes sit where level 153 has them. Column 4 crosses two: v in row 1, hole in row 2, ^ in
// row 3, then v in row 5, hole in row 6, ^ in row 7.
constexpr MapDataLevel MapDataLevel165 = {
    .cellState = &cellState165,
    .moveLimit = 23,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {34000, 54500, 78000},
    .licoriceMax = 2,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<165, firstLevelProblem(MapDataLevel165)>::value);

namespace {

// Level 166: collect - square board; chocolate factories.
constexpr CellWords cellState166 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .oooFooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .........
)");

}  // namespace

// The single F stands in the middle of the 7 by 7 board, at column 4, row 4. No C is drawn, so the
// level starts without chocolate on the board.
constexpr MapDataLevel MapDataLevel166 = {
    .cellState = &cellState166,
    .moveLimit = 34,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {51000, 81500, 117500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{2, 25}, {1, 20}, {14, 1}},
};
static_assert(LevelFollowsRules<166, firstLevelProblem(MapDataLevel166)>::value);

namespace {

// Level 167: ingredients - U board; chocolate.
constexpr CellWords cellState167 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSoCo
    oooooooCo
    ooooooooo
    EoooooooE
    .EEEEEEE.
)");

}  // namespace

// Columns 3 to 5 begin with S in row 4, below the opening of the U, and the others in row 0. The
// goal of 2 + 3 = 5 ingredients has to fit into 31 moves.
constexpr MapDataLevel MapDataLevel167 = {
    .cellState = &cellState167,
    .moveLimit = 31,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {58000, 93000, 133500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 3},
};
static_assert(LevelFollowsRules<167, firstLevelProblem(MapDataLevel167)>::value);

namespace {

// Level 168: collect - portals; locks.
constexpr CellWords cellState168 = boardFromText(R"(
    SSS...^^^
    ooo...ooo
    oLLS.SooL
    oooo.oooo
    oooo.oooo
    ooLo.oooo
    oooo.oooo
    oLoo.oLoo
    vvvo.oLoo
)");
// Both ends keep the same order, with the column raised by 6: {0, 8, 6, 0} leads from the v at the
// foot of column 0 to the ^ at the head of column 6. Columns 3 and 5 need no link, since each has
// its own S in row 2.
constexpr MapPortal portalPlace168[] = {
    {0, 8, 6, 0},
    {1, 8, 7, 0},
    {2, 8, 8, 0},
};

}  // namespace

// portalNum must match the three links above. Only one collect pair is given, so the remaining
// ones are zero, and collect has to stay ahead of portalNum because initialisers follow
// declaration order.
constexpr MapDataLevel MapDataLevel168 = {
    .cellState = &cellState168,
    .moveLimit = 25,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {38000, 61000, 87500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{6, 15}},
    .portalNum = 3,
    .portalPlace = portalPlace168,
};
static_assert(LevelFollowsRules<168, firstLevelProblem(MapDataLevel168)>::value);

namespace {

// Level 169: time - cross board; cream; chocolate; licorice.
constexpr CellWords cellState169 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...ooo...
    SSSoo4SSS
    Roooo4ooo
    oCCCoo44o
    ...ooo...
    ...ooo...
    ...ooo...
)");

}  // namespace

// Compared with level 159, timeLimit rises from 60 to 90 and the first star from 52000 to 82000,
// while moveLimit is 45 in both. Changing the time therefore calls for another look at the star
// scores.
constexpr MapDataLevel MapDataLevel169 = {
    .cellState = &cellState169,
    .moveLimit = 45,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {82000, 131000, 188500},
    .licoriceMax = 4,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<169, firstLevelProblem(MapDataLevel169)>::value);

namespace {

// Level 170: jelly - vase board; chocolate; chocolate factories; licorice; jelly.
constexpr CellWords cellState170 = boardFromText(R"(
    ..SSSSS..
    ..ojojo..
    ..joCFj..
    ..oCCCo..
    .SjojojS.
    SjojojojS
    jojojojoj
    ojoRojojo
    .ojojojo.
)", {
    {4, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// The j cells form a checkerboard: each lies where column plus row is even. The chocolate at
// column 4, row 2 covers such a square, 4 + 2 = 6, and the extra entry restores its jelly.
constexpr MapDataLevel MapDataLevel170 = {
    .cellState = &cellState170,
    .moveLimit = 25,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {38000, 61000, 87500},
    .licoriceMax = 3,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<170, firstLevelProblem(MapDataLevel170)>::value);

}  // namespace levels
