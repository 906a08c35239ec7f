#pragma once
// The compiled-in level table: the record format of one level, the cell-word bits, the game modes,
// and the table `LevelData` that maps a level number to its record. Plain constant data; nothing here
// reads a file or depends on the engine.

#include <array>
#include <cstdint>
#include <span>

// Bit numbers of a cell's 32-bit state word, in the level data and in the live board map.
// Callers pass the bit number itself (0..23), never a mask; cellMask() turns one into a mask.
enum MapCellType : int32_t {
    MapCellExist = 0,              // the cell belongs to the board (the loader sets it on every non-zero word)
    MapCellCandy = 1,              // a random candy is placed here when the board is built
    MapCellJelly1 = 2,             // one layer of jelly
    MapCellJelly2 = 3,             // two layers of jelly
    MapCellProduce = 4,            // spawn cell: new pieces enter the board above it
    MapCellBlocked = 5,            // a blocker (chocolate, factory or cream) fills the cell
    MapCellCreamInit = 6,          // one layer of cream, turned into MapCellCream1 at board start
    MapCellLock = 7,               // the candy in the cell is locked
    MapCellChocolate = 8,          // chocolate
    MapCellIngredientExit = 9,     // an ingredient resting here is collected (ingredient mode only)
    MapCellGapMark = 10,           // set with MapCellGapBelow and/or MapCellGapAbove; not read in play
    MapCellGapBelow = 11,          // candies leaving downwards cross the non-board cells below
    MapCellGapAbove = 12,          // fed across the non-board cells above
    MapCellLicorice = 16,          // a licorice is placed here when the board is built
    MapCellExplosion = 17,         // a timed bomb is placed here when the board is built
    MapCellCream1 = 18,            // cream, one layer
    MapCellCream2 = 19,            // cream, two layers
    MapCellCream3 = 20,            // cream, three layers
    MapCellCream4 = 21,            // cream, four layers
    MapCellChocolateFactory = 23,  // chocolate factory
};

constexpr uint32_t cellMask(MapCellType bit) { return uint32_t{1} << bit; }

constexpr bool cellHas(uint32_t word, MapCellType bit) { return (word & cellMask(bit)) != 0; }

// Every bit the level data may carry: 0..12, 16..21 and 23. Bits 13..15, 22 and 24..31 stay clear.
inline constexpr uint32_t kLevelCellBits = 0x1fffu | 0x3f0000u | 0x800000u;

// The goal of a level (word 4 of its record).
enum GameMode : int32_t {
    ModeScore = 0,        // reach the first star score when the moves are used up
    ModeJelly = 1,        // clear all jelly
    ModeIngredients = 2,  // bring the ingredients down to the exits
    ModeTime = 3,         // reach the first star score before the clock runs out
    ModeCollect = 4,      // collect given numbers of given candies and specials
};

inline constexpr int kLevelBoardSize = 9;
inline constexpr int kLevelCellCount = kLevelBoardSize * kLevelBoardSize;

// The 81 cell words of a level, row-major, row 0 the top row: cell number y * 9 + x.
using CellWords = std::array<uint32_t, kLevelCellCount>;

// One portal: what falls out of the bottom of the entrance cell re-enters from above into the exit cell.
struct MapPortal {
    int32_t entranceX = 0;
    int32_t entranceY = 0;
    int32_t exitX = 0;
    int32_t exitY = 0;
};

// Receiving arrays of the loader hold this many portals at most.
inline constexpr int kLevelMaxPortals = 18;

// One collect target of the collect mode: a CandyCollectType (1..15, 0 = slot not used) and its count.
struct MapCollect {
    int32_t type = 0;
    int32_t num = 0;
};

// One level record: 26 words in this order.
//
// The shipped format is 26 little-endian 32-bit words, word 0 a pointer to the cell words and word 25
// a pointer to the portal list. On a 64-bit machine a pointer does not fit a 32-bit word, so the two
// pointer words are real pointers here and the 24 scalar words are int32_t, in their original order;
// what the game reads is the values, never the bytes. Word 0 points to a whole CellWords array (so its
// length is part of its type) and word 25 is a span: its data() is the pointer of the shipped record
// (null for "no list") and its size() keeps the true length of the list, which may be longer than
// portalNum. recordWords() gives the 26 values as the level dump prints them.
//
// Every member has a default of 0 so that a record written with designated initializers lists only the
// words that matter to its level.
struct MapDataLevel {
    const CellWords* cellState = nullptr;  // word 0: the 81 cell words
    int32_t keepInitialBoard = 0;          // word 1: 1 = keep the starting board even without a move
    int32_t moveLimit = 0;                 // word 2: number of moves
    int32_t timeLimit = 0;                 // word 3: seconds, time mode only (60, 90 or 120)
    int32_t gameMode = ModeScore;          // word 4: GameMode
    int32_t numberOfColours = 0;           // word 5: 3..6, 0 means 6
    int32_t starScoreNum[3] = {};          // words 6..8: scores for one, two and three stars
    int32_t licoriceMax = 0;               // word 9: most licorices at once, 0 = never spawned
    int32_t licoriceSpawn = 0;             // word 10: moves before licorice spawning starts
    int32_t explosionMax = 0;              // word 11: timed bombs the board is topped up to
    int32_t explosionSpawn = 0;            // word 12: moves between extra bomb spawns, 0 = none
    int32_t explosionTurns = 0;            // word 13: countdown of a new bomb, 0 means 15
    int32_t ingredientSpawnDensity = 0;    // word 14: moves after which another ingredient may spawn
    int32_t numIngredientsOnScreen = 0;    // word 15: ingredients kept on the board
    int32_t numIngredient[2] = {};         // words 16, 17: required ingredients of kind A and B
    MapCollect collect[3] = {};            // words 18..23: (collectType, collectNum) x 3
    int32_t portalNum = 0;                 // word 24: portals in play, 0..18
    std::span<const MapPortal> portalPlace = {};  // word 25: the portal list, or none
};

inline constexpr int kLevelRecordWords = 26;

// The 26 words of a record as numbers: word 0 is the number of cell words it points to (81, or 0 when
// it points nowhere) and word 25 the number of entries of its portal list (0 when there is none).
constexpr std::array<int32_t, kLevelRecordWords> recordWords(const MapDataLevel& r) {
    return {r.cellState ? kLevelCellCount : 0,
            r.keepInitialBoard,
            r.moveLimit,
            r.timeLimit,
            r.gameMode,
            r.numberOfColours,
            r.starScoreNum[0],
            r.starScoreNum[1],
            r.starScoreNum[2],
            r.licoriceMax,
            r.licoriceSpawn,
            r.explosionMax,
            r.explosionSpawn,
            r.explosionTurns,
            r.ingredientSpawnDensity,
            r.numIngredientsOnScreen,
            r.numIngredient[0],
            r.numIngredient[1],
            r.collect[0].type,
            r.collect[0].num,
            r.collect[1].type,
            r.collect[1].num,
            r.collect[2].type,
            r.collect[2].num,
            r.portalNum,
            static_cast<int32_t>(r.portalPlace.size())};
}

// The level table. `LevelData[n]` is the record of level n: slot 0 is null, slots 1..185 hold the
// shipped levels and slots 186..245 are null in the shipped game. A test may point one of the spare
// slots at a record of its own to play a hand-made board, and a level file (--level-file) is played
// from the first of them; shipped slots cannot be changed. The profile keeps scores of the stage
// map's levels only, so nothing played from a spare slot is ever saved.
class LevelTable {
public:
    static constexpr int kSlots = 246;
    static constexpr int kLevelCount = 185;
    static constexpr int kFirstTestSlot = kLevelCount + 1;
    // Where a level read from a file is played.
    static constexpr int kLevelFileSlot = kFirstTestSlot;

    // The record in a slot; null for an empty slot or a slot outside 0..245.
    const MapDataLevel* operator[](int slot) const;
    static constexpr int size() { return kSlots; }

    static constexpr bool isTestSlot(int slot) { return slot >= kFirstTestSlot && slot < kSlots; }

    // Points a spare slot (186..245) at a record the caller keeps alive until the slot is cleared.
    // Refused (false, nothing changes) for any other slot and for a record that the loader could not
    // read safely (see isRecordSafeToLoad in LevelRules.h).
    static bool setTestLevel(int slot, const MapDataLevel& record);
    static bool setTestLevel(int slot, const MapDataLevel&& record) = delete;  // would dangle
    // Empties a spare slot; nothing happens for any other slot.
    static void clearTestLevel(int slot);
    static void clearAllTestLevels();
};

inline constexpr LevelTable LevelData{};
