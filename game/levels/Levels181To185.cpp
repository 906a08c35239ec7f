// Levels 181 to 185. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 181: bonus jelly - a bomb keeps coming back over the double-jelly X.
constexpr CellWords cellState181 = boardFromText(R"(
    SSS...SSS
    JJJS.SJJJ
    JJJJSJJJJ
    .JJJJJJJ.
    ..JJJJJ..
    .SJJJJJS.
    SJJJJJJJS
    JJJJ.JJJJ
    JJJ...JJJ
)");

}  // namespace

// The board sits in the unnamed namespace but has static storage, so the address kept in cellState
// stays valid for the whole run. Designated initialisers must keep the order in which MapDataLevel
// declares its fields, so a new word cannot simply go at the end. The drawing holds no B: the bomb
// is asked for only through the two explosion words.
constexpr MapDataLevel MapDataLevel181 = {
    .cellState = &cellState181,
    .moveLimit = 35,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {89000, 199000, 240000},
    .explosionMax = 1,
    .explosionTurns = 16,
};
// The result of the check is itself a template argument, so record and board must both be
// compile-time constants, and a false value stops the build. The level number is written
// separately in the template argument, the function argument and the record's name; a copied block
// must change them all.
static_assert(LevelFollowsRules<181, firstLevelProblem(MapDataLevel181, 181)>::value);

namespace {

// Level 182: bonus ingredients - portals and licorice with six colours.
constexpr CellWords cellState182 = boardFromText(R"(
    SSSS.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oRRo.oRRo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.EEEE
)");
// A row gives the entrance column and row, then the exit column and row: {0, 8, 5, 0} leads from
// the foot of column 0 to the top of column 5. The right half has no S cell, so these four portals
// are what links it to the spawn cells on the left.
constexpr MapPortal portalPlace182[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

// portalNum is written by hand, not taken from the list, so it must change together with the rows
// of portalPlace182, now four. The licorice words stay 0; the four R cells in the drawing are the
// only licorice given here.
constexpr MapDataLevel MapDataLevel182 = {
    .cellState = &cellState182,
    .moveLimit = 31,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {34000, 88500, 103000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 2},
    .portalNum = 4,
    .portalPlace = portalPlace182,
};
static_assert(LevelFollowsRules<182, firstLevelProblem(MapDataLevel182, 182)>::value);

namespace {

// Level 183: bonus score - chocolate on every side.
constexpr CellWords cellState183 = boardFromText(R"(
    SSSSSSSSS
    CCoooooCC
    CoooooooC
    ooooooooo
    ooooooooo
    ooooooooo
    CoooooooC
    CCoooooCC
    CCCoFoCCC
)");

}  // namespace

// A score level sets no goal words beyond the three star scores, which rise from first to third.
// Chocolate and factory come from the board alone.
constexpr MapDataLevel MapDataLevel183 = {
    .cellState = &cellState183,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {29000, 33500, 39500},
};
static_assert(LevelFollowsRules<183, firstLevelProblem(MapDataLevel183, 183)>::value);

namespace {

// Level 184: bonus collect - locks and double cream.
constexpr CellWords cellState184 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oo22222oo
    oo2LLL2oo
    oo2LoL2oo
    oo2LLL2oo
    oo22222oo
    ooooooooo
    ooooooooo
)");

}  // namespace

// Sixteen cream cells close in the eight locks and the one free cell at column 4, row 4, so the
// core cannot be reached before some cream is gone.
constexpr MapDataLevel MapDataLevel184 = {
    .cellState = &cellState184,
    .moveLimit = 47,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {33000, 72500, 75000},
    .collect = {{7, 4}, {8, 4}, {9, 1}},
};
static_assert(LevelFollowsRules<184, firstLevelProblem(MapDataLevel184, 184)>::value);

namespace {

// Level 185: bonus jelly - the last: thick cream and licorice around double jelly.
constexpr CellWords cellState185 = boardFromText(R"(
    SSSSSSSSS
    j3333333j
    j3RRRRR3j
    j3RJJJR3j
    j3RJJJR3j
    j3RJJJR3j
    j3RRRRR3j
    j3333333j
    jjjjjjjjj
)", {
    // jelly under the pieces
    {1, 1, cellMask(MapCellJelly1)}, {2, 1, cellMask(MapCellJelly1)}, {3, 1, cellMask(MapCellJelly1)},
    {4, 1, cellMask(MapCellJelly1)}, {5, 1, cellMask(MapCellJelly1)}, {6, 1, cellMask(MapCellJelly1)},
    {7, 1, cellMask(MapCellJelly1)}, {1, 2, cellMask(MapCellJelly1)}, {7, 2, cellMask(MapCellJelly1)},
    {1, 3, cellMask(MapCellJelly1)}, {7, 3, cellMask(MapCellJelly1)}, {1, 4, cellMask(MapCellJelly1)},
    {7, 4, cellMask(MapCellJelly1)}, {1, 5, cellMask(MapCellJelly1)}, {7, 5, cellMask(MapCellJelly1)},
    {1, 6, cellMask(MapCellJelly1)}, {7, 6, cellMask(MapCellJelly1)}, {1, 7, cellMask(MapCellJelly1)},
    {2, 7, cellMask(MapCellJelly1)}, {3, 7, cellMask(MapCellJelly1)}, {4, 7, cellMask(MapCellJelly1)},
    {5, 7, cellMask(MapCellJelly1)}, {6, 7, cellMask(MapCellJelly1)}, {7, 7, cellMask(MapCellJelly1)},
    // double jelly under the pieces
    {2, 2, cellMask(MapCellJelly2)}, {3, 2, cellMask(MapCellJelly2)}, {4, 2, cellMask(MapCellJelly2)},
    {5, 2, cellMask(MapCellJelly2)}, {6, 2, cellMask(MapCellJelly2)}, {2, 3, cellMask(MapCellJelly2)},
    {6, 3, cellMask(MapCellJelly2)}, {2, 4, cellMask(MapCellJelly2)}, {6, 4, cellMask(MapCellJelly2)},
    {2, 5, cellMask(MapCellJelly2)}, {6, 5, cellMask(MapCellJelly2)}, {2, 6, cellMask(MapCellJelly2)},
    {3, 6, cellMask(MapCellJelly2)}, {4, 6, cellMask(MapCellJelly2)}, {5, 6, cellMask(MapCellJelly2)},
    {6, 6, cellMask(MapCellJelly2)},
});

}  // namespace

// Every cell below the top row carries jelly, 72 in all, 25 of them double. The drawing has one
// letter per cell, so the 40 under cream and licorice come from the extra list; moving a 3 or an R
// in the drawing means moving its entry too.
constexpr MapDataLevel MapDataLevel185 = {
    .cellState = &cellState185,
    .moveLimit = 42,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {61000, 130000, 150000},
    .licoriceMax = 4,
    .licoriceSpawn = 5,
};
static_assert(LevelFollowsRules<185, firstLevelProblem(MapDataLevel185, 185)>::value);

}  // namespace levels
